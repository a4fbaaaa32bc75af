#include "battle/hero/recovery.h"

#include <cmath>

#include "engine/base/saturate.h"

namespace mirelo {
namespace {
constexpr int kRateDigits = 6;
}

int RecoveryAmount(double maxHp, float rate) {
    if (!(rate > 0) || !std::isfinite(rate)) return SaturateToInt(maxHp * rate);
    // rate = digits / 10^scale, with digits a whole number of kRateDigits figures (or one more, when rounding carries).
    const int scale = kRateDigits - 1 - static_cast<int>(std::floor(std::log10(rate)));
    const double digits = std::round(rate * std::pow(10.0, scale));
    // The hero's hit points come from single-precision stats, so maxHp x digits is exact and only the last step rounds.
    const double share = scale >= 0 ? maxHp * digits / std::pow(10.0, scale) : maxHp * digits * std::pow(10.0, -scale);
    return SaturateToInt(share);
}

}  // namespace mirelo
