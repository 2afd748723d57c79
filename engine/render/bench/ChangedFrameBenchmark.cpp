// What a child feels on a block canvas of 2,000 blocks (each a rounded, tinted panel with a
// label, most of them scrolled out of the viewport): one frame after a block moved, laid out and
// drawn by the window's renderer and shown, one after the canvas scrolled (the whole window
// changes), and the layout of a move alone. Frames need a display (a virtual one in CI) and are
// skipped without one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "EngineHarness.h"
#include "RenderTestScene.h"
#include "engine/render/Display.h"
#include "engine/render/RoundedRectSprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRuntime.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace render = engine::render;

constexpr int block_count = 2000;
constexpr int columns = 20;
constexpr Vec2 block_size{120, 40};
constexpr Vec2 pitch{130, 50};

const ui::Color block_colours[] = {{0.08f, 0.4f, 0.75f, 1}, {0.75f, 0.21f, 0.05f, 1}, {0.18f, 0.49f, 0.2f, 1}};

// The canvas's blocks under a screen-sized masked viewport; returns the first block.
SceneObject& build_block_canvas() {
    const int width = ui::Screen::width(), height = ui::Screen::height();
    SceneObject& canvas = testing_support::make_render_canvas(width, height);
    SceneObject& viewport =
        testing_support::make_placed_rect("Viewport", canvas, {0, 0}, {static_cast<float>(width), static_cast<float>(height)});
    viewport.add_component<ui::RectMask>();
    const int rows = (block_count + columns - 1) / columns;
    SceneObject& content = testing_support::make_placed_rect("Content", viewport, {0, 0}, {pitch.x * columns, pitch.y * rows});
    auto sprite = render::rounded_rect_sprite(6);
    SceneObject* first = nullptr;
    for (int i = 0; i < block_count; ++i) {
        Vec2 at{pitch.x * static_cast<float>(i % columns), pitch.y * static_cast<float>(i / columns)};
        auto& block = testing_support::make_coloured_image("Block#" + std::to_string(i), content, at, block_size,
                                                           block_colours[i % 3]);
        block.set_sprite(sprite);
        block.set_type(ui::ImageType::Sliced);
        auto& label = testing_support::make_label("Label", block.object(), {4, 2}, {block_size.x - 8, block_size.y - 4},
                                                  i % 2 ? "Motor A" : "Wait 1 s", 14, ui::Color::white());
        label.set_alignment(ui::TextAnchor::MiddleLeft);
        if (!first) first = &block.object();
    }
    return *first;
}

// The object goes back and forth by a pixel, as a block does under the pointer while dragged.
void move(SceneObject& object, bool& there) {
    there = !there;
    ui::rect_of(object).set_anchored_position(there ? Vec2{41, 31} : Vec2{40, 30});
}

// Frames shown in a window on the block canvas, each after moving what pick() chose from the
// first block (the block itself, or the canvas's content).
void run_frames(benchmark::State& state, SceneObject& (*pick)(SceneObject& first_block)) {
    testing_support::EngineHarness harness;
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    auto display = render::Display::open(harness.engine());
    if (!display) {
        state.SkipWithError("no window opened on the display");
        return;
    }
    SceneObject& moved = pick(build_block_canvas());
    harness.frames(2);  // texts and pictures are prepared once, then drawn from the caches
    bool there = false;
    for (auto _ : state) {
        move(moved, there);
        harness.frame(1.0 / 60.0);
    }
}

void BM_FrameAfterABlockMoved(benchmark::State& state) {
    run_frames(state, [](SceneObject& block) -> SceneObject& { return block; });
}
BENCHMARK(BM_FrameAfterABlockMoved)->Unit(benchmark::kMillisecond);

// Scrolling the canvas moves every block in view: the whole window changes.
void BM_FrameAfterTheCanvasScrolled(benchmark::State& state) {
    run_frames(state, [](SceneObject& block) -> SceneObject& { return *block.parent(); });
}
BENCHMARK(BM_FrameAfterTheCanvasScrolled)->Unit(benchmark::kMillisecond);

void BM_LayoutOfABlockMoved(benchmark::State& state) {
    testing_support::EngineHarness harness;
    ui::Screen::set_size(1280, 800);
    SceneObject& block = build_block_canvas();
    ui::refresh_layout();
    bool there = false;
    for (auto _ : state) {
        move(block, there);
        ui::refresh_layout();
    }
}
BENCHMARK(BM_LayoutOfABlockMoved)->Unit(benchmark::kMicrosecond);

// Moving a block to another parent (picking it up, dropping it) walks the whole canvas once.
void BM_LayoutOfABlockMovedToAnotherParent(benchmark::State& state) {
    testing_support::EngineHarness harness;
    ui::Screen::set_size(1280, 800);
    SceneObject& block = build_block_canvas();
    SceneObject& content = *block.parent();
    SceneObject& viewport = *content.parent();
    ui::refresh_layout();
    for (auto _ : state) {
        block.set_parent(block.parent() == &content ? &viewport : &content);
        ui::refresh_layout();
    }
}
BENCHMARK(BM_LayoutOfABlockMovedToAnotherParent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
