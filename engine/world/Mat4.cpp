/*
 * Builds and applies the transforms that take points from an object's space through the camera's
 * to clip space. Points are column vectors, so in a product the right-hand matrix acts first:
 * projection * view * placement.
 */
#include "Mat4.h"

#include <cmath>

namespace engine::world {

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, column);
            r.at(row, column) = sum;
        }
    return r;
}

Vec3 Mat4::transform_point(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::project(Vec3 p) const {
    Vec3 q = transform_point(p);
    // transform_point() leaves out the bottom row, so w is worked out here; at w 0 the point comes
    // back undivided.
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return w != 0 ? q / w : q;
}

Mat4 Mat4::placement(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 r;
    const Vec3 axes[3] = {rotation.rotate({1, 0, 0}) * scale.x, rotation.rotate({0, 1, 0}) * scale.y,
                          rotation.rotate({0, 0, 1}) * scale.z};
    // Each column is where a scaled local axis lands, so scale acts before rotation.
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = axes[c].x;
        r.at(1, c) = axes[c].y;
        r.at(2, c) = axes[c].z;
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

Mat4 Mat4::view(Vec3 position, Quat rotation) {
    Mat4 r;
    const Quat inverse = rotation.inverse();
    const Vec3 axes[3] = {inverse.rotate({1, 0, 0}), inverse.rotate({0, 1, 0}), inverse.rotate({0, 0, 1})};
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = axes[c].x;
        r.at(1, c) = axes[c].y;
        r.at(2, c) = axes[c].z;
    }
    // The way back is to move first and turn second, so the offset is turned too.
    const Vec3 t = inverse.rotate(-position);
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

// The scene is left-handed (x right, y up, z ahead), as the card's own clip space is, so the camera's
// axes pass straight through.
Mat4 Mat4::perspective(float vertical_degrees, float aspect, float near_plane, float far_plane) {
    // Half the angle in radians: 90 degrees gives f = 1.
    const float f = 1.0f / std::tan(vertical_degrees * 3.14159265358979f / 360.0f);
    Mat4 r;
    // The identity's last 1 would otherwise be added to w, which must equal z.
    r.m.fill(0);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // Depth runs from -1 to 1: with planes 1 and 3, z = 1 gives (2 - 3) / 1 = -1 and z = 3 gives
    // (6 - 3) / 3 = 1.
    r.at(2, 2) = (far_plane + near_plane) / (far_plane - near_plane);
    r.at(2, 3) = -2 * far_plane * near_plane / (far_plane - near_plane);
    r.at(3, 2) = 1;
    return r;
}

Mat4 Mat4::orthographic(float half_height, float aspect, float near_plane, float far_plane) {
    Mat4 r;
    r.at(0, 0) = 1.0f / (half_height * aspect);
    r.at(1, 1) = 1.0f / half_height;
    r.at(2, 2) = 2.0f / (far_plane - near_plane);
    r.at(2, 3) = -(far_plane + near_plane) / (far_plane - near_plane);
    return r;
}

}  // namespace engine::world
