// Repeats an attempt, faster and faster, while the button on its node is held:
//
//     kit::MainButton("key").OnPress(ACTION(Attempt)).With<HoldRepeat>([this] { return Attempt(); })
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

class HoldRepeat : public Component {
public:
    // `attempt` gives false when it was refused, which ends the hold.
    explicit HoldRepeat(std::function<bool()> attempt) : attempt(std::move(attempt)) {}

    float pressThreshold = 0.2f;  // seconds between the first repeats

    void PressButton() { RestartSequence(hold, Hold()); }
    void ReleaseButton() { hold.Stop(); }

    void Build() override;

private:
    Sequence Hold();

    std::function<bool()> attempt;
    SequenceHandle hold;
};

}  // namespace mirelo
