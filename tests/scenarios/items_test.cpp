/*
 * Checks the item screens: the grid's order and marks, equipping, locking, durability, the
 * summary's figures, and merging four items into one. A test hands the player a chosen inventory,
 * opens the character popup on a tab and works its buttons, then compares the player's data with
 * what the grid and popups show. The merge tests build on the same fixture and add spare items of
 * one grade. Items are told apart by uid, since several may share an index.
 */
#include "battle/figures/figure.h"
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "growth/character/character_ui.h"
#include "growth/items/item_merge.h"
#include "growth/slots/item_slot.h"
#include "meta/goals/daily_mission_manager.h"
#include "player/character_stats.h"
#include "support/character_popup_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

// First indices of two parts. Adding a grade gives the item of that grade, so kSword + 3 is the
// sword of grade 3.
constexpr int kSword = 3000000, kHelmet = 3001000;

class Items : public CharacterPopupTest {
protected:
    std::vector<int> GridUids() const { return Listed("CharacterView_Item/ItemSlot", &ItemSlot::uid); }
    static double Power() { return GameManager::Instance().character->lastPower; }
    // Gives the first option of a grade. The table must have one, as the found row is read without
    // a check.
    static int OptionOfGrade(int grade) {
        const auto options = DataTableManager::Instance().OptionEffectTable.dataArray;
        return std::ranges::find(options, grade, &OptionEffectTableData::grade)->index;
    }
};

TEST_F(Items, TheGridSortsACopyAndMarksWhatIsWornLockedOrBetter) {
    const std::vector<Item> items = {
        {kSword + 2, 1, false, true}, {kHelmet + 3, 2}, {kSword + 3, 3}, {kSword + 2, 4, true, true}, {kSword + 3, 5}};
    Own(items);
    StartIn(CharacterPopup::kItem);

    // The worn item leads, then higher grades, then lower indices, then lower uids: worn 4, the
    // grade 3 swords 3 and 5, the grade 3 helmet 2, and the grade 2 sword 1.
    EXPECT_THAT(GridUids(), ElementsAre(4, 3, 5, 2, 1));
    // The inventory keeps the order it was given, so sorting for display must not touch it.
    EXPECT_EQ(user().ItemInventory(), items);
    const auto marked = [&](std::string_view mark) {
        std::vector<int> uids;
        for (const Node* node : game.FindAll(Format("ItemInventoryTr/{0}", std::string(mark))))
            uids.push_back(node->GetInParents<ItemSlot>()->uid);
        return uids;
    };
    EXPECT_THAT(marked("Image_Use"), ElementsAre(4));
    // Item 4 is locked as well, but shows only the mark for being worn.
    EXPECT_THAT(marked("Image_Lock"), ElementsAre(1));
    // Swords 3 and 5 beat the worn grade 2 sword, and helmet 2 fills a part that holds nothing.
    // Sword 1 only equals the worn one, so it gets no dot.
    EXPECT_THAT(marked("Noti"), ElementsAre(3, 5, 2));
}

TEST_F(Items, EquippingReplacesWhatThePartHeldAndShowsInThePower) {
    Own({{kSword + 1, 1, true}, {kSword + 5, 2}});
    StartIn(CharacterPopup::kItem);
    const double before = Power();

    Press("CharacterView_Item/ItemSlot[1]");
    Press("Button_Equip");
    EXPECT_THAT(game.Popups(), ElementsAre("CharacterPopup"));
    // One place for each part, holding the uid of the worn item or 0. The item's own IsUse flag
    // says the same, so equipping must change both, for the old item and the new.
    EXPECT_THAT(user().ItemEquip(), ElementsAre(2, 0, 0, 0, 0));
    EXPECT_FALSE(user().FindItem(1)->IsUse);
    EXPECT_THAT(GridUids(), ElementsAre(2, 1));
    EXPECT_GT(Power(), before);

    ShowTab(CharacterPopup::kSummary);
    Press("CharacterView_Summary/EquipItemSlot");
    Press("Button_UnEquip");
    EXPECT_THAT(user().ItemEquip(), testing::Each(0));
    EXPECT_FALSE(user().FindItem(2)->IsUse);
    EXPECT_FALSE(game.Shown("EquipItemSlot"));
    // The first power included the grade 1 sword, so with no sword at all it must fall below that
    // figure.
    EXPECT_LT(Power(), before);
    EXPECT_EQ(game.Text("CharacterView_Summary/Label_Power"), Format("{0:#,0}", Power()));
}

TEST_F(Items, TheFigureInTheSummaryHoldsTheEquippedSword) {
    Own({{kSword + 5, 1, true}});
    StartIn(CharacterPopup::kSummary);
    CharacterUI& hero = *game.Require("CharacterView_Summary").GetInChildren<CharacterUI>();
    const SpriteRenderer& sword = *hero.figure->Piece("weapon").Get<SpriteRenderer>();
    EXPECT_EQ(sword.sprite, FindSprite("Weapon_5"));

    // The inventory changes behind the open popup, so the figure is refreshed by hand. The sword's
    // renderer is kept by reference: the refresh must change its sprite, not replace the node.
    // Without a sword it shows Weapon_0.
    Own({{kHelmet + 5, 1, true}});
    hero.SetCharacterStats();
    EXPECT_EQ(sword.sprite, FindSprite("Weapon_0"));
}

TEST_F(Items, EveryOptionHasALineAndTheLockTogglesWhileThePopupStays) {
    // The same option six times: equal options must keep a line each instead of being joined.
    Own({{kSword + 1, 1, false, false, std::vector<int>(6, OptionOfGrade(4))}, {kSword + 1, 2}});
    StartIn(CharacterPopup::kItem);
    Press("CharacterView_Item/ItemSlot[0]");
    EXPECT_EQ(game.FindAll("ItemPopup/OptionDescription").size(), 6u);
    EXPECT_FALSE(game.Shown("ItemPopup/Label_EmptyOption"));

    // The item starts unlocked, so the first press locks and the second unlocks. The grid under
    // the popup must follow each time, while both popups stay open.
    for (const bool locked : {true, false}) {
        Press("Button_Lock");
        EXPECT_EQ(Toast(), TextOf(locked ? "message_itemlocked" : "message_itemunlocked"));
        EXPECT_EQ(user().FindItem(1)->IsLocked, locked);
        EXPECT_EQ(game.Text("ItemPopup/Label_LockStatus"), TextOf(locked ? "lock" : "unlock"));
        EXPECT_EQ(game.FindAll("ItemInventoryTr/Image_Lock").size(), locked ? 1u : 0u);
        EXPECT_THAT(game.Popups(), ElementsAre("ItemPopup", "CharacterPopup"));
    }

    game.Back();
    Press("CharacterView_Item/ItemSlot[1]");
    EXPECT_TRUE(game.FindAll("ItemPopup/OptionDescription").empty());
    EXPECT_EQ(game.Text("ItemPopup/Label_EmptyOption"), TextOf("item_nooption"));
}

TEST_F(Items, DurabilityIsBoughtUntilTheGemsRunOut) {
    Own({{kSword + 1, 1}});
    StartIn(CharacterPopup::kItem);
    // One gem short of three purchases: two go through, and the third is refused with the price
    // less one gem left over.
    user().SetGem(3 * GameRule::DurabilityUpCostGem - 1);
    Press("CharacterView_Item/ItemSlot");
    Press("Button_Durability");
    for (int i = 0; i < 3; ++i) Press("ButtonDurabilityUp");

    EXPECT_EQ(Toast(), TextOf("message_notenoughgem"));
    EXPECT_EQ(user().Gem(), GameRule::DurabilityUpCostGem - 1);
    EXPECT_EQ(user().FindItem(1)->Durability, 2);
    EXPECT_EQ(game.Text("DurabilityUpPopup/Label_Durability"), TextOf("durabilityup_effect", 2, 3));
    // The item popup lies underneath and must show the new durability too.
    EXPECT_EQ(game.Text("ItemPopup/Label_Durability"), TextOf("item_durability", 2));
}

// A new item's "Durability 0" reads as a fault unless the popup says what it means for that item.
TEST_F(Items, TheDurabilityLineSaysWhatARebirthDoesToThisItem) {
    // The last field is the durability. Item 1 is worn, item 2 is unworn with none left, and item
    // 3 is unworn with 2, which gives the three wordings.
    Own({{kSword + 1, 1, true}, {kHelmet + 1, 2, false, false, {}, 0}, {kHelmet + 1, 3, false, false, {}, 2}});
    StartIn(CharacterPopup::kItem);
    const std::pair<int, const char*> cases[] = {
        {1, "item_durabilityequipped"}, {2, "item_durabilitylast"}, {3, "item_durabilityunequipped"}};
    for (const auto& [uid, key] : cases) {
        const auto slots = game.FindAll("CharacterView_Item/ItemSlot");
        // Looks the slot up by uid, because the grid's order follows its sorting and not the order
        // of the cases.
        const auto slot = std::ranges::find(slots, uid, [](const Node* node) { return node->Get<ItemSlot>()->uid; });
        ASSERT_NE(slot, slots.end());
        game.Press(**slot);
        game.Wait(0.3);
        EXPECT_EQ(game.Text("ItemPopup/Label_DurabilityGuide"), TextOf(key)) << uid;
        game.Back();
    }
}

TEST_F(Items, TheSummaryShowsStatsBeyondThirtyTwoBitsAndSplitsThem) {
    BecomePlayer("late");
    user().SetCharacterLevel(50'000'000);
    StartIn(CharacterPopup::kSummary);
    const CharacterStats& stats = CharacterStats::Instance();
    const double hp = stats.Calculate_Total(Stat::maxHp);
    // Past 4,294,967,295, the largest unsigned 32-bit figure, so a label that went through such a
    // type would show a wrong number.
    ASSERT_GT(hp, 5e9);
    // std::stod stops at the first comma, so this passes only if the total is written in plain
    // digits.
    EXPECT_EQ(std::stod(game.Text("Label_Hp_Total")), hp);

    Press("Label_Damage_Total");
    EXPECT_EQ(game.Text("Label_Buff_DungeonBuff"), Format("(+{0:p0})", stats.Calculate_SpiritBuff(Stat::damage)));
}

class Merging : public Items {
protected:
    // Uids count up from 1, so a lower uid means an older item and the tests can name which ones a
    // merge takes.
    static std::vector<Item> Spare(int count, int grade) {
        std::vector<Item> items;
        for (int uid = 1; uid <= count; ++uid) items.push_back({kSword + grade, uid});
        return items;
    }
    void StartWith(const std::vector<Item>& items) {
        Own(items);
        StartIn(CharacterPopup::kItem);
        Press("ButtonItemMerge");
    }
    static int GradeOf(const Item& item) { return DataTableManager::Instance().ItemTableDic[item.Index].grade; }
};

TEST_F(Merging, TakesTheOldestFreeItemsAndGivesBackTheirRareOptions) {
    std::vector<Item> items = Spare(7, 3);
    items[0].IsUse = items[2].IsLocked = true;
    items[1].Option = {OptionOfGrade(3), OptionOfGrade(4), OptionOfGrade(7)};
    user().SetMaterialsInventory({});
    // Two earlier failures at grade 3 raise the chance to 1, so the merge below cannot fail. Slot
    // 2 of the list belongs to grade 3.
    user().EditItemMergeStatus()[3] = 2;
    StartWith(items);
    EXPECT_EQ(game.Text("MergeSlotList[2]/Label_MergeProbability"), TextOf("itemmerge_probability", 1.f));

    Press("MergeSlotList[2]/Button_SetMaterial");
    Press("Button_SetMerge");
    const Item& made = user().ItemInventory().back();
    // Item 1 is worn and 3 is locked, so the four oldest free ones are 2, 4, 5 and 6. That leaves
    // 1, 3 and 7, and the new grade 4 item sorts right after the worn one.
    EXPECT_THAT(GridUids(), ElementsAre(1, made.Uid, 3, 7));
    EXPECT_EQ(GradeOf(made), 4);
    EXPECT_EQ(user().ItemMergeStatus()[3], 0);
    // Item 2 was consumed with three options, and two materials come back: not every option is
    // worth one.
    EXPECT_THAT(user().MaterialsInventory(), ElementsAre(Materials{1001, 1}, Materials{1004, 1}));
    EXPECT_EQ(FindByIndex(user().DailyMission(), kMissionItemMerge)->Progress, 1);
    game.WaitFor([&] { return game.Shown("ChestRewardPopup/GetMaterialList"); }, 3, "the materials");
    EXPECT_EQ(game.FindAll("ChestRewardPopup/AwakeningMaterialSlot").size(), 2u);
}

TEST_F(Merging, AFailureKeepsTheGradeAndRaisesTheChance) {
    game.Start();
    int failures = 0;
    for (int round = 0; round < 40; ++round) {
        Own(Spare(4, 2));
        // Own() replaces the items each round, but the count of failures carries over, so it is
        // read anew before each merge.
        const int before = user().ItemMergeStatus()[2];
        const MergeResult result = MergeItems(2, PickMergeMaterials(2)).value();
        failures += !result.isSuccess;
        EXPECT_EQ(GradeOf(*user().FindItem(result.uid)), result.isSuccess ? 3 : 2);
        EXPECT_EQ(user().ItemMergeStatus()[2], result.isSuccess ? 0 : before + 1);
    }
    // The outcome is drawn by chance, so 6 to 24 failures in 40 rounds are accepted.
    EXPECT_THAT(failures, testing::AllOf(testing::Gt(5), testing::Lt(25)));
}

TEST_F(Merging, AMaterialThatWasLockedOrEquippedAfterItWasPickedIsNotConsumed) {
    StartWith(Spare(5, 1));
    for (const char* button : {"Button_Lock", "Button_Equip"}) {
        Press("Button_SetMaterial");
        Press("MaterialSlot[1]");
        Press(button);
        // Locking leaves the item popup open while equipping closes it, so the step back is taken
        // only when needed. Otherwise it would close the merge popup.
        if (game.Shown("ItemPopup")) game.Back();
        Press("Button_SetMerge");
        EXPECT_EQ(Toast(), TextOf("message_mergematerialchanged"));
        EXPECT_EQ(user().ItemInventory().size(), 5u);
    }
    Press("Button_SetMaterial");
    // One of the five is now locked and another worn. Three free items are too few for a merge of
    // four, so neither the button, the dot nor the merge of all may offer one.
    EXPECT_FALSE(game.Shown("Button_SetMerge"));
    EXPECT_FALSE(game.Shown("MergeSlotList/Noti"));
    Press("ButtonMergeAll");
    EXPECT_EQ(Toast(), TextOf("message_mergeallfail"));
}

TEST_F(Merging, MergeAllWorksUpToTheChosenGrade) {
    std::vector<Item> items = Spare(24, 1);
    // Makes uids 1 to 4 grade 3 and uids 5 to 7 grade 2, and leaves 17 of grade 1.
    for (int i = 0; i < 7; ++i) items[i].Index = kSword + (i < 4 ? 3 : 2);
    StartWith(items);
    for (int i = 0; i < 6; ++i) game.Press("SetMergeGradeUp");
    EXPECT_EQ(user().ItemMergeAllMaxGrade(), 6);
    // Four steps down from 6 choose grade 2 as the highest to be merged.
    for (int i = 0; i < 4; ++i) game.Press("SetMergeGradeDown");

    game.Press("ButtonMergeAll");
    game.WaitFor([&] { return !game.Shown("MergeAllPopup"); }, 5, "the last merge");
    EXPECT_EQ(Toast(), TextOf("message_mergeallcomplete"));
    EXPECT_LT(PickMergeMaterials(1).size(), 4u);
    EXPECT_LT(PickMergeMaterials(2).size(), 4u);
    // Four grade 3 items would make a merge, but they lie above the chosen grade. New ones have
    // higher uids, so finding 1 to 4 again shows that the old ones were left alone.
    EXPECT_THAT(PickMergeMaterials(3), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(GridUids().size(), user().ItemInventory().size());
}

TEST_F(Merging, ClosingInTheMiddleOfMergeAllLeavesWholeMergesAndNoOverlay) {
    StartWith(Spare(40, 1));
    game.Press("ButtonMergeAll");
    // While the merging runs its overlay covers the button, so a second press must be refused with
    // an exception.
    EXPECT_THROW(game.Press("ButtonMergeAll"), std::runtime_error);
    game.Wait(0.2);
    game.Back();
    game.Wait(0.5);
    // Each merge takes four items and gives one back, so two finished merges leave 40 - 6 = 34.
    // The wait after closing shows that no further merge runs on.
    EXPECT_EQ(user().ItemInventory().size(), 40u - 2 * 3);
    EXPECT_EQ(GridUids().size(), user().ItemInventory().size());

    Press("ButtonItemMerge");
    EXPECT_FALSE(game.Shown("MergeAllPopup"));
    game.Press("ButtonMergeAll");
    EXPECT_TRUE(game.Shown("MergeAllPopup"));
}

}  // namespace
}  // namespace mirelo
