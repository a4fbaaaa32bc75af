/*
 * Builds one skill's cell and joins three things in it: the slot display, the cooldown gauge and
 * the behaviour that does the skill's work. Build must come before Init, which uses all three.
 * Init stops whatever is running, reads the figures for the owned level and starts the behaviour
 * afresh, so it also serves to apply a level-up.
 */
#include "battle/skills/skill_base.h"

#include "battle/skills/skill_behaviour.h"
#include "battle/skills/skill_kinds.h"
#include "data/data_table_manager.h"
#include "growth/slots/skill_slot.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// Shades the part of the cell that is still cooling down; the shade gives way clockwise.
Widget CooldownGauge(Field<Graphic> gauge) {
    return Widget()
        .With<Image>(FindSprite("Skill_cooldown"), Image::Mode::Stretch)
        .Colored(kit::kScrim.WithAlpha(0.55f))
        .Edit<Node>([](Node& node) { node.scale.x = -1; })
        .Edit<Graphic>([](Graphic& image) { image.fill = Graphic::Fill::Radial; })
        .Bind(gauge)
        .Cover();
}

}  // namespace

Skill_Base::Skill_Base(const SkillTableData& row) : index(row.index) {}

void Skill_Base::Build() {
    Embed(FIELD(SkillSlot)).Into(node());
    CooldownGauge(FIELD(Image_CooltimeGauge)).Into(node());
    behaviour = &AddSkillBehaviour(node(), index);
}

void Skill_Base::Init(int skillIndex) {
    index = skillIndex;
    SetStopSkillAction();
    // Set before the start, because the behaviour writes to the gauge as it runs.
    behaviour->SetSkillSkillCooltime(*Image_CooltimeGauge);
    behaviour->SkillAction(SetSkillData());
    SkillSlot->Init(index);
    SkillSlot->Image_Use->SetActive(false);
}

void Skill_Base::SetStopSkillAction() {
    behaviour->StopSkillAction();
}

SkillParameter Skill_Base::SetSkillData() {
    if (const Skill* owned = UserDataManager::Instance().FindSkill(index)) level = owned->Level;
    const SkillTableData& row = DataTableManager::Instance().SkillTableDic[index];
    // Levels count from 1 and the columns from 0: level 3 reads entry 2. Level 0 reads the first
    // entry, and a level above maxlevel the last.
    const int at = std::clamp(level, 1, row.maxlevel) - 1;
    return {.CoolTime = row.cooltime[at],
            .SkillParameter0 = row.parameter0[at],
            .SkillParameter1 = row.parameter1[at],
            .SkillParameter2 = row.parameter2[at],
            .SkillParameter3 = row.parameter3[at],
            .SkillParameter4 = row.parameter4[at],
            .Name = row.name,
            .Index = index,
            .Level = level};
}

}  // namespace mirelo
