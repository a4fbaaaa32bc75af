// Keeps one rewarded advertisement loaded, and shows it for the screens that pay for a watch:
//
//     const bool watched = co_await AdsManager::Instance().Watch();
//     if (watched) Grant();
#pragma once

#include <memory>
#include <string>

#include <sigc++/signal.h>

#include "core/scene_singleton.h"

namespace mirelo {

class RewardedAd;

class AdsManager : public SceneSingleton<AdsManager> {
public:
    // The advertisement units of the main platform, of the other one and for testing. The game ships on the first.
    static constexpr const char* adsId_aOS = "house-rewarded";
    static constexpr const char* adsId_iOS = "house-rewarded-other";
    static constexpr const char* testId = "house-rewarded-test";

    static inline bool isAdsLoaded = false;
    static inline bool isAdsWatchingCompleted = false;
    static inline bool isAdsRemoveStatus = false;

    class Watching : public WaitUntil {
    public:
        explicit Watching(bool opened);
        bool await_ready() const { return !opened; }
        bool await_resume() const { return opened ? isAdsWatchingCompleted : isAdsRemoveStatus; }

    private:
        bool opened;
    };
    // True when the advertisement has closed, however early, and at once if advertisements are removed. False, with
    // the player already told, if none could be shown.
    [[nodiscard]] Watching Watch() { return Watching(!isAdsRemoveStatus && ShowAds()); }

    void LoadAds();
    bool ShowAds();
    void DestroyAd();

    sigc::signal<void()> notReady;  // the red toast "message_notreadytowatchads"

    void Awake() override;

private:
    void OnLoaded(const std::shared_ptr<RewardedAd>& ad, const std::string& error);
    void OnClosed();
    void OnFailedToOpen(const std::string& error);
    void ReportNotReady();
    Sequence LoadLater();

    std::string adsIdUse;
    std::shared_ptr<RewardedAd> _rewardedAd;
    SequenceHandle reload;
    bool showing = false;
};

}  // namespace mirelo
