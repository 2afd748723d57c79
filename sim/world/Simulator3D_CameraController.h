#pragma once
// A smaller orbit controller for an orthographic camera: it turns while the left or right button is
// held over its view, tilting between 8 and 90 degrees, and the wheel sizes the view within 4..10
// (forward widens it).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/world/Camera.h"

class Simulator3D_CameraController : public engine::Component {
public:
    static constexpr float lowest_pitch = 8, highest_pitch = 90, smallest_size = 4, largest_size = 10;

    engine::Ref<engine::SceneObject> CameraTarget;
    engine::Ref<engine::world::Camera> VirtualCamera;
    float yaw = -136, pitch = 24, rotateSpeed = 10000, cameraZ = 5, step = 0.5f, zoomSpeed = 10;
    // Set by the pointer entering and leaving its view.
    bool Focused = false;

    // A wheel turn over the view (y > 0: away from the user).
    void OnScroll_Operation(float wheel) { pending_wheel_ += wheel; }

    void on_first_frame() override;
    void on_frame() override;

private:
    float pending_wheel_ = 0;
    engine::Vec2 last_mouse_;
    bool mouse_seen_ = false;
};
