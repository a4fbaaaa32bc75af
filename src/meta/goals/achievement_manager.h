// Knows how far each series of achievements has come, and keeps their dot in the lobby right.
#pragma once

#include <string>
#include <string_view>

#include "core/scene_singleton.h"

namespace mirelo {

struct AchievementTableData;

inline constexpr int kAchievementSeriesCount = 8;

// The first row of a series, counted from 0.
constexpr int AchievementSeriesBase(int series) {
    return 1201001 + 1000 * series;
}

// The first row of the series that a row belongs to.
constexpr int AchievementSeriesOf(int achievementIndex) {
    return achievementIndex / 1000 * 1000 + 1;
}

class AchievementManager : public SceneSingleton<AchievementManager> {
public:
    void CheckAchievement();

    // The row of a series' next claim; null once it is complete.
    static const AchievementTableData* NextRow(int seriesBase);
    static bool IsReached(const AchievementTableData& row);

    // 0 or empty for a type that is unknown. The text is a format for the target.
    static int AchievementTypeToMaxLevel(std::string_view type);
    static int AchievementTypeToCurValue(std::string_view type);
    static std::string AchievementTypeToString(std::string_view type);
};

}  // namespace mirelo
