// One of the day's missions: its progress, and the claim of its gems.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class DailyMissionPopup;
class RewardSlot;

class DailyMissionSlot : public Component {
public:
    explicit DailyMissionSlot(DailyMissionPopup& popup) : ParentObject(popup) {}

    int index = 0;
    DailyMissionPopup& ParentObject;
    Image* Image_Icon = nullptr;
    Label *Label_Name = nullptr, *Label_Progress = nullptr;
    Graphic* Image_Progress = nullptr;
    Button* Button_Claim = nullptr;
    mirelo::RewardSlot* RewardSlot = nullptr;
    Node *Noti = nullptr, *Claimed = nullptr;

    void Init(int missionIndex);
    bool RewardClaim(bool isClaimAllStatus);  // false when there is nothing to claim

    void Build() override;
};

}  // namespace mirelo
