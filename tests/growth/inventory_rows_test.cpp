/*
 * Places single inventory rows in a started game and checks what they show and what pressing them
 * pays. Each test first sets the player's holdings, then places a row and fills it with Init,
 * BookInit or SkillSelectInit, since a row shows the holdings as they were when it was filled. The
 * book tests press a row until its red dot goes out and compare the gems of each press.
 */
#include "data/data_table_manager.h"
#include "growth/slots/artifact_inventory_slot.h"
#include "growth/slots/artifact_slot.h"
#include "growth/slots/item_slot.h"
#include "growth/slots/marble_inventory_slot.h"
#include "growth/slots/marble_slot.h"
#include "growth/slots/skill_inventory_slot.h"
#include "player/reward_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

constexpr int kArtifact = 4001001, kRareMarble = 1501003, kSkill = 7001001, kItem = 3000005;

class InventoryRows : public GameTest {
protected:
    InventoryRows() { game.Start(); }

    // Builds the slot under the popup node, which is dereferenced unchecked, so the game must have
    // started. The reference stays good for as long as that node keeps its child.
    template <class Slot>
    static Slot& Place() {
        Node& parent = *PopupManager::Instance().Popup;
        return *Make<Slot>().Width(kit::kLargeCell).Align(kCentre).Into(parent).template Get<Slot>();
    }
    // A row counts as owned when its grade image is active, whatever its labels say.
    static bool LooksOwned(const CollectibleCell& cell) { return cell.Image_Grade->node().IsActive(); }

    // Presses the row for as long as it has its red dot, and gives the gems that each press paid.
    std::vector<int> RegisterAll(Node& row) {
        std::vector<int> paid;
        // The limit of ten presses ends the loop if the dot never goes out, so that the test fails
        // instead of hanging.
        while (row.FindDescendant("Noti")->IsActive() && paid.size() < 10) {
            const int before = user().Gem();
            game.Press(row);
            paid.push_back(user().Gem() - before);
            PopupManager::Instance().RemoveLastPopupStack();
        }
        return paid;
    }
};

TEST_F(InventoryRows, AnArtifactRowKeepsNothingOfItsLastFill) {
    user().SetArtifactInventory({{kArtifact, 1, 0, false, 2}});
    auto& row = Place<ArtifactInventorySlot>();
    row.Init(kArtifact);
    EXPECT_EQ(row.ArtifactSlot->Label_UpgradeLevel->Text(), "");
    EXPECT_EQ(row.ArtifactSlot->Label_EvolutionLevel->Text(), "+2");
    EXPECT_TRUE(LooksOwned(*row.ArtifactSlot));

    // The same row is filled again with an artifact that the player lacks, so a "+2" or a grade
    // image left from the first fill would show here.
    row.Init(kArtifact + 1);
    const int needed = DataTableManager::Instance().ArtifactTableDic[kArtifact + 1].mergematerialcount;
    EXPECT_EQ(row.Label_Count->Text(), Format("0/{0}", needed));
    EXPECT_EQ(row.Image_Gauge->fillAmount, 0);
    EXPECT_EQ(row.ArtifactSlot->Label_EvolutionLevel->Text(), "");
    EXPECT_FALSE(LooksOwned(*row.ArtifactSlot));
}

TEST_F(InventoryRows, AMarbleCountsItsPiecesFromItsGradeUpToTheTopLevel) {
    auto& row = Place<MarbleInventorySlot>();
    // Two pieces are held in each case. The level sets how many are needed, so the gauge goes from
    // 2/4 to 2/10, and at level 7 it is full whatever the count.
    const std::tuple<int, std::string, float> cases[] = {
        {3, "2/4", 0.5f}, {4, "2/10", 0.2f}, {7, "2/" + TextOf("marble_evolutionmax"), 1}};
    for (const auto& [level, text, fill] : cases) {
        user().SetMarbleInventory({{kRareMarble, level, 2}});
        row.Init(kRareMarble);
        EXPECT_EQ(row.Label_Count->Text(), text);
        EXPECT_EQ(row.Image_Gauge->fillAmount, fill);
    }
}

TEST_F(InventoryRows, ASkillOnOfferSaysWhatChoosingItDoes) {
    user().SetSkillInventory({{kSkill + 1, 6}, {kSkill + 2, 7}});
    auto& row = Place<SkillInventorySlot>();
    // The three skills follow each other: the first is not held, the second is at level 6 and can
    // still rise, the third is at level 7, the top.
    int skill = kSkill;
    for (const char* key : {"skillselect_get", "skillselect_levelup", "skillselect_max"}) {
        row.SkillSelectInit(skill++);
        EXPECT_EQ(game.Text("Label_Select"), TextOf(key));
    }
    row.Init(kSkill + 1);
    EXPECT_FALSE(game.Shown("Button_SkillSelect"));
}

TEST_F(InventoryRows, AnItemRegistersOnceAndThenOpensItsPage) {
    RewardManager::Instance().GetItem(kItem);
    auto& row = Place<ItemSlot>();
    row.BookInit(kItem, false);
    // Having the item is not enough here: the row looks owned once its book entry is registered.
    EXPECT_FALSE(LooksOwned(row));
    EXPECT_THAT(RegisterAll(row.node()), ElementsAre(500));
    EXPECT_TRUE(LooksOwned(row));

    // With the red dot gone, the same press opens the item's page instead of paying.
    game.Press(row.node());
    EXPECT_TRUE(game.Shown("ItemPopup/Button_Confirm"));
    EXPECT_FALSE(game.Shown("Button_Lock"));
}

TEST_F(InventoryRows, ASkillRegistersOnceALevelForExperienceThatDoubles) {
    // Three copies give three levels to register, so the base experience is earned 1 + 2 + 4 = 7
    // times.
    for (int i = 0; i < 3; ++i) RewardManager::Instance().GetSkill(kSkill);
    auto& row = Place<SkillInventorySlot>();
    row.BookInit(kSkill);
    EXPECT_THAT(RegisterAll(row.node()), ElementsAre(50, 100, 200));
    EXPECT_EQ(user().BookTotalExp(), (1 + 2 + 4) * DataTableManager::Instance().SkillTableDic[kSkill].bookexp);
}

TEST_F(InventoryRows, AMarbleRegistersFromItsGradeOn) {
    RewardManager::Instance().GetMarble(kRareMarble);
    // At level 4 the marble pays twice, not four times, because the levels below its grade have no
    // reward. EditMarble finds it only because GetMarble ran first.
    user().EditMarble(kRareMarble)->Level = 4;
    auto& row = Place<MarbleInventorySlot>();
    row.BookInit(kRareMarble);
    EXPECT_FALSE(LooksOwned(*row.MarbleSlot));
    EXPECT_THAT(RegisterAll(row.node()), ElementsAre(200, 300));
    EXPECT_TRUE(LooksOwned(*row.MarbleSlot));
}

}  // namespace
}  // namespace mirelo
