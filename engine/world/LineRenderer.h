#pragma once
// A straight line between two points in its object's local space, drawn with its material's tint.
#include <array>
#include <memory>

#include "Material.h"
#include "engine/core/Component.h"

namespace engine::world {

class LineRenderer : public Component {
public:
    LineRenderer() : material(std::make_shared<Material>()) {}

    std::array<Vec3, 2> positions{};
    std::shared_ptr<Material> material;

    void set_position(int index, Vec3 point) { positions.at(static_cast<std::size_t>(index)) = point; }
    Vec3 get_position(int index) const { return positions.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine::world
