// One awakening effect of a spirit, at the level that it has reached.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class SpiritAwakeningEffectSlot : public Component {
public:
    int index = 0, level = 0;
    Image* Image_Icon = nullptr;
    Label *Label_Effect = nullptr, *Label_Level = nullptr;
    Graphic* Image_Gauge = nullptr;
    Button* SlotButton = nullptr;
    TweenAnimation* AwakeningTween = nullptr;
    ParticleSystem* AwakeningShiny = nullptr;

    void Init(std::string_view spiritType, int awakeningEffectIndex);

    void Build() override;
};

}  // namespace mirelo
