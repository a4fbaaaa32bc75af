#include "dungeon/runs/dungeon_managers.h"

#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "data/data_table_manager.h"
#include "dungeon/monsters/dungeon_monsters.h"
#include "dungeon/views/dungeon_view.h"
#include "engine/motion/physics.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr double kDepthStep = -0.01;  // from one monster of a wave to the next

}  // namespace

void SpeedDungeonManager::SpeedDungeonMonsterSpawn() {
    GameManager& game = GameManager::Instance();
    const MonsterTableData& row = DataTableManager::Instance().MonsterTableDic[Row().monsterindex];
    for (int i = 0; i < row.spawncount; ++i) {
        auto& monster = PoolingManager::Instance().Pool_Monster_2003001->GetObject<Monster>(*game.MonsterObject);
        monster.Init(row.index, game.SpawnPosition() + Vec3(i * row.spawnpositiongap, 0, i * kDepthStep));
        game.monsterList.emplace_back(monster);
    }
}

DungeonRunView& SpeedDungeonManager::ShowView() {
    return MainScene::Instance().DungeonView->ShowSpeedDungeonView();
}

DungeonRunView& RaidDungeonManager::ShowView() {
    return MainScene::Instance().DungeonView->ShowRaidDungeonView();
}

void RaidDungeonManager::StopMonsters() {
    if (boss) boss->boxCollider->SetEnabled(false);
    BossRun::StopMonsters();
}

DungeonRunView& AttributeDungeonManager::ShowView() {
    return MainScene::Instance().DungeonView->ShowAttributeDungeonDungeonView();
}

}  // namespace mirelo
