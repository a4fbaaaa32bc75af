/*
 * Lists the abilities of the table as rows, under a line with the slot guide and the total damage
 * factor from abilities. Build makes one slot per table entry, and Init, which also runs on each
 * enable, refills the slots and the header labels.
 */
#include "growth/abilities/character_view_ability.h"

#include "data/data_table_manager.h"
#include "growth/abilities/ability_slot.h"
#include "growth/common/equip_slots.h"
#include "growth/common/growth_widgets.h"
#include "player/character_stats.h"
#include "shell/kit/kit.h"

namespace mirelo {

void CharacterView_Ability::Build() {
    const int count = DataTableManager::Instance().AbilityTableDic.Count();
    _AbilitySlot.resize(count);
    const auto row = [this](int i) { return Embed(MakeField(_AbilitySlot[i], "AbilitySlot")); };
    Widget factor = Row(kit::Icon("Icon_stat_damage", kit::kSmallIcon),
                        kit::Heading().Colored(kit::kGain).Bind(FIELD(Label_AbilityValue)));
    Column(Row(SlotGuideLines(FIELD(Label_Count), FIELD(Label_EquipGuide)), kit::Well(std::move(factor))),
           kit::List(Column(Repeat(count, row))).Grow())
        .Into(node());
}

void CharacterView_Ability::Init() {
    SetAbilityData();
    kAbilitySlots.ShowGuide(*Label_Count, *Label_EquipGuide);
    Label_AbilityValue->SetKey("character_abilityeffectvalue",
                               CharacterStats::Instance().Calculate_Ability(Stat::damage));
}

void CharacterView_Ability::SetAbilityData() {
    const auto rows = DataTableManager::Instance().AbilityTable.dataArray;
    // Slots and rows are paired by position, not by ability index. Build sized the slots from
    // AbilityTableDic, so dataArray must not be longer than that dictionary.
    for (size_t i = 0; i < rows.size(); ++i) _AbilitySlot[i]->Init(rows[i].index);
}

}  // namespace mirelo
