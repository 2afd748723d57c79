#include "SceneContents.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Outline.h"
#include "engine/world/TextMesh.h"

namespace engine::render {

namespace {

constexpr float still = 5e-3f;

bool near(const world::Mat4& a, const world::Mat4& b) {
    for (std::size_t i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > still) return false;
    return true;
}
bool near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) <= still && std::fabs(a.y - b.y) <= still && std::fabs(a.z - b.z) <= still; }

SceneContents::Shape shape_of(const world::MeshRenderer& r) {
    const Transform& t = r.object().transform();
    return {&r, world::Mat4::placement(t.world_position(), t.world_rotation(), t.world_scale()), SceneContents::Looks::of(r.shared_material.get())};
}

bool same(const std::vector<SceneContents::Shape>& now, const std::vector<SceneContents::Shape>& drawn) {
    if (now.size() != drawn.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const SceneContents::Shape &a = now[i], &b = drawn[i];
        if (a.renderer != b.renderer || !(a.looks == b.looks) || !near(a.placement, b.placement) || a.renderer->shape != b.renderer->shape ||
            !(a.renderer->size == b.renderer->size))
            return false;
    }
    return true;
}

}  // namespace

SceneContents::Looks SceneContents::Looks::of(const world::Material* material) {
    Looks looks;
    if (!material) return looks;
    looks.color = material->color;
    looks.tint = material->tint_color;
    looks.picture = material->main_texture.get();
    looks.paint = material->paint_map.get();
    if (looks.picture) looks.picture_revision = looks.picture->revision();
    if (looks.paint) looks.paint_revision = looks.paint->revision();
    return looks;
}

void SceneContents::gather(const world::Camera& camera, const std::vector<SceneObject*>& roots) {
    view = camera.view_matrix();
    projection = camera.projection_matrix();
    width = camera.pixel_width;
    height = camera.pixel_height;
    background = camera.background;
    shapes.clear();
    lines.clear();
    lamps.clear();
    labels.clear();
    outlines.clear();
    for (SceneObject* root : roots) {
        if (!root->active_in_hierarchy()) continue;
        for (auto* r : root->get_components_in_children<world::MeshRenderer>())
            if (r->enabled()) shapes.push_back(shape_of(*r));
        for (auto* l : root->get_components_in_children<world::LineRenderer>())
            if (l->enabled()) {
                const Transform& t = l->object().transform();
                lines.push_back({l, t.transform_point(l->positions[0]), t.transform_point(l->positions[1]), Looks::of(l->material.get())});
            }
        for (auto* light : root->get_components_in_children<world::Light>())
            if (light->enabled()) {
                const Transform& t = light->object().transform();
                lamps.push_back({light, t.world_position(), t.world_rotation().rotate({0, 0, 1}), light->color, light->intensity,
                                 light->spot_angle});
            }
        for (auto* text : root->get_components_in_children<world::TextMesh>())
            if (text->enabled() && !text->text.empty()) {
                const Transform& t = text->object().transform();
                labels.push_back({text, world::Mat4::placement(t.world_position(), t.world_rotation(), t.world_scale()), text->text,
                                  text->color, text->background, text->line_height});
            }
        for (auto* outline : root->get_components_in_children<world::Outline>())
            if (outline->enabled()) {
                Outlined& o = outlines.emplace_back(Outlined{outline, outline->color, outline->width, {}});
                for (auto* r : outline->object().get_components_in_children<world::MeshRenderer>())
                    if (r->enabled()) o.shapes.push_back(shape_of(*r));
            }
    }
}

bool SceneContents::differs_from(const SceneContents& drawn) const {
    if (width != drawn.width || height != drawn.height || !(background == drawn.background) || !near(view, drawn.view) ||
        projection.m != drawn.projection.m || lines.size() != drawn.lines.size() ||
        lamps.size() != drawn.lamps.size() || labels.size() != drawn.labels.size() || outlines.size() != drawn.outlines.size() ||
        !same(shapes, drawn.shapes))
        return true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line &a = lines[i], &b = drawn.lines[i];
        if (a.line != b.line || !(a.looks == b.looks) || !near(a.from, b.from) || !near(a.to, b.to)) return true;
    }
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const Lamp &a = lamps[i], &b = drawn.lamps[i];
        if (a.light != b.light || !(a.color == b.color) || a.intensity != b.intensity || a.spot_angle != b.spot_angle ||
            !near(a.position, b.position) ||
            !near(a.direction, b.direction))
            return true;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Label &a = labels[i], &b = drawn.labels[i];
        if (a.mesh != b.mesh || a.text != b.text || !(a.color == b.color) || !(a.background == b.background) ||
            a.line_height != b.line_height || !near(a.placement, b.placement))
            return true;
    }
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const Outlined &a = outlines[i], &b = drawn.outlines[i];
        if (a.outline != b.outline || !(a.color == b.color) || a.width != b.width || !same(a.shapes, b.shapes)) return true;
    }
    return false;
}

}  // namespace engine::render
