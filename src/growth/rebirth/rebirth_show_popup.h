// The passage into a new life, which ends by loading the main scene again. Nothing dismisses it: the game behind it
// has stopped.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class RebirthRite;

class RebirthShowPopup : public SimplePopup {
public:
    float showTime = 2;
    float timer = 0;
    Graphic* Image_Gauge = nullptr;
    Label* Label_Propgress = nullptr;
    Node* Frame = nullptr;
    RebirthRite* Rite = nullptr;

    void Build() override;
    void Start() override;

private:
    Sequence Show();
};

}  // namespace mirelo
