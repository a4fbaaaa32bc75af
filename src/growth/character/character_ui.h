// The hero on its stand in the summary tab, holding the sword that it has equipped.
#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Figure;

class CharacterUI : public Component {
public:
    Figure* figure = nullptr;

    void UIInit();

    void Build() override;
};

}  // namespace mirelo
