/*
 * Takes a snapshot of what a camera sees and compares it with an earlier one, to tell whether a
 * new drawing is needed. gather refills the lists from the enabled components under the active
 * roots, and differs_from checks the camera and the list sizes before it goes through the items.
 * Components are held as plain pointers, so a snapshot owns none of them and its pointers may be
 * followed only while those components live.
 */
#include "SceneContents.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"

namespace engine::render {

namespace {

// Largest difference per number that still counts as no move. The comparison is with the contents
// last drawn, so a slow drift adds up: at 0.002 a step, the third step reaches 0.006 and counts as
// a change.
constexpr float still = 5e-3f;

// Works number by number, so the same limit holds for the rotation and scale parts as for the
// position.
bool near(const world::Mat4& a, const world::Mat4& b) {
    for (std::size_t i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > still) return false;
    return true;
}
bool near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) <= still && std::fabs(a.y - b.y) <= still && std::fabs(a.z - b.z) <= still; }

}  // namespace

SceneContents::Looks SceneContents::Looks::of(const world::Material* material) {
    Looks looks;
    if (!material) return looks;
    looks.color = material->color;
    looks.tint = material->tint_color;
    looks.picture = material->main_texture.get();
    looks.paint = material->paint_map.get();
    // The pointer tells which picture it is, the revision whether its pixels have changed since;
    // without a picture the revision stays 0.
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
    for (SceneObject* root : roots) {
        if (!root->active_in_hierarchy()) continue;
        for (auto* r : root->get_components_in_children<world::MeshRenderer>())
            if (r->enabled()) {
                const Transform& t = r->object().transform();
                shapes.push_back({r, world::Mat4::placement(t.world_position(), t.world_rotation(), t.world_scale()),
                                  Looks::of(r->shared_material.get())});
            }
        for (auto* l : root->get_components_in_children<world::LineRenderer>())
            if (l->enabled()) {
                const Transform& t = l->object().transform();
                lines.push_back({l, t.transform_point(l->positions[0]), t.transform_point(l->positions[1]), Looks::of(l->material.get())});
            }
        for (auto* light : root->get_components_in_children<world::Light>())
            if (light->enabled()) {
                const Transform& t = light->object().transform();
                // The light shines along its object's own +z axis, turned into world space here.
                lamps.push_back({light, t.world_position(), t.world_rotation().rotate({0, 0, 1}), light->color, light->intensity,
                                 light->spot_angle});
            }
    }
}

bool SceneContents::differs_from(const SceneContents& drawn) const {
    // Equal list sizes, checked here, let the loops below index both snapshots with the same i.
    // The projection has to match exactly; the view may differ within the limit.
    if (width != drawn.width || height != drawn.height || !(background == drawn.background) || !near(view, drawn.view) ||
        projection.m != drawn.projection.m || shapes.size() != drawn.shapes.size() || lines.size() != drawn.lines.size() ||
        lamps.size() != drawn.lamps.size())
        return true;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape &a = shapes[i], &b = drawn.shapes[i];
        if (a.renderer != b.renderer || !(a.looks == b.looks) || !near(a.placement, b.placement) || a.renderer->shape != b.renderer->shape ||
            !(a.renderer->size == b.renderer->size))
            return true;
    }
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
    return false;
}

}  // namespace engine::render
