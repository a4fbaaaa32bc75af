/*
 * Reads commands from standard input line by line and prints one JSON answer for each. A single
 * driver serves the whole input, so each command finds the game as the one before left it.
 */
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "app/command_line.h"
#include "driver/commands.h"
#include "driver/driver.h"

namespace mirelo {
namespace {

UtcTime ParseTime(const std::string& text) {
    if (const auto time = ParseUtcTime(text)) return *time;
    throw std::runtime_error("--now: '" + text + "' is not a time");
}

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{};
    char cross = 0;
    std::istringstream(text) >> size.x >> cross >> size.y;
    // Failed parsing needs no check of its own: "540" leaves no cross, and "540x" leaves a height
    // of 0.
    if (cross == 'x' && std::min(size.x, size.y) >= 16 && std::max(size.x, size.y) <= 8192) return size;
    throw std::runtime_error("--size: '" + text + "' is not a size such as 540x960");
}

}  // namespace
}  // namespace mirelo

int main(int argc, char** argv) {
    using namespace mirelo;
    // The log goes to standard error, so that standard output carries only answers.
    spdlog::set_default_logger(spdlog::stderr_logger_mt("mirelo"));
    CLI::App app("Runs Mirelo without a window, by commands from standard input", "mirelo-drive");
    DriverOptions options;
    // Both texts start with valid defaults, because they are parsed even when the options are not
    // given.
    std::string now = FormatUtcTime(options.now), size = "540x960";
    AddPlatformOptions(app, options.platform);
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option("--now", now, "What the built-in backend's clock reads at launch")
        ->type_name("\"yyyy-MM-dd HH:mm:ss\"");
    app.add_option("--language", options.platform.language, "The device's language")->type_name("NAME");
    app.add_option("--size", size, "The size of the screen in pixels")->type_name("WxH");
    return RunProgram(app, argc, argv, [&] {
        options.now = ParseTime(now);
        options.size = ParseSize(size);
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines and comments get no answer. The flush lets a program at the other end of
            // a pipe read each answer before it sends the next command.
            if (!line.empty() && line[0] != '#') std::cout << RunCommand(driver, line) << std::endl;
        }
    });
}
