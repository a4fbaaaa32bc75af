/*
 * Times `DataTables::Load` on the asset directory, handing each result to DoNotOptimize so the
 * compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include "data/data_tables.h"
#include "engine/base/files.h"

namespace mirelo {
namespace {

void LoadAndCheckAllTables(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DataTables::Load(AssetDirectory()));
    state.SetLabel("target: at most 30 ms");
}
BENCHMARK(LoadAndCheckAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
