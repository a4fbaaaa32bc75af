// What the game and its driver share on the command line.
#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "platform/http_client.h"
#include "platform/platform.h"

namespace mirelo {

// Refuses an address that the platform would refuse, before anything opens.
inline std::string CheckBackendUrl(const std::string& text) {
    try {
        const BackendUrl checked(text);
        return {};
    } catch (const std::invalid_argument& refusal) {
        return refusal.what();
    }
}

inline void AddPlatformOptions(CLI::App& app, PlatformOptions& options) {
    app.add_option("--profile", options.profile, "The directory that holds this device's save")->type_name("DIR");
    app.add_option("--backend", options.backendUrl, "A shared server, in place of the built-in one")
        ->type_name("URL")
        ->check(CheckBackendUrl);
    app.add_option_function<std::string>(
           "--account",
           [&options](const std::string& name) {
               options.account = name;
               options.accountDirectory = UserDataDirectory() / "accounts";
           },
           "The platform account that signs in, the same in every profile (without it, the profile's own)")
        ->type_name("NAME");
    app.final_callback([&options] { options.formerAccountDirectory = UserDataDirectory() / "accounts"; });
}

// Any failure ends as one line on standard error and a status that is not 0.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    try {
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace mirelo
