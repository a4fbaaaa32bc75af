/*
 * Opens the reward popups for PopupManager. Popups come either from a member through Reused or
 * from NewCopy, and are filled by their Init before Opened is called on them. The chest selection
 * is the exception: its caller fills it.
 */
#include "meta/rewards/chest_multiple_reward_popup.h"
#include "meta/rewards/chest_reward_popup.h"
#include "meta/rewards/chest_select_popup.h"
#include "meta/rewards/gacha_multiple_reward_popup.h"
#include "meta/rewards/gacha_reward_popup.h"
#include "meta/rewards/reward_popup.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_RewardPopup(ResType rewardType, double amount, ResType rewardType2, double amount2) {
    auto& popup = Reused(_RewardPopup);
    popup.Init(rewardType, amount, rewardType2, amount2);
    Opened(popup, "GetItem");
}

ChestRewardPopup& PopupManager::Show_ChestRewardPopup(const std::string& header, const std::string& des1,
                                                      const std::string& des2) {
    auto& popup = Reused(_ChestRewardPopup);
    popup.Init(header, des1, des2);
    return Opened(popup, "GetItem");
}

// Takes the uids of items already granted, not their table indices; the quest slot grants its four
// before calling this.
ChestMultipleRewardPopup& PopupManager::Show_ChestMultipleRewardPopup(int rewardUid_1, int rewardUid_2, int rewardUid_3,
                                                                      int rewardUid_4) {
    auto& popup = Reused(_ChestMultipleRewardPopup);
    popup.Init(rewardUid_1, rewardUid_2, rewardUid_3, rewardUid_4);
    return Opened(popup, "GetItem");
}

// Comes back open but without content, so the caller must call Init on it at once with the skills
// to choose from, as QuestSlot does.
ChestSelectPopup& PopupManager::Show_ChestSelectPopup() {
    return Opened(NewCopy<ChestSelectPopup>());
}

// Takes a new copy, unlike the popup for several artifacts below, which goes through the one
// member.
GachaRewardPopup& PopupManager::Show_GachaRewardPopup(int artifactIndex) {
    auto& popup = NewCopy<GachaRewardPopup>();
    popup.Init(artifactIndex);
    return Opened(popup);
}

void PopupManager::Show_GachaMultipleRewardPopup(const std::vector<int>& artifactIndex) {
    auto& popup = Reused(_GachaMultipleRewardPopup);
    popup.Init(artifactIndex);
    Opened(popup);
}

MarbleGachaRewardPopup& PopupManager::Show_MarbleGachaRewardPopup(int marbleIndex) {
    auto& popup = NewCopy<MarbleGachaRewardPopup>();
    popup.Init(marbleIndex);
    return Opened(popup);
}

// Marbles have a member of their own, so this does not replace what the artifact popup shows.
void PopupManager::Show_MarbleGachaMultipleRewardPopup(const std::vector<int>& marbleIndex) {
    auto& popup = Reused(_MarbleGachaMultipleRewardPopup);
    popup.Init(marbleIndex);
    Opened(popup);
}

}  // namespace mirelo
