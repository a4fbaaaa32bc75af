#include "battle/map/background_controller.h"

#include "battle/map/map.h"
#include "battle/stage/game_manager.h"
#include "core/pooling_manager.h"
#include "data/data_table_manager.h"

namespace mirelo {
namespace {

constexpr int kDungeonMap = 5;

Pool& PoolOfMap(const PoolingManager& pools, int mapIndex) {
    const std::array all{pools.Pool_Map_1, pools.Pool_Map_2, pools.Pool_Map_3, pools.Pool_Map_4, pools.Pool_Map_5};
    return *all.at(mapIndex - 1);
}

}  // namespace

void ConfigureMapPools(PoolingManager& pools) {
    for (int index = 1; index <= Map::kCount; ++index) PoolOfMap(pools, index).Configure(Template::Of<Map>(index), 0);
}

void BackgroundController::Build() {
    MapObject = &node().AddChild("MapObject");
}

void BackgroundController::Init(bool isNewMap) {
    if (!_Map || isNewMap)
        ChangeMap(DataTableManager::Instance().StageTableDic[GameManager::Instance().stage].mapindex);
    _Map->Init();
}

void BackgroundController::DungeonInit() {
    ChangeMap(kDungeonMap);
    _Map->Init();
}

void BackgroundController::ChangeMap(int mapIndex) {
    const PoolingManager& pools = PoolingManager::Instance();
    if (_Map) PoolOfMap(pools, _Map->Index).ReturnObject(_Map->node());
    _Map = PoolOfMap(pools, mapIndex).GetObject<Map>(*MapObject);
}

}  // namespace mirelo
