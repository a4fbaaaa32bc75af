/*
 * Starts a timed sequence when the button is pressed down and stops it on release.
 */
#include "growth/common/hold_repeat.h"

#include "core/wait_cache.h"
#include "engine/ui/button.h"

namespace mirelo {

void HoldRepeat::Build() {
    node().Get<Button>()->heldChanged.connect([this](bool held) { held ? PressButton() : ReleaseButton(); });
}

Sequence HoldRepeat::Hold() {
    constexpr double kFirstDelay = 0.5;
    constexpr int kSlowRepeats = 5;
    Microseconds countdown = ToMicroseconds(kFirstDelay);
    for (int repeats = 0;; ++repeats) {
        do {
            co_await WaitCache::EndOfFrame;
            countdown -= Time::Step(Clock::Game);
        } while (countdown >= 0);
        // With the default threshold, attempts come about 0.5, 0.7, 0.9, 1.1, 1.3 and 1.5 seconds
        // in, then every 0.1. Adding to the remainder carries a late frame's overshoot into the
        // next wait.
        countdown += ToMicroseconds(repeats < kSlowRepeats ? pressThreshold : pressThreshold / 2);
        if (!attempt()) co_return;
    }
}

}  // namespace mirelo
