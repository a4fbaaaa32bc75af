// The part of GameManager that follows a boss's death: the next stage, its rewards and what it unlocks.
#include "battle/hero/character.h"
#include "battle/map/background_controller.h"
#include "battle/skills/skill_manager.h"
#include "battle/stage/game_manager.h"
#include "core/screen_effect_manager.h"
#include "data/data_table_manager.h"
#include "data/game_rule.h"
#include "player/analytics_manager.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr double kRegionGoldFactor = 50;
constexpr int kRegionItemCount = 5;

struct Unlock {
    int stage;
    std::string_view name;
};

// The names are what AddTempNoti gets when a new best stage opens the dungeon.
constexpr Unlock kDungeonBadges[] = {
    {GameRule::SpeedDungeonUnlockStage, "DungeonSpeed"},
    {GameRule::RaidDungeonUnlockStage, "DungeonRaid"},
    {GameRule::AttributeDungeonUnlockStage, "DungeonAttribute"},
};

constexpr Unlock kTutorials[] = {
    {GameRule::ContentsUnlockStageAdsBuff, "AdsBuff"},
    {GameRule::ContentsUnlockStageBook, "Book"},
    {GameRule::ContentsUnlockStagePet, "Pet"},
    {GameRule::ContentsUnlockStageDailyMission, "Mission"},
    {GameRule::ContentsUnlockStageAwakening, "Awakening"},
    {GameRule::ContentsUnlockStageDungeon, "Dungeon"},
    {GameRule::ContentsUnlockAbility, "Ability"},
    {GameRule::ContentsUnlockMarble, "Marble"},
    {GameRule::ContentsUnlockStageRebirth, "Rebirth"},
    {GameRule::ContentsUnlockPiggyBank, "PiggyBank"},
    {GameRule::ContentsUnlockSeal, "Seal"},
    {GameRule::ContentsUnlockSpiritAwakening, "SpiritAwakening"},
};

// True while the best stage stands exactly one past `unlockStage`: for 10 that is a best of 11,
// reached by clearing stage 10. It reads the stored best, so SetAchMaxStage must have run first.
// It stays true on later clears of older stages, until the best moves on.
bool IsJustUnlocked(int unlockStage) {
    return UserDataManager::Instance().AchMaxStage() == unlockStage + 1;
}

}  // namespace

// Moves on to the next stage, pays for the one just cleared, then changes the map if needed and
// spawns the first monsters. The steps after the increment work with the new stage number, so
// their order matters.
void GameManager::SetNormalNextStage() {
    const auto& stages = DataTableManager::Instance().StageTableDic;
    UserDataManager& user = UserDataManager::Instance();
    MainScene& scene = MainScene::Instance();

    // Read before `stage` goes up, as the map test further down compares it with the new stage's
    // map.
    const int clearedMap = stages[stage].mapindex;
    // At the last stage the number stays, and that stage is played again.
    if (stage < GameRule::maxStage) user.SetLastStage(++stage);
    // Clearing stage 25 makes `stage` 26, and 25 % 25 is 0: a region is done. Clearing 24 leaves
    // 24 % 25, an ordinary clear.
    if ((stage - 1) % GameManager::kStagesPerRegion == 0) {
        scene.ShowSplashRegionClear();
        PayRegionReward();
    } else {
        scene.ShowSplashStageClear();
        scene.ShowRegionClearInfo();
    }
    // Must come before AnnounceUnlocks, whose tests read the best stage stored here.
    if (stage > user.AchMaxStage()) RecordBestStage();
    AnnounceUnlocks();
    scene.CheckRebirhtGuide();
    if (stages[stage].mapindex != clearedMap) {
        BackgroundController::Instance().Init(true);
        ScreenEffectManager::Instance().SetSCE_Focus();
    }
    scene.UpdateStageStatus();
    NormalMonsterSpawn();
}

// Runs after `stage` has gone up, so clearing stage 25 pays 50 times the gold in the row of stage
// 26, times the hero's gold bonus. The hero must be on the field, since the bonus and the place of
// the effects come from it.
void GameManager::PayRegionReward() {
    RewardManager& rewards = RewardManager::Instance();
    rewards.GetGold(DataTableManager::Instance().StageTableDic[stage].rewardgold * kRegionGoldFactor *
                    character->goldAdd);
    rewards.GetItemMultipleCount(kRegionItemCount);

    MainScene& scene = MainScene::Instance();
    const Vec3 ahead(1, 0, 0);
    scene.ShowGoldGetEffect(character->node(), ahead, false);
    scene.ShowGoldGetEffect(character->node(), ahead, false);
    scene.ShowItemGetEffect(character->node(), ahead, false);
}

// The new best is stored first because the listeners of `bestStageRaised` and the unlock tests
// below rely on it. The dungeon notices are added before the badge checks, and `unlocksChanged`
// goes out when those are done.
void GameManager::RecordBestStage() {
    UserDataManager& user = UserDataManager::Instance();
    user.SetAchMaxStage(stage);
    bestStageRaised();
    AnalyticsManager::Instance().ReportStageClear(stage);
    for (const Unlock& dungeon : kDungeonBadges) {
        if (IsJustUnlocked(dungeon.stage)) user.AddTempNoti(dungeon.name);
    }
    NotiManager& badges = NotiManager::Instance();
    badges.NotiCheck_DungeonNoti();
    badges.NotiCheck_PassNoti();
    badges.NotiCheck_PetNoti_Artifact(false);
    badges.NotiCheck_PetNoti_Marble();
    badges.NotiCheck_CharacterNoti_Ability();
    badges.NotiCheck_PetNoti_Seal();
    unlocksChanged();
}

// Runs on every clear, not just on a new best, which is why a tutorial can be announced more than
// once.
void GameManager::AnnounceUnlocks() {
    if (std::ranges::any_of(GameRule::SkillSlockUnlockStage, IsJustUnlocked)) {
        SkillManager::Instance().SetSkillSlotUpdate();
    }
    stageCleared();
    for (const Unlock& tutorial : kTutorials) {
        if (IsJustUnlocked(tutorial.stage)) tutorialDue(tutorial.name);
    }
}

}  // namespace mirelo
