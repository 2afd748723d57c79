/*
 * Builds the camera's matrices and converts between world points and picture pixels. The two
 * directions must agree: both put y 0 at the top, while y in the projected space points up.
 */
#include "Camera.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine::world {

Mat4 Camera::view_matrix() const {
    const Transform& t = object().transform();
    return Mat4::view(t.world_position(), t.world_rotation());
}

Mat4 Camera::projection_matrix() const {
    return orthographic ? Mat4::orthographic(orthographic_size, aspect(), near_plane, far_plane)
                        : Mat4::perspective(field_of_view, aspect(), near_plane, far_plane);
}

Vec2 Camera::world_to_pixel(Vec3 point) const {
    const Vec3 ndc = view_projection().project(point);
    // In a 640 x 400 picture, a projected (0, 0) lands on pixel (320, 200).
    return {(ndc.x + 1) * 0.5f * static_cast<float>(pixel_width), (1 - ndc.y) * 0.5f * static_cast<float>(pixel_height)};
}

Ray Camera::pixel_ray(float px, float py) const {
    const Transform& t = object().transform();
    const Quat rotation = t.world_rotation();
    const float nx = px / static_cast<float>(pixel_width) * 2 - 1;
    const float ny = 1 - py / static_cast<float>(pixel_height) * 2;
    const Vec3 right = rotation.rotate({1, 0, 0}), up = rotation.rotate({0, 1, 0}), ahead = rotation.rotate({0, 0, 1});
    if (orthographic) {
        // Orthographic rays are parallel, so the pixel moves the origin instead of the direction.
        const Vec3 origin = t.world_position() + right * (nx * orthographic_size * aspect()) + up * (ny * orthographic_size);
        return {origin, ahead};
    }
    // Dividing by 360 halves the angle while turning it into radians: 60 degrees gives tan 30,
    // about 0.577.
    const float half = std::tan(field_of_view * 3.14159265358979f / 360.0f);
    Vec3 direction = ahead + right * (nx * half * aspect()) + up * (ny * half);
    return {t.world_position(), direction / direction.length()};
}

}  // namespace engine::world
