// The counters that achievements measure, and how many levels the series of each has.
#pragma once

#include <array>
#include <string_view>

namespace mirelo {

struct AchievementType {
    std::string_view type;  // As in the `type` column of AchievementTable.
    int maxClaims;
};

// In the order of the series: entry n has the base 1201001 + 1000 x n.
inline constexpr std::array<AchievementType, 8> kAchievementTypes = {{
    {"maxStage", 200},
    {"maxCharacterLevel", 400},
    {"itemGetCount", 400},
    {"skillGetCount", 400},
    {"monsterKillCount", 400},
    {"rebirthCount", 200},
    {"maxComboCount", 400},
    {"totalGachaCount", 400},
}};

}  // namespace mirelo
