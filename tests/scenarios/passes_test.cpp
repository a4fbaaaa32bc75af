/*
 * Plays the pass popup through its buttons and compares the gems paid and the stored event data
 * with the pass table. The fixture logs in first; a test then picks a player, adjusts the user
 * data and calls Open, since Claim and ShowPass press buttons inside the popup that Open brings
 * up. Claim reports the change in the gem balance, and Level supplies the table row to compare it
 * with. The last test leaves the interface aside and calls the condition counter directly.
 */
#include "data/data_table_manager.h"
#include "meta/passes/pass_rules.h"
#include "player/grade_passes.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class Passes : public GameTest {
protected:
    Passes() { game.Login(); }

    void Open() {
        game.Start();
        game.Press("Button_Pass");
        game.Wait(0.3);
    }

    void ShowPass(int pass) {
        // The index counts from 0, so ShowPass(1) brings up the pass whose progress is stored as
        // gradepass_02.
        game.Press(Format("PassPopup/Init[{0}]", pass));
        game.Wait(0.4);
    }

    // The gems that a press on that reward pays.
    int Claim(int level, std::string_view button) {
        // The balance is read before the press, so a refused claim comes back as 0. Levels count
        // from 1 and slots from 0: level 3 presses slot 2.
        const int gems = user().Gem();
        game.Press(Format("PassRewardSlot[{0}]/{1}", level - 1, button));
        // A refused press brings up no reward popup, and going back then would leave the pass
        // popup instead.
        if (game.Shown("RewardPopup")) game.Back();
        return user().Gem() - gems;
    }

    // The rows of a pass follow one another from firstRow, so level 1 is firstRow itself and level
    // 3 is firstRow + 2.
    static const PassTableData& Level(int level, int pass = 0) {
        return DataTableManager::Instance().PassTableDic[kGradePasses[pass].firstRow + level - 1];
    }
};

TEST_F(Passes, RewardsAreClaimedOnceInOrderAndOnlyBeyondTheirStage) {
    BecomePlayer("middle");
    user().SetLastStage(1);
    // The best stage equals the condition of level 3. Level 3 still pays nothing below, so a
    // condition has to be exceeded, not just reached.
    user().SetAchMaxStage(Level(3).conditionvalue);
    Open();
    EXPECT_EQ(Claim(2, "Button_Normal"), 0);
    EXPECT_EQ(Claim(1, "Button_Pass"), 0);
    EXPECT_EQ(Claim(1, "Button_Normal"), Level(1).normalrewardvalue);
    // The two numbers are the last level claimed on the normal side and on the premium side, here
    // 1 and 0.
    EXPECT_EQ(*user().FindEvent("gradepass_01"), (EventData{"gradepass_01", 1, 0, true}));
    EXPECT_EQ(Claim(1, "Button_Normal"), 0);
    EXPECT_TRUE(game.Shown("LobbyNoti_Pass"));
    EXPECT_EQ(Claim(2, "Button_Normal"), Level(2).normalrewardvalue);
    EXPECT_EQ(Claim(3, "Button_Normal"), 0);
    EXPECT_FALSE(game.Shown("LobbyNoti_Pass"));

    // One stage more exceeds the condition of level 3. The popup is closed and opened anew before
    // the next claim.
    user().AddAchMaxStage(1);
    game.Back();
    game.Press("Button_Pass");
    game.Wait(0.3);
    EXPECT_EQ(Claim(3, "Button_Normal"), Level(3).normalrewardvalue);
}

TEST_F(Passes, PremiumStartsFromTheFirstLevelWhateverWasClaimedBeside) {
    BecomePlayer("late");
    // Ten normal levels are claimed and no premium one, so the premium claims below must start at
    // 1 and not at 11.
    user().SetEventDataList({{"gradepass_01", 10, 0, true}});
    Open();
    EXPECT_FALSE(game.Shown("Noti_Pass"));
    game.Press("ShopPassSlot/PurchaseButton");
    game.Press("PurchaseSheet/Buy");
    // The topmost popup comes first in the list, so the Back that follows closes the purchase
    // result and leaves the pass open.
    EXPECT_THAT(game.Popups(), ElementsAre("PurchaseResultPopup", "PassPopup"));
    game.Back();
    EXPECT_TRUE(game.Shown("ShopPassSlot/AlreadyPurchased"));
    // Just one slot is marked although more premium levels wait, because level 2 is refused until
    // level 1 is claimed. The mark then moves on to slot 1, which is level 2.
    EXPECT_EQ(game.FindAll("Noti_Pass").size(), 1);
    EXPECT_EQ(Claim(2, "Button_Pass"), 0);
    EXPECT_EQ(Claim(1, "Button_Pass"), Level(1).passrewardvalue);
    EXPECT_TRUE(game.Shown("PassRewardSlot[1]/Noti_Pass"));
    EXPECT_EQ(*user().FindEvent("gradepass_01"), (EventData{"gradepass_01", 10, 1, true}));
}

TEST_F(Passes, APassOpensWithAllFiveConditionsAndNotWithFour) {
    BecomePlayer("late");
    // One grade short, so the first condition alone fails; the single grade added later completes
    // the five.
    user().SetRebirthMaxGrade(GameRule::PassConditionBronzeRebirthGrade - 1);
    // With normal rewards claimed up to level 1000 on the first pass, those cannot be what lights
    // the lobby mark once the second pass is active.
    user().SetEventDataList({{"gradepass_01", 1000, 0, true}});
    Open();
    ShowPass(1);
    EXPECT_FALSE(game.Shown("ShopPassSlot") || game.Shown("PassPopup/Contents") || game.Shown("Complete1"));
    for (const char* met : {"Complete2", "Complete3", "Complete4", "Complete5"}) EXPECT_TRUE(game.Shown(met)) << met;
    game.Press("ButtonActivate");
    EXPECT_EQ(Toast(), TextOf("message_notenoughpasscondition"));
    // A refused activation must leave no entry behind, as an entry is what marks progress on a
    // pass.
    EXPECT_FALSE(user().FindEvent("gradepass_02"));

    user().AddRebirthMaxGrade(1);
    ShowPass(1);
    game.Press("ButtonActivate");
    EXPECT_EQ(Toast(), TextOf("message_passactivated"));
    EXPECT_EQ(game.Text("ShopPassSlot/Label_Name"), TextOf("Shop/shop_name_9006002"));
    EXPECT_TRUE(game.Shown("LobbyNoti_Pass"));

    game.Back();
    game.Press("Button_Pass");
    game.Wait(0.3);
    EXPECT_EQ(Claim(1, "Button_Normal"), Level(1, 1).normalrewardvalue);
}

TEST_F(Passes, OnlyRegisteredEntriesOfTheRightGradeCount) {
    // A book can list an entry with the number 0, so being listed is not enough to count.
    user().SetBookItem({{3000005, 1}, {3001005, 0}, {3002006, 1}, {3003005, 3}});
    user().SetBookSkill({{7001001, 4}, {7001002, 5}, {7001003, 7}});
    user().SetBookArtifact({{4001013, 1}, {4001014, 0}, {4001017, 1}});
    user().SetBookMarble({{1501003, 4}, {1501004, 3}, {1501001, 1}});
    const auto progress =
        pass::CountProgress(*pass::FindRequirements("gradepass_02"), user(), DataTableManager::Instance());
    EXPECT_EQ(progress[pass::kItemBook].counted, 2);
    EXPECT_EQ(progress[pass::kSkillBook].counted, 2);
    EXPECT_EQ(progress[pass::kArtifactBook].counted, 1);
    // Stars are added up rather than entries counted, which is how three marbles can give 5.
    EXPECT_EQ(progress[pass::kMarbleStars].counted, 5);
}

}  // namespace
}  // namespace mirelo
