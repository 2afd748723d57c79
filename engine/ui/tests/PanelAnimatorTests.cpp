/*
 * Opens and closes a sliding panel through its "Open" flag, then plays a named state, stepping
 * simulated time by hand and checking position, progress and the answers for unknown names.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/PanelAnimator.h"

using namespace ui_test;

namespace {

TEST(PanelAnimatorTest, OpenSlidesThePanelInAndOutAndStatesPlayByName) {
    testing_support::EngineHarness harness(0.05);
    SceneObject& canvas = make_canvas();
    SceneObject& panel = make_placed_rect("Panel", canvas, {0, 0}, {100, 100});
    auto& animator = panel.add_component<ui::PanelAnimator>();
    // The slide is longer than one frame, so a single frame must leave the panel strictly between
    // its ends, while 0.3 seconds outlasts the 0.2 of the slide. The closed position applies as
    // soon as the slide is set, before a frame has run.
    animator.set_slide({-200, 0}, {0, 0}, 0.2);
    EXPECT_EQ(ui::rect_of(panel).anchored_position(), (Vec2{-200, 0}));

    animator.set_bool("Open", true);
    harness.frames(1);
    float part_way = ui::rect_of(panel).anchored_position().x;
    EXPECT_GT(part_way, -200);
    EXPECT_LT(part_way, 0);
    harness.step(0.3);
    EXPECT_EQ(ui::rect_of(panel).anchored_position(), (Vec2{0, 0}));
    animator.set_bool("Open", false);
    harness.step(0.3);
    EXPECT_EQ(ui::rect_of(panel).anchored_position(), (Vec2{-200, 0}));

    std::vector<float> progress;
    // Progress has to begin at exactly 0 and finish at exactly 1, although the 0.2 seconds stepped
    // overrun the state's 0.1.
    animator.add_state("Bin_Animation", 0.1, [&](SceneObject&, float t) { progress.push_back(t); });
    animator.play("Bin_Animation");
    harness.step(0.2);
    EXPECT_FALSE(animator.is_playing());
    ASSERT_GE(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress.front(), 0);
    EXPECT_FLOAT_EQ(progress.back(), 1);
    EXPECT_DOUBLE_EQ(animator.current_state_length(), 0.1);

    // An unknown state is reported in the log, and an unknown flag reads as false.
    animator.play("Missing");
    EXPECT_TRUE(harness.logged("no state 'Missing'"));
    animator.set_float("motorSpeed", 0.5f);
    EXPECT_FLOAT_EQ(animator.get_float("motorSpeed"), 0.5f);
    EXPECT_FALSE(animator.get_bool("Unknown"));
}

}  // namespace
