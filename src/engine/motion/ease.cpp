/*
 * Turns linear progress into eased progress by closed formulas, without any state.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace mirelo {
namespace {

// A fall and three ever smaller bounces, all on parabolas of the same steepness.
float Bounce(float t) {
    // The arcs meet at height 1, where x is 1, 2 and 2.5, and the last ends at 2.75.
    const float x = t * 2.75f;
    const auto arc = [x](float centre, float halfWidth) {
        return (x - centre) * (x - centre) + 1 - halfWidth * halfWidth;
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
        // Overshoots before settling: t = 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
        case Ease::OutBack: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace mirelo
