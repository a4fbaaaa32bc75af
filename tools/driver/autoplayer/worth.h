// How the autoplayer weighs one choice against another.
#pragma once

#include "player/stat_sources.h"

namespace mirelo::autoplay {

// The hero as he stands, to try changes on.
class Appraisal {
public:
    Appraisal();

    void Add(Stat stat, float value) { sum[stat] += value; }
    // Only differences mean anything: 0.01 more is about one percent stronger.
    double Worth() const;

private:
    StatValues base, sum;
};

// The least that a change must gain to be worth the presses.
inline constexpr double kNoticeableGain = 0.002;

}  // namespace mirelo::autoplay
