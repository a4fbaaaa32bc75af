// Counts the steps of the day's six missions, and keeps their dot in the lobby right.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/scene_singleton.h"

namespace mirelo {

inline constexpr int kMissionLogIn = 5001001;
inline constexpr int kMissionLevelUp = 5001002;
inline constexpr int kMissionStageClear = 5001003;
inline constexpr int kMissionItemMerge = 5001004;
inline constexpr int kMissionBuffUse = 5001005;
inline constexpr int kMissionDungeon = 5001006;
inline constexpr std::array kDailyMissions = {kMissionLogIn,     kMissionLevelUp, kMissionStageClear,
                                              kMissionItemMerge, kMissionBuffUse, kMissionDungeon};

class DailyMissionManager : public SceneSingleton<DailyMissionManager> {
public:
    void CheckDailyMissionUp(int missionIndex);  // one step, unless the mission is at its target
    void CheckAllDailyMission();
    static void DailyMissionDayReset();

    static bool CanClaim(int missionIndex);
    static int ClaimedCount();
    static bool CanClaimAllClear();

    // Empty or 0 for a type that is unknown. The text is a format for the target.
    static std::string DailyMissionTypeToString(std::string_view type);
    static int DailyMissionTypeToCurValue(std::string_view type);
};

}  // namespace mirelo
