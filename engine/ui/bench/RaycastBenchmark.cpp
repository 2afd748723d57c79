// Raycast at a point over a canvas of 5,000 UI objects (rows of panels with labels inside
// scrolling panels), the work the event system does for every pointer move; and the layout pass
// over such a canvas when its draw order changed.
#include <benchmark/benchmark.h>

#include "EngineHarness.h"
#include "RenderTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

static void BM_RaycastOver5000Objects(benchmark::State& state) {
    testing_support::EngineHarness harness;
    ui::Screen::set_size(1920, 1080);
    engine::SceneObject& canvas = ui::create_ui_object("Canvas");
    canvas.add_component<ui::Canvas>();
    int made = 1;
    for (int p = 0; made < 5000; ++p) {
        engine::SceneObject& panel = testing_support::make_placed_rect(
            "Panel" + std::to_string(p), canvas,
            {static_cast<float>(p % 10) * 190.0f, static_cast<float>(p / 10 % 10) * 100.0f}, {180, 90});
        panel.add_component<ui::Image>();
        panel.add_component<ui::RectMask>();
        ++made;
        for (int b = 0; b < 24 && made < 5000; b += 2, made += 2) {
            engine::SceneObject& block = testing_support::make_placed_rect(
                "Block", panel, {static_cast<float>(b % 6) * 30.0f, static_cast<float>(b / 6) * 22.0f}, {28, 20});
            block.add_component<ui::Image>();
            engine::SceneObject& label = ui::create_ui_object("Label", &block);
            label.add_component<ui::Text>().set_raycast_target(false);
        }
    }
    harness.frames(1);
    auto& events = ui::EventSystem::current();
    engine::Vec2 point{955, 455};
    for (auto _ : state) {
        benchmark::DoNotOptimize(events.raycast(point));
        point.x = point.x > 1900 ? 5 : point.x + 37;
    }
    state.counters["objects"] = made;
}
BENCHMARK(BM_RaycastOver5000Objects)->Unit(benchmark::kMicrosecond);

// A change of the draw order (an object brought to the front) lays out the whole canvas again.
static void BM_FullLayoutPassOver5000Objects(benchmark::State& state) {
    testing_support::EngineHarness harness;
    engine::SceneObject& canvas = ui::create_ui_object("Canvas");
    canvas.add_component<ui::Canvas>();
    for (int i = 0; i < 5000; ++i) {
        engine::SceneObject& o = ui::create_ui_object("O", &canvas);
        ui::rect_of(o).set_anchored_position({static_cast<float>(i % 100) * 10.0f, static_cast<float>(i / 100) * 10.0f});
        o.add_component<ui::Image>();
    }
    ui::refresh_layout();
    for (auto _ : state) {
        canvas.child(0).set_as_last_sibling();
        ui::refresh_layout();
    }
}
BENCHMARK(BM_FullLayoutPassOver5000Objects)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
