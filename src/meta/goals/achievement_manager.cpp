/*
 * Works out how far the player is in each achievement series from the claims recorded per series
 * and the live counters in UserDataManager. A type string is looked up in kAchievementTypes, and
 * the position found there picks the matching entry of kCounters. NextRow turns the claim count
 * into a table row, IsReached compares that row's target with the counter, and CheckAchievement
 * runs both over the series to set the lobby dot.
 */
#include "meta/goals/achievement_manager.h"

#include "core/localization_manager.h"
#include "data/achievement_types.h"
#include "data/data_table_manager.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

struct Counter {
    const int& (UserDataManager::*value)() const;
    std::string_view nameKey;
};

// In the order of kAchievementTypes.
constexpr std::array<Counter, kAchievementSeriesCount> kCounters = {{
    {&UserDataManager::AchMaxStage, "achievement_mission_maxstage"},
    {&UserDataManager::AchMaxCharacterLevel, "achievement_mission_maxcharacterlevel"},
    {&UserDataManager::AchItemGetCount, "achievement_mission_itemgetcount"},
    {&UserDataManager::AchSkillGetCount, "achievement_mission_skillgetcount"},
    {&UserDataManager::AchMonsterKillCount, "achievement_mission_monsterkillcount"},
    {&UserDataManager::RebirthCount, "achievement_mission_rebirthcount"},
    {&UserDataManager::AchMaxComboCount, "achievement_mission_maxcombocount"},
    {&UserDataManager::GachaCount, "achievement_mission_totalgachacount"},
}};
// This compares only the lengths. The order must be kept by hand, because PositionOf's result
// indexes both arrays.
static_assert(kCounters.size() == kAchievementTypes.size());

std::optional<std::size_t> PositionOf(std::string_view type) {
    const auto found = std::ranges::find(kAchievementTypes, type, &AchievementType::type);
    if (found == kAchievementTypes.end()) return std::nullopt;
    return found - kAchievementTypes.begin();
}

}  // namespace

void AchievementManager::CheckAchievement() {
    bool canClaim = false;
    // One claimable series is enough to light the dot, so the loop ends at the first.
    for (int series = 0; series < kAchievementSeriesCount && !canClaim; ++series) {
        const AchievementTableData* row = NextRow(AchievementSeriesBase(series));
        canClaim = row && IsReached(*row);
    }
    NotiManager::Instance().NotiCheck_AchievementNoti(canClaim);
}

const AchievementTableData* AchievementManager::NextRow(int seriesBase) {
    const auto& rows = DataTableManager::Instance().AchievementTableDic;
    const Achievement* record = FindByIndex(UserDataManager::Instance().AchievementLevel(), seriesBase);
    const int claims = record ? record->Level : 0;
    // The claim count is the offset from the base: 1203001 with 3 claims gives row 1203004. An
    // unknown type has a maximum of 0 and therefore reads as complete.
    return claims < AchievementTypeToMaxLevel(rows[seriesBase].type) ? &rows[seriesBase + claims] : nullptr;
}

bool AchievementManager::IsReached(const AchievementTableData& row) {
    return AchievementTypeToCurValue(row.type) >= row.parameter0;
}

int AchievementManager::AchievementTypeToMaxLevel(std::string_view type) {
    const auto position = PositionOf(type);
    return position ? kAchievementTypes[*position].maxClaims : 0;
}

int AchievementManager::AchievementTypeToCurValue(std::string_view type) {
    const auto position = PositionOf(type);
    return position ? (UserDataManager::Instance().*kCounters[*position].value)() : 0;
}

std::string AchievementManager::AchievementTypeToString(std::string_view type) {
    const auto position = PositionOf(type);
    return position ? LocalizationManager::Get(kCounters[*position].nameKey) : "";
}

}  // namespace mirelo
