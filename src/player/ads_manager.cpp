/*
 * Runs the cycle of one rewarded advertisement: LoadAds asks for it, OnLoaded keeps it and
 * connects its signals, ShowAds opens it, and OnClosed asks for the next. The showing flag links
 * this to Watch, whose caller sleeps until OnClosed or OnFailedToOpen clears it. A refused or
 * failed showing goes through ReportNotReady, which tells the listeners and tries a reload three
 * seconds later.
 */
#include "player/ads_manager.h"

#include <spdlog/spdlog.h>

#include "core/wait_cache.h"
#include "platform/ads_client.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

constexpr float kReloadSeconds = 3;

}  // namespace

// If nothing opened, await_ready skips the wait and await_resume gives isAdsRemoveStatus: true
// when advertisements are removed, false when ShowAds refused.
AdsManager::Watching::Watching(bool opened) : WaitUntil([] { return !Instance().showing; }), opened(opened) {}

// The main scene's screens read the removal flag as they start, long before the client has answered.
void AdsManager::Awake() {
    isAdsLoaded = isAdsWatchingCompleted = false;
    isAdsRemoveStatus = UserDataManager::Instance().AdsRemoved();
    adsIdUse = adsId_aOS;
    AdsClient::Instance().Initialize(sigc::mem_fun(*this, &AdsManager::LoadAds));
}

void AdsManager::LoadAds() {
    isAdsLoaded = false;
    isAdsRemoveStatus = UserDataManager::Instance().AdsRemoved();
    if (isAdsRemoveStatus) return spdlog::debug("Ads Remove Status");

    if (_rewardedAd) DestroyAd();
    spdlog::debug("Loading rewarded ad.");
    AdsClient::Instance().Load(adsIdUse, sigc::mem_fun(*this, &AdsManager::OnLoaded));
}

void AdsManager::OnLoaded(const std::shared_ptr<RewardedAd>& ad, const std::string& error) {
    // No retry is started here: _rewardedAd stays null, so the next ShowAds is refused, and that
    // schedules the reload.
    if (!error.empty()) return spdlog::error("Rewarded ad failed to load an ad with error : {}", error);
    if (!ad) return spdlog::error("Unexpected error: Rewarded load event fired with null ad and null error.");

    spdlog::debug("Rewarded ad loaded for {}.", ad->UnitId());
    isAdsLoaded = true;
    _rewardedAd = ad;
    ad->paid.connect(
        [](double value, const std::string& currency) { spdlog::debug("Rewarded ad paid {0} {1}.", value, currency); });
    ad->impressionRecorded.connect([] { spdlog::debug("Rewarded ad recorded an impression."); });
    ad->clicked.connect([] { spdlog::debug("Rewarded ad was clicked."); });
    ad->opened.connect([] { spdlog::debug("Rewarded ad full screen content opened."); });
    ad->closed.connect(sigc::mem_fun(*this, &AdsManager::OnClosed));
    ad->failedToOpen.connect(sigc::mem_fun(*this, &AdsManager::OnFailedToOpen));
}

bool AdsManager::ShowAds() {
    if (showing || !_rewardedAd || !_rewardedAd->CanShowAd()) {
        ReportNotReady();
        return false;
    }
    showing = true;
    // Cleared for each showing, because OnFailedToOpen only ends the wait: without this, a flag
    // left from an earlier watch would count as a new one.
    isAdsWatchingCompleted = false;
    spdlog::debug("Showing rewarded ad.");
    _rewardedAd->Show([](const AdReward& reward) {
        spdlog::debug("Rewarded ad granted a reward: {0} {1}", reward.amount, reward.type);
    });
    return true;
}

void AdsManager::OnClosed() {
    showing = false;
    isAdsWatchingCompleted = true;
    LoadAds();
    spdlog::debug("Rewarded ad full screen content closed.");
}

void AdsManager::OnFailedToOpen(const std::string& error) {
    spdlog::error("Rewarded ad failed to open full screen content with error : {}", error);
    showing = false;
    ReportNotReady();
}

void AdsManager::ReportNotReady() {
    notReady.emit();
    isAdsLoaded = false;
    if (!reload.IsRunning()) reload = StartSequence(LoadLater());
}

Sequence AdsManager::LoadLater() {
    co_await WaitCache::WaitSeconds(kReloadSeconds);
    LoadAds();
}

void AdsManager::DestroyAd() {
    if (!_rewardedAd) return;
    spdlog::debug("Destroying rewarded ad.");
    // The member is emptied before Destroy runs, so a callback from inside it would find no
    // advertisement to show.
    std::exchange(_rewardedAd, nullptr)->Destroy();
}

}  // namespace mirelo
