/*
 * Assembles a robot from the top down: build makes the root with its chassis, then one child
 * object for each part model, and build_part picks what to add by the part's kind. The helpers
 * hang shapes, rays and lights below the part and hand the controller references to them. All of
 * this happens inside one start-up batch, so controllers start with their references already set.
 * The order of parts in the model becomes the order of Robot::Parts, on which RobotManager relies
 * when it searches for the first part of a kind or numbers the internal sensors.
 */
#include "RobotBuilder.h"

#include <memory>

#include "BuzzerController.h"
#include "ColourSensorController.h"
#include "CompassController.h"
#include "IRSensorController.h"
#include "LedController.h"
#include "MotorController.h"
#include "OutlineMeshShader.h"
#include "PaintBrush.h"
#include "Quillan_ColourSensorController.h"
#include "Quillan_IRSensorController.h"
#include "Quillan_LightsController.h"
#include "RGBLightController.h"
#include "Robot.h"
#include "RobotComponent.h"
#include "Servo180Controller.h"
#include "TextFaceCamera.h"
#include "TouchSensorController.h"
#include "UltrasonicController.h"
#include "engine/core/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Collider.h"
#include "engine/world/FixedJoint.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/RigidBody.h"
#include "engine/world/TextMesh.h"

using engine::Color;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;
using namespace engine::world;

namespace {

// Child objects are made here so that none misses the pieces layer; one that did could stand in
// the way of the ultrasonic rays. Position and rotation are relative to the parent.
SceneObject& piece(const std::string& name, SceneObject& parent, Vec3 position = {}, Quat rotation = {}) {
    SceneObject& o = SceneObject::create(name, &parent);
    o.set_layer(RobotBuilder::piece_layer);
    o.transform().set_local_position(position);
    o.transform().set_local_rotation(rotation);
    return o;
}

// Makes a new material for each shape, so recolouring one part leaves the others as they are.
MeshRenderer& shape(SceneObject& o, MeshShape kind, Vec3 size, Color colour) {
    auto material = std::make_shared<Material>();
    material->color = colour;
    return o.add_component<MeshRenderer>(std::move(material), kind, size);
}

// A floating text over a part, turned to the camera, hidden until a page shows it.
SceneObject& label(const std::string& name, SceneObject& part, Vec3 position, const std::string& text = {},
                   Color colour = Color::white()) {
    SceneObject& o = piece(name, part, position);
    auto& mesh = o.add_component<TextMesh>();
    mesh.text = text;
    mesh.color = colour;
    // Readable over the robot from the configuration page's distance.
    mesh.line_height = 0.9f;
    mesh.background = Color{0.05f, 0.1f, 0.2f, 0.7f};
    o.add_component<TextFaceCamera>();
    o.set_active(false);
    return o;
}

// Gives the rotation that points an object's forward axis, z, along the named direction: a pitch
// of 90 tips it down, a yaw of 90 turns it right. Any other string, the empty one included, leaves
// it looking ahead.
Quat facing(const std::string& ray) {
    if (ray == "down") return Quat::euler({90, 0, 0});
    if (ray == "back") return Quat::euler({0, 180, 0});
    if (ray == "left") return Quat::euler({0, -90, 0});
    if (ray == "right") return Quat::euler({0, 90, 0});
    return {};
}

// On an object of its own, which the live mirror shows and hides without the part.
Animator& pulse_animator(SceneObject& o) {
    auto& animator = piece("Pulse", o).add_component<Animator>();
    animator.add_state("TouchPulseAnim", 0.5);
    return animator;
}

// A sensor looking out of the robot's side stands a little out of its body; its rays start this far
// behind it, inside the robot, whose pieces they pass. One looking down needs none.
float setback_of(const PartModel& p) { return p.ray == "down" ? 0.0f : 1.0f; }

// The turn goes on a child object, so the part's own box keeps its orientation whichever way the
// ray looks.
LineRenderer& ray_line(SceneObject& part, const PartModel& p) {
    SceneObject& ray = piece("Ray", part, {}, facing(p.ray));
    return ray.add_component<LineRenderer>();
}

// Builds one of two kinds of wheel. An animated motor gets a wheel and an animation and returns
// early, with no collider or body; a driving motor gets both and is joined to the chassis, so that
// its motion carries the robot.
void motor(SceneObject& o, const PartModel& p, RigidBody& chassis) {
    const bool left = p.side == "left";
    const float r = p.wheel_radius, width = p.size.x;
    // Has to be created before any other child of the part, or it loses its place as child 0.
    SceneObject& wheel = piece("Wheel", o);  // child 0: turned by the motor
    // The cylinder's length runs along y, so a quarter turn about z lays it across the robot. Its
    // size is diameter, width, diameter: radius 1.5 and width 1 give {3, 1, 3}.
    shape(piece("Tyre", wheel, {}, Quat::euler({0, 0, 90})), MeshShape::Cylinder, {2 * r, width, 2 * r}, Color::black());
    auto& m = o.add_component<MotorController>();
    m.animated = p.animated;
    m.isLeft = left;
    m.isRight = p.side == "right";
    if (p.animated) {
        auto& animator = o.add_component<Animator>();
        animator.add_state("DoAnimate", 1);
        m.animator = &animator;
        return;
    }
    // The collider lies beside the wheel and not under it, so turning the visible wheel does not
    // turn the collider. It needs the same quarter turn as the tyre to match its shape.
    auto& axle = piece("Axle", o, {}, Quat::euler({0, 0, 90}));
    axle.add_component<Collider>(ColliderShape::cylinder(r, width)).friction = 0.3f;
    // Heavier than the body they carry, so the body takes on the wheels' speed within a few steps.
    o.add_component<RigidBody>(1.0f);
    o.add_component<FixedJoint>(chassis);
}

// Builds both the sensor on a port and the built-in one with the same controller class; the mode
// is what differs.
void ultrasonic(SceneObject& o, const PartModel& p, Component_Mode mode) {
    shape(o, MeshShape::Box, p.size, Color{0.1f, 0.4f, 0.9f, 1});
    LineRenderer& line = ray_line(o, p);
    SceneObject& rays = line.object();
    piece("Emitter", rays);
    // The emitter and the three origins are children of the ray object and turn with it, so the
    // offsets -0.6, 0 and 0.6 stay across the ray whichever way it faces.
    for (float x : {-0.6f, 0.0f, 0.6f}) piece("Origin", rays, {x, 0, 0});
    auto& sonar = o.add_component<UltrasonicController>();
    sonar.lineRender = &line;
    sonar.setback = setback_of(p);
    // Only the built-in kind follows the caller's mode; a sensor on a port gets ORBISA_MODE
    // whatever was asked for.
    sonar.component_mode = p.type == ComponentType::i_quil_ULTRASONIC ? mode : Component_Mode::ORBISA_MODE;
    // The distance text shows through its holder, which the live mirror shows and hides.
    SceneObject& holder = piece("DistanceText", o, {0, 1, 0});
    SceneObject& text = label("Distance", holder, {});
    // A label is created hidden. The text is switched on and its holder off, so that activating
    // the holder alone is enough to show it.
    text.set_active(true);
    holder.set_active(false);
    sonar.myTextMesh = &text;
}

void infrared(SceneObject& o, const PartModel& p, Component_Mode mode) {
    shape(o, MeshShape::Box, p.size, Color{0.2f, 0.2f, 0.2f, 1});
    LineRenderer& line = ray_line(o, p);
    // Above the port label and in another colour, so a threshold of 1 is not read as port 1.
    SceneObject& threshold = label("Threshold", o, {0, 2.1f, 0}, {}, Color{1, 0.8f, 0.3f, 1});
    // Points to the common base, so the settings at the end are written once for the port sensor
    // and the built-in one.
    IRSensorController* ir;
    if (p.type == ComponentType::i_IR) {
        ir = &o.add_component<IRSensorController>();
    } else {
        auto& built_in = o.add_component<Quillan_IRSensorController>();
        built_in.component_mode = mode;
        // Without a pulse in the model, VisualAnimator stays unset.
        if (p.pulse) built_in.VisualAnimator = &pulse_animator(o);
        ir = &built_in;
    }
    ir->lineRender = &line;
    ir->setback = setback_of(p);
    ir->IRThresholdTextMesh = &threshold;
}

// Follows the same pattern as the infrared sensor, but hands over no setback and has no threshold
// label.
void colour(SceneObject& o, const PartModel& p, Component_Mode mode) {
    shape(o, MeshShape::Box, p.size, Color{0.9f, 0.9f, 0.9f, 1});
    LineRenderer& line = ray_line(o, p);
    ColourSensorController* sensor;
    if (p.type == ComponentType::i_COLOUR) {
        sensor = &o.add_component<ColourSensorController>();
    } else {
        auto& built_in = o.add_component<Quillan_ColourSensorController>();
        built_in.component_mode = mode;
        sensor = &built_in;
    }
    sensor->lineRender = &line;
}

void lights(SceneObject& o, const PartModel& p) {
    // The cast gives both arms of the choice one type, as neither class converts to the other. The
    // result is held by reference, so the lamps below are added to the component itself.
    Quillan_LightsController& bar = p.type == ComponentType::o_quil_FRONT_LIGHTS
                                        ? static_cast<Quillan_LightsController&>(o.add_component<Quillan_FrontLightsController>())
                                        : o.add_component<Quillan_RearLightsController>();
    for (Vec3 at : p.lamps) {
        SceneObject& lamp = piece("Lamp", o, at);
        shape(lamp, MeshShape::Sphere, {0.4f, 0.4f, 0.4f}, Color::grey());
        // Lights are listed in the order of the model's lamps. The light sits on a child of its
        // own, apart from the visible ball.
        bar.LightComponents.emplace_back(&piece("Light", lamp).add_component<Light>());
    }
}

// Adds the shape and controller for the part's kind. The chassis is needed by motors alone, and
// mode by the sensors that can be built in.
void build_part(SceneObject& o, const PartModel& p, RigidBody& chassis, Component_Mode mode) {
    switch (p.type) {
        case ComponentType::o_MOTOR:
        case ComponentType::o_LWX_MOTOR: motor(o, p, chassis); break;
        case ComponentType::o_BUZZER: {
            shape(o, MeshShape::Cylinder, p.size, Color::black());
            o.add_component<AudioSource>();
            o.add_component<BuzzerController>();
            break;
        }
        case ComponentType::o_LED: {
            shape(o, MeshShape::Sphere, p.size, Color::red());
            auto& led = o.add_component<LedController>();
            led.LedLight = &o.add_component<Light>();
            break;
        }
        case ComponentType::o_RGB: {
            auto& rgb = o.add_component<RGBLightController>();
            // The ball's material was made for it alone, so the controller can recolour it without
            // touching another part.
            rgb.RGBMaterial = shape(o, MeshShape::Sphere, p.size, Color::black()).shared_material;
            rgb.RGBLightComponent = &o.add_component<Light>();
            break;
        }
        case ComponentType::o_SERVO180: {
            shape(o, MeshShape::Box, p.size, Color{0.1f, 0.1f, 0.6f, 1});
            // Rests just above the box: half its height plus 0.1, so a box 1 high puts the arm at
            // 0.6.
            SceneObject& arm = piece("Arm", o, {0, p.size.y / 2 + 0.1f, 0});
            // The blade is 1.6 long and centred 0.8 ahead of the arm, so it starts at the pivot
            // and swings like a clock hand instead of spinning about its middle.
            shape(piece("Blade", arm, {0, 0, 0.8f}), MeshShape::Box, {0.3f, 0.1f, 1.6f}, Color::white());
            auto& animator = o.add_component<Animator>();
            // The animation and the controller take the same maximum angle; if they differed, the
            // arm would not stand at the angle the controller means.
            animator.bind_rotation("servoFrame", arm, {0, 1, 0}, p.max_degrees);
            auto& servo = o.add_component<Servo180Controller>();
            servo.maxDegrees = p.max_degrees;
            servo.animator = &animator;
            break;
        }
        case ComponentType::i_TOUCH: {
            shape(o, MeshShape::Box, p.size, Color{0.9f, 0.5f, 0.1f, 1});
            o.add_component<Collider>(ColliderShape::box(p.size), true);
            auto& touch = o.add_component<TouchSensorController>();
            // The port is held here as well as on the RobotComponent, so a change of port has to
            // reach both.
            touch.Port = p.port;
            touch.TouchVisualAnimator = &pulse_animator(o);
            break;
        }
        case ComponentType::i_ULTRASONIC:
        case ComponentType::i_quil_ULTRASONIC: ultrasonic(o, p, mode); break;
        case ComponentType::i_IR:
        case ComponentType::i_quil_IR_REAR:
        case ComponentType::i_quil_IR_FRONT_RIGHT:
        case ComponentType::i_quil_IR_FRONT_LEFT:
        case ComponentType::i_quil_IR_BOTTOM_LEFT:
        case ComponentType::i_quil_IR_BOTTOM_RIGHT: infrared(o, p, mode); break;
        case ComponentType::i_COLOUR:
        case ComponentType::i_quil_COLOR_BOTTOM_LEFT:
        case ComponentType::i_quil_COLOR_BOTTOM_RIGHT: colour(o, p, mode); break;
        case ComponentType::i_COMPASS: {
            shape(o, MeshShape::Cylinder, p.size, Color::white());
            SceneObject& needle = piece("Needle", o, {0, p.size.y / 2 + 0.05f, 0});
            // The needle is 0.8 of the dial's depth, so it stays inside the rim: 1.6 long on a
            // dial of 2.
            shape(needle, MeshShape::Box, {0.1f, 0.05f, 0.8f * p.size.z}, Color::red());
            o.add_component<CompassController>().compassVisual = &needle;
            break;
        }
        case ComponentType::o_quil_FRONT_LIGHTS:
        case ComponentType::o_quil_REAR_LIGHTS: lights(o, p); break;
        // A part of no kind gets no shape or controller, but build still lists it in Parts.
        case ComponentType::NONE: break;
    }
}

}  // namespace

Robot& RobotBuilder::build(const RobotModel& model, SceneObject* parent, Component_Mode mode) {
    // Start-ups wait for the whole robot: a motor takes its wheel, a buzzer its sound, when they start.
    engine::Engine::StartupBatch batch(engine::Engine::current());
    SceneObject& root = SceneObject::create(model.name, parent);
    // The root is not made through piece, so it needs its layer set here.
    root.set_layer(piece_layer);
    root.transform().set_local_position({0, model.init_pos_y, 0});
    root.add_component<Collider>(ColliderShape::box(model.body_size));
    shape(piece("Body", root), MeshShape::Box, model.body_size, Color{0.95f, 0.75f, 0.1f, 1});
    // Comes before the loop over the parts, because driving motors are joined to this body as they
    // are built.
    auto& chassis = root.add_component<RigidBody>(model.body_mass);
    // Lets the physics turn the body about the up axis only, in keeping with Robot::on_fixed_step,
    // which discards any tilt.
    chassis.angular_factor = {0, 1, 0};
    auto& robot = root.add_component<Robot>();
    robot.robotDevice = model.device;
    robot.InitPos_Y = model.init_pos_y;
    robot.RobotColours = model.colours;
    for (const PartModel& p : model.parts) {
        SceneObject& o = piece(p.name, root, p.position);
        auto& part = o.add_component<RobotComponent>();
        part.Type = p.type;
        part.Port = p.port;
        build_part(o, p, chassis, mode);
        o.add_component<OutlineMeshShader>();
        // A part on no port gets no label and leaves portTextMesh unset, which RobotComponent
        // checks for.
        if (!p.port.empty()) part.portTextMesh = &label("PortLabel", o, {0, 1.2f, 0}, p.port);
        // These are plain pointers to components on the root's children, so a part destroyed on
        // its own must also be taken out of the list.
        robot.Parts.push_back(&part);
    }
    // The pen is optional and is not listed in Parts, so the resets and lookups that walk the list
    // pass it by.
    if (model.brush) piece("Pen", root, *model.brush).add_component<PaintBrush>();
    return robot;
}
