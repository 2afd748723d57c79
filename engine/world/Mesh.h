#pragma once
// A triangle mesh with texture coordinates, in its object's local space.
#include <vector>

#include "engine/core/Math.h"

namespace engine::world {

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    // A second set in which no two spots of the surface share a place (a trail paints into it);
    // empty: the first set serves.
    std::vector<Vec2> uvs2;
    // Three indices per triangle.
    std::vector<int> triangles;

    // A flat rectangle on y = 0, width along x and depth along z, the picture spread over it once
    // (u along x, v along z).
    static Mesh quad(float width, float depth);
    // The texture coordinate of a point on triangle (in local space), from its corners.
    Vec2 uv_at(int triangle, Vec3 point) const { return coordinate_at(triangle, point, uvs); }
    Vec2 uv2_at(int triangle, Vec3 point) const { return coordinate_at(triangle, point, uvs2.empty() ? uvs : uvs2); }
    const std::vector<Vec2>& second_uvs() const { return uvs2.empty() ? uvs : uvs2; }

private:
    Vec2 coordinate_at(int triangle, Vec3 point, const std::vector<Vec2>& set) const;
};

}  // namespace engine::world
