// One of the day's missions: its progress, and the claim of its gems.
#pragma once

#include "engine/scene/node.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

class DailyMissionPopup;
class RewardSlot;

class DailyMissionSlot : public Component {
public:
    DailyMissionSlot(DailyMissionPopup& popup, int missionIndex) : index(missionIndex), ParentObject(popup) {}

    const int index;
    DailyMissionPopup& ParentObject;
    Label *Label_Name = nullptr, *Label_Progress = nullptr;
    Graphic* Image_Progress = nullptr;
    Button* Button_Claim = nullptr;
    mirelo::RewardSlot* RewardSlot = nullptr;
    Node *Noti = nullptr, *Claimed = nullptr;

    void Init();
    bool RewardClaim(bool isClaimAllStatus);  // false when there is nothing to claim

    void Build() override;
};

}  // namespace mirelo
