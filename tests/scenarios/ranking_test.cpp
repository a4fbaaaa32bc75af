/*
 * Checks the ranking boards and the notices against the driver's backend, including slow, failed
 * and absent answers. A test usually adds rivals, starts a grown player, chooses a name and opens
 * the popup, then compares the rows with what the server should hold. Requests are answered later
 * than they are sent, so AwaitAnswers or a wait for the loading sign has to stand between an
 * action and its check. One test runs a real HTTP server instead, to let two players meet on the
 * same board.
 */
#include "app/game.h"
#include "data/game_rule.h"
#include "driver/backend_content.h"
#include "engine/ui/label.h"
#include "player/backend_controller.h"
#include "player/time_manager.h"
#include "server/http_front.h"
#include "support/game_test.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

// The rebirth count selects the player's bracket, so it is set before the session starts and asks
// for the boards.
void StartGrown(Driver& game, int rebirths) {
    game.Login();
    BecomePlayer("middle");
    UserDataManager::Instance().SetRebirthCount(rebirths);
    game.Start();
}

// Waits for the queue to be empty, not for a particular answer, so it also covers requests that
// follow from earlier ones.
void AwaitAnswers(Driver& game) {
    game.WaitFor([&] { return game.game().platform.requests.Idle(); }, 30, "the answers");
}

void Open(Driver& game, std::string_view button) {
    game.Press(button);
    game.Wait(0.3);
}

void ChooseName(Driver& game, const std::string& name) {
    Open(game, "Button_Setting");
    Open(game, "ButtonNicknamePopup");
    game.Press("NameInput");
    game.Type(name);
    game.Press("SetNickname");
    // The answers are awaited before the settings are left, so that the server knows the name when
    // the caller opens the board.
    AwaitAnswers(game);
    game.Back();
}

// Returns the names in the order of the rows, so that comparing the list also checks the ranks.
// The player's separate row, MyRankingSlot, is not part of it.
std::vector<std::string> Names(const Driver& game) {
    std::vector<std::string> names;
    for (Node* name : game.FindAll("RankingSlot/Label_Name")) names.push_back(name->Get<Label>()->Text());
    return names;
}

class Ranking : public GameTest {
protected:
    // Moves the last refresh into the past by the game's own clock. The cooldown is over when
    // secondsAgo reaches RankingRefreshTime.
    static void LastRefreshed(int secondsAgo) {
        const UtcTime then = TimeManager::Instance().curUtcTime() - std::chrono::seconds(secondsAgo);
        user().SetLastRankingRefreshTime(FormatUtcTime(then));
    }
};

TEST_F(Ranking, AGuestSeesTheBoardWithMedalsForTheFirstThree) {
    // The rivals are added out of order, so the sequence on the board has to come from their
    // stages.
    for (const int stage : {20, 40, 10, 30}) AddRival(game, Format("R{0}", stage), stage);
    StartGrown(game, 0);
    Open(game, "Button_Ranking");
    EXPECT_THAT(Names(game), ElementsAre("R40", "R30", "R20", "R10"));
    EXPECT_EQ(game.FindAll("Image_RankerFrame").size(), 3);
    EXPECT_EQ(game.Text("RankingSlot[3]/Label_Ranking"), "4");
    EXPECT_EQ(game.Text("RankingSlot[3]/Label_Stage"), TextOf("ranking_stage", 10));
    EXPECT_TRUE(game.Shown("Label_NoNickname"));
    EXPECT_FALSE(game.Shown("NoEntries"));

    // The other bracket has no players, so the rows of the first one must vanish and the empty
    // text take their place.
    game.Press("TargetInit[1]");
    EXPECT_THAT(Names(game), ElementsAre());
    EXPECT_EQ(game.Text("NoEntries"), TextOf("ranking_empty"));
}

TEST_F(Ranking, TheOwnRowFollowsThePlayersBracket) {
    // Five rebirths belong to the middle of three brackets. The one above asks for 11, while the
    // one below states no condition but has no stage of this player to show.
    StartGrown(game, 5);
    ChooseName(game, "Ana");
    Open(game, "Button_Ranking");
    EXPECT_EQ(game.Text("RankingPopup/Label_Header"), TextOf("ranking_ranking10_header"));
    EXPECT_EQ(game.Text("MyRankingSlot/Label_Name"), "Ana " + TextOf("ranking_me"));
    EXPECT_EQ(game.Text("MyRankingSlot/Label_Ranking"), "1");
    game.Press("TargetInit[2]");
    EXPECT_EQ(game.Text("Label_NoCondition"), TextOf("ranking_condition", 11));
    EXPECT_EQ(game.Text("MyRankingSlot/Label_Name"), "");
    game.Press("TargetInit[0]");
    EXPECT_FALSE(game.Shown("Label_NoCondition"));
    EXPECT_EQ(game.Text("MyRankingSlot/Label_Stage"), "-");
}

TEST_F(Ranking, ARefreshWaitsForItsCooldownAndPostsTheBestStage) {
    StartGrown(game, 0);
    ChooseName(game, "Ana");
    Open(game, "Button_Ranking");
    // Raised after the name was registered, so the server learns of 777 only if the refresh posts
    // it.
    user().SetAchMaxStage(777);
    // 200 seconds of the cooldown are left, which the message must show as 3 minutes and 20
    // seconds.
    LastRefreshed(GameRule::RankingRefreshTime - 200);
    game.Press("SetRankingRefresh");
    EXPECT_EQ(Toast(), TextOf("ranking_trynext", "00:03:20"));

    // Exactly the full cooldown has passed, and that is enough.
    LastRefreshed(GameRule::RankingRefreshTime);
    game.Press("SetRankingRefresh");
    EXPECT_TRUE(game.Shown("ServerLoading"));
    AwaitAnswers(game);
    EXPECT_FALSE(game.Shown("ServerLoading"));
    EXPECT_EQ(game.Text("MyRankingSlot/Label_Stage"), TextOf("ranking_stage", 777));
    // The refresh that has just succeeded starts the cooldown anew, so this press must send
    // nothing.
    game.Press("SetRankingRefresh");
    EXPECT_FALSE(game.Shown("ServerLoading"));
}

TEST_F(Ranking, AFailedRefreshEndsTheWaitAndKeepsTheLastBoardUntilALaterOneComes) {
    AddRival(game, "Bo", 9);
    StartGrown(game, 0);
    user().SetAchMaxStage(5);
    ChooseName(game, "Ana");
    Open(game, "Button_Ranking");
    EXPECT_THAT(Names(game), ElementsAre("Bo", "Ana"));
    // With 50 the player would overtake Bo, who has 9. That Bo stays first below shows that the
    // old board was kept.
    user().SetAchMaxStage(50);
    RequestQueue& requests = game.game().platform.requests;
    // The best stage is posted, and then the boards fail.
    for (const RequestFault& fault : {RequestFault::NoConnection(), RequestFault::Hang()}) {
        // Each round replaces the interceptor of the one before. It copies the fault, because it
        // may be called long after this statement.
        requests.Intercept([fault](const ApiRequest& request) {
            const bool isBoard = request.path == api::kLeaderboard || request.path == api::kOwnRank;
            return isBoard ? std::optional(fault) : std::nullopt;
        });
        // The press of the previous round may have started the cooldown, so it is moved into the
        // past again.
        LastRefreshed(GameRule::RankingRefreshTime);
        game.Press("SetRankingRefresh");
        // The hanging request gets no answer at all, so the sign can disappear only through the
        // time-out.
        game.WaitFor([&] { return !game.Shown("ServerLoading"); }, 30, "the time-out");
        EXPECT_EQ(Toast(), TextOf("ranking_refreshfail"));
        EXPECT_THAT(Names(game), ElementsAre("Bo", "Ana"));
        EXPECT_EQ(game.Text("MyRankingSlot/Label_Ranking"), "2");
    }

    requests.Intercept({});
    // Called directly, so neither the button nor its cooldown stands in the way. The stage posted
    // during the failures now puts Ana first.
    BackendController::Instance().SetRankingUpdateAndRankingRefresh(false);
    AwaitAnswers(game);
    EXPECT_THAT(Names(game), ElementsAre("Ana", "Bo"));
}

TEST_F(Ranking, AFailedRefreshClaimsNoLastBoardWhenNoneHasArrived) {
    // Set before the start, so that the boards fail from the first request on and there is no
    // earlier one to fall back on.
    game.game().platform.requests.Intercept([](const ApiRequest& request) {
        const bool isBoard = request.path == api::kLeaderboard || request.path == api::kOwnRank;
        return isBoard ? std::optional(RequestFault::NoConnection()) : std::nullopt;
    });
    StartGrown(game, 0);
    Open(game, "Button_Ranking");
    LastRefreshed(GameRule::RankingRefreshTime);
    game.Press("SetRankingRefresh");
    game.WaitFor([&] { return !game.Shown("ServerLoading"); }, 30, "the answers");
    EXPECT_EQ(Toast(), TextOf("ranking_refreshfailnone"));
    EXPECT_EQ(game.Text("NoEntries"), TextOf("ranking_notarrived"));
}

TEST(SharedRanking, TwoPlayersOnARealServerSeeEachOther) {
    const TempDirectory home;
    // The service is declared before the server that refers to it, and so is destroyed after it.
    // Its clock stands still at the driver's starting time.
    BackendService service(home.path() / "server.db", [] { return DriverOptions().now; });
    const HttpFront server(service);
    const auto visit = [&](const std::string& name, std::optional<int> firstBestStage) {
        // The profile is chosen by name, so a later visit under the same name finds that player's
        // saved data. The driver ends with the visit, which leaves the server as the players' only
        // link.
        Driver game({.platform = {.profile = home.path() / name, .backendUrl = server.Url(), .account = name}});
        if (firstBestStage) {
            StartGrown(game, 0);
            UserDataManager::Instance().SetAchMaxStage(*firstBestStage);
            ChooseName(game, name);
        }
        // On a first visit this is a second start, now with the name and the best stage in place.
        game.Start();
        AwaitAnswers(game);
        Open(game, "Button_Ranking");
        return std::pair(Names(game), game.Text("MyRankingSlot/Label_Ranking"));
    };
    EXPECT_THAT(visit("Ana", 300), testing::Pair(ElementsAre("Ana"), "1"));
    EXPECT_THAT(visit("Bo", 400), testing::Pair(ElementsAre("Bo", "Ana"), "1"));
    // Ana returns without a new stage: her 300 stands against Bo's 400, so she is now second.
    EXPECT_THAT(visit("Ana", std::nullopt), testing::Pair(ElementsAre("Bo", "Ana"), "2"));
}

using Notices = GameTest;

TEST_F(Notices, TheNewestTenAreListedAndCountAsRead) {
    // The last "{0}" is added outside Format, which would otherwise replace it. The body must
    // reach the screen with the braces untouched.
    for (int i = 1; i <= 15; ++i) AddNews(game, Format("Title {0}", i), Format("Body {0} ", i) + "{0}");
    StartGrown(game, 0);
    EXPECT_TRUE(game.Shown("LobbyNoti_Notice"));
    Open(game, "Button_Notice");
    // Opening the list is enough to clear the mark; no single notice has been opened yet.
    EXPECT_FALSE(game.Shown("LobbyNoti_Notice"));
    EXPECT_EQ(game.FindAll("NoticeSlot").size(), 10);
    EXPECT_EQ(game.Text("NoticeSlot/Label_Subject"), "Title 15");
    EXPECT_EQ(game.Text("NoticeSlot/Label_Date"), "09/03/2026");

    // The ten newest run from 15 down to 6, so the last slot, number 9, holds title 6.
    Open(game, "Button_NoticeSlot[9]");
    EXPECT_EQ(game.Text("NoticeSubPopup/Label_Title"), "Title 6");
    EXPECT_EQ(game.Text("Label_Body"), "Body 6 {0}");
    game.Back();
    EXPECT_THAT(game.Popups(), ElementsAre("NoticePopup"));
}

TEST_F(Notices, AnEmptyListSaysSo) {
    StartGrown(game, 0);
    Open(game, "Button_Notice");
    EXPECT_TRUE(game.Shown("NoNotices"));
}

}  // namespace
}  // namespace mirelo
