/*
 * Makes a flat rectangle and blends texture coordinates from a triangle's corners.
 */
#include "Mesh.h"

namespace engine::world {

Mesh Mesh::quad(float width, float depth) {
    const float x = width / 2, z = depth / 2;
    return Mesh{{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, {0, 2, 1, 0, 3, 2}};
}

Vec2 Mesh::coordinate_at(int triangle, Vec3 point, const std::vector<Vec2>& set) const {
    const std::size_t first = static_cast<std::size_t>(triangle) * 3;
    // A triangle out of range, or a set that does not match the positions, gives a default Vec2.
    if (triangle < 0 || first + 2 >= triangles.size() || set.size() != positions.size()) return {};
    const int i0 = triangles[first], i1 = triangles[first + 1], i2 = triangles[first + 2];
    const Vec3 a = positions[i0], e1 = positions[i1] - a, e2 = positions[i2] - a, p = point - a;
    // Barycentric weights from the triangle's edge vectors.
    const float d11 = Vec3::dot(e1, e1), d12 = Vec3::dot(e1, e2), d22 = Vec3::dot(e2, e2);
    const float dp1 = Vec3::dot(p, e1), dp2 = Vec3::dot(p, e2);
    const float det = d11 * d22 - d12 * d12;
    // A triangle without area has no weights; its first corner serves.
    if (det == 0) return set[i0];
    const float w1 = (d22 * dp1 - d12 * dp2) / det, w2 = (d11 * dp2 - d12 * dp1) / det;
    // The weights add up to 1; a point at the first corner has w1 = w2 = 0.
    return set[i0] * (1 - w1 - w2) + set[i1] * w1 + set[i2] * w2;
}

}  // namespace engine::world
