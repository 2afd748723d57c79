// One drawer drawing frame after frame, as a window does: whatever changes between two frames
// shows in the second, though images, texts and line splits are kept from the first.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "RenderTestScene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RoundedRectSprite.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/render/UiDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine::render {
namespace {

using testing_support::count_pixels_near;
using testing_support::pixel_near;

using namespace testing_support::probe_colours;

// A rounded red block at (20, 20) sized 100 x 40 with a white label, and an empty holder at (20, 100).
struct Scene {
    // Members are initialised in the order they are declared: the block needs the canvas, and the
    // label needs the block as its parent. Reordering them would use a reference before it is
    // bound.
    SceneObject& canvas = testing_support::make_render_canvas(200, 160);
    ui::Image& block = make_block();
    ui::Text& label = testing_support::make_label("Label", block.object(), {4, 4}, {92, 32}, "Go on", 16,
                                                  ui::Color::white());
    SceneObject& holder = testing_support::make_placed_rect("Holder", canvas, {20, 100}, {100, 40});

    ui::Image& make_block() {
        auto& image = testing_support::make_coloured_image("Block", canvas, {20, 20}, {100, 40}, {1, 0, 0, 1});
        image.set_sprite(rounded_rect_sprite(6));
        image.set_type(ui::ImageType::Sliced);
        return image;
    }
};

// One parameter of the suite: apply alters the scene after the first frame, check looks at the
// second, and name becomes the suffix of the test's name.
struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
    std::function<void(const ui::Texture&)> check;
};

class Redraw : public ::testing::TestWithParam<Change> {
protected:
    // The current measurer is global, so it is cleared here; otherwise the one set by this test
    // would still be current in the next.
    void TearDown() override { ui::TextMeasurer::set_current(nullptr); }

    testing_support::EngineHarness harness;
};

TEST_P(Redraw, ShowsTheChangeInTheNextFrame) {
    Scene scene;
    SoftwareCanvas target(200, 160);
    auto fonts = std::make_shared<FontLibrary>();
    ui::TextMeasurer::set_current(std::make_shared<TtfTextMeasurer>(fonts));
    // The same drawer has to draw both frames, since a new one would have nothing kept from the
    // first. It is declared after the canvas and the fonts it uses, so it is destroyed before
    // them.
    UiDrawer drawer(target.renderer(), *fonts);
    drawer.draw_frame();
    ui::Texture first = Screenshot::capture(target.renderer()).value_or(ui::Texture{});
    // The block covers x 20 to 120 and y 20 to 60. Row 22 lies above the label, which starts at y
    // 24, and column 70 is far from the rounded corners, so the pixel is plain red.
    ASSERT_TRUE(pixel_near(first, 70, 22, red));
    // The label's rectangle on screen: the block's corner (20, 20) plus (4, 4) gives (24, 24), and
    // its size of 92 x 32 ends it at (116, 56).
    ASSERT_GT(count_pixels_near(first, 24, 24, 116, 56, white), 10) << "the label shows";

    GetParam().apply(scene);
    drawer.draw_frame();
    ui::Texture second = Screenshot::capture(target.renderer()).value_or(ui::Texture{});
    GetParam().check(second);
}

INSTANTIATE_TEST_SUITE_P(
    UiDrawer, Redraw,
    ::testing::Values(
        Change{"BlockMoved",
               [](Scene& s) { ui::rect_of(s.block.object()).set_anchored_position({60, 70}); },
               [](const ui::Texture& f) {
                   // The old place must be cleared as well as the new one painted. The block now
                   // covers x 60 to 160 and y 70 to 110, so (110, 72) is the same spot of the
                   // block as (70, 22) was.
                   EXPECT_TRUE(pixel_near(f, 70, 22, black));
                   EXPECT_TRUE(pixel_near(f, 110, 72, red));
               }},
        Change{"BlockMovedToAnotherParent",
               [](Scene& s) {
                   s.block.object().set_parent(&s.holder, false);
                   // The holder sits at (20, 100), so position zero inside it puts the block's top
                   // left there and moves the sampled row from 22 to 102.
                   ui::rect_of(s.block.object()).set_anchored_position({0, 0});
               },
               [](const ui::Texture& f) {
                   EXPECT_TRUE(pixel_near(f, 70, 22, black));
                   EXPECT_TRUE(pixel_near(f, 70, 102, red));
                   EXPECT_GT(count_pixels_near(f, 24, 104, 116, 136, white), 10);
               }},
        Change{"BlockRecoloured", [](Scene& s) { s.block.set_color({0, 0, 1, 1}); },
               [](const ui::Texture& f) { EXPECT_TRUE(pixel_near(f, 70, 22, blue)); }},
        Change{"BlockHidden", [](Scene& s) { s.block.object().set_active(false); },
               [](const ui::Texture& f) {
                   EXPECT_TRUE(pixel_near(f, 70, 22, black));
                   // The label is a child of the block and must vanish with it, so no white may
                   // remain anywhere in the frame.
                   EXPECT_EQ(count_pixels_near(f, 0, 0, 200, 160, white), 0);
               }},
        Change{"LabelLonger", [](Scene& s) { s.label.set_text("Go on and on"); },
               [](const ui::Texture& f) {
                   // "Go on" ends near the left; the longer text reaches the block's right half.
                   EXPECT_GT(count_pixels_near(f, 70, 24, 116, 56, white), 10);
               }},
        Change{"LabelNarrower",
               [](Scene& s) { ui::rect_of(s.label.object()).set_size_delta({30, 32}); },
               [](const ui::Texture& f) {
                   // "on" wraps under "Go", and a second line does not fit: only "Go" shows.
                   EXPECT_GT(count_pixels_near(f, 24, 24, 54, 56, white), 10);
                   // The narrowed label ends at x 24 + 30 = 54. Any white from 56 on would be text
                   // still laid out for the old width of 92.
                   EXPECT_EQ(count_pixels_near(f, 56, 24, 116, 56, white), 0);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::render
