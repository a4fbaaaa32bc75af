/*
 * Shows one achievement series as a goal row and pays out its next target. Init must run first,
 * because RewardClaim finds its row through originalIndex. A successful claim raises the stored
 * level, pays the stones and calls Init again, so the slot shows the following target at once.
 */
#include "meta/goals/achievement_slot.h"

#include "core/resource_manager.h"
#include "data/goal_rows.h"
#include "meta/goals/achievement_manager.h"
#include "meta/goals/goal_row.h"
#include "meta/rewards/reward_slot.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void AchievementSlot::Build() {
    GoalRow({.icon = FIELD(Image_Icon),
             .name = FIELD(Label_Name),
             .progress = FIELD(Label_Progress),
             .gauge = FIELD(Image_Progress),
             .reward = FIELD(RewardSlot),
             .claimButton = FIELD(Button_Claim),
             .dot = FIELD(Noti)},
            ACTION(RewardClaim, false))
        .Into(node());
}

void AchievementSlot::Init(int achievementIndex) {
    // Any row number is brought back to the base, so 1203004 becomes 1203001. Claims are recorded
    // under that number.
    originalIndex = AchievementSeriesOf(achievementIndex);
    Image_Icon->SetSprite(ResourceManager::GetIcon(originalIndex));
    const AchievementTableData* row = AchievementManager::NextRow(originalIndex);
    Button_Claim->node().SetActive(row != nullptr);
    RewardSlot->node().Parent()->SetActive(row != nullptr);
    ShowClaimable(*Button_Claim, *Noti, row && AchievementManager::IsReached(*row));
    // A complete series has no row to read, so it must return before the lines that use one.
    if (!row) {
        Label_Name->SetKey("achievement_allcomplete");
        Label_Progress->SetKey("achievement_max");
        Image_Progress->fillAmount = 1;
        return;
    }
    Label_Name->SetText(Format(AchievementManager::AchievementTypeToString(row->type), row->parameter0));
    ShowProgress(*Label_Progress, *Image_Progress, AchievementManager::AchievementTypeToCurValue(row->type),
                 row->parameter0);
    RewardSlot->Init(ResType::Stone, row->rewardstone);
}

bool AchievementSlot::RewardClaim(bool isClaimAllStatus) {
    // The row is fetched before the level changes and keeps pointing at the target being claimed,
    // so the stones paid and shown below are that target's even after Init has moved on.
    const AchievementTableData* row = AchievementManager::NextRow(originalIndex);
    if (!row || !AchievementManager::IsReached(*row)) return false;

    std::vector<Achievement>& records = UserDataManager::Instance().EditAchievementLevel();
    if (Achievement* record = FindByIndex(records, originalIndex)) {
        ++record->Level;
    } else {
        // A series without a record counts as 0 claims in NextRow, so the first claim stores 1.
        records.push_back({.Index = originalIndex, .Level = 1});
    }
    RewardManager::Instance().GetStone(row->rewardstone);
    Init(originalIndex);
    if (!isClaimAllStatus) PopupManager::Instance().Show_RewardPopup(ResType::Stone, row->rewardstone);
    return true;
}

}  // namespace mirelo
