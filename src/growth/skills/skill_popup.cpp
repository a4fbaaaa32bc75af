/*
 * Shows one skill's effects and carries out equipping. Init must run before the buttons are used,
 * because both handlers act on the index it stores. A successful press changes kSkillSlots first,
 * then refreshes the character view, the skill manager and the hero's stats, and closes the popup.
 */
#include "growth/skills/skill_popup.h"

#include "battle/hero/character.h"
#include "battle/skills/skill_manager.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/equip_slots.h"
#include "growth/slots/skill_slot.h"
#include "player/reward_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

// Outside the skill's levels it shows the text of `otherwise`.
void ShowEffect(Label& label, const SkillTableData& row, int level, const char* otherwise) {
    // Levels count from 1 but the arrays from 0, so level 3 reads position 2.
    if (level < 1 || level > kSkillMaxLevel) return label.SetKey(otherwise);
    const int at = level - 1;
    label.SetKey("Skill/" + row.description, row.cooltime.at(at), row.parameter0.at(at), row.parameter1.at(at));
}

}  // namespace

void SkillPopup::Build() {
    kit::Dialog(
        node(), {},
        Column(Embed(FIELD(SkillSlot)).Size(kit::kLargeCell),
               EffectBlock("skill_cureffect", kit::kMain, FIELD(Label_CurEffect)),
               EffectBlock("skill_nexteffect", kit::kGain, FIELD(Label_NextEffect)), kit::Note("skill_levelupguide"),
               MakeEquipButtons(node(), ACTION(EquipSkill), ACTION(UnEquipSkill))),
        {.title = FIELD(Label_Name)});
}

void SkillPopup::Init(int skillIndex, bool isBook, bool isSkillSelect) {
    index = skillIndex;
    // The cell has to be filled first, as its level drives both effect texts below. In the book
    // that is the registered level, not the owned one.
    isBook ? SkillSlot->BookInit(index) : SkillSlot->Init(index);
    const SkillTableData& row = DataTableManager::Instance().SkillTableDic[index];
    Label_Name->SetKey("Skill/" + row.name);
    ShowEffect(*Label_CurEffect, row, SkillSlot->level, "skill_notowned");
    // At level 0 this previews level 1; at kSkillMaxLevel the sum falls outside the range and the
    // label says so instead.
    ShowEffect(*Label_NextEffect, row, SkillSlot->level + 1, "skill_maxlevel");
    ShowEquipButtons(!isBook && !isSkillSelect, kSkillSlots.Holds(index));
}

void SkillPopup::EquipSkill() {
    // A refused equip leaves the popup open and skips every refresh.
    if (!kSkillSlots.Equip(index)) return;
    MainScene::Instance().UpdateCharacterPopupViewData();
    SkillManager::Instance().SetSkillEquip(index);
    GameManager::Instance().character->SetCharacterStats();
    Close();
}

void SkillPopup::UnEquipSkill() {
    kSkillSlots.UnEquip(index);
    MainScene::Instance().UpdateCharacterPopupViewData();
    SkillManager::Instance().SetSkillUnEquip(index);
    GameManager::Instance().character->SetCharacterStats();
    Close();
}

}  // namespace mirelo
