#include "player/offline_reward_manager.h"

#include "data/data_table_manager.h"
#include "player/time_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {

void OfflineRewardManager::Init() {
    UserDataManager& user = UserDataManager::Instance();
    const UtcTime now = TimeManager::Instance().curUtcTime();
    const auto away = now - ParseUtcTime(user.LastLogOutTime()).value_or(now);
    const int seconds = static_cast<int>(std::clamp<std::int64_t>(away.count(), 0, GameRule::OfflineRewardMaxSec));
    if (seconds < GameRule::OfflineRewardMinSec) return user.SetLastLogOutTime(FormatUtcTime(now));

    // The stage loop starts at the stored stage, whether or not it has started yet.
    const StageTableData& stage = DataTableManager::Instance().StageTableDic[user.LastStage()];
    const int kills = seconds / GameRule::OfflineRewardMonsterKillSec;
    rewardOffered.emit(seconds, stage.rewardgold * kills, kills);
}

}  // namespace mirelo
