#pragma once
// Where a ray met a collider.
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace engine::world {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    // On a mesh collider, the texture coordinate of the point; (0, 0) elsewhere.
    Vec2 texture_coord;
    // On a mesh collider, the point's coordinate in the mesh's second set, where each spot of the
    // surface has a place of its own (what a trail paints into); (0, 0) elsewhere.
    Vec2 lightmap_coord;
};

// Layers rays skip unless asked for, as the scene's "ignore rays" layer.
inline constexpr int ignore_raycast_layer = 2;
inline constexpr unsigned all_layers = ~0u;
inline constexpr unsigned default_raycast_layers = ~(1u << ignore_raycast_layer);

}  // namespace engine::world
