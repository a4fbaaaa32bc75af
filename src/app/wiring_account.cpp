/*
 * Routes signals from the clock, the saver, the ad and store clients and the ads manager to
 * missions, badges, popups and toasts. The lambdas look up the managers they call when a signal
 * fires, not when it is connected.
 */
#include "app/wiring.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/shop/purchase_sheet.h"
#include "meta/time_rewards/offline_reward_popup.h"
#include "meta/time_rewards/play_time_reward_popup.h"
#include "platform/ads_client.h"
#include "platform/store_client.h"
#include "player/ads_manager.h"
#include "player/backend_saver.h"
#include "player/noti_manager.h"
#include "player/offline_reward_manager.h"
#include "player/time_manager.h"
#include "shell/ads/ad_card.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

void Wiring::WireClock() {
    TimeManager& time = TimeManager::Instance();
    On(time.dayChanged, &DailyMissionManager::DailyMissionDayReset);
    On(time.missionCounted, [](int mission) { DailyMissionManager::Instance().CheckDailyMissionUp(mission); });
    On(time.playTimeCounted, [](int secondsToReward) {
        NotiManager& badges = NotiManager::Instance();
        // Once the countdown is at 0 or below, an unlit badge is checked; one already lit is left
        // alone, so later signals skip the work.
        if (secondsToReward <= 0 && !badges.IsOn(Badge::CharacterNoti_Summary)) {
            badges.NotiCheck_CharacterNoti_Summary();
        }
        // The popup may not exist yet, and one that is not running needs no refresh, so both cases
        // are passed over.
        PlayTimeRewardPopup* popup = PopupManager::Instance()._PlayTimeRewardPopup;
        if (popup && popup->IsRunning()) popup->Init();
    });
    On(OfflineRewardManager::Instance().rewardOffered, [](int seconds, double gold, int kills) {
        PopupManager::Instance().Show_OfflineRewardPopup().Init(seconds, gold, kills);
    });
}

void Wiring::WireSaves() {
    // It captures nothing, and the slots copy it with [=]: a reference to this local would dangle
    // once WireSaves returns.
    const auto endWait = [](std::string_view key, Color color) {
        MainScene::Instance().ShowServerLoading(false);
        Toast(key, color);
    };
    BackendSaver& saver = BackendSaver::Instance();
    On(saver.forcedSaveSucceeded, [=] { endWait("message_datasavecomplete", kGreen); });
    On(saver.forcedSaveFailed, [=] { endWait("message_datasavefail", kRed); });
    On(saver.unlinkFailed, [=] { endWait("message_unlinkfail", kRed); });
}

void Wiring::WireAdsAndStore() {
    On(AdsClient::Instance().cardRequested, &AdCard::Open);
    On(StoreClient::Instance().sheetRequested, &PurchaseSheet::Open);
    On(AdsManager::Instance().notReady, [] { Toast("message_notreadytowatchads", kRed); });
}

}  // namespace mirelo
