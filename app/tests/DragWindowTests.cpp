// A panel dragged by its handle stays on the screen; a 3D object dragged with the mouse keeps the
// point it was grabbed by under the pointer.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "app/simulator/Drag.h"
#include "app/simulator/DragWindow.h"
#include "app/ShellUi.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Checks two kinds of dragging: a UI panel moved by its handle and a world object moved by the
// mouse. The panel tests build a small scene, send pointer drags through the UI driver and compare
// the panel's screen rectangle before and after. The object test calls the mouse methods itself,
// once for each camera in the table, and projects the moved point back to pixels. Positions pass
// through float layout and projection, so they are compared with small tolerances.
class DragWindowPanel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::Screen::set_size(1280, 720);
        harness.register_scene(0, "Panels", [] {
            SceneObject& screen = shell_ui::canvas("Canvas");
            SceneObject& panel = shell_ui::box("Panel", screen, {400, 200}, {300, 200}, shell_ui::Palette::panel);
            SceneObject& handle = shell_ui::box("Handle", panel, {0, 0}, {300, 30}, shell_ui::Palette::bar);
            // The component sits on the handle but moves the panel, which is its parent; the
            // handle follows as a child.
            handle.add_component<DragWindow>().rectTransform = &panel;
        });
        harness.load(0);
        harness.frames(2);
    }
    engine::ui::Rect panel() const { return engine::ui::rect_of(harness.require("Canvas/Panel")).screen_rect(); }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
};

TEST_F(DragWindowPanel, FollowsItsHandleAndStopsWhereTheHandleWouldLeaveTheScreen) {
    const engine::ui::Rect before = panel();
    const Vec2 grip = ui.center_of("Canvas/Panel/Handle");
    ui.drag(grip, grip + Vec2{-120, 90});
    EXPECT_NEAR(panel().x, before.x - 120, 1);
    EXPECT_NEAR(panel().y, before.y + 90, 1);
    // Up past the top edge: the steps that would carry the handle off are not taken.
    const Vec2 moved_grip = ui.center_of("Canvas/Panel/Handle");
    // Ten steps towards y = -400. A refused step leaves the panel where the last accepted one put
    // it, so it may stop short of the edge and no exact position is expected.
    ui.drag(moved_grip, {moved_grip.x, -400}, 10);
    const engine::ui::Rect stopped = panel();
    EXPECT_GE(stopped.y, 0);
    // The first drag left the panel 90 pixels below before.y, so this passes only after more than
    // 90 pixels of upward travel.
    EXPECT_LT(stopped.y, before.y);
    // And back down it moves again.
    const Vec2 top_grip = ui.center_of("Canvas/Panel/Handle");
    // The grip is measured again because the handle has moved; the old point may no longer lie on
    // it.
    ui.drag(top_grip, top_grip + Vec2{0, 100});
    EXPECT_NEAR(panel().y, stopped.y + 100, 1);
}

TEST_F(DragWindowPanel, EndingTheDragCentresThePivotWithoutMovingThePanel) {
    auto& rect = engine::ui::rect_of(harness.require("Canvas/Panel"));
    // The pivot starts in a corner so that ending the drag has something to correct. It is moved
    // before the rectangle is read, which keeps this change out of the comparison.
    DragWindow::SetPivotInPlace(rect, {1, 0});
    const engine::ui::Rect before = panel();
    const Vec2 grip = ui.center_of("Canvas/Panel/Handle");
    ui.drag(grip, grip + Vec2{90, 0}, 3);
    EXPECT_EQ(rect.pivot().x, 0.5f);
    EXPECT_EQ(rect.pivot().y, 0.5f);
    EXPECT_NEAR(panel().x, before.x + 90, 1);
    EXPECT_NEAR(panel().y, before.y, 1);
    // Recentring the pivot must not be paid for with a change of size.
    EXPECT_NEAR(panel().width, before.width, 0.01f);
}

// The object is grabbed away from its centre; wherever the pointer goes, the grabbed point stays
// under it and at the depth it had.
struct DragCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    bool orthographic;
    Vec3 eye;
    Vec3 object;
};

class DragObject : public ::testing::TestWithParam<DragCase> {
protected:
    testing_support::EngineHarness harness;
};

TEST_P(DragObject, KeepsTheGrabbedPointUnderThePointer) {
    const DragCase& c = GetParam();
    // Both pointers are filled in by the scene's builder, so they are null until the scene is
    // loaded.
    engine::world::Camera* eye = nullptr;
    Drag* drag = nullptr;
    harness.register_scene(0, "World", [&] {
        SceneObject& camera_object = SceneObject::create("Camera");
        camera_object.transform().set_world_position(c.eye);
        camera_object.transform().set_local_rotation(engine::Quat::euler({25, -15, 0}));
        eye = &camera_object.add_component<engine::world::Camera>();
        eye->orthographic = c.orthographic;
        SceneObject& cube = SceneObject::create("Cube");
        cube.transform().set_world_position(c.object);
        drag = &cube.add_component<Drag>();
        drag->mainCamera = eye;
    });
    harness.load(0);
    harness.frames(1);
    // Distance from the eye along the camera's forward axis. The angles must match those given to
    // the camera object above.
    const auto depth = [&](Vec3 p) {
        return Vec3::dot(p - c.eye, engine::Quat::euler({25, -15, 0}).rotate({0, 0, 1}));
    };
    const Vec2 centre = eye->world_to_pixel(c.object);
    // Grabbing 14 pixels right of and 9 above the centre makes a jump of the centre to the pointer
    // visible.
    const Vec2 grab = centre + Vec2{14, -9};
    drag->OnMouseDown(grab);
    // screenPoint keeps the pixel of the object's centre, not the pixel that was pressed.
    EXPECT_NEAR(drag->screenPoint.x, centre.x, 0.01f);
    EXPECT_NEAR(drag->screenPoint.y, centre.y, 0.01f);
    const float grabbed_depth = depth(c.object);
    // The first two targets are measured from the original grab and do not add up; the last is a
    // fixed point near the corner of the screen.
    for (const Vec2 to : {grab + Vec2{80, 40}, grab + Vec2{-150, 60}, Vec2{5, 5}}) {
        drag->OnMouseDrag(to);
        const Vec3 at = drag->object().transform().world_position();
        // offset leads from the grabbed point to the object's position, so subtracting it gives
        // back the grabbed point.
        const Vec2 grabbed_point = eye->world_to_pixel(at - drag->offset);
        EXPECT_NEAR(grabbed_point.x, to.x, 0.05f) << c.name;
        EXPECT_NEAR(grabbed_point.y, to.y, 0.05f) << c.name;
        EXPECT_NEAR(depth(at), grabbed_depth, 1e-3f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, DragObject,
                         ::testing::Values(DragCase{"perspective", false, {1, 4, -12}, {2, 0.5f, 3}},
                                           DragCase{"orthographic", true, {-3, 6, -8}, {0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
