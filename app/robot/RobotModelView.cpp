#include "app/robot/RobotModelView.h"

#include "app/ShellUi.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RawImage.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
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

// One of the robot's two connectors on top of the model, at its rear: a part per kind the port
// panel offers the robot, named as the kind, shown while the panel holds it on that connector.
SceneObject& connector(const std::string& name, SceneObject& model, engine::Vec3 at) {
    SceneObject& socket = SceneObject::create(name, &model);
    socket.transform().set_local_position(at);
    struct Part {
        SimulatorBlock_ID kind;
        engine::world::MeshShape shape;
        engine::Vec3 size;
        engine::Color colour;
    };
    using engine::world::MeshShape;
    const Part parts[] = {
        {SimulatorBlock_ID::Led, MeshShape::Sphere, {0.5f, 0.5f, 0.5f}, engine::Color{0.9f, 0.15f, 0.1f, 1}},
        {SimulatorBlock_ID::Motor, MeshShape::Cylinder, {0.6f, 0.5f, 0.6f}, engine::Color{0.2f, 0.2f, 0.2f, 1}},
        {SimulatorBlock_ID::SimpleTouchSensor, MeshShape::Box, {0.5f, 0.35f, 0.5f}, engine::Color{0.9f, 0.9f, 0.9f, 1}},
        {SimulatorBlock_ID::IRLine, MeshShape::Box, {0.6f, 0.3f, 0.4f}, engine::Color{0.1f, 0.1f, 0.1f, 1}},
        {SimulatorBlock_ID::IRObject, MeshShape::Box, {0.6f, 0.3f, 0.4f}, engine::Color{0.1f, 0.1f, 0.5f, 1}},
        {SimulatorBlock_ID::ColorSensor, MeshShape::Box, {0.5f, 0.3f, 0.5f}, engine::Color{0.2f, 0.6f, 0.3f, 1}},
        {SimulatorBlock_ID::Ultrasonic, MeshShape::Box, {0.8f, 0.4f, 0.3f}, engine::Color{0.1f, 0.4f, 0.9f, 1}},
    };
    for (const Part& part : parts) {
        SceneObject& module = SceneObject::create(simulator_block_name(part.kind), &socket);
        auto material = std::make_shared<engine::world::Material>();
        material->color = part.colour;
        module.add_component<engine::world::MeshRenderer>(std::move(material), part.shape, part.size);
        module.transform().set_local_position({0, part.size.y / 2, 0});
        module.set_active(false);
    }
    return socket;
}

}  // namespace

void build_robot_model_view(LWX_LiveReadings& readings, Inventory& registry) {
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
    // Seen from the robot's back, connector A is on the left and B on the right; both stand on
    // the body's top (1.2 high), near its rear end.
    registry.Simulator_3D_PortA = &connector("Simulator_3D_PortA", readings.Model->object(), {0.8f, 0.6f, -1.2f});
    registry.Simulator_3D_PortB = &connector("Simulator_3D_PortB", readings.Model->object(), {-0.8f, 0.6f, -1.2f});

    SceneObject& layer = canvas("Robot_3D", Layer::views);
    // Under its control, over the program area's right side, while the child has it open.
    SceneObject& view = box("Simulator_3D", layer, {1280 - 320 - view_size.x, 230}, view_size, Palette::panel);
    anchor_to(view, {1, 0});
    view.add_component<engine::ui::RawImage>();
    auto& drawing = view.add_component<engine::render::CameraView>();
    drawing.camera = &camera;
    drawing.world_roots = {&root};
    view.set_active(false);
    readings.Simulator_3D = &view;
    registry.Simulator_3D = &view;

    // The live readings come faster while the model shows them.
    SceneObject& controls = box("Robot_3D_Controls", layer, {1280 - 320 - 140, 182}, {140, 44}, engine::ui::Color::clear());
    anchor_to(controls, {1, 0});
    button("Robot_3D_Button", controls, "3D robot", {0, 0}, {140, 44}, [&view] {
        LWXManager* hub = LWXManager::instance;
        if (!hub) return;
        const bool open = !view.active_self();
        hub->Toggle_Simulator_Mode(open);
        open ? hub->OpenSimulator() : hub->CloseSimulator();
    }, Palette::quiet_button, 20);
}
