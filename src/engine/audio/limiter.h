// The last stage of the mix: it turns everything down for a moment rather than let a pile of sounds clip.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace mirelo {

class Limiter {
public:
    static constexpr float kCeiling = 0.9f;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            peak = std::max({std::abs(sample), peak * kRecovery, kCeiling});
            sample *= kCeiling / peak;
        }
    }

private:
    static constexpr float kRecovery = 0.99995f;  // per sample: about a quarter of a second to win back 6 dB

    float peak = kCeiling;
};

}  // namespace mirelo
