#pragma once
// A camera ten units back from the origin, looking at it, shown in a UI image with drawing on; the
// boxes it is shown and the colour of a pixel of its picture.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "EngineHarness.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RawImage.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace scene_drawing {

using namespace engine;
using engine::render::CameraView;

class SceneDrawing : public ::testing::Test {
protected:
    void SetUp() override { CameraView::set_drawing(true); }
    void TearDown() override { CameraView::set_drawing(false); }

    world::MeshRenderer& box(Vec3 at, Color colour) {
        SceneObject& o = SceneObject::create("Box");
        o.transform().set_local_position(at);
        auto material = std::make_shared<world::Material>();
        material->color = colour;
        return o.add_component<world::MeshRenderer>(material, world::MeshShape::Box, Vec3{1, 1, 1});
    }
    // Ten units back from the origin, looking at it.
    CameraView& view() {
        SceneObject& c = SceneObject::create("Camera");
        c.transform().set_local_position({0, 0, -10});
        camera = &c.add_component<world::Camera>();
        camera->pixel_width = 320;
        camera->pixel_height = 200;
        SceneObject& image = SceneObject::create("View");
        image.add_component<ui::RawImage>();
        auto& v = image.add_component<CameraView>();
        v.camera = camera;
        return v;
    }
    static std::array<int, 3> pixel(const ui::Texture& t, Vec2 at) {
        const std::size_t i = (static_cast<std::size_t>(at.y) * t.width + static_cast<std::size_t>(at.x)) * 4;
        return {t.pixels[i], t.pixels[i + 1], t.pixels[i + 2]};
    }

    testing_support::EngineHarness harness;
    world::Camera* camera = nullptr;
};

}  // namespace scene_drawing
