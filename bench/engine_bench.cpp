/*
 * Times one engine frame of a crowded scene and counts the heap allocations made in it. The
 * replaced global operator new adds to a per-thread counter, which the benchmark reads before and
 * after each frame.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/motion/tween.h"
#include "engine/scene/engine.h"

namespace {

thread_local long allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace mirelo {
namespace {

struct Idler : Component {
    Sequence WaitAgainAndAgain(double seconds) {
        for (;;) co_await WaitGameSeconds(seconds);
    }
    void Update() override { benchmark::ClobberMemory(); }
};

void FrameOfABusyScene(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 200; ++i) {
        Idler& idler = engine.Scene().AddChild().Add<Idler>();
        // Waits run from 0.05 to 1 second, ten idlers to each length, so wake-ups spread over many
        // frames: i = 25 waits 0.05 * 6 = 0.3 seconds.
        idler.StartSequence(idler.WaitAgainAndAgain(0.05 * (1 + i % 20)));
    }
    for (int i = 0; i < 100; ++i) Tween(engine.Scene().AddChild()).MoveBy({1, 2, 0}, 0.7f).Loop().Play();
    for (int i = 0; i < 5000; ++i) engine.Scene().AddChild().Add<Idler>().node().SetActive(false);
    engine.RunSeconds(300);

    long made = 0;
    for (auto _ : state) {
        const long before = allocations;
        engine.Frame();
        made += allocations - before;
    }
    // A total over all iterations, not an average, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(made);
    state.SetLabel("target: 20 us, no allocation");
}
BENCHMARK(FrameOfABusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirelo
