/*
 * Picks the contents of quest chests from the player's counters and random draws. Early chests
 * follow fixed rules, by the number of items or skills obtained so far, and later ones go through
 * the gacha of RewardManager. The quest slot asks here first and then does the granting itself.
 */
#include "meta/quests/quest_chests.h"

#include "data/data_table_manager.h"
#include "engine/base/random.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

constexpr std::array kFirstItems = {3000001, 3001001, 3002001, 3003001, 3004001};
constexpr int kGuaranteedSkills = 4;
constexpr int kSkillsOffered = 3;

int SkillsThatCanGrow(const UserDataManager& user) {
    const auto canGrow = [&](const SkillTableData& skill) { return user.SkillLevel(skill.index) < kSkillMaxLevel; };
    return static_cast<int>(std::ranges::count_if(DataTableManager::Instance().SkillTable.dataArray, canGrow));
}

bool RollsSkill() {
    const auto& kinds = GameRule::SpecialQuestChestProbability_0;
    return kinds[Random::Rules().Range(0, static_cast<int>(kinds.size()))] == "skill";
}

}  // namespace

bool OpensChestsAtOnce() {
    const UserDataManager& user = UserDataManager::Instance();
    // Quests 1, 6, 11 and so on start a group of five. At quest 6 the last stage must be at least
    // 10, which puts the quests up to 9 behind the player.
    return user.AchItemGetCount() >= std::ssize(kFirstItems) && user.Quest() % (kChestsAtOnce + 1) == 1 &&
           user.LastStage() - user.Quest() >= kChestsAtOnce;
}

int DrawChestItem() {
    const auto obtained = static_cast<std::size_t>(UserDataManager::Instance().AchItemGetCount());
    return obtained < kFirstItems.size() ? kFirstItems[obtained]
                                         : RewardManager::Instance().ItemGachaByRebirthGradeResult();
}

std::vector<int> DrawSpecialChestSkills(int quest) {
    const UserDataManager& user = UserDataManager::Instance();
    // Below the guaranteed count the roll is skipped, so no random number is used up.
    if (user.AchSkillGetCount() >= kGuaranteedSkills && !RollsSkill()) return {};
    return DrawSkillChoice(quest);
}

std::vector<int> DrawSkillChoice(int quest) {
    // With only two skills left below the maximum level, two are offered; with none, the gacha is
    // not asked at all.
    const int count = std::min(SkillsThatCanGrow(UserDataManager::Instance()), kSkillsOffered);
    return count == 0 ? std::vector<int>() : RewardManager::Instance().SkillGachaResult(quest, count);
}

}  // namespace mirelo
