// Shown while the server is asked: game time stands still, and neither the pointer nor the back key gets through.
#pragma once

#include "engine/scene/node.h"

namespace mirelo {

class WaitOverlay : public Component {
public:
    void Build() override;
    void OnEnable() override { Hold(true); }
    void OnDisable() override { Hold(false); }

private:
    void Hold(bool on);

    TimeHold time;
};

}  // namespace mirelo
