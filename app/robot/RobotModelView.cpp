#include "app/robot/RobotModelView.h"

#include "app/ShellUi.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RawImage.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/RigidBody.h"
#include "robot/LWXManager.h"
#include "robot/LWX_LiveReadings.h"
#include "sim/world/RobotBuilder.h"
#include "sim/world/RobotModel.h"
#include "sim/world/TestFloor.h"
#include "sim/world/TextFaceCamera.h"

using namespace shell_ui;
using engine::SceneObject;

namespace {

constexpr engine::Vec2 view_size{340, 300};

// The model's own small world: the floor, light, and a camera looking at the robot's front.
engine::world::Camera& build_world(SceneObject& root) {
    TestFloor::build(&root);
    SceneObject& sun = SceneObject::create("Sun", &root);
    sun.transform().set_local_rotation(engine::Quat::euler({50, 150, 0}));
    sun.add_component<engine::world::Light>(engine::world::LightKind::Directional).intensity = 0.75f;
    SceneObject::create("Sky", &root).add_component<engine::world::Light>(engine::world::LightKind::Ambient).intensity = 0.45f;
    SceneObject& eye = SceneObject::create("Camera", &root);
    eye.transform().set_local_position({3.4f, 4.4f, 5.4f});
    eye.transform().set_local_rotation(engine::Quat::euler({35, 212, 0}));
    auto& camera = eye.add_component<engine::world::Camera>();
    camera.pixel_width = static_cast<int>(view_size.x);
    camera.pixel_height = static_cast<int>(view_size.y);
    return camera;
}

}  // namespace

void build_robot_model_view(LWX_LiveReadings& readings) {
    SceneObject& root = SceneObject::create("Robot_Mirror_World");
    // Far from the simulator's maps and robots, which share the physics and the rays.
    root.transform().set_local_position({5000, 0, 5000});
    engine::world::Camera& camera = build_world(root);
    try {
        const auto file = engine::Paths::streaming_assets() / "robots" / "quillan.json";
        readings.Model = &RobotBuilder::build(RobotModel::read(file), &root, Component_Mode::SIMULATOR_3D_MODE);
        // The mirror stands still where it was built: only the real robot's readings change it.
        for (auto* body : readings.Model->object().get_components_in_children<engine::world::RigidBody>(true)) {
            body->is_kinematic = true;
            body->use_gravity = false;
        }
        // Its labels turn to this view's camera; the simulator's orbit camera is not in this scene.
        for (auto* label : readings.Model->object().get_components_in_children<TextFaceCamera>(true))
            label->virtual_camera = &camera.object();
    } catch (const std::exception& e) {
        // Without its model the view stays closed; the 2D readings go on.
        engine::Log::error(e.what());
        return;
    }

    SceneObject& layer = canvas("Robot_3D", Layer::views);
    // Beside the live readings, over the program area's right side.
    SceneObject& view = box("Simulator_3D", layer, {1280 - 300 - 320 - view_size.x - 8, 230}, view_size, Palette::panel);
    anchor_to(view, {1, 0});
    view.add_component<engine::ui::RawImage>();
    auto& drawing = view.add_component<engine::render::CameraView>();
    drawing.camera = &camera;
    drawing.world_roots = {&root};
    view.set_active(false);
    readings.Simulator_3D = &view;

    // The live readings come faster while the model shows them.
    SceneObject& controls = box("Robot_3D_Controls", layer, {1280 - 320 - 140, 182}, {140, 44}, engine::ui::Color::clear());
    anchor_to(controls, {1, 0});
    button("Robot_3D_Button", controls, "3D robot", {0, 0}, {140, 44}, [&view] {
        const bool open = !view.active_self();
        view.set_active(open);
        if (LWXManager* hub = LWXManager::instance) open ? hub->OpenSimulator() : hub->CloseSimulator();
    }, Palette::quiet_button, 20);
}
