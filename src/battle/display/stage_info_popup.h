// What the monsters of the current stage dodge, resist and pierce.
#pragma once

#include <array>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class StageInfoPopup : public SimplePopupDisableOnly {
public:
    static constexpr int kAttributes = 4;

    Label *Label_Stage = nullptr, *Label_Attribute = nullptr, *Label_Dodge = nullptr, *Label_Accuracy = nullptr;
    std::array<Label*, kAttributes> Label_Reduce{}, Label_Penetration{};

    void Init();

    void Build() override;

private:
    Widget AttributeRow(int attribute);

    Image* Image_Attribute = nullptr;
};

}  // namespace mirelo
