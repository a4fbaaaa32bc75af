/*
 * These scenarios equip skills through the character popup and compare the skill popup's texts
 * with the data table. Rows gives the list as the player sees it, so one comparison covers both
 * its content and its order. Since equipping reorders the list, a slot number in a later press
 * refers to the new order. Effect builds the expected text for a skill at a given level.
 */
#include "data/data_table_manager.h"
#include "growth/slots/skill_inventory_slot.h"
#include "shell/popups/popup_manager.h"
#include "support/character_popup_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

constexpr int kFirst = 7001001, kSecond = 7001002, kLast = 7004004;

class SkillEquipment : public CharacterPopupTest {
protected:
    std::vector<int> Rows() const { return Listed("SkillInventorySlot", &SkillInventorySlot::index); }
    static std::string Effect(int index, int level) {
        const SkillTableData& row = DataTableManager::Instance().SkillTableDic[index];
        // Levels count from 1 and the table's arrays from 0, so level 7 reads entry 6. Level 0 has
        // no entry, and a skill not yet owned is therefore described by its next level, 1.
        const int at = level - 1;
        return TextOf("Skill/" + row.description, row.cooltime[at], row.parameter0[at], row.parameter1[at]);
    }
};

TEST_F(SkillEquipment, FillsOnlyTheOpenSlotsAndListsEquippedSkillsFirst) {
    // Deliberately out of order: the list has to sort unequipped skills by index itself.
    user().SetSkillInventory({{kSecond, 1}, {kLast, 1}, {kFirst, 1}});
    user().SetSkillEquip({});
    user().SetLastStage(1);
    // The highest stage only equals the second slot's threshold, which is not enough to open it.
    // One slot is open, and the guide names this stage as the next goal.
    user().SetAchMaxStage(GameRule::SkillSlockUnlockStage[1]);
    StartIn(CharacterPopup::kSkill);
    EXPECT_THAT(Rows(), ElementsAre(kFirst, kSecond, kLast));
    EXPECT_EQ(game.Text("Label_EquipGuide"), TextOf("character_skillunlockguide", GameRule::SkillSlockUnlockStage[1]));

    Press("SkillInventorySlot[2]");
    Press("Button_Equip");
    EXPECT_THAT(Rows(), ElementsAre(kLast, kFirst, kSecond));
    EXPECT_EQ(game.Text("CharacterView_Skill/Label_Count"), TextOf("character_skillequip", 1, 1));

    // The equipped skill has moved to the front, so row 1 is now kFirst.
    Press("SkillInventorySlot[1]");
    Press("Button_Equip");
    EXPECT_EQ(Toast(), TextOf("message_cannotequipskill"));
    EXPECT_THAT(user().SkillEquip(), ElementsAre(kLast));

    // The refused press leaves the skill popup open over the list, and it has to go before another
    // row can be pressed.
    game.Back();
    Press("SkillInventorySlot[0]");
    Press("Button_UnEquip");
    EXPECT_THAT(user().SkillEquip(), testing::IsEmpty());
    EXPECT_THAT(Rows(), ElementsAre(kFirst, kSecond, kLast));
    EXPECT_THAT(game.Popups(), ElementsAre("CharacterPopup"));
}

TEST_F(SkillEquipment, ThePopupDescribesTheLevelOfWhereItWasOpened) {
    user().SetSkillInventory({{kFirst, 7}});
    user().SetSkillEquip({});
    user().SetBookSkill({{kFirst, 2}});
    game.Start();
    // The skill is owned at level 7 but stands in the book at level 2, so the texts tell which
    // source the popup used. The third case is a skill that is not owned at all.
    const struct {
        int index;
        bool isBook, isSkillSelect;
        std::string now, next, button;
    } cases[] = {
        {kFirst, false, false, Effect(kFirst, 7), TextOf("skill_maxlevel"), "Button_Equip"},
        {kFirst, true, false, Effect(kFirst, 2), Effect(kFirst, 3), "Button_Confirm"},
        {kSecond, false, true, TextOf("skill_notowned"), Effect(kSecond, 1), "Button_Confirm"},
    };
    for (const auto& it : cases) {
        PopupManager::Instance().Show_SkillPopup(it.index, it.isBook, it.isSkillSelect);
        EXPECT_EQ(game.Text("Label_CurEffect"), it.now);
        EXPECT_EQ(game.Text("Label_NextEffect"), it.next);
        // Checks that the expected button is there and also that the other two are not.
        for (const char* button : {"Button_Equip", "Button_UnEquip", "Button_Confirm"})
            EXPECT_EQ(game.Shown(button), button == it.button) << button;
    }
}

}  // namespace
}  // namespace mirelo
