// Shows a package or a pass that has just been bought.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class Reveal;

class PurchaseResultPopup : public SimplePopup {
public:
    Image* Image_Icon = nullptr;
    Label *Label_Name = nullptr, *Label_Description = nullptr;

    void Init(int productIndex);

    void Build() override;

private:
    Reveal* reveal = nullptr;
};

}  // namespace mirelo
