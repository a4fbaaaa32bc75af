/*
 * Decides whether a hit is dodged and what share of its damage gets through, from plain numbers
 * and a roll that the caller passes in.
 */
#include "battle/stage/hit_rule.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/saturate.h"

namespace mirelo {

int RollPercent(Random& random) {
    return random.Range(1, 100);
}

bool CanBeDodged(int damageType) {
    return damageType == 0 || damageType == kCriticalDamageType;
}

// With dodge 0.75 and accuracy 0.5 the bound is 25, so a roll of 24 dodges and 25 hits. Accuracy
// above dodge gives a negative bound, which no roll gets under.
bool IsDodged(float dodge, float accuracy, int roll) {
    return roll < SaturateToInt((dodge - accuracy) * 100);
}

float DamageFactor(int damageType, const AttributeValues& reduce, float penetration) {
    if (damageType < 0 || damageType > kCriticalDamageType) return 1;
    // The critical type, 4, wraps round to index 0, so physical reduction applies to it. A
    // reduction of 0.5 against a penetration of 0.25 lets 0.75 through.
    return std::clamp(1 - reduce[damageType % kAttributeCount] + penetration, 0.f, 1.f);
}

}  // namespace mirelo
