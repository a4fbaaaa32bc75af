/*
 * Ties platform polling to the start of each frame and store commits to its end, defines both
 * scenes, and loads the first.
 */
#include "app/game.h"

#include "app/scene_assembly.h"
#include "core/scenes.h"
#include "engine/ui/widget.h"
#include "shell/loading/loading_scene.h"
#include "shell/loading/offline_helper.h"

namespace mirelo {

Game::Game(const PlatformOptions& options)
    : platform(options), store(platform.stateDirectory), audio(!options.headless) {
    engine.frameBeginning.connect([this] { platform.Poll(); });
    engine.frameEnded.connect([this] { store.Commit(); });
    engine.DefineScene(kLoadingScene, [](Node& scene) { Make<LoadingScene>().Into(scene); });
    engine.DefineScene(kMainScene, AssembleMainScene);
    // Comes before any scene loads, because the main scene's assembly reads the data tables
    // through these managers.
    AssembleKeptManagers(engine.Scene());
    OfflineHelper::InitScene();
    engine.LoadRequestedScene();
}

}  // namespace mirelo
