// The simulator's cameras as a user drives them: a click where a part is drawn picks that part;
// the wheel zooms within its limits; the right button turns the view; follow keeps the offset;
// the orthographic controller keeps its tilt and size within bounds.
#include <gtest/gtest.h>

#include "RobotScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "sim/world/CameraController.h"
#include "sim/world/InteractionHandler.h"
#include "sim/world/Simulator3D_CameraController.h"

namespace robot_test {
namespace {

using engine::Vec2;
using engine::ui::EventSystem;
using engine::ui::PointerButton;

// Tests that look through the view call place first and then build_view, which fills the pointers
// below; until then they are null. The orthographic test builds its own camera instead.
class Cameras : public RobotScene {
protected:
    // The eye hangs 20 units behind a pivot that is also the controller's target, so moving or
    // turning the pivot carries the eye along. The closing 40 frames give the camera time to
    // settle before a test projects points through it.
    void build_view() {
        engine::ui::Screen::set_size(1280, 800);
        SceneObject& pivot = SceneObject::create("CameraPivot");
        SceneObject& eye = SceneObject::create("VirtualCamera", &pivot);
        eye.transform().set_local_position({0, 0, -20});
        camera = &eye.add_component<engine::world::Camera>();
        camera->pixel_width = 640;
        camera->pixel_height = 400;
        controller = &pivot.add_component<CameraController>();
        controller->CameraTarget = &pivot;
        controller->VirtualCamera = &eye;
        SceneObject& canvas = engine::ui::create_ui_object("Canvas");
        canvas.add_component<engine::ui::Canvas>();
        // The view fills a rectangle twice the picture's size, away from the screen's corner.
        SceneObject& view = engine::ui::create_ui_object("View", canvas, {100, 50}, {1000, 625});
        image = &view.add_component<engine::ui::RawImage>();
        handler = &view.add_component<InteractionHandler>();
        handler->portalCamera = camera;
        handler->renderView = image;
        handler->on_part_picked = [this](RobotComponent& p) { picked.push_back(&p); };
        harness.frames(40);
    }
    // Where a world point is drawn on the screen.
    Vec2 on_screen(Vec3 world) const {
        // Scales picture pixels to the view and adds its corner: the picture's centre (320, 200)
        // lands at 100 + 320 * 1000 / 640 = 600 and 50 + 200 * 625 / 400 = 362.5.
        const Vec2 px = camera->world_to_pixel(world);
        return {100 + px.x * 1000 / 640, 50 + px.y * 625 / 400};
    }
    // A step follows each event, so the move, the press and the release are handled in separate
    // frames, as with a real mouse.
    void click(Vec2 at) {
        auto& events = EventSystem::current();
        events.pointer_moved(at);
        steps(1);
        events.button_down(PointerButton::Left);
        steps(1);
        events.button_up(PointerButton::Left);
        steps(1);
    }

    engine::world::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    engine::ui::RawImage* image = nullptr;
    InteractionHandler* handler = nullptr;
    // Grows with each pick reported by the handler; a test that clicks more than once clears it in
    // between.
    std::vector<RobotComponent*> picked;
};

TEST_F(Cameras, AClickWhereAPartIsDrawnPicksThatPart) {
    place("quillan");
    build_view();
    for (const char* name : {"Ultrasonic", "L_Wheel", "IR_Rear"}) {
        // Without this the count of one below would include the picks of earlier names.
        picked.clear();
        RobotComponent& part = part_named(name);
        click(on_screen(part.object().transform().world_position()));
        ASSERT_EQ(picked.size(), 1u) << name;
        EXPECT_EQ(picked[0], &part) << name;
    }
    // The floor beside the robot is no part.
    picked.clear();
    click(on_screen(position() + Vec3{12, 0, 0}));
    EXPECT_TRUE(picked.empty());
}

TEST_F(Cameras, AWallInFrontHidesThePartsBehindIt) {
    place("quillan");
    build_view();
    const Vec3 part = part_named("Ultrasonic").object().transform().world_position();
    const Vec3 eye = camera->object().transform().world_position();
    // Centred halfway along the line from the eye to the part, so the click's ray meets the wall
    // first.
    wall(eye + (part - eye) * 0.5f, {3, 3, 0.5f});
    steps(1);
    click(on_screen(part));
    EXPECT_TRUE(picked.empty());
}

TEST_F(Cameras, APressBesideTheViewPicksAlongItsNearestEdge) {
    place("quillan");
    build_view();
    // The view covers x 100 to 1100 and y 50 to 675. A point outside is pulled to the nearest edge
    // on each axis: (5000, 5000) becomes (1100, 675), and (-50, 300) becomes (100, 300).
    EXPECT_EQ(handler->PartAt({5000, 5000}), handler->PartAt({1100, 675}));
    EXPECT_EQ(handler->PartAt({-50, 300}), handler->PartAt({100, 300}));
}

TEST_F(Cameras, TheWheelZoomsNoNearerThanFourAndNoFurtherThanFifty) {
    place("quillan");
    build_view();
    auto& events = EventSystem::current();
    // The pointer has to rest on the view for a step before the handler has focus and the wheel
    // counts.
    events.pointer_moved({600, 300});
    steps(1);
    ASSERT_TRUE(handler->focused);
    // Far more notches than the range needs, to show that the limit holds.
    for (int i = 0; i < 40; ++i) {
        events.wheel({0, 1});
        steps(1);
    }
    steps(60);
    // The zoom target stops exactly at the limit, while the eye glides toward it. That is why 60
    // steps pass first and the eye's position is compared with a tolerance.
    EXPECT_FLOAT_EQ(controller->cameraZ, CameraController::nearest_z);
    EXPECT_NEAR(controller->VirtualCamera->transform().local_position().z, -4, 0.05f);
    for (int i = 0; i < 60; ++i) {
        events.wheel({0, -1});
        steps(1);
    }
    steps(60);
    EXPECT_FLOAT_EQ(controller->cameraZ, CameraController::farthest_z);
    EXPECT_NEAR(controller->VirtualCamera->transform().local_position().z, -50, 0.1f);
}

TEST_F(Cameras, TheRightButtonTurnsTheViewOnlyWhenTheDragBeganOnIt) {
    place("quillan");
    build_view();
    auto& events = EventSystem::current();
    // Held down outside the view, then moved onto it: the view does not take the camera.
    events.pointer_moved({20, 20});
    events.button_down(PointerButton::Right);
    steps(1);
    events.pointer_moved({600, 300});
    steps(1);
    // Moving onto the view is not enough while a button pressed elsewhere is still down.
    EXPECT_FALSE(handler->focused);
    events.button_up(PointerButton::Right);
    steps(1);
    // Onto the view with no button held, then held and moved: the yaw follows the mouse.
    events.pointer_moved({20, 20});
    steps(1);
    events.pointer_moved({610, 300});
    steps(1);
    ASSERT_TRUE(handler->focused);
    // Read before the press, so the check below measures this drag alone.
    const float yaw = controller->yaw;
    events.button_down(PointerButton::Right);
    steps(1);
    events.pointer_moved({738, 300});
    steps(1);
    // The drag covers 738 - 610 = 128 pixels, and a tenth of that is 12.8, so the yaw grows by
    // 10000 * 12.8 / 1280 = 100.
    EXPECT_NEAR(controller->yaw - yaw, 10000 * 12.8f / 1280, 1e-3f);
    // Dragged out of the view, it keeps turning until the button goes up.
    events.pointer_moved({1250, 300});
    steps(1);
    // The pointer at x 1250 is past the view's right edge at 1100, yet focus holds because the
    // drag began inside.
    EXPECT_TRUE(handler->focused);
    events.button_up(PointerButton::Right);
    steps(1);
}

TEST_F(Cameras, FollowingKeepsTheOffsetAndTopViewLooksStraightDown) {
    place("quillan");
    build_view();
    controller->cameraOffset = {3, 0, -2};
    drive(80, 80);
    steps(50);
    const Vec3 pivot = controller->CameraTarget->transform().world_position(), robot_at = position();
    // The robot is still driving when this is measured, so the tolerance leaves room for the pivot
    // to trail it a little.
    EXPECT_NEAR(pivot.x - robot_at.x, 3, 0.2f);
    EXPECT_NEAR(pivot.z - robot_at.z, -2, 0.2f);
    // Switches following off. The motors keep running for the next 30 steps, so a pivot that still
    // followed would have moved; the comparison is therefore exact.
    controller->ChangeCameraState();
    const Vec3 left = controller->CameraTarget->transform().world_position();
    steps(30);
    EXPECT_EQ(controller->CameraTarget->transform().world_position(), left);
    // The robot is stopped first, so the top view has a fixed point to settle over.
    drive(0, 0);
    controller->CameraTopView();
    steps(120);
    const Vec3 eye = controller->VirtualCamera->transform().world_position();
    // The view centres on a point 2 above the robot and the eye sits 15 above that, 17 over the
    // robot in all.
    const Vec3 over = position() + Vec3{0, 2, 0};
    EXPECT_NEAR(eye.x, over.x, 0.05f);
    EXPECT_NEAR(eye.z, over.z, 0.05f);
    EXPECT_NEAR(eye.y - over.y, 15, 0.05f);
}

TEST_F(Cameras, TheOrthographicViewKeepsItsTiltAndSizeWithinBounds) {
    SceneObject& pivot = SceneObject::create("Pivot");
    SceneObject& eye = SceneObject::create("Ortho", &pivot);
    auto& ortho = eye.add_component<engine::world::Camera>();
    ortho.orthographic = true;
    ortho.orthographic_size = 6;
    auto& c = pivot.add_component<Simulator3D_CameraController>();
    c.CameraTarget = &pivot;
    steps(1);
    // The test sets only the target; the controller has found the camera under its pivot by itself
    // and taken the size 6 as its starting zoom.
    ASSERT_TRUE(c.VirtualCamera);
    EXPECT_FLOAT_EQ(c.cameraZ, 6);
    // Set by hand, as this scene has no interaction handler to give focus.
    c.Focused = true;
    auto& events = EventSystem::current();
    events.pointer_moved({400, 400});
    steps(1);
    // Held through both drags below and released after the second pitch check.
    events.button_down(PointerButton::Left);
    // Up the screen tilts toward the horizon, down toward looking straight down.
    for (int y : {200, 0}) {
        events.pointer_moved({400, static_cast<float>(y)});
        steps(1);
    }
    EXPECT_FLOAT_EQ(c.pitch, Simulator3D_CameraController::lowest_pitch);
    // Starts from y 0, where the first drag ended, and travels 1600 pixels down, enough to cross
    // the whole tilt range and press against the other bound.
    for (int y : {400, 800, 1200, 1600}) {
        events.pointer_moved({400, static_cast<float>(y)});
        steps(1);
    }
    EXPECT_FLOAT_EQ(c.pitch, Simulator3D_CameraController::highest_pitch);
    events.button_up(PointerButton::Left);
    for (int i = 0; i < 20; ++i) {
        c.OnScroll_Operation(1);
        steps(1);
    }
    // The zoom target is clamped at once, but the camera's own size eases toward it, so it is
    // checked 60 steps later with a tolerance.
    EXPECT_FLOAT_EQ(c.cameraZ, Simulator3D_CameraController::largest_size);
    steps(60);
    EXPECT_NEAR(ortho.orthographic_size, 10, 0.05f);
}

}  // namespace
}  // namespace robot_test
