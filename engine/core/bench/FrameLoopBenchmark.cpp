// Frame cost of a large scene: 10,000 objects, 2,000 with a frame hook, 500 with a routine
// waiting on seconds; and the cost of starting such a scene.
#include <benchmark/benchmark.h>

#include "EngineHarness.h"
#include "engine/core/Component.h"

using engine::SceneObject;

namespace {

struct Ticker : engine::Component {
    int ticks = 0;
    void on_frame() override { ++ticks; }
};

struct Waiter : engine::Component {
    int wakes = 0;
    void on_first_frame() override { start_routine(loop()); }
    // Never ends by itself. At 60 frames a second a wake comes about once in 30 frames, so the
    // usual frame only checks the waits.
    engine::Routine loop() {
        for (;;) {
            co_await engine::wait_seconds(0.5);
            ++wakes;
        }
    }
};

// 100 groups with 99 items each make 10,000 objects. n runs from 0 to 9,899, so 1,980 items get a
// Ticker and 495 a Waiter; none gets both, as n % 20 == 1 implies n % 5 == 1.
void build_scene() {
    for (int i = 0; i < 100; ++i) {
        auto& group = SceneObject::create("Group" + std::to_string(i));
        for (int j = 0; j < 99; ++j) {
            auto& o = SceneObject::create("Item" + std::to_string(j), &group);
            int n = i * 99 + j;
            if (n % 5 == 0) o.add_component<Ticker>();
            if (n % 20 == 1) o.add_component<Waiter>();
        }
    }
}

void BM_FrameLoop(benchmark::State& state) {
    testing_support::EngineHarness h;
    h.register_scene(0, "Big", build_scene);
    h.load(0);
    // Runs before timing starts, which keeps one-time work such as starting the Waiter routines
    // out of the figures.
    h.frames(1);
    for (auto _ : state) h.frame(1.0 / 60.0);
    state.SetLabel(std::to_string(h.engine().roots().size()) + " roots");
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

void BM_SceneStartup(benchmark::State& state) {
    testing_support::EngineHarness h;
    h.register_scene(0, "Big", build_scene);
    h.register_scene(1, "Empty", [] {});
    for (auto _ : state) {
        h.load(0);
        h.frames(1);
        // The change to the empty scene, from which the next pass starts the big one again, is not
        // counted.
        state.PauseTiming();
        h.load(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneStartup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
