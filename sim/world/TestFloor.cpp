/*
 * Builds one floor object whose quad mesh is shared by the renderer and the collider, so rays hit
 * the same surface that is drawn.
 */
#include "TestFloor.h"

#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"

using namespace engine::world;

engine::SceneObject& TestFloor::build(engine::SceneObject* parent, std::shared_ptr<Picture> picture) {
    engine::SceneObject& floor = engine::SceneObject::create("Floor", parent);
    auto mesh = std::make_shared<Mesh>(Mesh::quad(size, size));
    auto material = std::make_shared<Material>();
    material->main_texture = picture ? std::move(picture) : std::make_shared<Picture>(64, 64, engine::Color::white());
    auto& renderer = floor.add_component<MeshRenderer>(std::move(material), MeshShape::Triangles);
    // Copied rather than moved, because the collider below still needs the mesh.
    renderer.mesh = mesh;
    floor.add_component<Collider>(ColliderShape::triangles(mesh));
    return floor;
}
