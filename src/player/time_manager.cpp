/*
 * Sets the clock from the backend, counts play time and carries out the daily reset. Awake asks
 * for the server time, and failed requests are repeated until an answer starts RunTimer. RunTimer
 * ticks once a second, but its counters advance only in the main scene, where they lead to log-out
 * stamps and backend saves. MainInit compares the stored log-in day with the clock, so it relies
 * on the clock being set.
 */
#include "player/time_manager.h"

#include <spdlog/spdlog.h>

#include "core/scenes.h"
#include "core/wait_cache.h"
#include "platform/backend_client.h"
#include "platform/device.h"
#include "player/ads_manager.h"
#include "player/offline_reward_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

constexpr double kFirstPause = 1, kLongestPause = 16;
constexpr int kStampSeconds = 60;
constexpr int kLoginMission = 5001001, kAdsBuffMission = 5001005, kAdsBuffMissionTarget = 5;
constexpr char kPiggyBank[] = "piggybank_01";

bool InMainScene() {
    return Engine::Instance().SceneIndex() == kMainScene;
}

}  // namespace

void TimeManager::Awake() {
    RequestServerTime(kFirstPause);
    Device::Instance().KeepScreenAwake();
    // Before the main scene the offline reward has not been offered yet, and a stamp would forfeit it.
    Engine::Instance().quitting.connect(sigc::track_obj(
        [this] {
            if (IsClockSet() && InMainScene()) StampLogOut();
        },
        *this));
}

// The argument is the pause before the next try if this one fails. Starting from 1, the pauses are
// 1, 2, 4, 8 and 16 seconds, and then stay at 16.
void TimeManager::RequestServerTime(double pauseIfFailed) {
    const auto answered = [this, pauseIfFailed](const Reply<UtcTime>& time) {
        if (!time) {
            spdlog::error(time.error.report);
            timeRequestFailed.emit();
            StartSequence(RequestAgain(pauseIfFailed));
            return;
        }
        // Both values are stored before the timer starts, because a running timer is what lets
        // curUtcTime use them.
        answeredTime = *time;
        answeredAt = Device::Instance().SteadyNow();
        spdlog::debug("ServerTime : {}", FormatUtcTime(answeredTime));
        timer = StartSequence(RunTimer());
    };
    BackendClient::Instance().GetServerTime(sigc::track_obj(answered, *this));
}

UtcTime TimeManager::curUtcTime() const {
    if (!IsClockSet()) return {};
    // Only whole elapsed seconds count: 59.9 seconds after the answer, 59 are added.
    return answeredTime + std::chrono::floor<std::chrono::seconds>(Device::Instance().SteadyNow() - answeredAt);
}

Sequence TimeManager::RequestAgain(double pause) {
    co_await WaitRealSeconds(pause);
    RequestServerTime(std::min(2 * pause, kLongestPause));
}

Sequence TimeManager::RunTimer() {
    UserDataManager& user = UserDataManager::Instance();
    int dataSaveCheckTime = 0, timeUpdateValue = 0;
    while (true) {
        if (InMainScene()) {
            user.AddLifeTime(1);
            ++dataSaveCheckTime;
            ++timeUpdateValue;
            const int sinceReward = SaturatingSubtract(user.LifeTime(), user.LifeTimeRewardLastTime());
            // This falls to zero or below once the reward is due. With a target of 600, a life
            // time of 1000 and the last reward at 700, it sends 300.
            playTimeCounted.emit(SaturatingSubtract(GameRule::LifeTimeRewardTimeSeconds, sinceReward));
        }
        if (timeUpdateValue >= kStampSeconds) {
            StampLogOut();
            timeUpdateValue = 0;
        }
        if (dataSaveCheckTime >= GameRule::DataSaveTimeSecond) {
            user.SaveToServerData(false, false, false);
            dataSaveCheckTime = 0;
        }
        co_await WaitCache::WaitSeconds(1);
    }
}

// The clock must be set, or the zero moment would be stored. RunTimer starts only after an answer,
// and the quitting handler checks for it.
void TimeManager::StampLogOut() const {
    UserDataManager::Instance().SetLastLogOutTime(FormatUtcTime(curUtcTime()));
}

void TimeManager::MainInit() {
    UserDataManager& user = UserDataManager::Instance();
    const UtcTime now = curUtcTime();
    // An unreadable log-out time parses to an empty optional, which compares less than any time,
    // so it does not block the day change. A log-out time at or after the present does.
    if (user.LastLogInDay() != FormatUtcDay(now) && ParseUtcTime(user.LastLogOutTime()) < now) {
        ChangeDay();
    }
    if (!user.FindEvent(kPiggyBank)) user.EditEventDataList().push_back({kPiggyBank, 0, 0, true});

    // This comes after ChangeDay, whose dayChanged signal renews the daily missions; counted
    // earlier, the log-in would fall to the old day's missions.
    missionCounted.emit(kLoginMission);
    if (AdsManager::isAdsRemoveStatus) {
        // The signal carries no amount, so it is sent once for each step of the target.
        for (int i = 0; i < kAdsBuffMissionTarget; ++i) missionCounted.emit(kAdsBuffMission);
    }
    if (user.SealInventory().empty()) user.SetSealInventory({{0, 1701000}, {1, 1702000}, {2, 1703000}});
    OfflineRewardManager::Instance().Init();
}

void TimeManager::ChangeDay() {
    UserDataManager& user = UserDataManager::Instance();
    user.SetAdsBuffDailyCount(0);
    user.SetAdsBuffAdsDailyCount(0);
    // With today's date stored, MainInit skips the day change when the main scene starts again on
    // the same day.
    user.SetLastLogInDay(FormatUtcDay(curUtcTime()));
    dayChanged.emit();
    RewardManager::Instance().GetDungeonTicket(GameRule::DailyDungeonFreeCount);
    user.SetRebirthDailyCount(0);
    user.SetDailyFreeGemCount(0);
    user.SetDailyPurchaseDungeonTicketCount(0);
    user.SetDailyPurchaseRebirthCount(0);
    // The record can be absent here, since MainInit creates it only after this call.
    if (EventData* piggyBank = user.EditEvent(kPiggyBank)) piggyBank->IsOpened = true;
    user.AddTempNoti("FreeGem");
}

}  // namespace mirelo
