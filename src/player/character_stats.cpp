/*
 * Computes the hero's stats from base values, summed sources, level, ability and ads factors, and
 * finds the labels shown for them. Combine holds the formula, and the totals differ only in what
 * they pass to it. CalculateAll gathers base and sum once for all stats, whereas each single-stat
 * call gathers them again, so a loop over stats belongs there.
 */
#include "player/character_stats.h"

#include "data/data_table_manager.h"
#include "engine/text/localization.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

constexpr float kAdsDamageFactor = 1.5f;
constexpr float kAdsGoldFactor = 2;
constexpr float kAdsMoveSpeedFactor = 2;

// A stat without a name gives an empty label; a missing translation gives the key itself, so it
// shows on screen.
std::string Label(std::string_view keyPrefix, Stat stat) {
    const std::string_view name = StatName(stat);
    if (name.empty()) return {};
    const std::string key = std::string(keyPrefix).append(name);
    const std::string* text = Localization::Instance().Find(key);
    return text ? *text : key;
}

}  // namespace

StatSources CharacterStats::Sources() {
    return {UserDataManager::Instance(), DataTableManager::Instance()};
}

// With base 100, sum 0.5, level factor 2, ability 1 and ads 1.5, the additive form gives (100 +
// 0.5) x 1.5 = 150.75 and the other 100 x 2 x 1.5 x 1.5 = 450. The additive form leaves the level
// out.
float CharacterStats::Combine(Stat stat, bool isPlusCal, float base, float sum, float adsBuff) const {
    const float ability = Calculate_Ability(stat);
    if (isPlusCal) return (base + sum) * ability * adsBuff;
    return adsBuff * ability * (base * Calculate_Level(stat) * (1 + sum));
}

StatValues CharacterStats::CalculateAll(int comboCount) const {
    const StatValues base = Sources().Base();
    const StatValues sum = Sources().Sum();
    StatValues stats;
    for (int i = 0; i < kStatCount; ++i) {
        const auto stat = static_cast<Stat>(i);
        stats[stat] = Combine(stat, IsPlusCal(stat), base[stat], sum[stat], Calculate_AdsBuff(stat, comboCount));
    }
    return stats;
}

float CharacterStats::Calculate_Total(Stat stat, bool isPlusCal) const {
    return Combine(stat, isPlusCal, Calculate_Base(stat), Sources().Sum()[stat], 1);
}

float CharacterStats::Calculate_Total_IncludeAdsBuff(Stat stat, bool isPlusCal, int comboCount) const {
    return Combine(stat, isPlusCal, Calculate_Base(stat), Sources().Sum()[stat], Calculate_AdsBuff(stat, comboCount));
}

float CharacterStats::Calculate_BuffPercent(Stat stat) const {
    return Sources().Sum()[stat] * Calculate_Ability(stat);
}

// Uses the multiplying form for whatever stat is asked. Base 100, level factor 2 and sum 0.5 give
// 300 - 200 = 100; an ability factor counts as part of the buff, as it is only in the total.
float CharacterStats::Calculate_BuffAmount(Stat stat) const {
    return Calculate_Total(stat, false) - Calculate_Base(stat) * Calculate_Level(stat);
}

float CharacterStats::Calculate_Level(Stat stat) const {
    if (stat != Stat::damage && stat != Stat::maxHp) return 1;
    const CharacterLevelTableData& row = DataTableManager::Instance().CharacterLevelTableDic[kHeroLevelRowIndex];
    const float rate = stat == Stat::damage ? row.damageaddrate : row.hpaddrate;
    // Level 1 adds nothing; a rate of 0.1 at level 11 gives a factor of 2.
    return 1 + rate * (static_cast<float>(UserDataManager::Instance().CharacterLevel()) - 1);
}

float CharacterStats::Calculate_AdsBuff(Stat stat, int comboCount) const {
    const auto whileBuffed = [](float factor) {
        const UserDataManager& user = UserDataManager::Instance();
        return user.AdsBuffTime() > 0 || user.AdsRemoved() ? factor : 1;
    };
    switch (stat) {
        case Stat::damage: return whileBuffed(kAdsDamageFactor);
        case Stat::goldAdd: return whileBuffed(kAdsGoldFactor);
        // The combo is added to the factor, not multiplied with it: a bonus of 0.1 makes 2 into
        // 2.1, and 1 into 1.1 without the buff.
        case Stat::moveSpeed: return whileBuffed(kAdsMoveSpeedFactor) + ComboBonus(comboCount);
        default: return 1;
    }
}

float CharacterStats::ComboBonus(int comboCount) {
    // The first count earns nothing, and stopping here also keeps a count of 0 from giving a
    // negative bonus.
    if (comboCount < 2) return 0;
    return std::min(GameRule::ComboMovementBuffValueMax,
                    GameRule::ComboMovementBuffValuePerCount * static_cast<float>(comboCount - 1));
}

std::string CharacterStats::StatsToNameSwitcher(Stat stat) {
    return Label("Stats/stats_name_", stat);
}

std::string CharacterStats::StatsStringToEffectDescription(Stat stat) {
    return Label("Stats/stats_effect_", stat);
}

std::string CharacterStats::StatsStringToEffectDescription(std::string_view statName) {
    const std::optional<Stat> stat = ParseStat(statName);
    return stat ? StatsStringToEffectDescription(*stat) : std::string();
}

}  // namespace mirelo
