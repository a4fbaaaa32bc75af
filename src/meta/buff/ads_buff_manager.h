// Counts the buff's seconds down, and shows on the main screen whether it runs.
#pragma once

#include "core/scene_singleton.h"

namespace mirelo {

class AdsBuffManager : public SceneSingleton<AdsBuffManager> {
public:
    int addBuffTimeSeconds = 600;

    void Init() { AdsBuffCheck(); }
    // Sets the icon, and starts the countdown or, once advertisements are removed, ends it.
    void AdsBuffCheck();
    void AddBuffTime();

private:
    Sequence CountDown();

    SequenceHandle countdown;
};

}  // namespace mirelo
