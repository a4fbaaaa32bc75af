/*
 * Holds the two shared generators, which start from fixed seeds until SeedAll restarts both, and
 * maps their raw bits to ranges.
 */
#include "engine/base/random.h"

namespace mirelo {

Random& Random::Rules() {
    static Random rules(1);
    return rules;
}

Random& Random::Decoration() {
    static Random decoration(2);
    return decoration;
}

void Random::SeedAll(std::uint64_t seed) {
    Rules() = Random(seed);
    Decoration() = Random(~seed);
}

// The standard distributions differ between libraries; these give the same run everywhere.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since a span such as -2000000000 to 2000000000 does not fit an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(bits() % span));
}

float Random::Range(float min, float max) {
    // A float holds whole numbers of 24 bits exactly.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(bits() & kSteps) / kSteps);
}

}  // namespace mirelo
