/*
 * Follows a rebirth from its confirmation popup through the transition into the reloaded scene,
 * and checks that the result survives a relaunch, late answers and an early exit. The fixture
 * prepares a player who meets the conditions of the next grade. OpenConfirmation starts the
 * session, so changes to the player come before it; pressing SetRebirth and calling
 * WaitForTheNewLife lead to the state that ExpectNewLife checks. Further tests cover the start
 * gift and the cases in which a rebirth is refused or no higher grade exists.
 */
#include "app/game.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "growth/rebirth/rebirth_popup.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rebirth : public GameTest {
protected:
    // The grade held before the rebirth. The tests that go through with it expect one more, 3.
    static constexpr int kHeld = 2;

    Rebirth() {
        game.Login();
        BecomePlayer("middle");
        user().SetRebirthMaxGrade(kHeld);
        // Exactly the stage that the next grade asks for, so reaching it must be enough to rise.
        user().SetLastStage(Grade(kHeld + 1).conditionstage);
        user().SetAchMaxStage(1000);
        // Well past the first skill chests, whose content is fixed, so the start gift follows the
        // table.
        user().SetAchSkillGetCount(50);
    }

    static const RebirthTableData& Grade(int grade) { return DataTableManager::Instance().RebirthTableDic[grade]; }

    void Open(std::string_view path) {
        game.Press(path);
        game.Wait(0.3);
    }
    // The preview is returned by value, so it can still be compared after the popup and its scene
    // are gone.
    RebirthPreview OpenConfirmation() {
        game.Start();
        Open("Button_Rebirth");
        Open("ButtonRebirth");
        return game.Require("RebirthPopup").Get<RebirthPopup>()->preview;
    }
    void WaitForTheNewLife() {
        // The handle turns false when the old manager is destroyed. It has to be taken before the
        // reload: taken later, it would hold the new manager and the wait would run out.
        const Handle<GameManager> old = GameManager::Instance();
        game.WaitFor([&] { return !old; }, 5, "the scene's reload");
        game.Wait(0.1);
    }
    // Holds right after the reload and also after a relaunch, so a test can call it in both
    // places.
    void ExpectNewLife() {
        EXPECT_EQ(user().RebirthMaxGrade(), kHeld + 1);
        EXPECT_EQ(user().RebirthDailyCount(), 1);
        EXPECT_EQ(GameManager::Instance().stage, Grade(kHeld + 1).startstage);
        EXPECT_EQ(user().CharacterLevel(), Grade(kHeld + 1).startcharacterlevel);
        EXPECT_THAT(user().SkillInventory(), IsEmpty());
        EXPECT_THAT(game.Popups(), IsEmpty());
        EXPECT_TRUE(game.Shown("RebirthRewardSlot"));
    }
};

TEST_F(Rebirth, PaysWhatItShowsAndTheNewLifeOutlastsARelaunch) {
    user().EditItemInventory().push_back({.Index = 3000007, .Uid = 900});
    const RebirthPreview shown = OpenConfirmation();
    EXPECT_TRUE(game.Shown("NewGradeEffect"));
    EXPECT_TRUE(game.Shown("AlertGuide"));
    EXPECT_EQ(game.FindAll("RewardList/RewardSlot").size(), 3);
    // Read before the press, as the rebirth changes these values at once or during the transition.
    const int dust = user().Dust(), gems = user().Gem(), coins = user().BlueCoin(), lives = user().RebirthCount();

    game.Press("SetRebirth");
    WaitForTheNewLife();
    ExpectNewLife();
    game.WaitFor([] { return !GameManager::Instance().monsterList.empty(); }, 5, "the first wave");
    EXPECT_FALSE(game.Shown("Dawn"));

    // From here on the checks read what was saved, not what the running session still had in
    // memory.
    game.Relaunch();
    game.Start();
    ExpectNewLife();
    EXPECT_EQ(user().RebirthCount(), lives + 1);
    EXPECT_EQ(user().Dust(), dust + shown.rewardDust);
    // The gems are the first-time reward of the new grade, paid on top of what the player had.
    EXPECT_EQ(user().Gem(), gems + Grade(kHeld + 1).firstrewardgem);
    EXPECT_EQ(user().BlueCoin(), coins + 1);
}

TEST_F(Rebirth, TheTransitionCannotBeDismissed) {
    OpenConfirmation();
    game.Press("SetRebirth");
    // The pauses add up: going back is tried at about 0, 1 and 2.8 seconds, from the first moment
    // to the completed text.
    for (const double pause : {0.0, 1.0, 1.8}) {
        game.Wait(pause);
        game.Back();
        EXPECT_THAT(game.Popups(), ElementsAre("RebirthShowPopup"));
        // Nothing is reached at the button's place, so the transition also keeps presses from the
        // lobby beneath it.
        EXPECT_EQ(game.Reach(game.Require("Button_Character")), nullptr);
    }
    EXPECT_EQ(game.Text("Label_Propgress"), TextOf("rebirthshow_complete"));
    WaitForTheNewLife();
    ExpectNewLife();
}

TEST_F(Rebirth, DoesNotWaitForTheBackendAndOutlivesItsLateAnswers) {
    OpenConfirmation();
    RequestQueue& requests = game.game().platform.requests;
    // No request gets an answer, so the reload can happen only if it does not depend on one.
    requests.Intercept([](const ApiRequest&) { return RequestFault::Hang(); });
    game.Press("SetRebirth");
    WaitForTheNewLife();
    ExpectNewLife();

    requests.Intercept({});
    // Removing the interceptor does not release the requests already hanging. They end by their
    // time-outs in the new scene, and the relaunch then shows that they have not undone the saved
    // grade.
    game.WaitFor([&] { return requests.Idle(); }, 15, "the time-outs");
    game.Relaunch();
    game.Start();
    EXPECT_EQ(user().RebirthMaxGrade(), kHeld + 1);
}

TEST_F(Rebirth, QuittingDuringTheTransitionLeavesItWhole) {
    const RebirthPreview shown = OpenConfirmation();
    const int dust = user().Dust();
    game.Press("SetRebirth");
    game.Wait(1);
    // The game is left one second into the transition. The new life can be complete afterwards
    // only if it was saved before the animation ended.
    game.Relaunch();
    game.Start();
    ExpectNewLife();
    EXPECT_EQ(user().Dust(), dust + shown.rewardDust);
    EXPECT_EQ(user().Gold(), 0);
}

TEST_F(Rebirth, TheStartRewardIsGrantedOnceHoweverSoonItIsLeft) {
    user().SetSkillEquip({});
    // With no skills held, those found after the gift come from the gift alone.
    user().SetSkillInventory({});
    user().SetRebirthRewardClaimable(1);
    game.Start();
    const auto items = std::ssize(user().ItemInventory());
    game.Press("RebirthRewardSlot");
    EXPECT_THAT(game.Popups(), ElementsAre("RebirthStartRewardPopup"));

    // The popup is still open, so the reward must have been granted and saved by the press, not on
    // closing.
    game.Relaunch();
    game.Start();
    EXPECT_FALSE(game.Shown("RebirthRewardSlot"));
    EXPECT_EQ(std::ssize(user().ItemInventory()), items + Grade(kHeld).startitemcount);
    int levels = 0;
    // The levels are added up because the table promises a number of skills, and one drawn
    // repeatedly need not make a new entry.
    for (const Skill& skill : user().SkillInventory()) levels += skill.Level;
    EXPECT_EQ(levels, Grade(kHeld).startskillcount);
}

// A player who has opened fewer than four skill chests draws the three fixed skills of the next one.
TEST_F(Rebirth, TheStartGiftGivesTheSkillsThatThePreviewPromises) {
    const RebirthTableData& next = Grade(kHeld + 1);
    // With 0 or 3 obtained the fixed three are promised whatever the table says; with 50 the
    // table's number applies.
    for (const auto& [obtained, promised] : {std::pair{0, 3}, {3, 3}, {50, next.startskillcount}}) {
        SCOPED_TRACE(obtained);
        // Each round uses up a rebirth and raises the grade, so the grade, the daily count and the
        // stage are set back for the next one.
        game.Relaunch();
        user().SetRebirthMaxGrade(kHeld);
        user().SetRebirthDailyCount(0);
        user().SetLastStage(next.conditionstage);
        user().SetAchSkillGetCount(obtained);
        OpenConfirmation();
        EXPECT_EQ(game.Text("Label_Effect3"), TextOf("rebirth_rebirthreward1", promised, next.startitemcount));

        game.Press("SetRebirth");
        WaitForTheNewLife();
        game.Press("RebirthRewardSlot");
        // The rebirth has emptied the inventory, so its size is the number of skills from the
        // gift.
        EXPECT_EQ(std::ssize(user().SkillInventory()), promised);
        EXPECT_EQ(user().AchSkillGetCount(), obtained + promised);
        game.Back();
    }
}

TEST_F(Rebirth, DoesNotOpenBelowTheGradesStage) {
    // The limit is that of the grade held, not of the next one. One stage below it, the button
    // answers with a message and no popup.
    const int needed = Grade(kHeld).minrebirthstage;
    user().SetLastStage(needed - 1);
    game.Start();
    game.Press("Button_Rebirth");
    EXPECT_EQ(Toast(), TextOf("message_notenoughrebirthstage", needed));
    EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(Rebirth, IsRefusedOnceTheDaysAreUsedUp) {
    game.Start();
    // One above the daily limit, and the label must still show 0 left, not a negative number.
    user().SetRebirthDailyCount(GameRule::RebirthDailyMaxCount + 1);
    OpenConfirmation();
    EXPECT_EQ(game.Text("Label_RemainCount"), TextOf("rebirth_remaincount", 0, GameRule::RebirthDailyMaxCount));
    const int dust = user().Dust();
    // The confirmation opens even without a rebirth left. The refusal comes at this press and must
    // change neither grade nor dust.
    game.Press("SetRebirth");
    EXPECT_EQ(Toast(), TextOf("message_norebirthcount"));
    EXPECT_EQ(user().RebirthMaxGrade(), kHeld);
    EXPECT_EQ(user().Dust(), dust);
}

TEST_F(Rebirth, TheHighestGradeNamesNoNextOne) {
    user().SetRebirthMaxGrade(GameRule::RebirthMaxGrade);
    user().SetLastStage(1700);
    user().SetAchMaxStage(1700);
    OpenConfirmation();
    EXPECT_EQ(game.Text("Label_ConditionStage"), TextOf("rebirth_maxgrade"));
    EXPECT_FALSE(game.Shown("NewGradeEffect"));
    // Without a new grade one reward slot remains, where a rise from grade 2 to 3 shows three.
    EXPECT_EQ(game.FindAll("RewardList/RewardSlot").size(), 1);
}

}  // namespace
}  // namespace mirelo
