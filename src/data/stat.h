// The hero's 25 stats. The tables name them as text; the loader turns the names into these.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace mirelo {

// The members are spelt as the tables and the text keys spell them.
enum class Stat {
    damage,
    maxHp,
    attackSpeed,
    moveSpeed,
    criticalChance,
    criticalDamageRate,
    hpRecovery,
    dodge,
    accuracy,
    attributeDamage_0,
    attributeDamage_1,
    attributeDamage_2,
    attributeDamage_3,
    attributeReduce_0,
    attributeReduce_1,
    attributeReduce_2,
    attributeReduce_3,
    attributePenetrate_0,
    attributePenetrate_1,
    attributePenetrate_2,
    attributePenetrate_3,
    goldAdd,
    drain,
    bossDamageAdd,
    instantDeath,
};

inline constexpr int kStatCount = static_cast<int>(Stat::instantDeath) + 1;

inline constexpr std::array<std::string_view, kStatCount> kStatNames = {
    "damage",
    "maxHp",
    "attackSpeed",
    "moveSpeed",
    "criticalChance",
    "criticalDamageRate",
    "hpRecovery",
    "dodge",
    "accuracy",
    "attributeDamage_0",
    "attributeDamage_1",
    "attributeDamage_2",
    "attributeDamage_3",
    "attributeReduce_0",
    "attributeReduce_1",
    "attributeReduce_2",
    "attributeReduce_3",
    "attributePenetrate_0",
    "attributePenetrate_1",
    "attributePenetrate_2",
    "attributePenetrate_3",
    "goldAdd",
    "drain",
    "bossDamageAdd",
    "instantDeath",
};

// Empty for a value that is no stat.
constexpr std::string_view StatName(Stat stat) {
    const auto position = static_cast<std::size_t>(stat);
    return position < kStatNames.size() ? kStatNames[position] : std::string_view();
}

constexpr std::optional<Stat> ParseStat(std::string_view name) {
    for (int i = 0; i < kStatCount; ++i) {
        if (kStatNames[i] == name) return static_cast<Stat>(i);
    }
    return std::nullopt;
}

}  // namespace mirelo
