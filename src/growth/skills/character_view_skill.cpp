/*
 * Lists the player's skills in a grid, those in the skill slots first. Init fills the grid through
 * SetSkillData and then updates the guide lines above it; SetSkillData can also be called alone to
 * refresh just the grid.
 */
#include "growth/skills/character_view_skill.h"

#include "core/pooling_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/equip_slots.h"
#include "growth/common/growth_widgets.h"
#include "growth/common/pooled_grid.h"
#include "growth/slots/skill_inventory_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr int kColumns = 4;

}  // namespace

void CharacterView_Skill::Build() {
    Column(Row(SlotGuideLines(FIELD(Label_Count), FIELD(Label_EquipGuide)),
               kit::PlainButton("skillcombination_button").OnPress(ACTION(ButtonSkillCombinationEffect))),
           kit::List(Grid(kColumns).Bind(FIELD(SkillInventoryTr)))
               .Add(EmptyListHint("Chest_special_closed", "character_skillempty").Bind(FIELD(Label_Empty)))
               .Grow())
        .Into(node());
}

void CharacterView_Skill::Init() {
    SetSkillData();
    kSkillSlots.ShowGuide(*Label_Count, *Label_EquipGuide);
}

void CharacterView_Skill::SetSkillData() {
    std::vector<int> skills;
    // Only the indices are copied, so sorting leaves the inventory's own order alone.
    for (const Skill& skill : UserDataManager::Instance().SkillInventory()) skills.push_back(skill.Index);
    std::ranges::stable_sort(skills, {}, [](int index) {
        // False sorts before true, so a held skill with sortorder 9 comes ahead of an unheld one
        // with 1. Equal keys keep their inventory order.
        return std::pair(!kSkillSlots.Holds(index), DataTableManager::Instance().SkillTableDic[index].sortorder);
    });
    FillGrid<SkillInventorySlot>(*SkillInventoryTr, *PoolingManager::Instance().Pool_SkillInventorySlot, skills);
    // The hint takes the place of an empty grid.
    Label_Empty->SetActive(skills.empty());
}

void CharacterView_Skill::ButtonSkillCombinationEffect() {
    PopupManager::Instance().Show_SkillCombinationEffectPopup();
}

}  // namespace mirelo
