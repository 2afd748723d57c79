#include "SceneContents.h"

#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"

namespace engine::render {

namespace {

// FNV-1a over the bytes of what is drawn.
class Hash {
public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) value_ = (value_ ^ b) * 1099511628211ull;
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

void add_material(Hash& hash, const world::Material* material) {
    hash.add(material);
    if (!material) return;
    hash.add(material->color);
    hash.add(material->tint_color);
    for (const world::Picture* picture : {material->main_texture.get(), material->paint_map.get()}) {
        hash.add(picture);
        if (picture) hash.add(picture->revision());
    }
}

}  // namespace

void SceneContents::gather(const std::vector<SceneObject*>& roots) {
    shapes.clear();
    lines.clear();
    lamps.clear();
    for (SceneObject* root : roots) {
        if (!root->active_in_hierarchy()) continue;
        for (auto* r : root->get_components_in_children<world::MeshRenderer>())
            if (r->enabled()) {
                const Transform& t = r->object().transform();
                shapes.push_back({r, world::Mat4::placement(t.world_position(), t.world_rotation(), t.world_scale())});
            }
        for (auto* l : root->get_components_in_children<world::LineRenderer>())
            if (l->enabled()) {
                const Transform& t = l->object().transform();
                lines.push_back({l, t.transform_point(l->positions[0]), t.transform_point(l->positions[1])});
            }
        for (auto* light : root->get_components_in_children<world::Light>())
            if (light->enabled()) {
                const Transform& t = light->object().transform();
                lamps.push_back({light, t.world_position(), t.world_rotation().rotate({0, 0, 1})});
            }
    }
}

std::uint64_t SceneContents::fingerprint(const world::Camera& camera) const {
    Hash hash;
    hash.add(camera.view_projection().m);
    hash.add(camera.pixel_width);
    hash.add(camera.pixel_height);
    hash.add(camera.background);
    for (const Shape& s : shapes) {
        hash.add(s.renderer);
        hash.add(s.placement.m);
        hash.add(s.renderer->shape);
        hash.add(s.renderer->size);
        hash.add(s.renderer->mesh.get());
        add_material(hash, s.renderer->shared_material.get());
    }
    for (const Line& l : lines) {
        hash.add(l.from);
        hash.add(l.to);
        add_material(hash, l.line->material.get());
    }
    for (const Lamp& lamp : lamps) {
        hash.add(lamp.position);
        hash.add(lamp.direction);
        hash.add(lamp.light->color);
        hash.add(lamp.light->intensity);
        hash.add(lamp.light->kind);
    }
    return hash.value();
}

}  // namespace engine::render
