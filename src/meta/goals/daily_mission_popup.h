// Lists the day's missions, under the reward for claiming them all.
#pragma once

#include "meta/goals/daily_mission_manager.h"
#include "shell/popups/simple_popup.h"

namespace mirelo {

class DailyMissionSlot;
class RewardSlot;

class DailyMissionPopup : public SimplePopupDisableOnly {
public:
    std::array<mirelo::DailyMissionSlot*, kDailyMissions.size()> DailyMissionSlot{};
    Label *Label_AllClearName = nullptr, *Label_AllClearProgress = nullptr;
    Graphic* Image_AllClearProgress = nullptr;
    Button *Button_AllClearClaim = nullptr, *Button_ClaimAll = nullptr;
    RewardSlot* AllClearRewardSlot = nullptr;
    Node *Claimed = nullptr, *Noti = nullptr;

    void Init();
    void UpdateAllClearMission();
    void ClaimAllClearReward();
    void ClaimAll();
    void ShowClaimed(int gems);  // ends every claim: the reward popup, the rows and the lobby's dot

    void Build() override;
};

}  // namespace mirelo
