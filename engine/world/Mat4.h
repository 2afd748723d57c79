#pragma once
// A 4 × 4 matrix in column order, as the graphics card takes it: placements and projections.
#include <array>

#include "engine/core/Math.h"

namespace engine::world {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const;
    Vec3 transform_point(Vec3 p) const;
    // x, y and z after the division by w (a projected point).
    Vec3 project(Vec3 p) const;

    static Mat4 placement(Vec3 position, Quat rotation, Vec3 scale);
    // The inverse of a placement without scale: world to the camera's own space.
    static Mat4 view(Vec3 position, Quat rotation);
    // The camera looks along its own +z; the picture's y is up.
    static Mat4 perspective(float vertical_degrees, float aspect, float near_plane, float far_plane);
    static Mat4 orthographic(float half_height, float aspect, float near_plane, float far_plane);
};

}  // namespace engine::world
