// The flourish under the hero when a level is bought: a pillar of light and a rising arrow.
#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class TweenAnimation;

class LevelUpEffect : public Component {
public:
    TweenAnimation *Anim1 = nullptr, *Anim2 = nullptr;

    void Build() override;
    void OnEnable() override;
};

}  // namespace mirelo
