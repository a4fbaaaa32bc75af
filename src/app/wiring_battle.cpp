#include "app/wiring.h"
#include "battle/stage/game_manager.h"
#include "meta/goals/achievement_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/quests/quest_manager.h"

namespace mirelo {

void Wiring::WireBattle() {
    GameManager& game = GameManager::Instance();
    On(game.monsterKilled, [] { AchievementManager::Instance().CheckAchievement(); });
    On(game.bestStageRaised, [] { AchievementManager::Instance().CheckAchievement(); });
    // OPEN(ContentsGuide): On(game.unlocksChanged, [] { MainScene::Instance().ContentsGuide->Init(); });
    On(game.stageCleared, [] {
        DailyMissionManager::Instance().CheckDailyMissionUp(kMissionStageClear);
        QuestManager::Instance().ProgressUpdate();
        // OPEN(TutorialManager): TutorialManager::Instance().LockButtonChecker();
    });
    // OPEN(TutorialManager): On(game.tutorialDue, ...) calls TutorialManager::Instance().TutorialChecker(name)
}

}  // namespace mirelo
