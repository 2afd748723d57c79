// A spot light lights only the cone round its axis, and a view draws again when the cone widens.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RawImage.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"

using namespace engine;
using engine::render::CameraView;

namespace {

// Builds one scene along the z axis: camera at -8, lamp at -3, wall at 2. The tests change the
// lamp's angle, run a frame and read the wall's brightness from the view's picture.
class SpotLight : public ::testing::Test {
protected:
    void SetUp() override {
        CameraView::set_drawing(true);
        // A white wall facing the camera, ten units in front of it.
        SceneObject& wall = SceneObject::create("Wall");
        wall.transform().set_local_position({0, 0, 2});
        auto material = std::make_shared<world::Material>();
        material->color = Color::white();
        // The wall is 0.2 thick, so the face turned to the camera lies at z 2 - 0.1 = 1.9, where
        // the test takes its points.
        wall.add_component<world::MeshRenderer>(material, world::MeshShape::Box, Vec3{20, 20, 0.2f});
        SceneObject& eye = SceneObject::create("Camera");
        eye.transform().set_local_position({0, 0, -8});
        camera = &eye.add_component<world::Camera>();
        camera->pixel_width = 320;
        camera->pixel_height = 200;
        SceneObject& image = SceneObject::create("View");
        image.add_component<ui::RawImage>();
        view = &image.add_component<CameraView>();
        view->camera = camera;
        // Five units before the wall, shining at it; nothing else lights the scene.
        SceneObject& lamp = SceneObject::create("Lamp");
        lamp.transform().set_local_position({0, 0, -3});
        spot = &lamp.add_component<world::Light>(world::LightKind::Spot);
        spot->spot_angle = 20;
        // An ambient light of intensity 0 keeps the unlit wall dark, so brightness comes from the
        // spot alone.
        SceneObject::create("Sky").add_component<world::Light>(world::LightKind::Ambient).intensity = 0;
    }
    // Drawing is switched for the whole class of views, so it is turned off again for the tests
    // that follow.
    void TearDown() override { CameraView::set_drawing(false); }

    // Projects a point of the scene to its pixel and returns the red byte, which is enough for a
    // white wall. The view must have drawn a picture first, since the pointer is not checked.
    int brightness_at(Vec3 point) const {
        const ui::Texture& t = *view->picture();
        const Vec2 at = camera->world_to_pixel(point);
        return t.pixels[(static_cast<std::size_t>(at.y) * t.width + static_cast<std::size_t>(at.x)) * 4];
    }

    testing_support::EngineHarness harness;
    world::Camera* camera = nullptr;
    CameraView* view = nullptr;
    world::Light* spot = nullptr;
};

TEST_F(SpotLight, LightsTheWallInsideItsConeOnlyAndFurtherOnceItWidens) {
    const Vec3 centre{0, 0, 1.9f}, aside{3, 0, 1.9f};
    harness.frames(1);
    ASSERT_TRUE(view->picture());
    EXPECT_GT(brightness_at(centre), 200);
    EXPECT_LT(brightness_at(aside), 10) << "31 degrees off the axis of a cone 20 wide";
    // spot_angle is the full width of the cone: 90 reaches 45 degrees to each side and takes in
    // the point at 31, while 20 reached just 10.
    spot->spot_angle = 90;
    harness.frames(1);
    EXPECT_GT(brightness_at(aside), 150);
    spot->spot_angle = 0;
    harness.frames(1);
    EXPECT_LT(brightness_at(centre), 10) << "a closed cone lights nothing";
}

}  // namespace
