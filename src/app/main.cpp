#include "app/command_line.h"
#include "app/game.h"
#include "engine/draw/window.h"

int main(int argc, char** argv) {
    using namespace mirelo;
    CLI::App app("An idle action RPG", "mirelo");
    app.set_version_flag("--version", MIRELO_VERSION);
    PlatformOptions options;
    AddPlatformOptions(app, options);
    return RunProgram(app, argc, argv, [&] {
        Window window("Mirelo");
        const Game game(options);
        if (const Sprite* icon = FindSprite("Portrait_hero")) window.SetIcon(*icon);
        window.Run();
    });
}
