// The tutorial's pointing finger. It follows its button, and taps in real time.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class FocusFinger : public Component {
public:
    explicit FocusFinger(Button* button);

    Handle<Button> button;

    void Build() override;
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace mirelo
