#pragma once
// What a camera can see, gathered from the objects under the given roots that are active: the
// camera's own placement, the shapes with their world placement and their looks, the lines and
// the lights. A view draws again only when what it gathers differs from what it drew: a move of
// less than five thousandths of a unit (a tenth of a pixel at the usual distance), which resting
// bodies keep making, does not count.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/world/Mat4.h"

namespace engine {
class SceneObject;
}

namespace engine::world {
class Camera;
class Light;
class LineRenderer;
struct Material;
class MeshRenderer;
class Picture;
}  // namespace engine::world

namespace engine::render {

struct SceneContents {
    // A material as it was when gathered: materials are shared and change in place.
    struct Looks {
        Color color, tint;
        const world::Picture* picture = nullptr;
        const world::Picture* paint = nullptr;
        std::uint64_t picture_revision = 0, paint_revision = 0;
        bool operator==(const Looks&) const = default;
        static Looks of(const world::Material* material);
    };
    struct Shape {
        const world::MeshRenderer* renderer;
        world::Mat4 placement;
        Looks looks;
    };
    struct Line {
        const world::LineRenderer* line;
        Vec3 from, to;
        Looks looks;
    };
    struct Lamp {
        const world::Light* light;
        Vec3 position, direction;
        Color color;
        float intensity;
        float spot_angle;
    };

    world::Mat4 view, projection;
    int width = 0, height = 0;
    Color background;
    std::vector<Shape> shapes;
    std::vector<Line> lines;
    std::vector<Lamp> lamps;

    void gather(const world::Camera& camera, const std::vector<SceneObject*>& roots);
    // Whether drawing this would give another picture than drawing drawn.
    bool differs_from(const SceneContents& drawn) const;
};

}  // namespace engine::render
