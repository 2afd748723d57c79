#pragma once
// What an object shows: a shape and the material it is drawn with. The view draws it; sensors
// read the material (colour, picture) of the surface a ray hits.
#include <memory>

#include "Material.h"
#include "Mesh.h"
#include "engine/core/Component.h"

namespace engine::world {

enum class MeshShape { Box, Sphere, Cylinder, Triangles };

class MeshRenderer : public Component {
public:
    MeshRenderer(std::shared_ptr<Material> material, MeshShape shape = MeshShape::Box, Vec3 size = {1, 1, 1})
        : shared_material(std::move(material)), shape(shape), size(size) {}

    std::shared_ptr<Material> shared_material;
    MeshShape shape;
    // The box's sides, or the sphere's and cylinder's diameter (x, z) and height (y).
    Vec3 size;
    // For MeshShape::Triangles.
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine::world
