/*
 * Checks the power-saving popup from three sides: how few pictures it draws while the battle runs
 * on, how long its button must be held, and when its clock asks the server for the time. The
 * fixture starts a session with a grown player; PicturesIn advances the engine frame by frame,
 * while AnswerTimeWith replaces the answers to time requests and records their moments in a shared
 * list. The last test has its own driver, because it needs a player who has not been set up.
 */
#include <cstdlib>

#include "app/game.h"
#include "battle/stage/game_manager.h"
#include "engine/draw/view.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class PowerSave : public GameTest {
protected:
    PowerSave() {
        game.Login();
        BecomePlayer("middle");
        user().SetLastStage(2);
        game.Start();
    }

    // How many pictures a window would draw.
    int PicturesIn(double seconds) {
        int pictures = 0;
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            // The request is taken after every frame, so the sum is the number of frames that
            // wanted a picture. A screen that redraws constantly gives kFramesPerSecond for one
            // second.
            Engine::Instance().Frame();
            pictures += Screen::Instance().TakePictureRequest();
        }
        return pictures;
    }
    // Notes in `asked` the moments, in whole seconds from now, at which the time is asked for.
    void AnswerTimeWith(RequestFault fault) {
        // The start moment is fixed when the interceptor is made, so a second call counts from 0
        // again. The fault is captured by value because the parameter is gone once this method
        // returns.
        game.game().platform.requests.Intercept([=, this, from = Time::Now(Clock::Real)](const ApiRequest& request) {
            // An empty result lets requests for other paths go their usual way.
            if (request.path != api::kTime) return std::optional<RequestFault>();
            // The cast drops the fraction, so a request after 3.9 seconds is noted as 3.
            asked.push_back(static_cast<int>(Time::SecondsSince(from, Clock::Real)));
            return std::optional(fault);
        });
    }

    std::vector<int> asked;
};

// Changes the time zone of the whole process for one scope and puts the former one back, so that
// later tests are not affected.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The text is copied because the following setenv may invalidate the pointer that getenv
        // returned.
        if (const char* current = std::getenv("TZ")) before = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        // A variable that was absent is removed again, since an empty TZ is not the same as none.
        // The C library takes up the change through tzset.
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

TEST_F(PowerSave, TheBattleGoesOnUnseenAndOnlyChangesAreDrawn) {
    game.Press("Button_PowerSave");
    // Lets the popup finish opening, so that its first pictures are not counted below.
    PicturesIn(0.2);
    const int firstStage = GameManager::Instance().stage;
    const int pictures = PicturesIn(40);
    const int stagesWon = GameManager::Instance().stage - firstStage;
    EXPECT_GT(stagesWon, 0);
    EXPECT_GT(pictures, 0);
    // Each stage won may change the label once. Forty seconds are shorter than a minute, so the
    // clock can turn once at most: with 3 stages won, 4 pictures are the limit.
    EXPECT_LE(pictures, stagesWon + 1);  // and the minute may turn
    EXPECT_NE(game.Text("Label_Stage"), TextOf("powersavemode_currentstage", firstStage));
    EXPECT_EQ(game.Text("Label_MaxStage"), TextOf("powersavemode_maxstage", user().AchMaxStage()));
    const Node& screen = game.Require("PowerSaveModePopup");
    // A node without a Graphic draws nothing and may stay shown outside the popup.
    View::ForEachShown([&](Node& node) { EXPECT_TRUE(node.IsInside(screen) || !node.Get<Graphic>()) << PathOf(node); });

    game.Back();
    EXPECT_THAT(game.Popups(), ElementsAre());
    EXPECT_TRUE(game.Shown("Label_Gold") && game.Shown("Canvas_Background"));
    EXPECT_EQ(PicturesIn(1), kFramesPerSecond);
}

TEST_F(PowerSave, OnlyAWholeSecondsHoldUnlocks) {
    game.Press("Button_PowerSave");
    Node& button = game.Require("Button_Unlock");
    const Graphic& gauge = *game.Require("Image_Gauge").Get<Graphic>();
    // The pointer is pressed by hand instead of through Hold, so that the gauge can be read
    // halfway.
    Input::Instance().PointerDown(button.CanvasPosition());
    EXPECT_EQ(PicturesIn(0.5), kFramesPerSecond / 2);
    EXPECT_NEAR(gauge.fillAmount, 0.5, 0.03);
    Input::Instance().PointerUp(button.CanvasPosition());
    // Letting go costs one picture, the one that shows the empty gauge; after that nothing
    // changes.
    EXPECT_EQ(PicturesIn(1), 1);
    EXPECT_EQ(gauge.fillAmount, 0);

    game.Hold(button, 0.9);
    EXPECT_THAT(game.Popups(), ElementsAre("PowerSaveModePopup"));
    game.Hold(button, 1);
    EXPECT_THAT(game.Popups(), ElementsAre());
}

TEST_F(PowerSave, TheClockIsTheServersInLocalTimeAcrossMidnight) {
    // In the POSIX notation the sign is turned round: -9 means nine hours ahead of UTC. The answer
    // 14:59:55 thus becomes 23:59:55 local time, and the seven seconds waited below carry it into
    // the next day and year.
    const TimeZone nineHoursEast("EAST-9");
    AnswerTimeWith(RequestFault::Answer(200, "{}", "Thu, 31 Dec 2026 14:59:55 GMT"));
    game.Press("Button_PowerSave");
    game.Wait(1);
    EXPECT_EQ(game.Text("Label_Date") + " " + game.Text("Label_Time"), "2026/12/31 23:59");
    game.Wait(6);
    EXPECT_EQ(game.Text("Label_Date") + " " + game.Text("Label_Time"), "2027/01/01 00:00");
}

TEST_F(PowerSave, AnAnswerWithoutADateIsAskedAgainUntilOneHasIt) {
    AnswerTimeWith(RequestFault::Answer(200, "{}", "no date"));
    game.Press("Button_PowerSave");
    game.Wait(4);
    EXPECT_FALSE(game.Shown("Label_Time") || game.Shown("Label_Date"));
    // The pauses double from one second to two and then four, so the next request would come at 7,
    // after this wait has ended.
    EXPECT_THAT(asked, ElementsAre(0, 1, 3));

    asked.clear();
    AnswerTimeWith(RequestFault::Answer(200, "{}", "Thu, 31 Dec 2026 14:59:55 GMT"));
    game.Wait(4);
    EXPECT_TRUE(game.Shown("Label_Time") && game.Shown("Label_Date"));
    // Four seconds have passed and the next request is due at 7, about three seconds into this
    // wait. One usable answer ends the asking.
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(PowerSave, WithoutAConnectionItAsksLessOftenButWithinFourSeconds) {
    AnswerTimeWith(RequestFault::NoConnection());
    game.Press("Button_PowerSave");
    game.Wait(120);
    // Stops the test here if there are too few entries, since the range below reads the first
    // four.
    ASSERT_GT(asked.size(), 4u);
    // The pauses are 1, 2 and 4 seconds; from there on they stay at 4, which the loop checks.
    EXPECT_THAT(std::vector(asked.begin(), asked.begin() + 4), ElementsAre(0, 1, 3, 7));
    for (size_t i = 4; i < asked.size(); ++i) EXPECT_EQ(asked[i] - asked[i - 1], 4) << i;
    EXPECT_FALSE(game.Shown("Label_Time"));
    EXPECT_TRUE(game.Shown("Label_MaxStage"));

    game.game().platform.requests.Intercept({});
    // Four and a half seconds cover the longest pause, wherever in it the connection returns, and
    // leave room for the answer.
    EXPECT_GT(PicturesIn(4.5), 0);
    EXPECT_TRUE(game.Shown("Label_Time"));
}

TEST(PowerSaveForANewPlayer, TutorialsWaitUntilItIsLeft) {
    Driver game;
    game.Start();
    game.Press("Button_PowerSave");
    game.Wait(20);
    // Gold shows that the battle has gone on, and a time scale of 1 that no tutorial has halted
    // it. The tutorial then appears soon after the popup is left.
    EXPECT_GT(UserDataManager::Instance().Gold(), 0);
    EXPECT_EQ(Time::Scale(), 1);

    game.Back();
    game.Wait(0.5);
    EXPECT_TRUE(game.Shown("TutorialTalkPopup"));
}

}  // namespace
}  // namespace mirelo
