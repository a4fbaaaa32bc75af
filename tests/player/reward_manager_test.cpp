/*
 * Checks what RewardManager does to the player's state when it grants, takes or draws something,
 * and which signals it sends meanwhile. The fixture turns the signals into one string in the order
 * they fire, so a test can compare both the set of follow-ups and their sequence. Balances and
 * inventories are then read through user(), the same state that the manager changes. Draws depend
 * on table rows, which the tests replace with small sets whose outcome is certain or easy to
 * count.
 */
#include "player/reward_manager.h"

#include <gmock/gmock.h>

#include "support/test_player.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

// TestPlayer is a base, so its setup is finished before the members below are initialized and
// before the constructor connects to the signals.
class RewardManagerTest : public testing::Test, public TestPlayer {
protected:
    RewardManagerTest() {
        Listen(rewards.goldChanged, "gold");
        Listen(rewards.gemsUsed, "used");
        Listen(rewards.gemsGained, "gained");
        Listen(rewards.stonesChanged, "stones");
        Listen(rewards.resourcesChanged, "display");
        Listen(rewards.achievementCounted, "achievement");
        Listen(rewards.bookChanged, "book");
        Listen(rewards.itemsChanged, "items");
        Listen(rewards.skillAlreadyMaxed, "maxed");
        Listen(rewards.skillGranted, "skill");
        UseRows(tables().ItemTable,
                {{.index = 11, .grade = 1}, {.index = 21, .grade = 2, .optioneffectcount = 3, .basedurability = 2}});
    }

    // Works for a signal with any number of arguments: the fold appends each value in parentheses,
    // so skillGranted with 7 is recorded as "skill(7)" and a signal without arguments as its name
    // alone.
    template <class... Arguments>
    void Listen(sigc::signal<void(Arguments...)>& signal, std::string name) {
        signal.connect([this, name](Arguments... values) {
            heard += (heard.empty() ? "" : " ") + name;
            ((heard += fmt::format("({})", values)), ...);
        });
    }
    // Empties the record as it returns it, so each check covers only what fired since the last
    // call.
    std::string Heard() { return std::exchange(heard, ""); }

    RewardManager& rewards = RewardManager::Instance();
    std::string heard;
};

TEST_F(RewardManagerTest, ACostIsNeverRefusedAndHasItsFollowUps) {
    // A new player holds 10 dungeon tickets and none of the rest. Gold loses the full 2.9, whereas
    // whole-number balances lose 2, hence 8 tickets. Spirit_0 has no record to take from and stays
    // at 0, yet the display is still told.
    const std::tuple<ResType, double, const char*> cases[] = {
        {ResType::Gold, -2.9, "gold display(0)"},  {ResType::Gem, -2, "used(2) display(0)"},
        {ResType::Stone, -2, "stones display(0)"}, {ResType::Dust, -2, "display(0)"},
        {ResType::DungeonTicket, 8, "display(0)"}, {ResType::BlueCoin, -2, "display(0)"},
        {ResType::Spirit_0, 0, "display(0)"},
    };
    for (const auto& [type, balance, followUps] : cases) {
        rewards.ConsumeCost(type, 2.9);
        EXPECT_EQ(user().Balance(type), balance);
        EXPECT_EQ(Heard(), followUps);
    }
    // The amount is far outside the range of int, so the balance must stop at INT_MIN instead of
    // wrapping round to a positive one.
    rewards.ConsumeCost(ResType::Gem, 1e30);
    EXPECT_EQ(user().Gem(), INT_MIN);
}

TEST_F(RewardManagerTest, CurrenciesAreGrantedWithTheirFollowUps) {
    rewards.GetGold(1.5);
    rewards.GetGem(2);
    rewards.GetStone(3);
    rewards.GetDust(4);
    rewards.GetBlueCoin(5);
    rewards.GetDungeonTicket(INT_MAX);

    // The display signal carries the amount for gold but 0 for gems. Dust, blue coins and tickets
    // are granted silently.
    EXPECT_EQ(Heard(), "gold display(1.5) gained(2) display(0) stones");
    EXPECT_EQ(std::tuple(user().Gold(), user().Gem(), user().Stone(), user().Dust(), user().BlueCoin()),
              std::tuple(1.5, 2, 3, 4, 5));
    // The player already had 10 tickets, so the sum stops at INT_MAX.
    EXPECT_EQ(user().DungeonCount(), INT_MAX);
}

TEST_F(RewardManagerTest, AnItemFollowsTheLastUidAndEntersTheBookOnce) {
    EXPECT_EQ(rewards.GetItemSimple(11), 1);
    // The simple form sends no signal and sets no notice, but it does add the book entry edited
    // below and counts towards the total of three.
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(user().HasTempNoti("NewItem"));

    user().EditBookItem()[0] = {11, 1, false};
    // The notice must be set before the signal goes out, because listeners look for it when they
    // are called.
    rewards.itemsChanged.connect([] { EXPECT_TRUE(user().HasTempNoti("NewItem")); });
    EXPECT_EQ(rewards.GetItem(11), 2);
    EXPECT_EQ(Heard(), "achievement book items");
    rewards.ConsumeItem(2);
    // No item has this uid; nothing is removed, but the change is still announced.
    rewards.ConsumeItem(99);
    EXPECT_EQ(Heard(), "items items");

    // The new uid is one past that of the last item still held. Item 2 is gone, so 2 is given out
    // again.
    EXPECT_EQ(rewards.GetItem(21), 2);
    EXPECT_EQ(user().FindItem(2)->Option.size(), 3u);
    EXPECT_EQ(user().FindItem(2)->Durability, 2);
    EXPECT_THAT(user().BookItem(), ElementsAre(Book{11, 1, false}, Book{21, 0, true}));
    EXPECT_EQ(user().AchItemGetCount(), 3);
}

TEST_F(RewardManagerTest, SeveralItemsAreDrawnByTheRebirthGradeAndAnnouncedOnce) {
    // The row is found by the highest rebirth grade, 4. Its chances are listed from grade 1
    // upwards, so {0, 1} leaves only grade 2 and thus item 21.
    UseRows(tables().RebirthTable, {{.index = 4, .itemrewardprobability = {0, 1}}});
    user().SetRebirthMaxGrade(4);

    EXPECT_EQ(rewards.GetItemMultipleCount(5), 5);
    EXPECT_THAT(user().ItemInventory(), testing::Each(testing::Field(&Item::Index, 21)));
    EXPECT_EQ(user().AchItemGetCount(), 5);
    EXPECT_EQ(Heard(), "achievement book items");
    // No row has grade 8, and the draw falls to the item of the highest grade there is.
    EXPECT_EQ(rewards.ItemGachaTargetGradeResult(8), 21);
    EXPECT_EQ(rewards.ItemGachaTargetGradeResult(1), 11);
}

TEST_F(RewardManagerTest, ASkillGrowsToLevelSevenAndReopensItsBookEntryUntilThen) {
    rewards.GetSkill(7, 3);
    EXPECT_EQ(Heard(), "achievement book skill(7)");
    EXPECT_THAT(user().BookSkill(), ElementsAre(Book{7, 0, true}));

    user().SetBookSkill({{7, 1, false}});
    // Six more grants reach the cap of 7 and make the claimed entry claimable again.
    for (int i = 0; i < 6; ++i) rewards.GetSkill(7);
    EXPECT_THAT(user().BookSkill(), ElementsAre(Book{7, 1, true}));

    // With 7 as its second value the entry has nothing left to claim, so a further grant must not
    // reopen it. That grant still counts: 1 + 6 + 1 gives the 8 below.
    user().SetBookSkill({{7, 7, false}});
    Heard();
    rewards.GetSkill(7);
    EXPECT_EQ(Heard(), "maxed achievement book skill(7)");
    EXPECT_EQ(user().SkillLevel(7), 7);
    EXPECT_EQ(user().AchSkillGetCount(), 8);
    EXPECT_FALSE(user().BookSkill()[0].IsClaimable);
}

TEST_F(RewardManagerTest, ArtifactsMarblesAndMaterialsStack) {
    UseRows(tables().MarbleTable, {{.index = 5, .grade = 3}});
    for (int i = 0; i < 2; ++i) {
        rewards.GetArtifact(4, 2);
        rewards.GetMarble(5);
        rewards.GetMaterials(1002, 10);
    }
    // This takes all four artifacts, 2 + 2, but the emptied record stays. Taking artifact 9 or
    // material 1003, which the player lacks, must not create a record.
    rewards.ConsumeArtifact(4, 4);
    rewards.ConsumeArtifact(9, 1);
    rewards.ConsumeMaterials(1002, 3);
    rewards.ConsumeMaterials(1003, 3);

    EXPECT_THAT(user().ArtifactInventory(), ElementsAre(Artifact{.Index = 4}));
    EXPECT_THAT(user().BookArtifact(), ElementsAre(Book{4, 0, true}));
    EXPECT_THAT(user().MarbleInventory(), ElementsAre(Marble{5, 3, 1}));
    EXPECT_THAT(user().BookMarble(), ElementsAre(Book{5, 2, true}));
    EXPECT_THAT(user().MaterialsInventory(), ElementsAre(Materials{1002, 17}));
}

TEST_F(RewardManagerTest, TheFirstChestsAreFixedAndLaterOnesFavourNewSkills) {
    // While so few skills have been obtained, the chest gives a fixed set of three, whatever
    // number is asked for.
    user().SetAchSkillGetCount(2);
    EXPECT_THAT(rewards.SkillGachaResult(1, 1), ElementsAre(7001003, 7002003, 7003003));

    UseRows(tables().SkillTable, {{.index = 1, .weight = 3}, {.index = 2, .weight = 3}, {.index = 3, .weight = 3}});
    UseRows(tables().QuestTable, {{.index = 1, .skillindexpool = {1, 2, 3}}});
    user().SetAchSkillGetCount(4);
    user().SetSkillInventory({{2, 6}, {3, 7}});
    // Skill 3 is at level 7 and can't grow, and a result holds no duplicates, so a request for
    // three yields two.
    EXPECT_THAT(rewards.SkillGachaResult(1, 3), testing::UnorderedElementsAre(1, 2));

    int levelSixDraws = 0;
    // The table weights are equal, but a skill at level 6 is 64 times rarer than one not owned.
    // Skill 2 thus has 1 chance in 65, or 400 in 26000 draws; the margin of 80 is about four
    // standard deviations.
    for (int i = 0; i < 65 * 400; ++i) levelSixDraws += rewards.SkillGachaResult(1, 1).at(0) == 2;
    EXPECT_NEAR(levelSixDraws, 400, 80);
}

TEST_F(RewardManagerTest, ArtifactDrawsKeepToTheirGrades) {
    UseRows(tables().ArtifactTable, {{.index = 1, .grade = 1, .weight = 0},
                                     {.index = 2, .grade = 2, .weight = 1},
                                     {.index = 3, .grade = 3, .weight = 9999}});
    // Up to grade 1 there is only a row of weight 0, which can't be drawn, so the result is 0 for
    // none. A draw for exactly grade 1 does return it.
    EXPECT_EQ(rewards.ArtifactMaxGradeGachaResult(1), 0);
    EXPECT_EQ(rewards.ArtifactMaxGradeGachaResult(2), 2);
    EXPECT_EQ(rewards.ArtifactTargetGradeGachaResult(1), 1);
    EXPECT_EQ(rewards.ArtifactTargetGradeGachaResult(7), 0);
}

}  // namespace
}  // namespace mirelo
