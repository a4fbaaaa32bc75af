/*
 * Gathers the hero's stats from the player's data and turns them into one logarithmic score. A
 * choice is weighed by calling Worth, trying the change with Add, and comparing the second result
 * with the first.
 */
#include "driver/autoplayer/worth.h"

#include <cmath>

#include "driver/autoplayer/habits.h"

namespace mirelo::autoplay {

Appraisal::Appraisal() {
    const StatSources sources(User(), Tables());
    base = sources.Base();
    sum = sources.Sum();
}

double Appraisal::Worth() const {
    using enum Stat;
    const auto total = [this](Stat stat) { return base[stat] + sum[stat]; };
    // Reads four neighbours in the array, so the stats of the four elements must stay consecutive
    // in Stat.
    const auto ofAllElements = [this](Stat first) {
        const auto from = sum.values.begin() + static_cast<int>(first);
        return from[0] + from[1] + from[2] + from[3];
    };
    // Critical chance is capped at 1, so whatever exceeds that adds no attack.
    const double attack = (1. + sum[damage]) * (1 + sum[attackSpeed]) * (1 + sum[bossDamageAdd]) *
                          (1 + std::min(total(criticalChance), 1.f) * total(criticalDamageRate)) *
                          (1 + ofAllElements(attributeDamage_0) / 2) * (1 + ofAllElements(attributePenetrate_0) / 4) *
                          (1 + sum[accuracy] / 2);
    const double defence = (1. + sum[maxHp]) * (1 + sum[dodge]) * (1 + ofAllElements(attributeReduce_0) / 4) *
                           (1 + 5 * (sum[hpRecovery] + sum[drain]));
    const double income = total(goldAdd) * (1 + sum[moveSpeed]) * (1 + sum[instantDeath]);
    // The boss's clock is the usual wall, so attack counts most.
    return std::log(attack) + 0.4 * std::log(defence) + 0.15 * std::log(income);
}

}  // namespace mirelo::autoplay
