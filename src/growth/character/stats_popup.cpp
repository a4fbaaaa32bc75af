/*
 * Lists the hero's stats in a grid and opens the breakdown of a stat when its row is pressed.
 * Build makes a row for each entry of a fixed table and remembers it; UpdateCharacterStatsData
 * then rewrites only the totals, as names and icons belong to the row itself. The stat's type
 * travels with the row and selects its icon, name, number format and popup.
 */
#include "growth/character/stats_popup.h"

#include "player/character_stats.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr int kColumns = 2;

// Each with the name of its label.
constexpr std::pair<Stat, std::string_view> kShownStats[] = {
    {Stat::damage, "Label_Damage_Total"},
    {Stat::maxHp, "Label_Hp_Total"},
    {Stat::attackSpeed, "Label_AttackSpeed_Total"},
    {Stat::moveSpeed, "Label_MoveSpeed_Total"},
    {Stat::criticalChance, "Label_CriticalChace_Total"},
    {Stat::criticalDamageRate, "Label_CriticalDamageRate_Total"},
    {Stat::dodge, "Label_Dodge_Total"},
    {Stat::accuracy, "Label_Accuracy_Total"},
    {Stat::hpRecovery, "Label_HpRecovery_Total"},
    {Stat::drain, "Label_Drain_Total"},
    {Stat::bossDamageAdd, "Label_BossDamageAdd_Total"},
    {Stat::instantDeath, "Label_InstantDeath_Total"},
    {Stat::goldAdd, "Label_GoldAdd_Total"},
    {Stat::attributeDamage_1, "Label_AttributeDamage_1_Total"},
    {Stat::attributeDamage_2, "Label_AttributeDamage_2_Total"},
    {Stat::attributeDamage_3, "Label_AttributeDamage_3_Total"},
    {Stat::attributeReduce_0, "Label_AttributeReduce_0_Total"},
    {Stat::attributePenetrate_0, "Label_AttributePenetrate_0_Total"},
    {Stat::attributeReduce_1, "Label_AttributeReduce_1_Total"},
    {Stat::attributePenetrate_1, "Label_AttributePenetrate_1_Total"},
    {Stat::attributeReduce_2, "Label_AttributeReduce_2_Total"},
    {Stat::attributePenetrate_2, "Label_AttributePenetrate_2_Total"},
    {Stat::attributeReduce_3, "Label_AttributeReduce_3_Total"},
    {Stat::attributePenetrate_3, "Label_AttributePenetrate_3_Total"},
};

// Stats that pass IsPlusCal are fractions shown as percentages, so 0.125 reads as 12.50 percent.
// Damage and health are whole numbers, and the rest get two decimals. The percentage test comes
// first and wins.
std::string StatText(Stat stat, float total) {
    if (CharacterStats::IsPlusCal(stat)) return Format("{0:p2}", total);
    // Cut off before formatting, which could otherwise round up: 1999.9 reads 1999 and not 2000.
    if (stat == Stat::damage || stat == Stat::maxHp) return Format("{0:f0}", std::trunc(static_cast<double>(total)));
    return Format("{0:f2}", total);
}

}  // namespace

// The sprite's name is put together from the stat's string, so a new stat needs a sprite named to
// match.
const Sprite* StatIcon(Stat stat) {
    return FindSprite("Icon_stat_" + CharacterStats::StatsToStringSwitcher(stat));
}

void StatsDetailSlot::Build() {
    // The label is given a function and not a finished text, so the name can be looked up again.
    // It captures this row, which must live as long as the label.
    Widget name = kit::Note().Wrapped(false).TextAlign(0).Edit<Label>(
        [this](Label& label) { label.SetLocalized([this] { return CharacterStats::StatsToNameSwitcher(type); }); });
    kit::Card(
        Row(Widget().With<Image>(StatIcon(type)).Size(kit::kSmallIcon),
            Column(std::move(name), kit::Line().Bind(MakeField(Label_Total, labelName)).TextAlign(0)).Gap(0).Grow()))
        .Pad(kit::kGap, kit::kSmallGap)
        .OnPress(ACTION(ButtonDetailStats))
        .Into(node());
}

void StatsDetailSlot::ButtonDetailStats() {
    PopupManager::Instance().Show_CharacterBuffDetailPopup(type);
}

void StatsPopup::Build() {
    Widget grid = Grid(kColumns).Gap(kit::kSmallGap);
    for (const auto& [stat, labelName] : kShownStats) {
        Widget row = Make<StatsDetailSlot>(stat, labelName);
        // Taken before the widget is moved into the grid, after which it can no longer be asked
        // for its node. The list is appended to and never cleared, so Build is meant to run once.
        rows.push_back(row.node().Get<StatsDetailSlot>());
        grid.Add(std::move(row));
    }
    kit::List(std::move(grid)).Into(node());
}

// Follows the rows that Build collected; before that the list is empty and nothing happens.
void StatsPopup::UpdateCharacterStatsData() {
    for (const StatsDetailSlot* row : rows)
        row->Label_Total->SetText(StatText(row->type, CharacterStats::Instance().Calculate_Total(row->type)));
}

}  // namespace mirelo
