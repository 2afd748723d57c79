/*
 * Eases the pivot towards yaw and pitch and the camera's size towards cameraZ, goals that dragging
 * and the wheel move. Turning goes on without focus; zooming and input wait for it.
 */
#include "Simulator3D_CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/world/Rotation.h"

using engine::ui::PointerButton;

void Simulator3D_CameraController::on_first_frame() {
    if (!VirtualCamera && CameraTarget && CameraTarget->child_count() > 0)
        VirtualCamera = CameraTarget->child(0).get_component<engine::world::Camera>();
    // Starting from the camera's own size avoids a zoom on the first frames.
    if (VirtualCamera) cameraZ = VirtualCamera->orthographic_size;
}

void Simulator3D_CameraController::on_frame() {
    if (!CameraTarget || !VirtualCamera) return;
    const float dt = static_cast<float>(engine::Time::delta_time());
    engine::Transform& pivot = CameraTarget->transform();
    engine::world::ease_rotation(pivot, engine::Quat::euler({pitch, yaw, 0}), dt * 13);
    const auto* events = engine::ui::EventSystem::current_or_null();
    const engine::Vec2 mouse = events ? events->input().mouse_position() : engine::Vec2{};
    // The first frame has no earlier position, so it counts as no movement.
    const engine::Vec2 moved = mouse_seen_ ? (mouse - last_mouse_) * 0.1f : engine::Vec2{};
    last_mouse_ = mouse;
    mouse_seen_ = true;
    const float wheel = pending_wheel_;
    // Emptied before the focus test, so wheel turns are not saved up for later.
    pending_wheel_ = 0;
    if (!Focused || !events) return;
    const auto& input = events->input();
    if (input.button_held(PointerButton::Right) || input.button_held(PointerButton::Left)) {
        // On a screen 1000 wide, 10 pixels make moved.x 1 and turn the view 10 degrees.
        yaw += rotateSpeed * (moved.x / static_cast<float>(engine::ui::Screen::width()));
        pitch -= rotateSpeed * (-moved.y / static_cast<float>(engine::ui::Screen::height()));
    }
    pitch = std::clamp(pitch, lowest_pitch, highest_pitch);
    float& size = VirtualCamera->orthographic_size;
    // Snaps when within 0.001; the clamped factor prevents overshoot on long frames.
    if (size != cameraZ) size = std::fabs(cameraZ - size) < 1e-3f ? cameraZ : size + (cameraZ - size) * std::clamp(zoomSpeed * dt, 0.0f, 1.0f);
    if (wheel < 0) cameraZ -= step;
    else if (wheel > 0) cameraZ += step;
    cameraZ = std::clamp(cameraZ, smallest_size, largest_size);
}
