// Frames are drawn only when something visible changed: the drawer runs after the layout pass
// of every frame, as the window's does, and counts what it drew.
#include <gtest/gtest.h>

#include <memory>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "RenderTestScene.h"
#include "UiDriver.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine::render {
namespace {

// Sets up a 200 x 100 scene with a button and a label, and a drawer that looks for changes after
// each late frame. Member order matters: the harness is made before the driver that takes it, and
// target and fonts before the drawer that is built from them.
class DrawOnChangeTest : public ::testing::Test {
protected:
    DrawOnChangeTest() {
        button.object().add_component<ui::Button>();
        harness.engine().add_system(SystemPhase::AfterLateFrame, [this] { drawer.draw_frame_if_changed(); });
        // Gets the first drawing over with, so that tests start from a settled picture.
        harness.frames(3);
    }

    // Frames drawn while running count frames.
    std::uint64_t drawn_in(int count) {
        const auto before = drawer.frames_drawn();
        harness.frames(count);
        return drawer.frames_drawn() - before;
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver driver{harness};
    SceneObject& canvas = testing_support::make_render_canvas(200, 100);
    ui::Image& button = testing_support::make_coloured_image("Button", canvas, {10, 10}, {80, 40}, ui::Color::white());
    ui::Text& label = testing_support::make_label("Label", canvas, {100, 10}, {90, 40}, "Go", 16, ui::Color::white());
    SoftwareCanvas target{200, 100};
    FontLibrary fonts;
    UiDrawer drawer{target.renderer(), fonts};
};

TEST_F(DrawOnChangeTest, AnIdleFrameDrawsNothing) {
    EXPECT_EQ(drawn_in(10), 0u);
    EXPECT_TRUE(drawer.draw_frame_if_changed(true)) << "a window that was uncovered is drawn again";
}

TEST_F(DrawOnChangeTest, HoverOnAButtonDrawsOnceAndPointerMovesThatChangeNothingDrawNothing) {
    const auto before = drawer.frames_drawn();
    // (50, 30) lies on the button, which spans 10 to 90 across and 10 to 50 down.
    driver.move({50, 30});
    EXPECT_EQ(drawer.frames_drawn(), before + 1);
    auto picture = Screenshot::capture(target.renderer());
    ASSERT_TRUE(picture);
    const ui::Color hover = button.object().get_component<ui::Button>()->colors().highlighted;
    // The image is white, so the tint shows unchanged. Adding 0.5 rounds to the nearest level, and
    // red serves for all three channels because the hover colour is expected to be grey.
    const auto level = static_cast<std::uint8_t>(hover.r * 255 + 0.5f);
    EXPECT_TRUE(testing_support::pixel_near(*picture, 50, 30, {level, level, level, 255}));

    // Still on the button, then off it, then from one bare spot to another: just the middle move
    // brings a drawing.
    driver.move({60, 35});
    driver.move({150, 80});
    driver.move({160, 90});
    EXPECT_EQ(drawer.frames_drawn(), before + 2) << "only leaving the button changed its look";
}

TEST_F(DrawOnChangeTest, ATextChangeDraws) {
    label.set_text("Stop");
    EXPECT_EQ(drawn_in(3), 1u);
}

TEST_F(DrawOnChangeTest, AnAnimationKeepsDrawingWhileItRunsAndStopsAfter) {
    auto& animator = button.object().add_component<ui::PanelAnimator>();
    animator.set_slide({10, 10}, {10, 50}, 0.5);
    harness.frames(1);
    animator.set_bool("Open", true);
    // All twenty frames have to fall within the half-second slide; the step after them runs out
    // the rest.
    EXPECT_EQ(drawn_in(20), 20u);
    harness.step(0.5);
    EXPECT_EQ(drawn_in(10), 0u);
}

}  // namespace
}  // namespace engine::render
