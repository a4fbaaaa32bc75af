/*
 * Claims quests from the lobby slot and checks what their chests give, which quest follows and
 * when a claim is refused. StartAt stores the quest and the stage, starts the session and notes
 * the size of the bag, so ItemsGained has a meaning only after it. Special preparations, such as
 * earlier chest counts or a full bag, come before StartAt. Two tests also call the chest functions
 * directly, to check a decision or a probability without the popups.
 */
#include "data/data_table_manager.h"
#include "driver/players.h"
#include "meta/quests/quest_chests.h"
#include "player/reward_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Quests : public GameTest {
protected:
    Quests() {
        game.Login();
        BecomePlayer("middle");
    }

    void StartAt(int quest, int stage) {
        user().SetQuest(quest);
        user().SetLastStage(stage);
        game.Start();
        // Counted after the start, so that items the player already holds are not taken for gains.
        itemsBefore = std::ssize(user().ItemInventory());
    }
    void Claim() { game.Press("QuestSlot/Button_Claim"); }
    auto ItemsGained() const { return std::ssize(user().ItemInventory()) - itemsBefore; }

    // Replaces the skills held with one entry for each table row at the highest level, which
    // leaves a chest no skill to raise.
    static void MaxEverySkill() {
        user().SetSkillInventory({});
        for (const auto& row : DataTableManager::Instance().SkillTable.dataArray) {
            user().EditSkillInventory().push_back({row.index, kSkillMaxLevel});
        }
    }

    std::ptrdiff_t itemsBefore = 0;
};

TEST_F(Quests, AQuestIsDoneOnceItsStageIsCleared) {
    // Quest 2 asks for stage 2, and standing on it is not enough. The quest is done when the
    // player moves on to stage 3.
    StartAt(2, 2);
    EXPECT_EQ(game.Text("QuestSlot/Label_Description"), TextOf("quest_mission_clearstage", 2));
    EXPECT_FALSE(game.Shown("RewardClaimStatus"));
    game.WaitFor([&] { return game.Shown("RewardClaimStatus"); }, 60, "the quest to be done");
    EXPECT_EQ(user().LastStage(), 3);
}

TEST_F(Quests, TheFirstItemsAreFixedAndComeOneByOne) {
    // Quest and stage are the same as in the next test, where four chests open together. The low
    // count of items obtained is what makes this claim give a single, fixed one.
    user().SetAchItemGetCount(4);
    StartAt(6, 10);
    Claim();
    EXPECT_THAT(game.Popups(), ElementsAre("ChestRewardPopup"));
    EXPECT_EQ(ItemsGained(), 1);
    EXPECT_EQ(user().ItemInventory().back().Index, 3004001);
    EXPECT_EQ(user().Quest(), 7);
}

TEST_F(Quests, FourEarnedChestsOpenAtOnce) {
    StartAt(6, 10);
    // One claim takes the player from quest 6 to 10, so quests 6 to 9 must all be done. Stage 9 is
    // one short of that and stage 10 suffices.
    user().SetLastStage(9);
    EXPECT_FALSE(OpensChestsAtOnce());
    user().SetLastStage(10);
    Claim();
    EXPECT_THAT(game.Popups(), ElementsAre("ChestMultipleRewardPopup"));
    EXPECT_EQ(ItemsGained(), 4);
    EXPECT_EQ(user().Quest(), 10);
    EXPECT_TRUE(game.Shown("QuestSlot/SkillReward"));
}

TEST_F(Quests, AFullBagRefusesItemChestsButNotSpecialOnes) {
    while (std::ssize(user().ItemInventory()) < GameRule::ItemMaxInventoryCount) {
        // Each new item takes the number after the last one, which keeps them distinct. The player
        // must hold an item already, since back() needs one.
        user().EditItemInventory().push_back({3000001, user().ItemInventory().back().Uid + 1});
    }
    MaxEverySkill();
    StartAt(9, 20);
    Claim();
    game.Back();
    Claim();  // with no skill left to raise, the special chest holds items
    EXPECT_THAT(game.Popups(), IsEmpty());
    // The chest of quest 9 still gives its 1 item with the bag at the limit, and the special chest
    // of quest 10 gives 5.
    EXPECT_EQ(ItemsGained(), 1 + 5);

    Claim();
    EXPECT_EQ(Toast(), TextOf("message_notenoughinventory"));
    // A refused claim leaves the quest where it was, so the chest can be claimed once there is
    // room.
    EXPECT_EQ(user().Quest(), 11);
    EXPECT_EQ(ItemsGained(), 1 + 5);
}

TEST_F(Quests, ASpecialChestOffersSkillsAlwaysAtFirstAndThenOneTimeInThree) {
    user().SetAchSkillGetCount(3);
    StartAt(5, 6);
    Claim();
    EXPECT_THAT(game.Popups(), ElementsAre("ChestSelectPopup"));
    // The quest moves on when the chest is opened, before a skill has been chosen.
    EXPECT_EQ(user().Quest(), 6);

    user().SetAchSkillGetCount(4);
    int offers = 0;
    for (int i = 0; i < 900; ++i) offers += !DrawSpecialChestSkills(5).empty();
    // One in three of 900 draws is 300, with a standard deviation of about 14. A margin of 60 is
    // more than four of these, so chance alone hardly ever fails the test.
    EXPECT_NEAR(offers, 300, 60);
}

TEST_F(Quests, TheLineEndsAfterTheLastQuest) {
    StartAt(GameRule::maxQuest, GameRule::maxStage);
    // There is no quest to move on to, so the claim must leave the slot with its closing text and
    // no reward.
    Claim();
    EXPECT_EQ(game.Text("QuestSlot/Label_Description"), TextOf("quest_maxquest"));
    EXPECT_FALSE(game.Shown("RewardClaimStatus"));
    EXPECT_FALSE(game.Shown("RewardFrame"));
}

TEST_F(Quests, TheOddsAreThoseOfTheRebirthGrade) {
    game.Start();
    game.Press("Show_QuestRewardInfoPopup");
    const auto& grade = DataTableManager::Instance().RebirthTableDic[user().RebirthMaxGrade()];
    // The label counts from 1 and the probabilities from 0, so the third label shows entry 2.
    EXPECT_EQ(game.Text("Label_Prob3"), Format("{0:p2}", grade.itemrewardprobability[2]));
}

}  // namespace
}  // namespace mirelo
