// The 3D views: a camera's picture shows the shapes where the camera projects them, in their
// colours and lit; lines are drawn; a still scene is not drawn again; a headless run draws nothing.
#include <gtest/gtest.h>

#include "SceneDrawing.h"
#include "engine/world/LineRenderer.h"

using namespace engine;
using engine::render::CameraView;

namespace {

using scene_drawing::SceneDrawing;

TEST_F(SceneDrawing, ShapesAppearInTheirColoursWhereTheCameraProjectsThem) {
    CameraView& v = view();
    box({-2, 0, 0}, Color::red());
    box({2, 1, 0}, Color{0, 0, 1, 1});
    harness.frames(1);
    ASSERT_TRUE(v.picture());
    const ui::Texture& t = *v.picture();
    EXPECT_EQ(t.width, 320);
    EXPECT_EQ(t.height, 200);
    auto red = pixel(t, camera->world_to_pixel({-2, 0, -0.5f}));
    EXPECT_GT(red[0], 120);
    EXPECT_LT(red[2], 40);
    auto blue = pixel(t, camera->world_to_pixel({2, 1, -0.5f}));
    EXPECT_GT(blue[2], 120);
    EXPECT_LT(blue[0], 40);
    // Left in the scene is left in the picture, up is up.
    EXPECT_LT(camera->world_to_pixel({-2, 0, 0}).x, 160);
    EXPECT_LT(camera->world_to_pixel({2, 1, 0}).y, 100);
    auto sky = pixel(t, {2, 2});
    EXPECT_EQ(sky, (std::array<int, 3>{196, 222, 240}));
}

TEST_F(SceneDrawing, LinesAreDrawnInTheirTint) {
    CameraView& v = view();
    SceneObject& ray = SceneObject::create("Ray");
    auto& line = ray.add_component<world::LineRenderer>();
    line.positions = {Vec3{-3, 0, 0}, Vec3{3, 0, 0}};
    line.material->tint_color = Color::green();
    harness.frames(1);
    // A line one pixel wide lands on one of the rows around its projection.
    const Vec2 at = camera->world_to_pixel({1, 0, 0});
    int green_rows = 0;
    for (float dy : {-1.0f, 0.0f, 1.0f}) {
        auto p = pixel(*v.picture(), {at.x, at.y + dy});
        green_rows += p[1] > 200 && p[0] < 60 ? 1 : 0;
    }
    EXPECT_GE(green_rows, 1);
}

TEST_F(SceneDrawing, AStillSceneIsDrawnOnceAndAgainOnlyAfterAChange) {
    CameraView& v = view();
    auto& b = box({0, 0, 0}, Color::red());
    harness.frames(10);
    EXPECT_EQ(v.frames_drawn(), 1);
    b.object().transform().set_local_position({1, 0, 0});
    harness.frames(5);
    EXPECT_EQ(v.frames_drawn(), 2);
    b.shared_material->color = Color::green();
    harness.frames(5);
    EXPECT_EQ(v.frames_drawn(), 3);
}

TEST_F(SceneDrawing, AHeadlessRunDrawsNothing) {
    CameraView::set_drawing(false);
    CameraView& v = view();
    box({0, 0, 0}, Color::red());
    harness.frames(10);
    EXPECT_EQ(v.frames_drawn(), 0);
    EXPECT_FALSE(v.picture());
}

TEST_F(SceneDrawing, PixelRaysGoBackThroughTheProjectedPoint) {
    view();
    camera->object().transform().set_local_rotation(Quat::euler({20, -30, 0}));
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        const Vec3 point{1.5f, -0.7f, 2};
        const Vec2 px = camera->world_to_pixel(point);
        const world::Ray ray = camera->pixel_ray(px.x, px.y);
        const Vec3 to_point = point - ray.origin;
        const Vec3 off = to_point - ray.direction * Vec3::dot(to_point, ray.direction);
        EXPECT_LT(off.length(), 1e-3f) << (ortho ? "orthographic" : "perspective");
    }
}

}  // namespace
