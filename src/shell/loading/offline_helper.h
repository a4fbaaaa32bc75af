// Makes sure that the game begins in the loading scene.
#pragma once

#include "core/scene_singleton.h"
#include "core/scenes.h"

namespace mirelo {

class OfflineHelper : public SceneSingleton<OfflineHelper> {
public:
    static void InitScene() {
        if (Engine::Instance().SceneIndex() != kLoadingScene) Engine::Instance().LoadScene(kLoadingScene);
    }
};

}  // namespace mirelo
