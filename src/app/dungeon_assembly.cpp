/*
 * Registers templates for the dungeon monsters, then adds the three managers to the given node.
 * The speed dungeon's monster gets a pool, while raid and attribute bosses go into ResourceManager
 * by path.
 */
#include "app/dungeon_assembly.h"

#include "core/pooling_manager.h"
#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "dungeon/monsters/dungeon_monsters.h"
#include "dungeon/runs/dungeon_managers.h"
#include "engine/ui/widget.h"

namespace mirelo {
namespace {

// Keys each entry by model name, not by monster index, and assigns without looking first, so rows
// that share a model write the same key and the last one stays.
template <class Boss>
void RegisterBosses(const auto& table) {
    for (const auto& row : table.dataArray) {
        const std::string& model = DataTableManager::Instance().MonsterTableDic[row.monsterindex].modeltemplate;
        ResourceManager::Instance().templatesByPath["Monster/" + model] = Monster::TemplateOf<Boss>(model);
    }
}

}  // namespace

void AssembleDungeons(Node& scene, PoolingManager& pools) {
    pools.Pool_Monster_2003001->Configure(Monster::TemplateOf<SpeedDungeonMonster>("2003001"), 0);
    RegisterBosses<RaidDungeonMonster>(DataTableManager::Instance().RaidDungeonTable);
    RegisterBosses<AttributeDungeonMonster>(DataTableManager::Instance().AttributeDungeonTable);
    Make<SpeedDungeonManager>().Into(scene);
    Make<RaidDungeonManager>().Into(scene);
    Make<AttributeDungeonManager>().Into(scene);
}

}  // namespace mirelo
