// What becomes of a hit, for the hero and every kind of monster alike.
#pragma once

#include <array>

namespace mirelo {

class Random;

// A hit's type is its attribute (0 physical, 1 fire, 2 water, 3 wind), or this.
inline constexpr int kCriticalDamageType = 4;
inline constexpr int kAttributeCount = 4;
using AttributeValues = std::array<float, kAttributeCount>;

// The roll that dodging and instant death are decided by: 1 to 99.
int RollPercent(Random& random);

bool CanBeDodged(int damageType);
bool IsDodged(float dodge, float accuracy, int roll);
// The share of the damage that gets through, from 0 to 1. Nothing reduces a type above the critical one.
float DamageFactor(int damageType, const AttributeValues& reduce, float penetration);

}  // namespace mirelo
