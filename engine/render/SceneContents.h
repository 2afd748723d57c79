#pragma once
// What a camera can see, gathered from the objects under the given roots that are active: the
// shapes with their world placement, the lines and the lights. Its fingerprint changes whenever
// anything drawn would change, so a view draws again only then.
#include <cstdint>
#include <vector>

#include "engine/world/Mat4.h"

namespace engine {
class SceneObject;
}

namespace engine::world {
class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
}  // namespace engine::world

namespace engine::render {

struct SceneContents {
    struct Shape {
        const world::MeshRenderer* renderer;
        world::Mat4 placement;
    };
    struct Line {
        const world::LineRenderer* line;
        Vec3 from, to;
    };
    struct Lamp {
        const world::Light* light;
        Vec3 position, direction;
    };

    std::vector<Shape> shapes;
    std::vector<Line> lines;
    std::vector<Lamp> lamps;

    void gather(const std::vector<SceneObject*>& roots);
    std::uint64_t fingerprint(const world::Camera& camera) const;
};

}  // namespace engine::render
