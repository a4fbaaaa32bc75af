// The game in a real window of 540x960, in the late battle and in busy play: its pace and its late pictures beside a
// bare SDL window that blends four full-window layers, what a picture costs beside that, the memory it takes beyond a
// bare window, and how soon a launch shows its first picture.
// The bare window is a program of its own, and so is the game whenever its memory is counted.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "driver/driver.h"
#include "driver/players.h"
#include "engine/draw/window.h"
#include "engine/scene/engine.h"
#include "player/user_data_manager.h"
#include "support/temp_directory.h"
#include "support/x_display.h"

extern char** environ;

namespace mirelo {
namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

// Set in the process that the bench starts to run the game window alone.
constexpr const char* kFiguresFile = "MIRELO_WINDOW_FIGURES";
constexpr double kWarmUpSeconds = 3, kMeasuredSeconds = 10;

std::filesystem::path Beside(const char* program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
    }
    return 0;
}

Figures ReadFigures(std::istream& lines) {
    Figures figures;
    std::string name;
    for (double value; lines >> name;) {
        if (lines >> value) figures[name] = value;
        lines.clear();
    }
    return figures;
}

// Runs a command and reads the "name value" lines that it prints.
Figures Measure(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string text;
    for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) text += buffer;
    if (pclose(pipe) != 0) throw std::runtime_error(command + " failed");
    std::istringstream lines(text);
    return ReadFigures(lines);
}

// What a player does during the measured seconds, at the second given; each step presses through the driver, which
// runs the frames that a press takes.
struct Step {
    double second;
    std::function<void(Driver&)> act;
};

std::function<void(Driver&)> Press(std::string path) {
    return [path](Driver& driver) { driver.Press(path); };
}

void Back(Driver& driver) {
    driver.Back();
}

// Opens the hero's items, the companions and the shop, fights on into the next region, and enters a dungeon.
std::vector<Step> BusyPlay() {
    return {{0.5, Press("Button_Character")},
            {1.2, Press("ShowCharacterView[1]")},
            {1.9, Press("ShowCharacterView[2]")},
            {2.6, Back},
            {3.0, Press("Button_Pet")},
            {3.7, Press("Button_Spirit")},
            {4.4, Back},
            {4.8, Press("Button_Shop")},
            {5.5, Back},
            {6.0, Press("Button_Dungeon")},
            {6.6, Press("ShowDungeonEnterPopup[0]")},
            {7.2, Press("Button_Challenge")}};
}

int MapShown() {
    return DataTableManager::Instance().StageTableDic[GameManager::Instance().stage].mapindex;
}

// Runs in the process of its own: a grown player fights at stage 300, where most happens on screen, and the boss
// there leads into the next region.
void InAFreshWindow(benchmark::State& state, const std::vector<Step>& steps) {
    for (auto _ : state) {
        Window window("Mirelo");
        Driver driver;
        driver.Login();
        BecomePlayer("late");
        UserDataManager::Instance().SetLastStage(300);
        driver.Start();

        Clock::time_point from =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kWarmUpSeconds));
        Clock::time_point last{};
        Clock::duration longestGap{};
        std::optional<double> cpuFrom;
        long pictures = 0, late = 0, missed = 0;
        size_t nextStep = 0;
        std::set<int> maps{MapShown()};
        bool enteredADungeon = false;
        sigc::connection counter = window.pictureShown.connect([&] {
            const Clock::time_point now = Clock::now();
            if (!cpuFrom) {
                if (now < from) return;
                cpuFrom = CpuSeconds(), from = last = now;
                return;
            }
            ++pictures;
            longestGap = std::max(longestGap, now - last);
            late += now - last > std::chrono::milliseconds(30);
            last = now;
            maps.insert(MapShown());
            enteredADungeon = enteredADungeon || GameManager::Instance().curGameState == GameManager::GameState::Raid;
            if (nextStep < steps.size() && now - from >= std::chrono::duration<double>(steps[nextStep].second)) {
                try {
                    steps[nextStep].act(driver);
                } catch (const std::exception& error) {
                    spdlog::error("the bench could not go on: {}", error.what());
                    ++missed;
                }
                ++nextStep;
            }
            if (now - from >= std::chrono::duration<double>(kMeasuredSeconds)) Engine::Instance().RequestQuit();
        });
        window.Run();
        counter.disconnect();
        const double cpu = CpuSeconds() - cpuFrom.value_or(0),
                     wall = std::chrono::duration<double>(last - from).count();

        std::ofstream out(std::getenv(kFiguresFile));
        out << "frames_per_second " << static_cast<double>(pictures) / wall << '\n'
            << "cpu_us_per_frame " << 1e6 * cpu / static_cast<double>(std::max(1L, pictures)) << '\n'
            << "longest_gap_ms " << std::chrono::duration<double, std::milli>(longestGap).count() << '\n'
            << "gaps_over_30_ms " << late << '\n'
            << "missed_steps " << missed << '\n'
            << "maps_shown " << maps.size() << '\n'
            << "entered_a_dungeon " << enteredADungeon << '\n'
            << "resident_kb " << ResidentKilobytes() << '\n'
            << "heap_kb " << static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024 << '\n';
    }
}

// The game in its window beside the bare loop, each in a process of its own; `name` is the game's run.
void InAWindow(benchmark::State& state, const char* name) try {
    for (auto _ : state) {
        const TempDirectory directory;
        const std::filesystem::path file = directory.path() / "figures";
        const std::string bare = Beside("mirelo-bare-window").string();
        const Figures empty = Measure(bare + " --layers 0 --seconds 3");
        const Figures blending = Measure(fmt::format("{} --layers 4 --seconds {}", bare, kMeasuredSeconds));
        Measure(fmt::format("{}={} {} --benchmark_filter=^{}/ >/dev/null 2>&1", kFiguresFile, file.string(),
                            Beside("mirelo-bench").string(), name));
        std::ifstream figures(file);
        const Figures game = ReadFigures(figures);
        if (!game.contains("resident_kb")) throw std::runtime_error("the game window measured nothing");

        state.counters["frames_per_second"] = game.at("frames_per_second");
        state.counters["longest_gap_ms"] = game.at("longest_gap_ms");
        state.counters["gaps_over_30_ms"] = game.at("gaps_over_30_ms");
        state.counters["bare_longest_gap_ms"] = blending.at("longest_gap_ms");
        state.counters["bare_gaps_over_30_ms"] = blending.at("gaps_over_30_ms");
        state.counters["frame_cpu_us"] = game.at("cpu_us_per_frame");
        state.counters["bare_frame_cpu_us"] = blending.at("cpu_us_per_frame");
        state.counters["bare_frames_per_second"] = blending.at("frames_per_second");
        state.counters["times_bare_frame"] = game.at("cpu_us_per_frame") / blending.at("cpu_us_per_frame");
        state.counters["extra_resident_MB"] = (game.at("resident_kb") - empty.at("resident_kb")) / 1024;
        state.counters["heap_MB"] = game.at("heap_kb") / 1024;
        state.counters["maps_shown"] = game.at("maps_shown");
        state.counters["entered_a_dungeon"] = game.at("entered_a_dungeon");
        if (game.at("missed_steps") > 0) throw std::runtime_error("the player could not do all that the bench asks");
    }
    state.SetLabel(
        "target: 50 frames a second, at most 2 gaps over 30 ms more than the bare loop, none over 50 ms, "
        "times_bare_frame at most 1.5, extra_resident_MB at most 120");
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

// Launches a program with a fresh data directory and no sound, and gives the seconds until its window shows a picture.
double SecondsToFirstPicture(XDisplay& display, std::vector<std::string> arguments, std::string_view title) {
    const TempDirectory directory;
    for (std::string& argument : arguments) {
        if (argument == "PROFILE") argument = (directory.path() / "profile").string();
    }
    std::vector<std::string> environment{"XDG_DATA_HOME=" + directory.path().string(), "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("XDG_DATA_HOME=") && !text.starts_with("SDL_AUDIODRIVER="))
            environment.emplace_back(text);
    }
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    for (std::string& variable : environment) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failure) throw std::runtime_error("cannot launch " + arguments[0]);
    bool shown = false;
    while (!shown && Clock::now() - start < std::chrono::seconds(30)) {
        shown = display.ShowsAPicture(title);
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (!shown) throw std::runtime_error(arguments[0] + " showed no picture within 30 seconds");
    return seconds;
}

// The real game on a new profile. Beside it, the bare window shows what starting SDL and the graphics driver alone
// costs on this machine at this moment.
void LaunchToFirstPicture(benchmark::State& state) try {
    XDisplay display;
    const std::string game = Beside("mirelo").string(), bare = Beside("mirelo-bare-window").string();
    double slowest = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsToFirstPicture(display, {game, "--profile", "PROFILE"}, "Mirelo");
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        bareSeconds += SecondsToFirstPicture(display, {bare, "--layers", "0", "--warm-up", "0"}, "Bare");
    }
    state.counters["slowest_s"] = slowest;
    state.counters["bare_window_s"] = {bareSeconds, benchmark::Counter::kAvgIterations};
    state.SetLabel("target: at most 0.5 s");
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

[[maybe_unused]] const bool kRegistered = [] {
    if (std::getenv(kFiguresFile)) {
        benchmark::RegisterBenchmark("LateBattleInAFreshWindow", InAFreshWindow, std::vector<Step>())->Iterations(1);
        benchmark::RegisterBenchmark("BusyPlayInAFreshWindow", InAFreshWindow, BusyPlay())->Iterations(1);
        return true;
    }
    for (const auto& [name, run] : {std::pair("LateBattleInAWindow", "LateBattleInAFreshWindow"),
                                    std::pair("BusyPlayInAWindow", "BusyPlayInAFreshWindow")}) {
        benchmark::RegisterBenchmark(name, InAWindow, run)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    }
    benchmark::RegisterBenchmark("LaunchToFirstPicture", LaunchToFirstPicture)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace mirelo
