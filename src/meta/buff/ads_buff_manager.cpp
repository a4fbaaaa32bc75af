/*
 * Keeps the buff's remaining seconds, its icon and the character's stats in step. AdsBuffCheck
 * decides from the player's data whether the buff is active and starts at most one countdown,
 * which takes off a second at a time until none is left.
 */
#include "meta/buff/ads_buff_manager.h"

#include "battle/stage/game_manager.h"
#include "core/wait_cache.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

void ShowIcon(bool isActive) {
    const Lobby& lobby = *MainScene::Instance().Lobby;
    lobby.Image_BuffActive->SetActive(isActive);
    lobby.Image_BuffInactive->SetActive(!isActive);
}

}  // namespace

void AdsBuffManager::AdsBuffCheck() {
    const UserDataManager& user = UserDataManager::Instance();
    const bool isActive = user.AdsRemoved() || user.AdsBuffTime() > 0;
    ShowIcon(isActive);
    // Stopping the old countdown first keeps two of them from each taking off a second.
    countdown.Stop();
    if (!isActive) return;
    GameManager::RefreshCharacterStats();
    // With advertisements removed the buff has no end, so its seconds are not spent.
    if (!user.AdsRemoved()) countdown = StartSequence(CountDown());
}

void AdsBuffManager::AddBuffTime() {
    UserDataManager::Instance().AddAdsBuffTime(addBuffTimeSeconds);
    // A running countdown reads the total anew each second, so 45 seconds left simply become 645.
    if (!countdown.IsRunning()) AdsBuffCheck();
}

Sequence AdsBuffManager::CountDown() {
    UserDataManager& user = UserDataManager::Instance();
    while (user.AdsBuffTime() > 0) {
        co_await WaitCache::WaitSeconds(1);
        user.AddAdsBuffTime(-1);
    }
    // The time is 0 by now, so the stats are worked out without the buff.
    GameManager::RefreshCharacterStats();
    ShowIcon(false);
    NotiManager::Instance().NotiCheck_AdsBuffNoti();
}

}  // namespace mirelo
