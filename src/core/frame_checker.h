// Fixes the frame rate, gives free memory back to the system now and then, and shows developers what is in use.
#pragma once

#include <functional>

#include "engine/ui/label.h"

namespace mirelo {

class FrameChecker : public Component {
public:
    FrameChecker(Label& label, std::function<bool()> isDevModeOn)
        : Label_Gc(&label), isDevModeOn(std::move(isDevModeOn)) {}

    Label* Label_Gc;

    void Awake() override;
    void Start() override;

private:
    Sequence UpdateFrameLabel(bool isLabelOn);

    std::function<bool()> isDevModeOn;
};

size_t HeapBytesInUse();

}  // namespace mirelo
