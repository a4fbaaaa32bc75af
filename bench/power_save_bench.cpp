/*
 * Compares the processor time of the main screen with that of the power-save screen, each in a
 * window and game of its own. CpuShare warms up, measures from a callback at the end of each
 * frame, and quits the engine to get back out of the window's loop.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/players.h"
#include "engine/draw/window.h"
#include "engine/scene/engine.h"

namespace mirelo {
namespace {

// The share of one core that the process, graphics driver included, uses while a grown player fights in a real window.
double CpuShare(bool savesPower) {
    using WallClock = std::chrono::steady_clock;
    constexpr std::chrono::seconds kWarmUp(3), kMeasured(15);
    Window window("Mirelo");
    Driver driver;
    driver.Login();
    BecomePlayer("middle");
    driver.Start();
    if (savesPower) driver.Press("Button_PowerSave");

    WallClock::time_point from = WallClock::now() + kWarmUp;
    // Stays empty until the warm-up is over, which also tells afterwards whether measuring ever
    // began.
    std::optional<std::clock_t> cpuBefore;
    sigc::connection timer = Engine::Instance().frameEnded.connect([&] {
        const WallClock::time_point now = WallClock::now();
        // Moves the start to this very frame, so that processor time and wall time cover the same
        // stretch. Before that, the start lies in the future and the quit below cannot trigger.
        if (!cpuBefore && now >= from) cpuBefore = std::clock(), from = now;
        if (now >= from + kMeasured) Engine::Instance().RequestQuit();
    });
    window.Run();
    timer.disconnect();
    if (!cpuBefore) throw std::runtime_error("the window was closed");
    const double cpuSeconds = static_cast<double>(std::clock() - *cpuBefore) / CLOCKS_PER_SEC;
    return cpuSeconds / std::chrono::duration<double>(WallClock::now() - from).count();
}

void PowerSaveAgainstMainScreen(benchmark::State& state) try {
    for (auto _ : state) {
        const double mainScreen = CpuShare(false), powerSave = CpuShare(true);
        state.counters["main_cpu_percent"] = 100 * mainScreen;
        state.counters["power_save_cpu_percent"] = 100 * powerSave;
        state.counters["times_less"] = mainScreen / powerSave;
    }
    state.SetLabel("target: times_less at least 20");
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
}
BENCHMARK(PowerSaveAgainstMainScreen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace mirelo
