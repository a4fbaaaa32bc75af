// One line of an item's options: a tag in the grade's colour, and the effect.
#pragma once

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class OptionDescriptionRow : public Component {
public:
    Graphic* Image_Grade = nullptr;
    Label* Label_Grade = nullptr;
    Label* Label_OptionEffect = nullptr;

    void Build() override;
};

}  // namespace mirelo
