/*
 * Carries a run from start to outcome. Begin clears the field, lets the dungeon prepare and starts
 * SetUp, which brings in the hero, waits and calls Play. Play must lead to Proceed, after which
 * CountDown takes time off each frame until the clock or a kill calls End. WindDown then stops the
 * fight, waits and shows the outcome. SetUp and WindDown share one sequence handle, so starting
 * either replaces the other.
 */
#include "dungeon/runs/dungeon_run.h"

#include "battle/companions/pet_manager.h"
#include "battle/hero/character.h"
#include "battle/map/background_controller.h"
#include "battle/skills/skill_manager.h"
#include "battle/stage/game_manager.h"
#include "core/resource_manager.h"
#include "core/wait_cache.h"
#include "data/data_table_manager.h"
#include "dungeon/monsters/dungeon_monsters.h"

namespace mirelo {
namespace {

constexpr float kSetUpSeconds = 1.5f, kWindDownSeconds = 1.5f;

}  // namespace

void DungeonRun::Begin(int enterStage) {
    // Set first, because Prepare shows a view that reads the stage and its row.
    stage = enterStage;
    GameManager::Instance().ClearField();
    Prepare();
    manager.RestartSequence(phase, SetUp());
}

void DungeonRun::ResetClock() {
    // Keeps CountDown and End idle through the set-up, until Proceed.
    isProceeding = false;
    timer = kind.seconds;
}

Sequence DungeonRun::SetUp() {
    GameManager& game = GameManager::Instance();
    game.curGameState = GameManager::GameState::Raid;
    game.SpawnCharacter();
    BackgroundController::Instance().DungeonInit();
    co_await WaitCache::WaitSeconds(kSetUpSeconds);
    Play();
}

DungeonBoss& DungeonRun::SpawnBoss() {
    GameManager& game = GameManager::Instance();
    const MonsterTableData& row = DataTableManager::Instance().MonsterTableDic[Row().monsterindex];
    const Template& model = ResourceManager::Instance().LoadMonsterAsset(row.modeltemplate);
    // The template must carry a DungeonBoss, as the result of Get is dereferenced without a test.
    DungeonBoss& boss = *Instantiate(model, *game.MonsterObject).Get<DungeonBoss>();
    boss.Init(row.index, game.SpawnPosition());
    boss.isBoss = true;
    game.monsterList.emplace_back(boss);
    game.character->ShowHpbar(true);
    return boss;
}

void DungeonRun::Proceed() {
    isProceeding = true;
    SkillManager::Instance().Init();
    PetManager::Instance().Init();
    GameManager::Instance().character->SetCharacterAction(Character::CharacterState::Move);
}

void DungeonRun::CountDown() {
    if (!isProceeding) return;
    timer -= Time::Delta();
    ShowStatus();
    // The last frame may overshoot: 0.01 seconds left less a frame of 0.016 gives -0.006, which
    // still ends the run as failed.
    if (timer <= 0) End(false);
}

void DungeonRun::End(bool isClear) {
    if (!isProceeding) return;
    ShowStatus();
    manager.RestartSequence(phase, WindDown(isClear));
}

Sequence DungeonRun::WindDown(bool isClear) {
    using enum Character::CharacterState;
    // Turned off before anything is stopped, so that neither the clock nor a late death can end
    // the run a second time.
    isProceeding = false;
    StopMonsters();
    PetManager::Instance().MarbleOver(false);
    SkillManager::Instance().StopActiveSkills();
    GameManager::Instance().character->SetCharacterAction(isClear ? DungeonClear : DungeonOver);
    co_await WaitCache::WaitSeconds(kWindDownSeconds);
    ShowOutcome(isClear);
}

}  // namespace mirelo
