/*
 * Opens the popups for goals, quests and timed rewards in two ways. Reused ones are kept in a
 * member and filled by Init before each opening, while the others are made as a new copy.
 */
#include "battle/stage/game_manager.h"
#include "meta/buff/ads_buff_popup.h"
#include "meta/goals/achievement_popup.h"
#include "meta/goals/daily_mission_popup.h"
#include "meta/quests/quest_reward_info_popup.h"
#include "meta/time_rewards/offline_reward_popup.h"
#include "meta/time_rewards/piggy_bank_popup.h"
#include "meta/time_rewards/play_time_reward_popup.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void PopupManager::Show_AchievementPopup() {
    Reused(_AchievementPopup).Init();
    Opened(*_AchievementPopup);
}

void PopupManager::Show_DailyMissionPopup() {
    Reused(_DailyMissionPopup).Init();
    Opened(*_DailyMissionPopup);
}

void PopupManager::Show_QuestRewardInfoPopup() {
    Opened(NewCopy<QuestRewardInfoPopup>());
}

void PopupManager::Show_AdsBuffPopup() {
    // Outside normal play the request is dropped without a message.
    if (!GameManager::Instance().isNormalPlaying) return;
    Opened(NewCopy<AdsBuffPopup>());
}

void PopupManager::Show_PiggyBankPopup() {
    Reused(_PiggyBankPopup).Init();
    Opened(*_PiggyBankPopup);
}

OfflineRewardPopup& PopupManager::Show_OfflineRewardPopup() {
    // The new popup is returned so that the caller can go on working with it.
    return Opened(NewCopy<OfflineRewardPopup>());
}

void PopupManager::Show_PlayTimeRewardPopup() {
    Reused(_PlayTimeRewardPopup).Init();
    Opened(*_PlayTimeRewardPopup);
}

}  // namespace mirelo
