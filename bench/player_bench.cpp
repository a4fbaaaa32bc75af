/*
 * Times the work that a fully grown player makes slowest: stats, badges, goal checks and commits
 * to the store. Each benchmark builds its own GrownPlayer, whose constructor fills the inventories
 * from the data tables and commits them. The rounds then run on that one player without a reset,
 * so gold, level and counters keep rising in those that change them.
 */
#include <benchmark/benchmark.h>

#include "meta/goals/achievement_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "player/character_stats.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "support/test_player.h"

namespace mirelo {
namespace {

// Owns everything at its highest level, and wears the items that take longest to find.
void GrowFully(UserDataManager& user, const DataTables& tables) {
    // Makes an item in every round and writes it over the one worn in that part, so the last item
    // made for each part stays on. The item's index follows the part: part 3 gives 3000007 + 3000
    // = 3003007.
    for (int i = 0; i < GameRule::ItemMaxInventoryCount; ++i) {
        const int part = i % 5;
        user.EditItemEquip()[part] = RewardManager::Instance().GetItemSimple(3000007 + 1000 * part);
    }
    for (const auto& row : tables.ArtifactTable.dataArray)
        user.EditArtifactInventory().push_back({row.index, 9, 70, false, 7});
    for (const auto& row : tables.MarbleTable.dataArray) user.EditMarbleInventory().push_back({row.index, 7, 0});
    for (const auto& row : tables.AbilityTable.dataArray) user.EditAbilityInventory().push_back({row.index, 7});
    for (const auto& row : tables.ShopTable.dataArray) user.EditProductPurchaseList().push_back({row.index, 1});
    // The inventories above were filled in table order, so the last four rows are also the last
    // four entries added. A search from the front passes all the others first.
    for (const auto& row : tables.ArtifactTable.dataArray.last(4)) user.EditArtifactEquip().push_back(row.index);
    for (const auto& row : tables.MarbleTable.dataArray.last(4)) user.EditMarbleEquip().push_back(row.index);
    for (const auto& row : tables.AbilityTable.dataArray.last(4)) user.EditAbilityEquip().push_back(row.index);
    for (const auto& row : tables.SkillTable.dataArray.last(8)) user.EditSkillEquip().push_back(row.index);
    for (const std::string_view kind : {"wolf", "death", "dragon"}) {
        // The spirit's first value is the inventory's size before it is added, so it equals its
        // position in the list.
        Spirit spirit{static_cast<int>(user.SpiritInventory().size()), GameRule::SpiritMaxLevel};
        for (const auto& row : tables.SpiritAwakeningTable.dataArray) {
            // Takes the rows of this spirit's own kind, each at that row's highest level.
            if (row.type == kind) spirit.Awakening.push_back({row.index, row.maxlevel});
        }
        user.EditSpiritInventory().push_back(spirit);
    }
    for (int line = 6001001; line <= 6001005; ++line) {
        // All five lines get the index of the table's last row.
        user.EditAwakeningLevel().push_back({line, tables.CharacterAwakeningTable.dataArray.back().index});
    }
    user.SetSealInventory({{0, 1701076}, {1, 1702076}, {2, 1703076}});
    user.SetBookTotalLevel(GameRule::BookMaxLevel);
    user.SetRebirthMaxGrade(GameRule::RebirthMaxGrade);
}

struct GrownPlayer : TestPlayer {
    GrownPlayer() {
        GrowFully(user(), tables());
        // Writes the setup out now, so that a commit inside a timed loop has just its own round's
        // changes to deal with.
        store->Commit();
    }
};

void AllStatsOfAGrownHero(benchmark::State& state) {
    GrownPlayer player;
    for (auto _ : state) benchmark::DoNotOptimize(CharacterStats::Instance().CalculateAll(50));
    state.SetLabel("target: 10 us");
}
BENCHMARK(AllStatsOfAGrownHero)->Unit(benchmark::kMicrosecond);

void AllBadgesOfAGrownHero(benchmark::State& state) {
    GrownPlayer player;
    player.user().SetAchMaxStage(GameRule::maxStage);
    for (auto _ : state) NotiManager::Instance().CheckAll();
    state.SetLabel("target: 20 us");
}
BENCHMARK(AllBadgesOfAGrownHero)->Unit(benchmark::kMicrosecond);

// What each kill and each level gained sets off, at its slowest: no series can be claimed.
void GoalChecksOfOneStep(benchmark::State& state) {
    GrownPlayer player;
    // This and the day reset run once, before the timing; the loop repeats only the two checks.
    player.user().SetAchItemGetCount(0);
    DailyMissionManager::DailyMissionDayReset();
    for (auto _ : state) {
        DailyMissionManager::Instance().CheckDailyMissionUp(kMissionLevelUp);
        AchievementManager::Instance().CheckAchievement();
    }
    state.SetLabel("target: 2 us");
}
BENCHMARK(GoalChecksOfOneStep)->Unit(benchmark::kMicrosecond);

void ThreeThousandSettersInOneFrame(benchmark::State& state) {
    GrownPlayer player;
    UserDataManager& user = player.user();
    for (auto _ : state) {
        // Three changes a pass make 3,000 before the single commit, so the figure covers both the
        // setters and how the store copes with many changes to the same few values.
        for (int i = 0; i < 1000; ++i) {
            user.SetGold(user.Gold() + 1);
            user.AddCharacterLevel(1);
            ++user.EditItemInventory().front().Durability;
        }
        player.store->Commit();
    }
    state.SetLabel("target: 10 ms");
}
BENCHMARK(ThreeThousandSettersInOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The small counterpart of the benchmark above: two changes and one commit in a round.
void CommitOfAFrameWithAKill(benchmark::State& state) {
    GrownPlayer player;
    for (auto _ : state) {
        RewardManager::Instance().GetGold(12.5);
        player.user().AddAchMonsterKillCount(1);
        player.store->Commit();
    }
}
BENCHMARK(CommitOfAFrameWithAKill)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace mirelo
