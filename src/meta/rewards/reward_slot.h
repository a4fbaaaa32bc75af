// One reward: the picture of its kind and its amount. As wide as its grid column; anywhere else give it a Size.
#pragma once

#include "engine/scene/component.h"
#include "player/res_type.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class RewardSlot : public Component {
public:
    using Type = ResType;

    Label* Label_Amount = nullptr;
    Image* Image_Reward = nullptr;

    void Init(Type type, double amount);

    void Build() override;
};

}  // namespace mirelo
