// The hero on its stand in the summary tab, holding the sword that it has equipped.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace mirelo {

class Figure;

class CharacterUI : public Component {
public:
    int index = 0;
    float attackSpeed = 1;
    Figure* figure = nullptr;

    void UIInit(int characterIndex);
    void SetCharacterAnimation(std::string_view trigger);
    // The figure is only for show: it swings at a pace of its own, whatever the hero's stats are.
    void SetCharacterStats();

    void Build() override;
};

}  // namespace mirelo
