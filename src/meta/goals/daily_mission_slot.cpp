/*
 * Shows one daily mission and pays its gems. Init sets the index that RewardClaim later uses, and
 * fills the row from the table and the player's record. A single claim is finished by the parent
 * popup's ShowClaimed, which calls Init on the slots again.
 */
#include "meta/goals/daily_mission_slot.h"

#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/goals/daily_mission_popup.h"
#include "meta/goals/goal_row.h"
#include "meta/rewards/reward_slot.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void DailyMissionSlot::Build() {
    // The fields are given by position, so they must follow the order of GoalRowFields.
    GoalRow({FIELD(Image_Icon), FIELD(Label_Name), FIELD(Label_Progress), FIELD(Image_Progress), FIELD(RewardSlot),
             FIELD(Button_Claim), FIELD(Noti), FIELD(Claimed)},
            ACTION(RewardClaim, false))
        .Into(node());
}

void DailyMissionSlot::Init(int missionIndex) {
    index = missionIndex;
    const DailyMissionTableData& row = DataTableManager::Instance().DailyMissionTableDic[index];
    const DailyMission* record = FindByIndex(UserDataManager::Instance().DailyMission(), index);
    Image_Icon->SetSprite(ResourceManager::GetIcon(index));
    Label_Name->SetText(Format(DailyMissionManager::DailyMissionTypeToString(row.type), row.parameter));
    ShowProgress(*Label_Progress, *Image_Progress, DailyMissionManager::DailyMissionTypeToCurValue(row.type),
                 row.parameter);
    RewardSlot->Init(ResType::Gem, row.rewardgem);
    ShowClaimable(*Button_Claim, *Noti, DailyMissionManager::CanClaim(index));
    // Without a record the mission counts as unclaimed.
    Claimed->SetActive(record && record->IsClaimed);
}

bool DailyMissionSlot::RewardClaim(bool isClaimAllStatus) {
    if (!DailyMissionManager::CanClaim(index)) return false;
    const int gems = DataTableManager::Instance().DailyMissionTableDic[index].rewardgem;
    // CanClaim has just found this record, so the lookup is dereferenced directly.
    FindByIndex(UserDataManager::Instance().EditDailyMission(), index)->IsClaimed = true;
    RewardManager::Instance().GetGem(gems);
    // When claiming all, the popup calls ShowClaimed once for the total.
    if (!isClaimAllStatus) ParentObject.ShowClaimed(gems);
    return true;
}

}  // namespace mirelo
