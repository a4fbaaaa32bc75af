#include "meta/rewards/reward_popup.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_RewardPopup(ResType rewardType, double amount, ResType rewardType2, double amount2) {
    auto& popup = Reused(_RewardPopup);
    popup.Init(rewardType, amount, rewardType2, amount2);
    Opened(popup, "GetItem");
}

}  // namespace mirelo
