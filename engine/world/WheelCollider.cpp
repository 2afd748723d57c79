/*
 * Works out one wheel's forces each fixed step. A ray finds the ground, its distance and the
 * body's speed give the load on the spring, and load times friction bounds both the drive and the
 * sideways force. Without a body or ground no force is applied and rpm stays 0.
 */
#include "WheelCollider.h"

#include <algorithm>

#include "PhysicsWorld.h"
#include "RigidBody.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine::world {

void WheelCollider::on_fixed_step() {
    RigidBody* body = object().get_component_in_parent<RigidBody>();
    ground_.reset();
    rpm_ = 0;
    if (!body) return;
    const Quat turn = body->transform().world_rotation();
    const Vec3 up = turn.rotate({0, 1, 0});
    const Vec3 origin = transform().world_position();
    const float reach = suspension_distance + radius;
    ground_ = PhysicsWorld::current().raycast(origin, -up, reach, layer_mask, body);
    if (!ground_) return;

    const Vec3 contact = ground_->point;
    const Vec3 velocity = body->point_velocity(origin);
    // With the default sizes reach is 0.8, so ground at 0.6 compresses the spring by 0.2, and a
    // still body gets a load of 700. The lower bound of zero keeps the damper from pulling a fast
    // rising body down.
    const float compression = reach - ground_->distance;
    const float load = std::max(0.0f, spring * compression - damper * Vec3::dot(velocity, up));
    body->add_force_at_position(up * load, origin);

    const Vec3 forward = (turn * Quat::axis_angle({0, 1, 0}, steer_angle)).rotate({0, 0, 1});
    const Vec3 side = Vec3::cross(up, forward);
    const float forward_speed = Vec3::dot(velocity, forward);
    const float grip = load * friction;
    float drive = motor_torque / radius;
    // Until the brake's full force is reached, braking is the force that would stop the body's
    // whole mass within one step, so it fades out with the speed.
    if (brake_torque > 0) drive -= std::clamp(forward_speed * body->mass / static_cast<float>(Time::fixed_delta_time()),
                                              -brake_torque / radius, brake_torque / radius);
    drive = std::clamp(drive, -grip, grip);
    // Sideways slip is taken out as far as the grip reaches (a quarter of the body per wheel).
    const float slip = Vec3::dot(velocity, side);
    const float sideways = std::clamp(-slip * body->mass / 4 / static_cast<float>(Time::fixed_delta_time()), -grip, grip);
    body->add_force_at_position(forward * drive + side * sideways, contact);
    rpm_ = forward_speed / (2 * 3.14159265f * radius) * 60;
}

}  // namespace engine::world
