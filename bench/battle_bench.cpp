/*
 * Measures a late player's battle in three ways: simulated without drawing, frame by frame with
 * the scene painted, and through one press that buys many levels. All three start from a
 * LateBattle, which logs in, becomes the player, picks the stage and lets the fight run before any
 * timing. They reach the game through shared singletons, so the battle must stay alive for as long
 * as these are used.
 */
#include <benchmark/benchmark.h>

#include "data/data_tables.h"
#include "driver/driver.h"
#include "driver/players.h"
#include "engine/draw/painter.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "player/user_data_manager.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

// This player sweeps through the one, which is the busier, and has to fight for the other.
constexpr int kEasyStage = 300, kHardStage = 1200;

// Eight skills, four marbles, four pets, three spirits and 200 items, some way into the fight.
struct LateBattle : Driver {
    explicit LateBattle(int stage) : Driver({.size = {1080, 1920}}) {
        Login();
        BecomePlayer("late");
        UserDataManager::Instance().SetLastStage(stage);
        Start();
        Wait(20);
    }
};

// Takes the painter's output and discards it, so the drawn frame is timed up to the hand-over,
// without a graphics driver.
struct IdleSurface : Surface {
    void Upload(int, glm::ivec2, const Bitmap&) override {}
    void Draw(const DrawList&) override {}
};

void LateBattleWithoutDrawing(benchmark::State& state) {
    constexpr double kSeconds = 60;
    LateBattle battle(state.range(0));
    const int kills = UserDataManager::Instance().AchMonsterKillCount();
    for (auto _ : state) battle.Wait(kSeconds);
    // The library multiplies this by the iterations and divides by the time taken: 60 game seconds
    // in 50 ms of real time show as 1,200.
    state.counters["times_real_time"] = {kSeconds, benchmark::Counter::kIsIterationInvariantRate};
    // One iteration is one game minute, so the average over the iterations is kills a minute: 300
    // kills in 10 iterations show as 30.
    state.counters["kills_a_minute"] = {1.0 * UserDataManager::Instance().AchMonsterKillCount() - kills,
                                        benchmark::Counter::kAvgIterations};
    state.SetLabel("target: 1,000 times real time, the store included");
}
BENCHMARK(LateBattleWithoutDrawing)
    ->Arg(kEasyStage)
    ->Arg(kHardStage)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void LateBattleDrawnFrame(benchmark::State& state) {
    LateBattle battle(state.range(0));
    IdleSurface surface;
    Painter painter(surface);
    const auto frame = [&] {
        Engine::Instance().Frame();
        painter.DrawScene();
    };
    // A sprite or glyph is prepared once, when it is first shown.
    for (int i = 0; i < 30 * kFramesPerSecond; ++i) frame();

    // Keeps the worst frame rather than an average, because the limit applies to every frame.
    int mostDrawCalls = 0;
    for (auto _ : state) {
        frame();
        mostDrawCalls = std::max(mostDrawCalls, painter.DrawCalls());
    }
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.SetLabel("target: 500 us, 30 draw calls");
}
BENCHMARK(LateBattleDrawnFrame)
    ->Arg(kEasyStage)
    ->Arg(kHardStage)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(120 * kFramesPerSecond);

void PressThatBuysAThousandLevels(benchmark::State& state) {
    LateBattle battle(kHardStage);
    UserDataManager& user = UserDataManager::Instance();
    Button& button = *battle.Reach(battle.Require("Button_LevelUp"));
    // Leaves exactly 1,000 levels up to the maximum.
    const int from = DataTables::Shared().CharacterTable.dataArray.front().maxlevel - 1000;
    for (auto _ : state) {
        state.PauseTiming();
        // Level and gold are put back before each press, or the second round would start from the
        // levels already bought. The button's data is then brought up to date, all outside the
        // timing.
        user.SetCharacterLevel(from);
        user.SetGold(1e300);
        MainScene::Instance().Lobby->UpdateLevelUpButtonData();
        state.ResumeTiming();
        button.Press();
        Engine::Instance().Frame();
    }
    state.counters["levels"] = user.CharacterLevel() - from;
    state.SetLabel("target: 20 ms");
}
BENCHMARK(PressThatBuysAThousandLevels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace mirelo
