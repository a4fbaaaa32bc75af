/*
 * Fills the dialog with one card for each row of the ability table, in table order. Build passes
 * each record to CombinationRow, which draws the reward's icon and name, the text of its need and
 * the icons of its skills through IconOf. Nothing of the player is read, so the list doesn't
 * depend on progress.
 */
#include "growth/skills/skill_combination_effect_popup.h"

#include "data/data_table_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

Widget IconOf(int index) {
    return kit::Icon(Format("Icon_{0}", index), kit::kMediumIcon);
}

Widget CombinationRow(const AbilityTableData& ability) {
    Widget skills = Row().Gap(0);
    // Each skill index in conditionvalue_0 gives one icon, so a list of three shows three.
    for (const int skill : ability.conditionvalue_0) skills.Add(IconOf(skill));
    Widget need = kit::Note().TextAlign(0).Edit<Label>(
        [&](Label& label) { label.SetKey("skillcombination_need", ability.conditionvalue_1); });
    Widget name = kit::Line(Format("Ability/ability_name_{0}", ability.index)).TextAlign(0);
    return kit::Card(
               Row(IconOf(ability.index), Column(std::move(name), std::move(need)).Gap(0).Grow(), std::move(skills)))
        .Pad(kit::kGap, kit::kSmallGap);
}

}  // namespace

void SkillCombinationEffectPopup::Build() {
    Widget rows = Column().Gap(kit::kSmallGap);
    for (const AbilityTableData& ability : DataTableManager::Instance().AbilityTable.dataArray)
        rows.Add(CombinationRow(ability));
    kit::Dialog(node(), "skillcombination_header",
                Column(kit::Body("skillcombination_description"), kit::List(std::move(rows))), {.wide = true});
}

}  // namespace mirelo
