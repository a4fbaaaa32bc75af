// Asks whether to leave the game.
#pragma once

#include "core/links.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class ExitPopup : public SimplePopup {
public:
    std::string playStoreLink = kStorePageLink;

    void ButtonExit();
    void ButtonReview();

    void Build() override;
};

}  // namespace mirelo
