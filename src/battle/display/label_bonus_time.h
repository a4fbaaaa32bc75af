// A label that pops up when its node is shown, and hides it again half a second later.
#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class TweenAnimation;

class Label_BonusTime : public Component {
public:
    TweenAnimation* Animation = nullptr;

    void Build() override;
    void OnEnable() override;

private:
    Sequence HideSoon();
};

}  // namespace mirelo
