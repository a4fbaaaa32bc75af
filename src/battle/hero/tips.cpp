#include "battle/hero/tips.h"

#include <array>
#include <utility>

#include "data/game_rule.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

const UserDataManager& User() {
    return UserDataManager::Instance();
}

bool IsReborn() {
    return User().RebirthCount() > 0;
}

bool HasKilled() {  // the level-up opens with the first kill
    return IsReborn() || User().AchMonsterKillCount() > 0;
}

template <int quest>
bool HasClaimed() {  // the items open with quest 1's reward, the skills with quest 5's
    return IsReborn() || User().Quest() > quest;
}

template <int stage>
bool HasCleared() {
    return User().IsUnlocked(stage);
}

using namespace GameRule;

// Companions are the first thing that raises accuracy by choice; elements come with the skills.
constexpr std::array<std::pair<std::string_view, bool (*)()>, 13> kTipNeeds{{
    {"talk_tip_1", HasKilled},
    {"talk_tip_2", HasClaimed<1>},
    {"talk_tip_3", HasClaimed<1>},
    {"talk_tip_4", HasClaimed<1>},
    {"talk_tip_5", HasCleared<ContentsUnlockStageBook>},
    {"talk_tip_6", HasCleared<ContentsUnlockStagePet>},
    {"talk_tip_8", HasClaimed<5>},
    {"talk_tip_9", HasCleared<ContentsUnlockStagePet>},
    {"talk_tip_11", HasCleared<ContentsUnlockStageDungeon>},
    {"talk_tip_12", HasCleared<ContentsUnlockStageRebirth>},
    {"talk_tip_13", HasCleared<ContentsUnlockStageAchievement>},
    {"talk_tip_14", HasCleared<ContentsUnlockAbility>},
    {"talk_tip_16", HasClaimed<5>},
}};

}  // namespace

bool TipIsReachable(std::string_view textKey) {
    for (const auto& [key, isReachable] : kTipNeeds) {
        if (key == textKey) return isReachable();
    }
    return true;
}

}  // namespace mirelo
