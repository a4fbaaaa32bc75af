#include "app/game.h"

#include "app/scene_assembly.h"
#include "core/scenes.h"

namespace mirelo {

Game::Game(const PlatformOptions& options)
    : platform(options), store(platform.stateDirectory), audio(!options.headless) {
    engine.frameBeginning.connect([this] { platform.Poll(); });
    engine.frameEnded.connect([this] { store.Commit(); });
    engine.DefineScene(kMainScene, AssembleMainScene);
    AssembleKeptManagers(engine.Scene());
    engine.LoadScene(kMainScene);
    engine.LoadRequestedScene();
}

}  // namespace mirelo
