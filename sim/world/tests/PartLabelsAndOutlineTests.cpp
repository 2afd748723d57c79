// The robot's floating labels and part outlines as the simulator view draws them: a port label
// shows over its part and turns to the camera when the view orbits or looks straight down; the
// clicked outline bands the picked part in yellow and goes when the part is put back to the
// default outline; a still view with labels and outlines is drawn once.
#include <gtest/gtest.h>

#include "RobotScene.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RawImage.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "sim/world/CameraController.h"
#include "sim/world/OutlineMeshShader.h"

namespace robot_test {
namespace {

using engine::Vec2;
using engine::render::CameraView;

class PartLabels : public RobotScene {
protected:
    void SetUp() override { CameraView::set_drawing(true); }
    void TearDown() override { CameraView::set_drawing(false); }

    // The Dorv robot on a grey floor, seen from 12 units away by the orbit camera.
    void build() {
        FloorPicture floor;
        floor.picture->fill_rect(0, 0, floor.picture->width(), floor.picture->height(), Color{0.35f, 0.35f, 0.35f, 1});
        place("dorv", floor.picture);
        // The simulator's daylight.
        SceneObject& sun = SceneObject::create("Sun");
        sun.transform().set_local_rotation(engine::Quat::euler({50, -30, 0}));
        sun.add_component<engine::world::Light>(engine::world::LightKind::Directional).intensity = 0.75f;
        SceneObject::create("Sky").add_component<engine::world::Light>(engine::world::LightKind::Ambient).intensity = 0.45f;
        SceneObject& pivot = SceneObject::create("CameraPivot");
        pivot.transform().set_local_position(position());
        SceneObject& eye = SceneObject::create("VirtualCamera", &pivot);
        eye.transform().set_local_position({0, 0, -12});
        camera = &eye.add_component<engine::world::Camera>();
        controller = &pivot.add_component<CameraController>();
        controller->CameraTarget = &pivot;
        controller->VirtualCamera = &eye;
        controller->cameraState = CameraState::FREE_DRIVE;
        controller->pitch = 35;
        SceneObject& image = SceneObject::create("View");
        image.add_component<engine::ui::RawImage>();
        view = &image.add_component<CameraView>();
        view->camera = camera;
        steps(40);
    }
    const engine::ui::Texture& picture() const { return *view->picture(); }
    std::array<int, 3> pixel(int x, int y) const {
        const auto& t = picture();
        const std::size_t i = (static_cast<std::size_t>(y) * t.width + static_cast<std::size_t>(x)) * 4;
        return {t.pixels[i], t.pixels[i + 1], t.pixels[i + 2]};
    }
    template <class Test>
    int count_around(Vec2 centre, int radius, Test is) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(centre.y) - radius); y < std::min(picture().height, static_cast<int>(centre.y) + radius); ++y)
            for (int x = std::max(0, static_cast<int>(centre.x) - radius); x < std::min(picture().width, static_cast<int>(centre.x) + radius); ++x)
                n += is(pixel(x, y)) ? 1 : 0;
        return n;
    }
    int count_all(auto is) const { return count_around({320, 200}, 400, is); }
    static bool white(std::array<int, 3> p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }
    static bool clicked_yellow(std::array<int, 3> p) { return p[0] > 220 && p[1] > 220 && p[2] < 90 && std::abs(p[0] - p[1]) < 25; }
    // How squarely the label's front looks away from the camera (1: straight away).
    float facing(const SceneObject& label) const {
        const Vec3 along = label.transform().world_position() - camera->object().transform().world_position();
        return Vec3::dot(label.transform().world_rotation().rotate({0, 0, 1}), along / along.length());
    }

    engine::world::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    CameraView* view = nullptr;
};

TEST_F(PartLabels, APortLabelShowsOverItsPartAndTurnsToTheCameraWhenTheViewOrbits) {
    build();
    RobotComponent& led = part_named("LED");
    SceneObject& label = *led.portTextMesh;
    // White pixels round where the label is drawn, beyond what the robot itself shows there.
    auto label_pixels = [&] { return count_around(camera->world_to_pixel(label.transform().world_position()), 20, white); };
    const int bare = label_pixels();
    led.DisplayInfo(false);
    steps(2);
    const int seen = label_pixels() - bare;
    EXPECT_GT(seen, 15);
    EXPECT_GT(facing(label), 0.999f);

    // A quarter turn round the robot: drawn in the label's own plane, it would now be seen edge on.
    led.HideInfo();
    controller->yaw = 90;
    steps(60);
    const int bare_after = label_pixels();
    led.DisplayInfo(false);
    steps(2);
    EXPECT_GT(facing(label), 0.999f);
    EXPECT_GT(label_pixels() - bare_after, seen / 2);

    // Straight down from above, the label still faces the camera and stands upright in the picture.
    controller->CameraTopView();
    steps(80);
    EXPECT_GT(facing(label), 0.999f);
    const Vec3 label_up = label.transform().world_rotation().rotate({0, 1, 0});
    EXPECT_GT(Vec3::dot(label_up, camera->object().transform().world_rotation().rotate({0, 1, 0})), 0.99f);
}

TEST_F(PartLabels, ThePickedPartIsBandedInYellowUntilItGoesBackToTheDefaultOutline) {
    build();
    for (RobotComponent* part : robot->Parts) part->get_component<OutlineMeshShader>()->Enable_DefaultOutline();
    steps(2);
    EXPECT_EQ(count_all(clicked_yellow), 0);

    RobotComponent& ultrasonic = part_named("Ultrasonic");
    ultrasonic.get_component<OutlineMeshShader>()->Enable_ClickedOutline();
    steps(2);
    const Vec2 at = camera->world_to_pixel(ultrasonic.transform().world_position());
    // The band lies round the part's picture, within a few pixels of the part's box (2 × 0.6 × 0.4 units).
    const int near_part = count_around(at, 40, clicked_yellow);
    EXPECT_GT(near_part, 40);
    EXPECT_EQ(count_all(clicked_yellow), near_part);

    ultrasonic.get_component<OutlineMeshShader>()->Enable_DefaultOutline();
    steps(2);
    EXPECT_EQ(count_all(clicked_yellow), 0);
}

TEST_F(PartLabels, AStillConfigurationViewWithLabelsAndOutlinesIsDrawnOnce) {
    build();
    for (RobotComponent* part : robot->Parts) {
        part->DisplayInfo(false);
        part->get_component<OutlineMeshShader>()->Enable_DefaultOutline();
    }
    steps(5);
    const int drawn = view->frames_drawn();
    steps(30);
    EXPECT_EQ(view->frames_drawn(), drawn);
}

}  // namespace
}  // namespace robot_test
