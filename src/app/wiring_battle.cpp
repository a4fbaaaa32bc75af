/*
 * Passes GameManager's signals on to achievements, missions, quests, the contents guide and the
 * tutorial. Each handler fetches its receiver when the signal fires.
 */
#include "app/wiring.h"
#include "battle/stage/game_manager.h"
#include "meta/goals/achievement_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/guidance/contents_guide.h"
#include "meta/guidance/tutorial_manager.h"
#include "meta/quests/quest_manager.h"
#include "shell/main_scene.h"

namespace mirelo {

void Wiring::WireBattle() {
    GameManager& game = GameManager::Instance();
    On(game.monsterKilled, [] { AchievementManager::Instance().CheckAchievement(); });
    On(game.bestStageRaised, [] { AchievementManager::Instance().CheckAchievement(); });
    On(game.unlocksChanged, [] { MainScene::Instance().ContentsGuide->Init(); });
    // The three steps share one slot, which fixes their order: the mission count and the quests
    // are updated before the tutorial's button check.
    On(game.stageCleared, [] {
        DailyMissionManager::Instance().CheckDailyMissionUp(kMissionStageClear);
        QuestManager::Instance().ProgressUpdate();
        TutorialManager::Instance().LockButtonChecker();
    });
    On(game.tutorialDue, [](std::string_view key) { TutorialManager::Instance().TutorialChecker(key); });
}

}  // namespace mirelo
