// Shows one or two rewards that have just been granted.
#pragma once

#include "player/res_type.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class Reveal;
class RewardSlot;

class RewardPopup : public SimplePopupDisableOnly {
public:
    RewardSlot *RewardSlot1 = nullptr, *RewardSlot2 = nullptr;
    Reveal* Animation = nullptr;

    // An `amount2` of -1 means that there is no second reward.
    void Init(ResType rewardType, double amount, ResType rewardType2, double amount2);

    void Build() override;
};

}  // namespace mirelo
