// Layout plus drawing of a block canvas of 2,000 blocks in software, as the editor's canvas
// looks: each block a rounded, tinted panel with a label. Two shapes: the usual scrolled canvas
// (most blocks outside the viewport) and the worst case with every block on screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "EngineHarness.h"
#include "RenderTestScene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RoundedRectSprite.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/render/UiDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRuntime.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace render = engine::render;

constexpr int block_count = 2000;
constexpr int screen_width = 1920;
constexpr int screen_height = 1080;

const ui::Color block_colours[] = {{0.2f, 0.6f, 0.9f, 1}, {0.95f, 0.6f, 0.1f, 1}, {0.3f, 0.8f, 0.4f, 1}};

// columns x rows of blocks of block_size, pitch apart, under a screen-sized masked viewport.
SceneObject& build_canvas(int columns, Vec2 block_size, Vec2 pitch, int font_size) {
    SceneObject& canvas = testing_support::make_render_canvas(screen_width, screen_height);
    SceneObject& viewport = testing_support::make_placed_rect("Viewport", canvas, {0, 0}, {screen_width, screen_height});
    viewport.add_component<ui::RectMask>();
    int rows = (block_count + columns - 1) / columns;
    SceneObject& content =
        testing_support::make_placed_rect("Content", viewport, {0, 0}, {pitch.x * columns, pitch.y * rows});
    auto sprite = render::rounded_rect_sprite(6);
    for (int i = 0; i < block_count; ++i) {
        Vec2 at{pitch.x * static_cast<float>(i % columns), pitch.y * static_cast<float>(i / columns)};
        auto& block = testing_support::make_coloured_image("Block#" + std::to_string(i), content, at, block_size,
                                                           block_colours[i % 3]);
        block.set_sprite(sprite);
        block.set_type(ui::ImageType::Sliced);
        auto& label = testing_support::make_label("Label", block.object(), {4, 2},
                                                  {block_size.x - 8, block_size.y - 4},
                                                  i % 2 ? "Motor A" : "Wait 1 s", font_size, ui::Color::white());
        label.set_alignment(ui::TextAnchor::MiddleLeft);
    }
    return content;
}

void run(benchmark::State& state, SceneObject& content) {
    render::SoftwareCanvas target(screen_width, screen_height);
    auto fonts = std::make_shared<render::FontLibrary>();
    // Layout measures with the real fonts, as it does when the program shows a window.
    ui::TextMeasurer::set_current(std::make_shared<render::TtfTextMeasurer>(fonts));
    render::UiDrawer drawer(target.renderer(), *fonts);
    drawer.draw_frame();  // texts are rendered once, then drawn from the cache
    ui::RectTransform& rt = ui::rect_of(content);
    float offset = 0;
    for (auto _ : state) {
        // Scrolling by a pixel makes the whole canvas lay out again, as dragging the canvas does.
        offset = offset == 0 ? -1.0f : 0.0f;
        rt.set_anchored_position({offset, offset});
        ui::UiRuntime::mark_dirty();
        drawer.draw_frame();
    }
    state.counters["drawn_texts"] = static_cast<double>(drawer.cached_texts());
    ui::TextMeasurer::set_current(nullptr);
}

void BM_LayoutAndDrawScrolledBlockCanvas(benchmark::State& state) {
    testing_support::EngineHarness harness;
    SceneObject& content = build_canvas(20, {120, 40}, {130, 50}, 14);
    run(state, content);
}
BENCHMARK(BM_LayoutAndDrawScrolledBlockCanvas)->Unit(benchmark::kMillisecond);

void BM_LayoutAndDrawBlockCanvasAllOnScreen(benchmark::State& state) {
    testing_support::EngineHarness harness;
    SceneObject& content = build_canvas(50, {36, 24}, {38, 27}, 9);
    run(state, content);
}
BENCHMARK(BM_LayoutAndDrawBlockCanvasAllOnScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
