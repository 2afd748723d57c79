#pragma once
// A triangle mesh with texture coordinates, in its object's local space.
#include <vector>

#include "engine/core/Math.h"

namespace engine::world {

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    // Three indices per triangle.
    std::vector<int> triangles;

    // A flat rectangle on y = 0, width along x and depth along z, the picture spread over it once
    // (u along x, v along z).
    static Mesh quad(float width, float depth);
    // The texture coordinate of a point on triangle (in local space), from its corners.
    Vec2 uv_at(int triangle, Vec3 point) const;
};

}  // namespace engine::world
