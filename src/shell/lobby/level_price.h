// What a hero level costs.
#pragma once

#include <cmath>

namespace mirelo {

// The gold from `level` to the next. Every step is single precision, in this order, and high prices show it.
inline double LevelPrice(int level, int baseCost) {
    const auto x = static_cast<float>(level);
    float sum = x * x * 23 + (std::pow(x, 4.f) + -6 * std::pow(x, 3.f));
    sum -= static_cast<float>(18LL * level);
    sum += 24;
    sum /= 24;
    return sum + static_cast<float>(baseCost - 1);
}

}  // namespace mirelo
