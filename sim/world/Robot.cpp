/*
 * Brings a robot back to a known state and judges when an encoder move is done. A full reset stops
 * the body and puts it at the map pose, then returns the output parts to rest by kind; marks on
 * sensors are cleared by ResetStates, which ResetRobot does not call. On a fixed step the rotation
 * is flattened before the Quillan test reads the transform. That test measures against
 * startingPoint, lastFwd and the targets, so these must be set before encoderMove or encoderRotate
 * is raised.
 */
#include "Robot.h"

#include <cmath>

#include "BuzzerController.h"
#include "Heading.h"
#include "IRSensorController.h"
#include "LedController.h"
#include "MotorController.h"
#include "OutlineMeshShader.h"
#include "Quillan_LightsController.h"
#include "RGBLightController.h"
#include "RobotComponent.h"
#include "Servo180Controller.h"
#include "TouchSensorController.h"
#include "engine/core/Log.h"
#include "engine/world/RigidBody.h"

using engine::Quat;
using engine::world::RigidBody;

namespace {
// Accepts null, so callers can pass the result of get_component unchecked.
void stop(RigidBody* body) {
    if (!body) return;
    body->set_velocity({});
    body->set_angular_velocity({});
}
}  // namespace

float Robot::heading() const { return heading_of(transform().local_rotation()); }

void Robot::StopMovement(int option) {
    RigidBody* body = get_component<RigidBody>();
    // Without a rigid body nothing happens, not even the turn of option 2.
    if (!body) return;
    stop(body);
    if (option == 2) transform().set_local_rotation(Quat::euler({0, finalAngle, 0}));
}

void Robot::ResetRobot() {
    ResetPosition();
    ResetComponents();
}

void Robot::ResetPosition() {
    stop(get_component<RigidBody>());
    // The height comes from the model, so map_position.y has no effect.
    transform().set_local_position({map_position.x, InitPos_Y, map_position.z});
    transform().set_local_rotation(Quat::euler(map_rotation));
}

void Robot::ResetComponents() {
    engine::Log::debug("ResetComponents");
    for (RobotComponent* part : Parts) {
        switch (part->Type) {
            case ComponentType::o_MOTOR:
            case ComponentType::o_LWX_MOTOR:
                if (auto* motor = part->get_component<MotorController>()) {
                    finalAngle = 0;
                    totalRotation = 0;
                    motor->clicks = 0;
                    motor->Motor_Speed = 0;
                    motor->Motor_Direction = 0;
                    // A driving wheel has a body of its own, so stopping the chassis in
                    // ResetPosition does not stop it.
                    stop(motor->myRigidbody.get());
                    for (auto* a : {motor->animator.get(), motor->secondaryAnimator.get()})
                        if (a) a->play("DoAnimate");
                }
                break;
            case ComponentType::o_BUZZER:
                if (auto* buzzer = part->get_component<BuzzerController>()) buzzer->Set_BuzzerState(false, 0);
                break;
            case ComponentType::o_LED:
                if (auto* led = part->get_component<LedController>()) led->Set_LedState(false);
                break;
            case ComponentType::o_RGB:
                if (auto* rgb = part->get_component<RGBLightController>()) rgb->Set_RGBState(0, 0, 0);
                break;
            case ComponentType::o_SERVO180:
                if (auto* servo = part->get_component<Servo180Controller>()) servo->Reset_Servo180();
                break;
            case ComponentType::o_quil_FRONT_LIGHTS:
            case ComponentType::o_quil_REAR_LIGHTS:
                if (auto* lights = part->get_component<Quillan_LightsController>()) lights->Set_RGBState(0, 0, 0);
                break;
            default: break;
        }
    }
}

// Clears counts and targets but leaves speed, direction and bodies alone, so a running motor keeps
// running.
void Robot::ResetClicks() {
    engine::Log::debug("ResetClicks");
    for (RobotComponent* part : Parts)
        if (part->Type == ComponentType::o_MOTOR || part->Type == ComponentType::o_LWX_MOTOR)
            if (auto* motor = part->get_component<MotorController>()) {
                totalRotation = 0;
                finalDistance = 0;
                finalAngle = 0;
                motor->clicks = 0;
            }
}

void Robot::ResetStates() {
    for (RobotComponent* part : Parts) {
        // A sensor no longer triggered by hand must not keep the mark of one.
        if (part->isManuallyTriggered) outline_of(*part, &OutlineMeshShader::Disable_Outline);
        part->isManuallyTriggered = false;
        // Looked up whatever the part's Type, so the built-in infrared sensors, which derive from
        // IRSensorController, are cleared too.
        if (auto* touch = part->get_component<TouchSensorController>()) touch->isTouched = 0;
        if (auto* ir = part->get_component<IRSensorController>()) ir->Set_IsSensed(false);
    }
}

void Robot::on_fixed_step() {
    // Kept upright: only the heading is left to the physics.
    transform().set_local_rotation(Quat::euler({0, heading(), 0}));
    if (robotDevice == RobotDevice::QUILLAN) reach_test();
}

// Only raises positionReached; the mark stays up until RobotManager::SetPositionReached clears it.
void Robot::reach_test() {
    if (encoderMove) {
        // A length has no sign, so moves forward and back count alike: with finalDistance 10, a
        // travelled distance of 9.8 is within the window and 9.6 is not.
        const float travelled = (transform().local_position() - startingPoint).length();
        if (travelled > finalDistance - 0.3f && travelled < finalDistance + 0.3f) positionReached = true;
    }
    if (encoderRotate) {
        // Small turns are summed because atan2 gives at most 180 degrees either way: 90 steps of 3
        // degrees add up to 270, where one comparison with the start would read -90.
        const engine::Vec3 forward = transform().world_rotation().rotate({0, 0, 1});
        // Signed about the up axis, as headings count: toward the right is positive.
        const float turned = std::atan2(engine::Vec3::cross(lastFwd, forward).y, engine::Vec3::dot(lastFwd, forward)) * 180.0f / 3.14159265358979f;
        totalRotation += turned;
        // Must move on with the robot, or the same turn would be added again on the next step.
        lastFwd = forward;
        // For desiredAngle 90 this holds between 85 and 95, ends excluded. A left turn needs a
        // negative desiredAngle.
        if (totalRotation > desiredAngle - 5 && totalRotation < desiredAngle + 5) positionReached = true;
    }
}
