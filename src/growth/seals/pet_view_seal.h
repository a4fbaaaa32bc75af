// The seal tab: a button for each of the three seals, over the panel of the chosen one.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class SealSlot;

class PetView_Seal : public Component {
public:
    int openType = 0;
    std::array<Button*, 3> Button_SealType{};
    mirelo::SealSlot* SealSlot = nullptr;
    TweenAnimation* SelectTween = nullptr;

    void Init() { SetSealData(openType); }
    void SetSealData(int sealType);

    void Build() override;
    void OnEnable() override { Init(); }
};

}  // namespace mirelo
