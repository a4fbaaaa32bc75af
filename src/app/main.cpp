/*
 * Reads the command line, then opens the window, builds the game and runs the window, all inside
 * RunProgram so that errors end in one place.
 */
#include <optional>

#include "app/command_line.h"
#include "app/game.h"
#include "app/storage_full_screen.h"
#include "engine/draw/window.h"

int main(int argc, char** argv) {
    using namespace mirelo;
    CLI::App app("An idle action RPG", "mirelo");
    app.set_version_flag("--version", MIRELO_VERSION);
    PlatformOptions options;
    AddPlatformOptions(app, options);
    return RunProgram(app, argc, argv, [&] {
        Window window("Mirelo");
        // Declared after the window, so the game is destroyed before it.
        std::optional<Game> game;
        try {
            game.emplace(options);
        } catch (const std::exception&) {
            // A full disk is told to the player, who can mend it; either way the error ends the launch.
            const std::filesystem::path profile =
                options.profile.empty() ? UserDataDirectory() / "profile" : options.profile;
            if (StorageIsFull(profile)) {
                ShowStorageFullNotice(window, options.language.empty() ? PreferredLanguage() : options.language);
            }
            // Goes on to RunProgram, which prints the error and returns 1, even after the notice
            // was shown and closed.
            throw;
        }
        if (const Sprite* icon = FindSprite("Portrait_hero")) window.SetIcon(*icon);
        window.Run();
    });
}
