/*
 * Supplies what each of the three dungeons adds to the shared run. Prepare resets the run's data
 * and then shows the view, and the playing step spawns the monsters and then calls Proceed to
 * start the clock. The speed dungeon fills the field with pooled waves, while the other two spawn
 * one boss and keep a handle to it for their view and for StopMonsters.
 */
#include "dungeon/runs/dungeon_managers.h"

#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "data/data_table_manager.h"
#include "dungeon/monsters/dungeon_monsters.h"
#include "engine/motion/physics.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr double kDepthStep = -0.01;  // from one monster of a wave to the next

}  // namespace

void SpeedDungeonManager::Prepare() {
    // Must come before the view is shown, because the view's Init at once reads the timer and the
    // kill count and would otherwise show those of the last run.
    SetSpeedDungeonData();
    dungeonView_SpeedDungeon = MainScene::Instance().DungeonView->ShowSpeedDungeonView();
}

void SpeedDungeonManager::SetSpeedDungeonData() {
    ResetClock();
    monsterKillCount = 0;
}

void SpeedDungeonManager::SetSpeedDungeonPlaying() {
    SpeedDungeonMonsterSpawn();
    Proceed();
}

// Runs once at the start of play, and again from SetKilled when the field is empty.
void SpeedDungeonManager::SpeedDungeonMonsterSpawn() {
    GameManager& game = GameManager::Instance();
    const MonsterTableData& row = DataTableManager::Instance().MonsterTableDic[Row().monsterindex];
    for (int i = 0; i < row.spawncount; ++i) {
        auto& monster = PoolingManager::Instance().Pool_Monster_2003001->GetObject<Monster>(*game.MonsterObject);
        // With a gap of 2, the first three monsters stand at x offsets 0, 2 and 4 and depths 0,
        // -0.01 and -0.02, so no two share a depth.
        monster.Init(row.index, game.SpawnPosition() + Vec3(i * row.spawnpositiongap, 0, i * kDepthStep));
        game.monsterList.emplace_back(monster);
    }
}

void RaidDungeonManager::Prepare() {
    SetRaidDungeonUserData();
    dungeonView_RaidDungeon = MainScene::Instance().DungeonView->ShowRaidDungeonView();
}

void RaidDungeonManager::SetRaidDungeonPlaying() {
    RaidDungeonMonsterSpawn();
    Proceed();
}

void RaidDungeonManager::RaidDungeonMonsterSpawn() {
    // Stored before the view is updated, since the view finds the boss through this handle.
    raidDungeonMonster = SpawnBoss();
    dungeonView_RaidDungeon->UpdateAttributeMonsterInfo();
}

void RaidDungeonManager::StopMonsters() {
    if (!raidDungeonMonster) return;
    raidDungeonMonster->boxCollider->SetEnabled(false);
    raidDungeonMonster->SetMonsterAction(Monster::MonsterState::Over);
}

void AttributeDungeonManager::Prepare() {
    SetAttributeDungeonData();
    dungeonView_AttributeDungeon = MainScene::Instance().DungeonView->ShowAttributeDungeonDungeonView();
}

void AttributeDungeonManager::SetAttributeDungeonPlaying() {
    AttributeDungeonMonsterSpawn();
    Proceed();
}

void AttributeDungeonManager::AttributeDungeonMonsterSpawn() {
    attributeDungeonMonster = SpawnBoss();
    dungeonView_AttributeDungeon->UpdateAttributeMonsterInfo();
}

void AttributeDungeonManager::StopMonsters() {
    if (attributeDungeonMonster) attributeDungeonMonster->SetMonsterAction(Monster::MonsterState::Over);
}

}  // namespace mirelo
