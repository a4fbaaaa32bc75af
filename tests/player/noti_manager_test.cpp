/*
 * Checks which notification dots light for a given player state. A test sets that state through
 * user() and calls Lit, which checks all badges and reads one; IsOn then reads others from the
 * same pass, such as the tab above a dot or the parts below it. Many cases sit right at a
 * threshold, one step short and then on it.
 */
#include "player/noti_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/awakening_rules.h"
#include "player/badge_rules.h"
#include "support/test_player.h"

namespace mirelo {
namespace {

using enum Badge;

class Badges : public testing::Test, protected TestPlayer {
protected:
    static NotiManager& noti() { return NotiManager::Instance(); }
    // IsOn gives the result of the last pass, so CheckAll has to run first. A pass can use up a
    // temporary notice, so a second Lit may differ though the test changed nothing.
    static bool Lit(Badge badge) {
        noti().CheckAll();
        return noti().IsOn(badge);
    }
};

TEST_F(Badges, ANewItemLightsItsDotAndTheTabOnce) {
    user().AddTempNoti("NewItem");
    EXPECT_TRUE(Lit(CharacterNoti_Item));
    EXPECT_TRUE(noti().IsOn(LobbyNoti_Character));
    EXPECT_FALSE(Lit(CharacterNoti_Item));
    EXPECT_FALSE(noti().IsOn(LobbyNoti_Character));
}

TEST_F(Badges, FourSpareItemsOfAGradeBelowTheTopCanMerge) {
    // Items merge across kinds if the last digit agrees: 3001002 completes the four, while 3001003
    // does not. One that is in use or locked is not spare.
    const std::pair<Item, bool> fourths[] = {{{.Index = 3001002}, true},
                                             {{.Index = 3001002, .IsUse = true}, false},
                                             {{.Index = 3001002, .IsLocked = true}, false},
                                             {{.Index = 3001003}, false}};
    for (const auto& [fourth, canMerge] : fourths) {
        user().SetItemInventory({{3000002}, {3000002}, {3002002}, fourth});
        EXPECT_EQ(Lit(CharacterNoti_ItemMerge), canMerge);
        EXPECT_EQ(noti().IsOn(CharacterNoti_Item), canMerge);
    }
    // Four of the top grade have nothing to merge into.
    user().SetItemInventory(std::vector<Item>(4, {3000007}));
    EXPECT_FALSE(Lit(CharacterNoti_ItemMerge));
}

TEST_F(Badges, ADotWaitsUntilItsUnlockStageIsPassed) {
    // The reasons to light are set up front, which leaves the stage to decide.
    user().SetStone(1);
    user().SetBookMarble({{1501001, 0, true}});
    user().SetMarbleInventory({{1501001, 1}});
    user().SetEventDataList({{"piggybank_01", 0, 0, true}});
    user().AddTempNoti("DungeonRaid");
    const std::pair<Badge, int> unlocks[] = {
        {CharacterNoti_Awakening, 40}, {CharacterNoti_Ability, 60}, {PetNoti_Artifact, 20},     {PetNoti_Marble, 85},
        {LobbyNoti_Book, 12},          {LobbyNoti_Dungeon, 50},     {LobbyNoti_PiggyBank, 135}, {LobbyNoti_AdsBuff, 6}};
    for (const auto& [badge, stage] : unlocks) {
        SCOPED_TRACE(kBadgeNames[static_cast<int>(badge)]);
        // Reaching the stage is not enough: awakening stays dark at 40 and lights at 41.
        user().SetAchMaxStage(stage);
        EXPECT_FALSE(Lit(badge));
        user().SetAchMaxStage(stage + 1);
        EXPECT_TRUE(Lit(badge));
    }
}

TEST_F(Badges, AFreeSlotHintsOnlyWhenSomethingCanFillIt) {
    std::vector<bool> artifactHints, marbleHints;
    // The signals report changes: three passes follow, and the first, with nothing to hint, sends
    // none.
    noti().artifactEquipHinted.connect([&](bool shown) { artifactHints.push_back(shown); });
    noti().marbleEquipHinted.connect([&](bool shown) { marbleHints.push_back(shown); });
    user().SetAchMaxStage(186);  // two slots of each
    // One marble, already equipped: the second slot is free but nothing is left to fill it.
    user().SetMarbleInventory({{1501001, 1}});
    user().SetMarbleEquip({1501001});
    EXPECT_FALSE(Lit(PetNoti_Marble));

    user().EditMarbleInventory().push_back({1501002, 2});
    user().SetArtifactInventory({{4001001, 1}, {4001002, 1}});
    EXPECT_TRUE(Lit(PetNoti_Marble));

    user().SetMarbleEquip({1501001, 1501002});
    user().SetArtifactEquip({4001001, 4001002});
    EXPECT_FALSE(Lit(LobbyNoti_Pet));
    EXPECT_THAT(artifactHints, testing::ElementsAre(true, false));
    EXPECT_THAT(marbleHints, testing::ElementsAre(true, false));
}

TEST_F(Badges, EveryArtifactButTheLastCanMerge) {
    const auto rows = tables().ArtifactTable.dataArray;
    // The last artifact has no next one, so 999 copies do not light the dot; the first is one copy
    // short.
    user().SetArtifactInventory({{rows.back().index, 999}, {rows[0].index, rows[0].mergematerialcount - 1}});
    EXPECT_FALSE(Lit(PetNoti_ArtifactMerge));
    ++user().EditArtifact(rows[0].index)->Count;
    EXPECT_TRUE(Lit(PetNoti_ArtifactMerge));
}

TEST_F(Badges, StonesLightTheAwakeningUntilEveryLineIsAtItsTop) {
    user().SetAchMaxStage(41);
    user().SetStone(1);
    // Levels start at 0, so the highest is one less than the number of rows.
    const int top = tables().CharacterAwakeningTableDic.Count() - 1;
    std::vector<Awakening> lines;
    for (int line = kFirstAwakeningLine; line < kFirstAwakeningLine + kAwakeningLineCount; ++line)
        lines.push_back({line, top});
    lines.back().Level = top - 1;
    user().SetAwakeningLevel(lines);
    EXPECT_TRUE(Lit(CharacterNoti_Awakening));
    // The stone is still there; the last line reaching its top is what turns the dot off.
    ++user().EditAwakeningLevel().back().Level;
    EXPECT_FALSE(Lit(CharacterNoti_Awakening));
    EXPECT_FALSE(noti().IsOn(LobbyNoti_Character));
}

TEST_F(Badges, ASpiritLightsForALevelItCanTake) {
    const int pieces = tables().SpiritLevelTableDic[3].exp_raid;
    // Level 3 asks for the pieces in row 3: the exact number lights, one fewer does not, and at
    // the top level even 99999 do not help.
    const std::pair<Spirit, bool> cases[] = {{{1, 3, pieces}, true},
                                             {{1, 3, pieces - 1}, false},
                                             {{1, GameRule::SpiritMaxLevel, 99999}, false},
                                             {{3, 3, 99999}, false}};
    for (const auto& [spirit, lit] : cases) {
        user().SetSpiritInventory({spirit});
        EXPECT_EQ(Lit(PetNoti_Spirit), lit) << spirit.Index << ' ' << spirit.Level << ' ' << spirit.Count;
    }
}

TEST_F(Badges, ASpiritLightsForAnAwakeningWithinItsDungeonStageAndTheMaterials) {
    user().SetAchMaxStage(176);
    // The spirit has no pieces, so a level cannot light the dot and the awakening is tested alone.
    user().SetSpiritInventory({{2, 1, 0, {{1603001, 1}}}});
    user().SetMaterialsInventory({{1001, 12}, {1002, 8}, {1003, 4}, {1004, 2}});
    user().SetAttributeDungeonStage(1);
    EXPECT_FALSE(Lit(PetNoti_Spirit));
    user().SetAttributeDungeonStage(2);
    EXPECT_TRUE(Lit(PetNoti_Spirit));
    // Material 1003 goes from 4 to 3, and being short of this one is enough to turn the dot off.
    --user().EditMaterialsInventory()[2].Count;
    EXPECT_FALSE(Lit(PetNoti_Spirit));
}

TEST_F(Badges, ASealLightsWhenItIsOpenUnfinishedAndItsItemsAreSpare) {
    // One of each item, so no seal lacks material.
    for (const auto& row : tables().ItemTable.dataArray)
        user().EditItemInventory().push_back({.Index = row.index, .Uid = row.index});
    user().SetAchMaxStage(266);
    user().SetSealInventory({{0, 1701076}, {1, 1702000}, {2, 1703000}});
    EXPECT_TRUE(Lit(PetNoti_Seal));
    EXPECT_FALSE(noti().IsOn(PetNoti_Seal_Sub0));
    EXPECT_TRUE(noti().IsOn(PetNoti_Seal_Sub1));
    EXPECT_FALSE(noti().IsOn(PetNoti_Seal_Sub2));

    // Locks one material of the seal behind Sub1, the only one of the three that was lit.
    FindByIndex(user().EditItemInventory(), tables().SealTableDic[1702000].materialindex.back())->IsLocked = true;
    EXPECT_FALSE(Lit(PetNoti_Seal));
}

TEST_F(Badges, ThePassLightsAfterARebirthUntilNothingIsLeftToClaim) {
    EXPECT_FALSE(Lit(LobbyNoti_Pass));
    user().SetRebirthCount(1);
    EXPECT_TRUE(Lit(LobbyNoti_Pass));

    user().SetEventDataList({{"gradepass_02", 1, 0}});
    // Standing at the required stage is not enough; one more lights the dot.
    user().SetAchMaxStage(tables().PassTableDic[1402002].conditionvalue);
    EXPECT_FALSE(Lit(LobbyNoti_Pass));
    user().AddAchMaxStage(1);
    EXPECT_TRUE(Lit(LobbyNoti_Pass));

    // Data1 at a quarter of the rows leaves nothing to claim until the purchase opens further
    // rewards.
    user().EditEvent("gradepass_02")->Data1 = tables().PassTableDic.Count() / 4;
    EXPECT_FALSE(Lit(LobbyNoti_Pass));
    user().SetProductPurchaseList({{9006002, 1}});
    EXPECT_TRUE(Lit(LobbyNoti_Pass));
}

TEST_F(Badges, WithNoNewsThereIsNothingUnread) {
    user().SetAchMaxStage(11);
    user().SetLastNotice("7");
    // An empty notice means that there is no news, so it is not unread even though it differs from
    // the last one read.
    EXPECT_FALSE(badges::IsNoticeUnread(user(), ""));
    EXPECT_FALSE(badges::IsNoticeUnread(user(), "7"));
    EXPECT_TRUE(badges::IsNoticeUnread(user(), "8"));
}

}  // namespace
}  // namespace mirelo
