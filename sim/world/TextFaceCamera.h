#pragma once
// Keeps a floating label turned toward the simulator's camera, so its text reads the right way
// round from wherever the camera looks.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class TextFaceCamera : public engine::Component {
public:
    // The camera to face; the orbit camera's when not set.
    engine::Ref<engine::SceneObject> virtual_camera;

    void on_frame() override;
};
