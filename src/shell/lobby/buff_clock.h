// Turns the caption of the buff button into the time left while the buff counts down.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class BuffClock : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Label* caption = nullptr;
    int shownSeconds = 0;
};

}  // namespace mirelo
