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
#include "dungeon/views/dungeon_run_view.h"

namespace mirelo {
namespace {

constexpr float kSetUpSeconds = 1.5f, kWindDownSeconds = 1.5f;

}  // namespace

void DungeonRun::Begin(int enterStage) {
    stage = enterStage;
    GameManager::Instance().ClearField();
    isProceeding = false;
    timer = kind.seconds;
    ResetProgress();
    view = &ShowView();
    manager.RestartSequence(phase, SetUp());
}

Sequence DungeonRun::SetUp() {
    GameManager& game = GameManager::Instance();
    game.curGameState = GameManager::GameState::Raid;
    game.SpawnCharacter();
    BackgroundController::Instance().DungeonInit();
    co_await WaitCache::WaitSeconds(kSetUpSeconds);
    Spawn();
    isProceeding = true;
    SkillManager::Instance().Init();
    PetManager::Instance().Init();
    game.character->SetCharacterAction(Character::CharacterState::Move);
}

void DungeonRun::CountDown() {
    if (!isProceeding) return;
    timer -= Time::Delta();
    view->UpdateStatus();
    if (timer <= 0) End(false);
}

void DungeonRun::End(bool isClear) {
    if (!isProceeding) return;
    view->UpdateStatus();
    manager.RestartSequence(phase, WindDown(isClear));
}

Sequence DungeonRun::WindDown(bool isClear) {
    using enum Character::CharacterState;
    isProceeding = false;
    StopMonsters();
    PetManager::Instance().MarbleOver(false);
    SkillManager::Instance().StopActiveSkills();
    GameManager::Instance().character->SetCharacterAction(isClear ? DungeonClear : DungeonOver);
    co_await WaitCache::WaitSeconds(kWindDownSeconds);
    view->SetOverStatus(isClear);
}

void BossRun::Spawn() {
    GameManager& game = GameManager::Instance();
    const MonsterTableData& row = DataTableManager::Instance().MonsterTableDic[Row().monsterindex];
    const Template& model = ResourceManager::Instance().LoadMonsterAsset(row.modeltemplate);
    boss = Instantiate(model, *game.MonsterObject).Get<DungeonBoss>();
    boss->Init(row.index, game.SpawnPosition());
    boss->isBoss = true;
    game.monsterList.emplace_back(*boss);
    game.character->ShowHpbar(true);
    view->UpdateAttributeMonsterInfo();
}

void BossRun::StopMonsters() {
    if (boss) boss->SetMonsterAction(Monster::MonsterState::Over);
}

}  // namespace mirelo
