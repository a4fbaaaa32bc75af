/*
 * Keeps one pooled map under MapObject and swaps it when a new stage or a dungeon asks for
 * another. Build has to run first, because ChangeMap hangs the map on the node made there. A
 * change returns the old map to its pool, takes the new one and then asks the view to read ahead
 * the sprites of the maps that may follow.
 */
#include "battle/map/background_controller.h"

#include <fmt/format.h>

#include "battle/map/map.h"
#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "data/data_table_manager.h"
#include "engine/draw/view.h"

namespace mirelo {
namespace {

constexpr int kDungeonMap = 5;

// Map indices count from 1, so map 1 is element 0. An index outside 1 to 5 throws.
Pool& PoolOfMap(const PoolingManager& pools, int mapIndex) {
    const std::array all{pools.Pool_Map_1, pools.Pool_Map_2, pools.Pool_Map_3, pools.Pool_Map_4, pools.Pool_Map_5};
    return *all.at(mapIndex - 1);
}

}  // namespace

// A larger Map::kCount needs another pool in PoolOfMap, or this loop throws.
void ConfigureMapPools(PoolingManager& pools) {
    for (int index = 1; index <= Map::kCount; ++index) PoolOfMap(pools, index).Configure(Template::Of<Map>(index), 0);
}

void BackgroundController::Build() {
    MapObject = &node().AddChild("MapObject");
}

// Without `isNewMap` the map in place stays, even the dungeon's, so coming back from a dungeon
// needs the flag.
void BackgroundController::Init(bool isNewMap) {
    if (!_Map || isNewMap)
        ChangeMap(DataTableManager::Instance().StageTableDic[GameManager::Instance().stage].mapindex);
    // Runs for a kept map too: it takes the hero's present position as the starting point, so that
    // his being moved is not measured as running.
    _Map->Init();
}

void BackgroundController::DungeonInit() {
    ChangeMap(kDungeonMap);
    _Map->Init();
}

void BackgroundController::ChangeMap(int mapIndex) {
    const PoolingManager& pools = PoolingManager::Instance();
    // The old map's own Index picks its pool, which may differ from the new map's.
    if (_Map) PoolOfMap(pools, _Map->Index).ReturnObject(_Map->node());
    _Map = PoolOfMap(pools, mapIndex).GetObject<Map>(*MapObject);
    ReadNextMapsAhead(mapIndex);
}

// The maps that can come next, the next region's and the dungeon's (or the region's again after a dungeon), are read
// ahead at the size of this one, so that the first picture of one does not wait for a million pixels.
void BackgroundController::ReadNextMapsAhead(int shown) {
    const auto& stages = DataTableManager::Instance().StageTableDic;
    const int stage = GameManager::Instance().stage;
    std::vector<int> next{kDungeonMap};
    if (const StageTableData* here = stages.Find(stage)) {
        next.push_back(here->mapindex);
        // Looks for the first later stage with another map. If stages 1 to 10 use map 1 and stage
        // 11 uses map 2, stage 7 adds map 2. The search ends at the first stage number without a
        // row.
        for (int later = stage + 1; const StageTableData* row = stages.Find(later); ++later) {
            if (row->mapindex != here->mapindex) {
                next.push_back(row->mapindex);
                break;
            }
        }
    }
    std::vector<std::pair<const Sprite*, const Sprite*>> alike;
    for (const int index : next) {
        // In a normal stage this drops the region's own map; in a dungeon it drops the dungeon's
        // and keeps the region's.
        if (index == shown) continue;
        for (const char* layer : Map::kLayers) {
            const Sprite* wanted = FindSprite(fmt::format("Map_{}_{}", index, layer));
            const Sprite* as = FindSprite(fmt::format("Map_{}_{}", shown, layer));
            if (wanted && as) alike.emplace_back(wanted, as);
        }
    }
    View::ReadAheadAlike(std::move(alike));
}

}  // namespace mirelo
