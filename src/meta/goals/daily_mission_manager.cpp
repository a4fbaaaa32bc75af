/*
 * Tracks progress and claims of the daily missions in the records that UserDataManager holds.
 * DailyMissionDayReset creates those records, CheckDailyMissionUp advances them, and the claim
 * checks read them. A mission is claimable once its progress meets the table's parameter and it
 * has not been claimed; the extra reward opens when all of them are claimed. CheckAllDailyMission
 * gathers both conditions into the lobby dot.
 */
#include "meta/goals/daily_mission_manager.h"

#include "core/localization_manager.h"
#include "data/data_table_manager.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

struct MissionType {
    std::string_view type;
    int mission;
    std::string_view nameKey;
};

// A table row names its mission by type, while records go by number; this array links the two.
constexpr MissionType kMissionTypes[] = {
    {"logIn", kMissionLogIn, "dailymission_mission_login"},
    {"levelupCount", kMissionLevelUp, "dailymission_mission_levelupcount"},
    {"stageClearCount", kMissionStageClear, "dailymission_mission_stageclearcount"},
    {"itemMergeCount", kMissionItemMerge, "dailymission_mission_itemmergecount"},
    {"buffUseCount", kMissionBuffUse, "dailymission_mission_buffusecount"},
    {"dungeonCount", kMissionDungeon, "dailymission_mission_dungeoncount"},
};

const MissionType* FindType(std::string_view type) {
    const auto found = std::ranges::find(kMissionTypes, type, &MissionType::type);
    return found == std::end(kMissionTypes) ? nullptr : found;
}

const DailyMission* FindRecord(int missionIndex) {
    return FindByIndex(UserDataManager::Instance().DailyMission(), missionIndex);
}

bool IsAtTarget(const DailyMission& record) {
    return record.Progress >= DataTableManager::Instance().DailyMissionTableDic[record.Index].parameter;
}

}  // namespace

void DailyMissionManager::CheckDailyMissionUp(int missionIndex) {
    const DailyMission* record = FindRecord(missionIndex);
    // Progress stops at the target: with a parameter of 3, a fourth call changes nothing. A
    // mission without a record is skipped too, which is why the lookup below can be dereferenced
    // directly.
    if (!record || IsAtTarget(*record)) return;
    ++FindByIndex(UserDataManager::Instance().EditDailyMission(), missionIndex)->Progress;
    CheckAllDailyMission();
}

void DailyMissionManager::CheckAllDailyMission() {
    const bool canClaim = std::ranges::any_of(kDailyMissions, CanClaim) || CanClaimAllClear();
    NotiManager::Instance().NotiCheck_DailyMissionNoti(canClaim);
}

void DailyMissionManager::DailyMissionDayReset() {
    std::vector<DailyMission> records;
    // Only the number is set, so progress and the claimed flag start from their defaults.
    for (const int mission : kDailyMissions) records.push_back({.Index = mission});
    UserDataManager::Instance().SetDailyMission(records);
    UserDataManager::Instance().SetDailyMissionCleared(false);
}

bool DailyMissionManager::CanClaim(int missionIndex) {
    const DailyMission* record = FindRecord(missionIndex);
    return record && !record->IsClaimed && IsAtTarget(*record);
}

int DailyMissionManager::ClaimedCount() {
    return static_cast<int>(
        std::ranges::count_if(UserDataManager::Instance().DailyMission(), &DailyMission::IsClaimed));
}

bool DailyMissionManager::CanClaimAllClear() {
    // This relies on there being one record per mission, as the reset creates them.
    return ClaimedCount() == std::ssize(kDailyMissions) && !UserDataManager::Instance().DailyMissionCleared();
}

std::string DailyMissionManager::DailyMissionTypeToString(std::string_view type) {
    const MissionType* found = FindType(type);
    return found ? LocalizationManager::Get(found->nameKey) : "";
}

int DailyMissionManager::DailyMissionTypeToCurValue(std::string_view type) {
    const MissionType* found = FindType(type);
    // Either lookup may fail, and both cases end in 0.
    const DailyMission* record = found ? FindRecord(found->mission) : nullptr;
    return record ? record->Progress : 0;
}

}  // namespace mirelo
