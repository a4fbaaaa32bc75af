/*
 * Times one press of the lobby's level-up button by a player who can pay for a thousand levels, up
 * to the finished layout. The price is summed once beforehand, and each round restores level and
 * gold with the timer paused.
 */
#include <benchmark/benchmark.h>

#include "data/data_table_manager.h"
#include "driver/driver.h"
#include "driver/players.h"
#include "engine/ui/button.h"
#include "player/user_data_manager.h"
#include "shell/lobby/level_price.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

// The press and the whole of its frame, with the store's commit and the layout.
void BuyAThousandLevels(benchmark::State& state) {
    constexpr int kLevels = 1000;
    Driver driver;
    driver.Login();
    BecomePlayer("late");
    driver.Start();
    UserDataManager& user = UserDataManager::Instance();
    Lobby& lobby = *MainScene::Instance().Lobby;
    const int baseCost = DataTableManager::Instance().CharacterLevelTableDic[kHeroLevelRowIndex].basecostgold;
    double price = 0;
    // Sums the prices for levels 1 to 1,000, so that the gold is meant for that many levels and no
    // more.
    for (int level = 1; level <= kLevels; ++level) price += LevelPrice(level, baseCost);

    for (auto _ : state) {
        state.PauseTiming();
        user.SetCharacterLevel(1);
        user.SetGold(price);
        lobby.UpdateLevelUpButtonData();
        state.ResumeTiming();
        lobby.Button_LevelUp->Press();
        Engine::Instance().Frame();
        Engine::Instance().EnsureLayout();
    }
    // Shows the last round's purchase, as each round starts again at level 1.
    state.counters["levels"] = user.CharacterLevel() - 1;
    state.SetLabel("target: under 20 ms");
}
BENCHMARK(BuyAThousandLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace mirelo
