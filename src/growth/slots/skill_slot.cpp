/*
 * Draws a skill and keeps its level for the popup and row that contain the cell. Init takes the
 * level the player owns, BookInit the level registered in the book. A skill owned at 5 with 2
 * registered therefore shows two stars in the book.
 */
#include "growth/slots/skill_slot.h"

#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/equip_slots.h"
#include "growth/slots/book_entries.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void SkillSlot::Build() {
    Face().Into(node());
}

void SkillSlot::ShowSkill(int skillIndex, int skillLevel, bool isEquipped) {
    index = skillIndex;
    level = skillLevel;
    const int attribute = DataTableManager::Instance().SkillTableDic[index].attribute;
    // The attribute is used directly as a position in the colour table, so it must lie within it.
    Show(ResourceManager::GetIcon(index), kit::kAttributeColors[attribute], level, isEquipped);
}

void SkillSlot::Init(int skillIndex) {
    ShowSkill(skillIndex, UserDataManager::Instance().SkillLevel(skillIndex), kSkillSlots.Holds(skillIndex));
}

void SkillSlot::BookInit(int skillIndex) {
    ShowSkill(skillIndex, BookEntryOf(BookKind::Skill, skillIndex).Level, false);
}

}  // namespace mirelo
