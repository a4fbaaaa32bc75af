// One series of achievements: its next target, and the claim of that target's stones.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class RewardSlot;

class AchievementSlot : public Component {
public:
    int originalIndex = 0;  // the first row of the series
    Image* Image_Icon = nullptr;
    Label *Label_Name = nullptr, *Label_Progress = nullptr;
    Graphic* Image_Progress = nullptr;
    Button* Button_Claim = nullptr;
    mirelo::RewardSlot* RewardSlot = nullptr;
    Node* Noti = nullptr;

    void Init(int achievementIndex);          // any row of the series
    bool RewardClaim(bool isClaimAllStatus);  // false when there is nothing to claim

    void Build() override;
};

}  // namespace mirelo
