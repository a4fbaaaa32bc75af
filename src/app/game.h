// The whole game without its window: the services, the engine and the two scenes.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "platform/local_store.h"
#include "platform/platform.h"

namespace mirelo {

class Game {
public:
    // Loads the first scene. Throws one readable line when the game cannot start.
    explicit Game(const PlatformOptions& options);

    Platform platform;
    LocalStore store;
    Audio audio;
    Engine engine;  // last, so that everything else outlives the scenes
};

}  // namespace mirelo
