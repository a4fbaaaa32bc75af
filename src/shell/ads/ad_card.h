// The house advertisement: a full-screen card with a countdown. The game stands still behind it.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class AdCard : public SimplePopup {
public:
    Label* Label_Countdown = nullptr;
    Graphic* Image_Countdown = nullptr;
    Node* Watching = nullptr;
    Node* Watched = nullptr;

    static void Open();

    void ButtonPicture();

    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence CountDown();

    TimeHold pause;
    bool watchedToEnd = false;
};

}  // namespace mirelo
