/*
 * Routes pointer input on the view to the camera and to the robot's parts. Drags and wheel turns
 * go on to CameraController. Pointer entry, exit and the end of a drag maintain withinView and
 * focused, and focused can outlast withinView while a button is held. Separately, on_frame watches
 * for a left press, has PartAt look for a part under it, and hands what it finds to
 * on_part_picked.
 */
#include "InteractionHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CameraController.h"
#include "Robot.h"
#include "RobotComponent.h"
#include "RobotManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PhysicsWorld.h"

using engine::Vec2;
using engine::Vec3;
using engine::ui::PointerButton;

InteractionHandler* InteractionHandler::Instance = nullptr;

namespace {

bool any_button_held() {
    const auto* events = engine::ui::EventSystem::current_or_null();
    if (!events) return false;
    const auto& input = events->input();
    return input.button_held(PointerButton::Left) || input.button_held(PointerButton::Right) ||
           input.button_held(PointerButton::Middle);
}

// Distance along the ray to the box of a drawn shape (its renderer's size about its object), or
// none. The ray is taken into the shape's own space, where the box is axis-aligned.
std::optional<float> distance_to(const engine::world::MeshRenderer& shape, const engine::world::Ray& ray) {
    // Shapes drawn from triangles are not tested, so they cannot be picked.
    if (shape.shape == engine::world::MeshShape::Triangles) return std::nullopt;
    const engine::Transform& t = shape.object().transform();
    const engine::Quat back = t.world_rotation().inverse();
    const Vec3 scale = t.world_scale();
    const Vec3 half = Vec3::scale(shape.size, scale) * 0.5f;
    // Only position and rotation are undone here; the scale went into half instead. Distances
    // along the ray therefore stay in world units and can be compared with physics hits.
    const Vec3 origin = back.rotate(ray.origin - t.world_position()), direction = back.rotate(ray.direction);
    // Starting at 0 rules out boxes behind the origin, and gives 0 for a ray that starts inside
    // the box.
    float near_t = 0, far_t = std::numeric_limits<float>::max();
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z}, h[3] = {half.x, half.y, half.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise the axis sets no limit. This also avoids dividing by almost zero.
        if (std::fabs(d[axis]) < 1e-9f) {
            if (std::fabs(o[axis]) > h[axis]) return std::nullopt;
            continue;
        }
        // The ray is inside the box while it is between the faces on all three axes. From o = -10
        // with d = 1 and h = 2, this axis gives 8 to 12; an empty overlap with the other axes
        // means a miss.
        float t0 = (-h[axis] - o[axis]) / d[axis], t1 = (h[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        near_t = std::max(near_t, t0);
        far_t = std::min(far_t, t1);
        if (near_t > far_t) return std::nullopt;
    }
    return near_t;
}

}  // namespace

void InteractionHandler::on_startup() {
    // The first handler started keeps the role, and on_destroy clears it only for that one, so a
    // second handler cannot unset it.
    if (!Instance) Instance = this;
}

void InteractionHandler::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// A drag that began elsewhere does not take the camera.
void InteractionHandler::OnFocus() {
    withinView = true;
    focused = !any_button_held();
}

// A drag that leaves the view keeps the camera until it ends.
void InteractionHandler::OnDeFocus() {
    withinView = false;
    if (!any_button_held()) focused = false;
}

void InteractionHandler::on_drag(engine::ui::PointerEvent& event) {
    if (CameraController::Instance) CameraController::Instance->OnDrag_Operation(event.delta);
}

// Settles the focus that OnDeFocus or OnFocus left undecided while the button was held: it follows
// whether the pointer is over the view when the drag ends.
void InteractionHandler::on_end_drag(engine::ui::PointerEvent&) {
    if (!withinView) {
        // The button is up now: the view lets go of the camera.
        withinView = false;
        focused = false;
    } else {
        focused = true;
    }
}

void InteractionHandler::on_scroll(engine::ui::PointerEvent& event) {
    if (CameraController::Instance) CameraController::Instance->OnScroll_Operation(event.scroll_delta.y);
}

void InteractionHandler::on_frame() {
    const auto* events = engine::ui::EventSystem::current_or_null();
    // Without a listener the press is dropped before the ray work is done.
    if (!events || !events->input().button_went_down(PointerButton::Left) || !on_part_picked) return;
    if (RobotComponent* part = PartAt(events->input().mouse_position())) on_part_picked(*part);
}

RobotComponent* InteractionHandler::PartAt(Vec2 screen) const {
    if (!portalCamera || !renderView || !RobotManager::Instance || !RobotManager::Instance->ActiveRobot) return nullptr;
    const engine::world::Camera& camera = *portalCamera;
    const auto* rect_transform = engine::transform_cast<engine::ui::RectTransform>(&renderView->object().transform());
    if (!rect_transform) return nullptr;
    const engine::ui::Rect rect = rect_transform->screen_rect();
    // An empty rectangle would make the divisions below fail.
    if (rect.width <= 0 || rect.height <= 0) return nullptr;
    const float w = static_cast<float>(camera.pixel_width), h = static_cast<float>(camera.pixel_height);
    // Scales from the view's rectangle to the camera's picture. With the view at x = 100, 400
    // wide, and a picture 800 wide, screen x = 300 becomes pixel (300 - 100) * 800 / 400 = 400.
    const float px = std::clamp(std::trunc((screen.x - rect.x) * w / rect.width), 0.0f, w);
    const float py = std::clamp(std::trunc((screen.y - rect.y) * h / rect.height), 0.0f, h);
    const engine::world::Ray ray = camera.pixel_ray(px, py);

    // What stands in front of the robot (a wall) hides its parts.
    Robot& robot = *RobotManager::Instance->ActiveRobot;
    float nearest_other = std::numeric_limits<float>::max();
    // Hits on the robot itself are passed over. Stopping at the first other object relies on
    // raycast_all listing hits nearest first.
    for (const auto& hit : engine::world::PhysicsWorld::current().raycast_all(ray.origin, ray.direction, camera.far_plane))
        if (hit.object != &robot.object() && !hit.object->is_child_of(robot.object())) {
            nearest_other = hit.distance;
            break;
        }
    RobotComponent* picked = nullptr;
    // Starting from the obstacle's distance means a part must be closer than it to be picked. The
    // comparison is strict, so of two equally near parts the earlier in Parts wins.
    float nearest = nearest_other;
    for (RobotComponent* part : robot.Parts) {
        if (!part->object().active_in_hierarchy()) continue;
        for (const auto* shape : part->object().get_components_in_children<engine::world::MeshRenderer>())
            if (auto d = distance_to(*shape, ray); d && *d < nearest) {
                nearest = *d;
                picked = part;
            }
    }
    return picked;
}
