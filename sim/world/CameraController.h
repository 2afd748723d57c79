#pragma once
// The simulator's orbit camera: a pivot whose rotation eases toward (pitch, yaw), with the camera
// as its child at a local z of minus the viewing distance. The right button turns it, the wheel
// zooms it, the middle button pans it, and on the player page it follows the robot. Its three
// buttons: follow or free, focus on the robot, top view.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

enum class CameraState { FREE_DRIVE = 0, FOLLOW_ROBOT = 1 };

class CameraController : public engine::Component {
public:
    static CameraController* Instance;
    static constexpr float nearest_z = -4, farthest_z = -50;

    CameraState cameraState = CameraState::FOLLOW_ROBOT;
    engine::Ref<engine::SceneObject> FreeCamera_Icon, FollowCamera_Icon;
    engine::Ref<engine::SceneObject> CameraTarget, VirtualCamera;
    engine::Vec3 cameraOffset;
    float cameraZ = -30;
    float yaw = 0, pitch = 60;
    float rotateSpeed = 10000, panSpeed = 1000, zoomSpeed = 10, step = 1.5f;

    void ChangeCameraState();
    void CameraInstantFocus();
    void CameraTopView();
    void Reset_Camera();
    // A drag on the view: the middle button pans.
    void OnDrag_Operation(engine::Vec2 pointer_delta);
    // A wheel turn on the view (y > 0: away from the user, which zooms out).
    void OnScroll_Operation(float wheel);

    void on_startup() override;
    void on_first_frame() override;
    void on_destroy() override;
    void on_frame() override;

private:
    void keep_offset();
    float pending_wheel_ = 0;
    engine::Vec2 last_mouse_;
    bool mouse_seen_ = false;
};
