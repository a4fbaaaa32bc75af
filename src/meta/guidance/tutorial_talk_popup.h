// One page of a tutorial: the hero speaks, and the player's answer closes it.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class TutorialTalkPopup : public SimplePopup {
public:
    explicit TutorialTalkPopup(bool overDock = false) : overDock(overDock) {}

    Label *Label_Talk = nullptr, *Label_Answer = nullptr;
    Button* Button_Confirm = nullptr;

    void Build() override;

private:
    bool overDock;  // on the main screen, rather than in the sky
};

}  // namespace mirelo
