/*
 * Tests the pet screens, where artifacts, marbles, spirits and seals are equipped, upgraded,
 * merged, evolved and awakened. The fixture logs in a grown player and takes his artifacts and
 * marbles away; a test then stores what it needs and opens a tab, which also starts the game.
 * Presses that must fail go through ExpectRefused, which compares the state before and after.
 * Accepted ones are checked against exact costs and inventories, and many also against the stats
 * of the hero in the field, who must follow each change.
 */
#include "battle/companions/pet_manager.h"
#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "growth/slots/marble_inventory_slot.h"
#include "player/character_stats.h"
#include "player/spirit_rules.h"
#include "shell/kit/buttons.h"
#include "shell/popups/popup_manager.h"
#include "support/double_press.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

// The chick merges into the rabbit and the rabbit into the frog; the whale is the last artifact
// and merges into nothing.
constexpr int kChick = 4001001, kRabbit = 4001002, kFrog = 4001003, kWhale = 4001028;
constexpr int kPebble = 1501001, kIron = 1501002, kSteel = 1501003;

class Companions : public GameTest {
protected:
    // Emptying both kinds gives the tests known slots and equip counts, whatever the grown player
    // comes with.
    Companions() {
        game.Login();
        BecomePlayer("middle");
        user().SetArtifactEquip({});
        user().SetArtifactInventory({});
        user().SetMarbleEquip({});
        user().SetMarbleInventory({});
    }

    static const DataTables& tables() { return DataTableManager::Instance(); }

    // Starts the game, so call it once per test, after storing the state that the lobby should
    // open with.
    void OpenTab(std::string_view button) {
        game.Start();
        Open("Button_Pet");
        game.Press(button);
    }
    void Open(std::string_view path) {
        game.Press(path);
        game.Wait(0.3);
    }
    // The press must answer with this toast and leave everything that these screens can change as it was.
    void ExpectRefused(std::string_view path, std::string_view key) {
        // Joins the stored texts of these entries, so a change in any of them shows. Items are not
        // among them; the seal test checks those itself.
        const auto state = [this] {
            std::string text;
            for (const char* name : {"Gem", "Dust", "ArtifactInventory", "ArtifactEquip", "MarbleInventory",
                                     "MarbleEquip", "SpiritInventory", "MaterialsInventory", "SealInventory"}) {
                text += game.Get(name) + '\n';
            }
            return text;
        };
        const std::string before = state();
        game.Press(path);
        EXPECT_EQ(Toast(), TextOf(key));
        EXPECT_EQ(state(), before) << key;
    }
    // The hero in the field has what the player's state now gives.
    void ExpectHeroUpToDate() {
        // Compares the hero's current value with one calculated afresh, which catches an action
        // that changes the inventory but does not pass it on to him.
        EXPECT_EQ(GameManager::Instance().character->StatValue(Stat::damage),
                  CharacterStats::Instance().CalculateAll(0)[Stat::damage]);
    }
    void SetMaterials(int count) {
        user().SetMaterialsInventory({{1001, count}, {1002, count}, {1003, count}, {1004, count}});
    }
    // Reads spirit 0, which the player must own, as the pointer is not checked.
    int AwakeningTotal() const { return spirits::AwakeningTotal(*user().FindSpirit(0)); }
};

TEST_F(Companions, ArtifactsAreEquippedIntoTheOpenSlotsOnly) {
    // One stage short of the second artifact slot, which opens at 126 below.
    user().SetLastStage(125);
    user().SetAchMaxStage(125);
    // The second number counts spare copies. With 0 the chick is still owned and can be equipped.
    user().SetArtifactInventory({{kChick, 0}, {kRabbit, 1}});
    OpenTab("Button_Artifact");

    // The third slot holds an artifact that he does not own: it can be looked at but not upgraded.
    Open("ArtifactInventorySlot[2]");
    EXPECT_TRUE(game.Shown("OwnGuide"));
    EXPECT_FALSE(game.Shown("ButtonUpgrade"));
    game.Press("Button_Confirm");

    Open("ArtifactInventorySlot[0]");
    game.Press("Button_Equip");
    EXPECT_THAT(game.Popups(), ElementsAre("PetPopup"));
    EXPECT_TRUE(user().FindArtifact(kChick)->IsUse);
    EXPECT_EQ(game.Text("PetView_Artifact/Label_Count"), TextOf("pet_equipcount", 1, 1));
    EXPECT_EQ(PetManager::Instance().PetObject->ChildCount(), 1);
    ExpectHeroUpToDate();

    Open("ArtifactInventorySlot[1]");
    ExpectRefused("Button_Equip", "message_artifactequipmax");
    // The popup is still open, so the press refused a moment ago now succeeds on the new slot.
    user().SetAchMaxStage(126);
    game.Press("Button_Equip");
    Open("ArtifactInventorySlot[0]");
    game.Press("Button_UnEquip");
    EXPECT_THAT(user().ArtifactEquip(), ElementsAre(kRabbit));
    EXPECT_FALSE(user().FindArtifact(kChick)->IsUse);
}

TEST_F(Companions, AnArtifactIsUpgradedToItsCapAndThenEvolves) {
    // Row 9 holds the price of the step from level 9 to 10, which is the cap before an evolution.
    const int cost = tables().ArtifactUpgradeTableDic[9].costdust;
    user().SetArtifactInventory({{.Index = kChick, .UpgradeLevel = 9}});
    OpenTab("Button_Artifact");
    Open("ArtifactInventorySlot[0]");
    ExpectRefused("ShowEvolutionPopup", "message_notenoughartifactupgrade");
    // One dust short and then the exact price: the refusal must take nothing and the upgrade must
    // leave 0.
    user().SetDust(cost - 1);
    ExpectRefused("ButtonUpgrade", "message_notenoughdust");
    user().SetDust(cost);
    game.Press("ButtonUpgrade");
    EXPECT_EQ(user().Dust(), 0);
    EXPECT_FALSE(game.Shown("EvolutionCondition"));
    ExpectRefused("ButtonUpgrade", "message_artifactlevelmax");

    Open("ShowEvolutionPopup");
    user().SetGem(299);
    ExpectRefused("ButtonEvolution", "message_notenoughgem");
    user().SetGem(300);
    // The gems pay for one evolution. The second press must neither evolve again nor disturb the
    // popups, which the name's ending and the popup list below confirm.
    PressTwiceInOneFrame(game, "ButtonEvolution");
    EXPECT_EQ(user().Gem(), 0);
    EXPECT_THAT(game.Text("ArtifactPopup/Label_Name"), testing::EndsWith(" (+10)(+1)"));
    EXPECT_THAT(game.Popups(), ElementsAre("ArtifactPopup", "PetPopup"));
    // One evolution is all this artifact has, so the popup is not even offered again.
    ExpectRefused("ShowEvolutionPopup", "message_artifactevolutionmax");
    ExpectHeroUpToDate();
}

// An upgrade that the dust cannot pay is grey and says where dust comes from, and its press still says why.
TEST_F(Companions, AnUpgradeThatCannotBePaidLooksSoAndNamesTheSourceOfDust) {
    const int cost = tables().ArtifactUpgradeTableDic[0].costdust;
    user().SetArtifactInventory({{.Index = kChick}});
    OpenTab("Button_Artifact");
    // The two values on either side of the border: at exactly the cost the upgrade can be paid.
    for (const int dust : {cost - 1, cost}) {
        user().SetDust(dust);
        Open("ArtifactInventorySlot[0]");
        EXPECT_EQ(game.Require("ButtonUpgrade").Get<kit::CannotPay>()->IsShort(), dust < cost) << dust;
        EXPECT_EQ(game.Shown("DustGuide"), dust < cost) << dust;
        if (dust < cost) ExpectRefused("ButtonUpgrade", "message_notenoughdust");
        // Closed in each round so that the popup opens anew with the next amount of dust.
        game.Back();
    }
}

TEST_F(Companions, MergeAllCarriesNewCopiesOnAndSparesTheLastArtifact) {
    const int chicks = tables().ArtifactTableDic[kChick].mergematerialcount;
    const int rabbits = tables().ArtifactTableDic[kRabbit].mergematerialcount;
    // Enough chicks for one frog, and one over. If both counts were 5, 26 chicks would give 5
    // rabbits and leave 1 chick, and the 5 rabbits would give 1 frog and leave none. The 99 whales
    // must stay untouched.
    user().SetArtifactInventory({{kChick, chicks * rabbits + 1}, {kWhale, 99}});
    OpenTab("Button_Artifact");
    game.Press("ButtonArtifactMergeAll");
    // While the merges run the button is covered, so a second run cannot be started over the
    // first.
    EXPECT_EQ(game.Reach(game.Require("ButtonArtifactMergeAll")), nullptr);
    game.WaitFor([&] { return !game.Shown("ArtifactMergeAllPopup"); }, 5, "the merges");

    EXPECT_EQ(Toast(), TextOf("message_artifactmergecomplete"));
    EXPECT_THAT(user().ArtifactInventory(),
                ElementsAre(Artifact{kChick, 1}, Artifact{kWhale, 99}, Artifact{kRabbit, 0}, Artifact{kFrog, 1}));
    // The one chick and one frog left over are too few for another merge.
    ExpectRefused("ButtonArtifactMergeAll", "message_artifactmergefail");
}

TEST_F(Companions, ClosingMidwayThroughMergeAllLeavesWholeMergesAndNoOverlay) {
    const int perMerge = tables().ArtifactTableDic[kChick].mergematerialcount;
    // Enough for 50 merges, so that closing the popup after a moment falls in the middle of the
    // run.
    user().SetArtifactInventory({{kChick, 50 * perMerge}});
    OpenTab("Button_Artifact");
    Open("ButtonArtifactMergeAll");
    game.Back();
    // Needs at least one finished merge, or there would be no rabbit to read.
    const int made = user().FindArtifact(kRabbit)->Count;
    ExpectHeroUpToDate();

    Open("Button_Pet");
    EXPECT_FALSE(game.Shown("ArtifactMergeAllPopup"));
    // Each rabbit made has cost exactly perMerge chicks, so no merge was left half done. As made
    // was read right after closing, this also shows that no merge went on behind the closed popup.
    EXPECT_EQ(user().FindArtifact(kChick)->Count, (50 - made) * perMerge);
    Open("ButtonArtifactMergeAll");
    EXPECT_GT(user().FindArtifact(kRabbit)->Count, made);
}

TEST_F(Companions, EquippedMarblesComeFirstWhileTheStoredOrderStays) {
    // Stored in neither the order of the indices nor that of the screen, so the test can tell
    // sorting the view from sorting the inventory.
    const std::vector<Marble> stored = {{kIron, 2}, {kSteel, 3}, {kPebble, 1}};
    user().SetLastStage(185);
    user().SetAchMaxStage(185);
    user().SetMarbleInventory(stored);
    OpenTab("Button_Marble");
    // Reads the indices from the rows in the order in which they are shown.
    const auto shown = [&] {
        std::vector<int> indices;
        for (Node* row : game.FindAll("MarbleInventorySlot")) indices.push_back(row->Get<MarbleInventorySlot>()->index);
        return indices;
    };
    EXPECT_THAT(shown(), ElementsAre(kPebble, kIron, kSteel));

    // The rows are sorted by index, so the third is kSteel. Once equipped it moves to the front
    // and pushes kPebble to row 1, which is the one pressed next.
    Open("MarbleInventorySlot[2]");
    game.Press("Button_Equip");
    EXPECT_THAT(shown(), ElementsAre(kSteel, kPebble, kIron));
    EXPECT_EQ(user().MarbleInventory(), stored);
    // Counts active children only, as the object may also hold inactive ones.
    EXPECT_EQ(std::ranges::count_if(PetManager::Instance().MarbleObject->Children(), &Node::IsActive), 1);
    Open("MarbleInventorySlot[1]");
    ExpectRefused("Button_Equip", "message_marbleequipmax");
    game.Back();

    Open("MarbleInventorySlot[0]");
    game.Press("Button_UnEquip");
    EXPECT_TRUE(user().MarbleEquip().empty());
    EXPECT_THAT(shown(), ElementsAre(kPebble, kIron, kSteel));
    EXPECT_EQ(std::ranges::count_if(PetManager::Instance().MarbleObject->Children(), &Node::IsActive), 0);
}

TEST_F(Companions, AMarbleEvolvesForPiecesAndGemsAndReturnsToTheBook) {
    // The fields are index, level and pieces. The pebble is at its last level, where even 500
    // pieces do not help; the steel has 13 pieces for its next step.
    user().SetMarbleInventory({{kPebble, 7, 500}, {kSteel, 3, 13}});
    user().SetBookMarble({{kSteel, 3, false}});
    OpenTab("Button_Marble");
    Open("MarbleInventorySlot[0]");
    ExpectRefused("ShowMarbleEvolutionPopup", "message_marblemaxlevel");
    game.Back();

    Open("MarbleInventorySlot[1]");
    Open("ShowMarbleEvolutionPopup");
    // Grey while the gems or the pieces are short, and still saying why when pressed.
    const auto isGrey = [&] {
        // A button without this component counts as not grey.
        const auto* look = game.Require("ButtonMarbleEvolution").Get<kit::CannotPay>();
        return look && look->IsShort();
    };
    user().SetGem(499);
    EXPECT_TRUE(isGrey());
    ExpectRefused("ButtonMarbleEvolution", "message_notenoughgem");
    user().SetGem(1500);
    EXPECT_FALSE(isGrey());
    game.Press("ButtonMarbleEvolution");
    // The step from level 3 to 4 took 4 of the 13 pieces and 500 of the 1500 gems.
    EXPECT_EQ(*user().FindMarble(kSteel), (Marble{kSteel, 4, 9}));
    EXPECT_EQ(user().Gem(), 1000);
    // The entry for level 3 stays, but its flag turns from false to true with the evolution.
    EXPECT_THAT(user().BookMarble(), ElementsAre(Book{kSteel, 3, true}));

    // The 9 pieces left are too few for the next level, so this time the pieces are named and not
    // the gems.
    Open("ShowMarbleEvolutionPopup");
    EXPECT_EQ(game.Text("Label_AfterMarbleCount"), TextOf("marble_notenoughpiece"));
    EXPECT_TRUE(isGrey());
    ExpectRefused("ButtonMarbleEvolution", "message_notenoughmarble");
}

TEST_F(Companions, FromTheBookThingsAreOnlyLookedAt) {
    // The chick is owned, so the missing buttons below come from opening it out of the book and
    // not from lacking it.
    user().SetArtifactInventory({{kChick, 1}});
    game.Start();
    PopupManager::Instance().Show_ArtifactPopup(kChick, true);
    PopupManager::Instance().Show_MarblePopup(kSteel, true);
    game.Wait(0.3);
    // One guide for each of the two popups.
    EXPECT_EQ(game.FindAll("BookGuide").size(), 2u);
    EXPECT_FALSE(game.Shown("Button_Equip") || game.Shown("Upgrade") || game.Shown("Evolution"));

    const MarbleTableData& steel = tables().MarbleTableDic[kSteel];
    EXPECT_EQ(game.Text("Label_ActiveEffect_Cur"), TextOf("marble_notowned"));
    // He owns no steel, so the popup shows the effect that it would have at its own grade. Grades
    // count from 1 and the arrays from 0.
    EXPECT_EQ(game.Text("Label_ActiveEffect_Next"),
              TextOf("Marble/marble_description_1501003", steel.attackdamage[steel.grade - 1],
                     steel.attackcooltime[steel.grade - 1]));
}

TEST_F(Companions, TheFirstLevelSummonsASpiritAndTheLastEndsItsGrowth) {
    // The fields are index, level and experience. Spirit 0 has exactly what its first level costs;
    // spirit 2 is at its last level, 75, with far more than it could use.
    user().SetSpiritInventory({{0, 0, tables().SpiritLevelTableDic[0].exp_speed}, {2, 75, 999'999}});
    OpenTab("Button_Spirit");
    EXPECT_EQ(game.FindAll("PetView_Spirit/Locked").size(), 1u);
    EXPECT_FALSE(game.Shown("SpiritSlot[0]/AwakeningButton"));
    EXPECT_TRUE(game.Shown("SpiritSlot[0]/NotiLevelUp"));

    game.Press("SpiritSlot[0]/ButtonLevelUp");
    // The level has used up all of its experience, and the spirit now joins spirit 2 in the field.
    EXPECT_EQ(*user().FindSpirit(0), (Spirit{0, 1, 0}));
    EXPECT_EQ(PetManager::Instance().SpiritObject->ChildCount(), 2);
    EXPECT_TRUE(game.Shown("SpiritSlot[0]/AwakeningButton"));
    EXPECT_FALSE(game.Shown("NotiLevelUp"));
    ExpectHeroUpToDate();
    ExpectRefused("SpiritSlot[0]/ButtonLevelUp", "message_notenoughspirit");
    ExpectRefused("SpiritSlot[1]/ButtonLevelUp", "message_spiritmaxlevel");
}

TEST_F(Companions, ASpiritAwakensUpToItsDungeonStageAndIsReset) {
    // The dungeon stage is the limit: stage 2 allows two awakenings, as the count 2/2 below shows.
    user().SetSpeedDungeonStage(2);
    SetMaterials(18);
    OpenTab("Button_Spirit");
    Open("AwakeningButton");
    game.Press("ButtonAwakening");
    game.Press("ButtonAwakening");
    EXPECT_EQ(game.Text("Label_AwakeningCount"), "2/2");
    // Left over and needed for the next one: the two awakenings used all 18 of the first material
    // but only 3 of the fourth.
    EXPECT_EQ(game.Text("Label_MaterialCount_1"), "0/18");
    EXPECT_EQ(game.Text("Label_MaterialCount_4"), "15/3");
    ExpectHeroUpToDate();
    // Both the materials and the dungeon stage fall short here, and the materials are named first.
    // Only with 100 of each does the stage become the reason.
    ExpectRefused("ButtonAwakening", "message_notenoughawakeningmaterials");
    SetMaterials(100);
    ExpectRefused("ButtonAwakening", "message_notenoughawakeningcondition");

    Open("ShowSpiritAwakeningResetPopup");
    user().SetGem(99);
    ExpectRefused("ButtonSpiritAwakeningReset", "message_notenoughgem");
    user().SetGem(100);
    game.Press("ButtonSpiritAwakeningReset");
    EXPECT_EQ(user().Gem(), 0);
    EXPECT_EQ(AwakeningTotal(), 0);
    // A reset returns only part of what was spent: 14 of 18 for the first material and 2 of 3 for
    // the fourth, on top of the 100 set above.
    EXPECT_EQ(user().MaterialsInventory(),
              (std::vector<Materials>{{1001, 114}, {1002, 109}, {1003, 104}, {1004, 102}}));
    EXPECT_THAT(game.Popups(), ElementsAre("SpiritAwakeningPopup", "PetPopup"));
    ExpectHeroUpToDate();
}

TEST_F(Companions, EachPressIsOneAwakeningAndAFullyAwakenedSpiritIsRefused) {
    // The sum of the highest levels of all the wolf's effects is the number of awakenings that
    // spirit 0 can have.
    int allLevels = 0;
    for (const auto& effect : spirits::EffectsOf(tables().SpiritAwakeningTable.dataArray, "wolf")) {
        allLevels += effect.maxlevel;
    }
    SetMaterials(100'000);
    OpenTab("Button_Spirit");
    // One stage more than needed, so that the last refusal comes from the full awakening and not
    // from the dungeon.
    user().SetSpeedDungeonStage(allLevels + 1);
    Open("AwakeningButton");

    // Holding the button must not repeat the awakening.
    game.Hold(game.Require("ButtonAwakening"), 2);
    EXPECT_EQ(AwakeningTotal(), 1);

    // Starts at 1 because the hold has already made the first.
    for (int level = 1; level < allLevels; ++level) game.Press("ButtonAwakening");
    EXPECT_EQ(AwakeningTotal(), allLevels);
    ExpectRefused("ButtonAwakening", "message_spiritawakeningmax");
}

TEST_F(Companions, ASealTakesOnlySpareItemsAndMovesOnToItsNextGrade) {
    constexpr int kLastPiece = 1701009;
    user().SetAchMaxStage(GameRule::ContentsUnlockSeal1 + 1);
    // The first seal is about to register the last piece of its grade; the second has nothing left
    // to reach.
    user().SetSealInventory({{0, kLastPiece}, {1, 1702076}});
    std::vector<Item> kept, items;
    int uid = 0;
    for (const int index : tables().SealTableDic[kLastPiece].materialindex) {
        // For every material two copies that the seal must not take, one locked and one in use.
        kept.push_back({.Index = index, .Uid = ++uid, .IsLocked = true});
        kept.push_back({.Index = index, .Uid = ++uid, .IsUse = true});
    }
    user().SetItemEquip({0, 0, 0, 0, 0});
    OpenTab("Button_Seal");
    // Adds one spare item per material to the kept ones and presses the seal's button to show
    // them. Afterwards uid is that of the last spare item, which the next lines lock and unlock.
    const auto giveMaterialsOf = [&](int row) {
        items = kept;
        for (const int index : tables().SealTableDic[row].materialindex) items.push_back({index, ++uid});
        user().SetItemInventory(items);
        game.Press("Button_SealType[0]");
    };

    giveMaterialsOf(kLastPiece);
    user().EditItem(uid)->IsLocked = true;
    // With its last item locked the seal is one material short, and it must then take none of the
    // others either.
    ExpectRefused("Button_Register", "message_notenoughsealmaterials");
    EXPECT_EQ(user().ItemInventory().size(), items.size());
    user().EditItem(uid)->IsLocked = false;
    game.Press("Button_Register");
    // The spare items are gone, while the locked and used copies of the same materials remain in
    // their order.
    EXPECT_EQ(user().ItemInventory(), kept);
    EXPECT_EQ(game.FindAll("SealPieceSlot_Side").size(), 10u);
    ExpectHeroUpToDate();

    // The last piece moved the seal from 1701009 to 1701010, the step between two grades, which
    // needs materials of its own. Activating it leads to 1701011, the start of the next grade,
    // where no piece is registered yet.
    giveMaterialsOf(kLastPiece + 1);
    game.Press("Button_ActivateNext");
    EXPECT_EQ(Toast(), TextOf("message_sealupgradecomplete"));
    EXPECT_EQ(user().SealInventory().front(), (Seal{0, kLastPiece + 2}));
    EXPECT_FALSE(game.Shown("SealPieceSlot_Side"));

    game.Press("Button_SealType[1]");
    EXPECT_TRUE(game.Shown("Button_Max"));
    EXPECT_FALSE(game.Shown("Materials") || game.Shown("Button_Register") || game.Shown("Button_ActivateNext"));
}

}  // namespace
}  // namespace mirelo
