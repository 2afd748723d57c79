/*
 * Steers a pivot and the camera set back from it. Pitch, yaw and cameraZ are targets that input
 * and the view presets write and on_frame eases toward, while cameraOffset keeps the pivot's place
 * relative to the active robot. Wheel turns are gathered by OnScroll_Operation and spent in the
 * next on_frame; pans move the pivot at once. User input counts only while the interaction handler
 * has focus.
 */
#include "CameraController.h"

#include <algorithm>
#include <cmath>

#include "InteractionHandler.h"
#include "MapManager.h"
#include "Robot.h"
#include "RobotManager.h"
#include "SimulationManager.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/world/Rotation.h"

using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::ui::PointerButton;

CameraController* CameraController::Instance = nullptr;

namespace {

// The mouse axes count a tenth of the pixels moved, as desktop input axes do.
constexpr float axis_per_pixel = 0.1f;

Robot* active_robot() { return RobotManager::Instance ? RobotManager::Instance->ActiveRobot.get() : nullptr; }
Map* active_map() { return MapManager::Instance ? MapManager::Instance->ActiveMap.get() : nullptr; }
bool focused() { return InteractionHandler::Instance && InteractionHandler::Instance->focused; }
// The player page's compass follows the view after each rotation check.
void update_compass() {
    if (SimulationManager::Instance) SimulationManager::Instance->Update_GlobalCompass();
}

void set_local_z(engine::SceneObject& camera, float z) {
    Vec3 p = camera.transform().local_position();
    p.z = z;
    camera.transform().set_local_position(p);
}

}  // namespace

void CameraController::on_startup() {
    // The first controller stays the shared one; on_destroy clears the pointer only if it is its
    // own.
    if (!Instance) Instance = this;
}

// The scene sets the pivot and the camera after adding the component.
void CameraController::on_first_frame() {
    // Starts the zoom target at the camera's present distance, so the first frames do not zoom.
    if (VirtualCamera) cameraZ = VirtualCamera->transform().local_position().z;
}

void CameraController::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// Callers check CameraTarget first. Without a robot the last offset stays.
void CameraController::keep_offset() {
    if (Robot* robot = active_robot()) cameraOffset = CameraTarget->transform().world_position() - robot->transform().world_position();
}

void CameraController::on_frame() {
    if (!CameraTarget || !VirtualCamera) return;
    engine::Transform& pivot = CameraTarget->transform();
    const float dt = static_cast<float>(engine::Time::delta_time());
    Robot* robot = active_robot();
    const bool player_page = RobotManager::player_page_showing();
    if (cameraState == CameraState::FOLLOW_ROBOT && player_page && robot) {
        const Vec3 r = robot->transform().world_position(), p = pivot.world_position();
        // Follows in x and z only and keeps the pivot's height: a robot at (3, 1, 5) with offset
        // (1, 2, 0) and a pivot at height 2 give (4, 2, 5).
        const Vec3 over{r.x + cameraOffset.x, p.y, r.z + cameraOffset.z};
        if (!(over == p)) pivot.set_world_position(over);
    }
    // Runs without focus too, so a turn already begun still finishes.
    engine::world::ease_rotation(pivot, Quat::euler({pitch, yaw, 0}), dt * 13);

    const auto* events = engine::ui::EventSystem::current_or_null();
    const Vec2 mouse = events ? events->input().mouse_position() : Vec2{};
    // The first frame has no earlier position and counts as no movement. The position is stored
    // even without focus, so regaining it causes no jump.
    const Vec2 moved = mouse_seen_ ? (mouse - last_mouse_) * axis_per_pixel : Vec2{};
    last_mouse_ = mouse;
    mouse_seen_ = true;
    const float wheel = pending_wheel_;
    // Emptied every frame, so each gathered turn is used once.
    pending_wheel_ = 0;
    const bool right_held = events && events->input().button_held(PointerButton::Right);

    if (focused()) {
        if (right_held) {
            // Movement counts as a share of the screen: 100 pixels on a width of 1000 turn by a
            // hundredth of rotateSpeed.
            yaw += rotateSpeed * (moved.x / static_cast<float>(engine::ui::Screen::width()));
            // Screen y grows downward; the mouse axis grows upward.
            pitch -= rotateSpeed * (-moved.y / static_cast<float>(engine::ui::Screen::height()));
        }
        update_compass();

        engine::SceneObject& camera = *VirtualCamera;
        const float z = camera.transform().local_position().z;
        // Lands on the wanted distance once within a thousandth of a unit.
        if (z != cameraZ) set_local_z(camera, std::fabs(cameraZ - z) < 1e-3f ? cameraZ : z + (cameraZ - z) * std::clamp(zoomSpeed * dt, 0.0f, 1.0f));
        // A wheel turned toward the user steps the camera out, away from the user in.
        if (wheel < 0) cameraZ -= step;
        else if (wheel > 0) cameraZ += step;
        cameraZ = std::clamp(cameraZ, farthest_z, nearest_z);

        if (right_held && events) {
            const auto& input = events->input();
            const Quat turn = pivot.world_rotation();
            Vec3 move;
            // Keys move along the pivot's turned axes at 10 units a second, and opposite keys
            // cancel out.
            if (input.key_held(engine::ui::Key::A)) move += turn.rotate({-10, 0, 0}) * dt;
            if (input.key_held(engine::ui::Key::D)) move += turn.rotate({10, 0, 0}) * dt;
            if (input.key_held(engine::ui::Key::W)) move += turn.rotate({0, 0, 10}) * dt;
            if (input.key_held(engine::ui::Key::S)) move += turn.rotate({0, 0, -10}) * dt;
            if (move.length() > 0) {
                pivot.set_world_position(pivot.world_position() + move);
                // Stores the new place relative to the robot; otherwise following would pull the
                // pivot back in the next frame.
                keep_offset();
            }
        }
    } else {
        update_compass();
    }
}

void CameraController::OnScroll_Operation(float wheel) {
    if (focused()) pending_wheel_ += wheel;
}

// Both axes are scaled by the screen's width, so a pan moves the same in both directions.
void CameraController::OnDrag_Operation(Vec2 pointer_delta) {
    if (!focused() || !CameraTarget) return;
    const auto* events = engine::ui::EventSystem::current_or_null();
    if (!events || !events->input().button_held(PointerButton::Middle)) return;
    const float width = static_cast<float>(engine::ui::Screen::width());
    const float dx = pointer_delta.x * axis_per_pixel / width * panSpeed;
    const float dy = -pointer_delta.y * axis_per_pixel / width * panSpeed;
    engine::Transform& pivot = CameraTarget->transform();
    // The pivot moves against the pointer, so the scene seems to be dragged along with it.
    pivot.set_world_position(pivot.world_position() + pivot.world_rotation().rotate({-dx, -dy, 0}));
    keep_offset();
}

// Leaves cameraOffset alone, so a return to following uses the last one stored.
void CameraController::ChangeCameraState() {
    const bool to_free = cameraState == CameraState::FOLLOW_ROBOT;
    cameraState = to_free ? CameraState::FREE_DRIVE : CameraState::FOLLOW_ROBOT;
    if (FollowCamera_Icon) FollowCamera_Icon->set_active(!to_free);
    if (FreeCamera_Icon) FreeCamera_Icon->set_active(to_free);
}

void CameraController::CameraInstantFocus() {
    Robot* robot = active_robot();
    if (!robot || !CameraTarget || !VirtualCamera) return;
    CameraTarget->transform().set_world_position(robot->transform().world_position() + Vec3{0, 2, 0});
    if (Map* map = active_map()) CameraTarget->transform().set_local_rotation(Quat::euler(map->CameraRotation));
    // With no offset the pivot stays right above the robot, and its height of 2 lasts because
    // following keeps y.
    cameraOffset = {};
    cameraZ = -10;
    // Target and camera are set together, so the distance jumps instead of easing.
    set_local_z(*VirtualCamera, -10);
}

void CameraController::CameraTopView() {
    Robot* robot = active_robot();
    if (!robot || !CameraTarget || !VirtualCamera) return;
    CameraTarget->transform().set_world_position(robot->transform().world_position() + Vec3{0, 2, 0});
    // Only the target changes, so the view tilts down over the next frames and keeps its yaw.
    pitch = 90;
    cameraOffset = {};
    cameraZ = -15;
    set_local_z(*VirtualCamera, -15);
}

// Needs a map but no robot, as the view comes from the map's own settings.
void CameraController::Reset_Camera() {
    Map* map = active_map();
    if (!map || !CameraTarget || !VirtualCamera) return;
    cameraOffset = {};
    CameraTarget->transform().set_local_position(map->CameraPan);
    CameraTarget->transform().set_local_rotation(Quat::euler(map->CameraRotation));
    VirtualCamera->transform().set_local_position(map->CameraZoom);
    // The targets take the map's values too, or on_frame would ease the view back to the old ones.
    pitch = map->CameraRotation.x;
    yaw = map->CameraRotation.y;
    cameraZ = map->CameraZoom.z;
}
