// Puts the map of the current stage behind the field.
#pragma once

#include "core/scene_singleton.h"

namespace mirelo {

class Map;
class PoolingManager;

class BackgroundController : public SceneSingleton<BackgroundController> {
public:
    Node* MapObject = nullptr;
    Handle<Map> _Map;
    bool isBackMoveSequence = false;  // the layers rush backwards while it is set

    void Init(bool isNewMap);
    void DungeonInit();

    void Build() override;

private:
    void ChangeMap(int mapIndex);
    void ReadNextMapsAhead(int shown);
};

// Gives the five pools of maps their templates.
void ConfigureMapPools(PoolingManager& pools);

}  // namespace mirelo
