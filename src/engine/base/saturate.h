// Integer arithmetic that stops at the ends of the 32-bit range instead of wrapping.
#pragma once

#include <cmath>
#include <limits>

namespace mirelo {

// Truncates toward zero; not-a-number gives 0.
inline int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<int>(value);
}

inline int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<double>(a) + b);
}

inline int SaturatingSubtract(int a, int b) {
    return SaturateToInt(static_cast<double>(a) - b);
}

inline int SaturatingMultiply(int a, int b) {
    return SaturateToInt(static_cast<double>(a) * b);
}

}  // namespace mirelo
