#include "TextFaceCamera.h"

#include <cmath>

#include "CameraController.h"
#include "engine/world/Rotation.h"

// The label's front looks away from the camera, which then sees its text from the side it reads
// from. The camera's own up keeps the text upright in the picture, even looking straight down.
void TextFaceCamera::on_frame() {
    if (!virtual_camera && CameraController::Instance) virtual_camera = CameraController::Instance->VirtualCamera.get();
    if (!virtual_camera) return;
    const engine::Transform& eye = virtual_camera->transform();
    engine::Transform& own = object().transform();
    const engine::Vec3 along = own.world_position() - eye.world_position();
    if (along.length() < 1e-4f) return;
    const engine::Quat wanted = engine::world::look_rotation(along, eye.world_rotation().rotate({0, 1, 0}));
    const engine::Quat now = own.world_rotation();
    // Unchanged while the camera and the label keep still: a still view is not drawn again.
    if (std::fabs(now.x * wanted.x + now.y * wanted.y + now.z * wanted.z + now.w * wanted.w) > 1 - 1e-7f) return;
    own.set_world_rotation(wanted);
}
