#include "UiRuntime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>
#include <stdexcept>

#include "Canvas.h"
#include "CanvasGroup.h"
#include "ComponentRoles.h"
#include "ContentSizeFitter.h"
#include "Graphic.h"
#include "LayoutGroup.h"
#include "RectMask.h"
#include "RectTransform.h"
#include "TriggerBox.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine::ui {
namespace {
UiRuntime* active_runtime = nullptr;
Engine* active_engine = nullptr;
std::weak_ptr<UiRuntime> active_owner;

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
};

Affine local_affine(const Transform& t) {
    Vec3 p = t.local_position();
    Quat q = t.local_rotation();
    Vec3 s = t.local_scale();
    Vec3 ex = q.rotate({1, 0, 0});
    Vec3 ey = q.rotate({0, 1, 0});
    return {ex.x * s.x, ex.y * s.x, ey.x * s.y, ey.y * s.y, p.x, p.y};
}

Rect bounds(const std::array<Vec2, 4>& c) {
    Vec2 min = c[0], max = c[0];
    for (const Vec2& p : c) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::from_min_max(min, max);
}

bool is_rotated(const std::array<Vec2, 4>& c) { return c[0].y != c[1].y || c[0].x != c[3].x; }

// What the walk of one subtree carries down.
struct WalkState {
    Affine matrix;
    Rect parent_rect;  // the parent's own rectangle when it is a UI object, as RectTransform::parent_rect()
    Rect clip;
    bool clipped = false;
    CanvasGroup::Effect group;
    std::size_t layer = 0;
};

template <class Handler, class Fn>
void tell_overlap(TriggerBox& box, Fn fn) {
    for (Component* c : box.object().components())
        if (auto* h = dynamic_cast<Handler*>(c); h && c->is_active_and_enabled()) fn(*h);
}
}  // namespace

UiRuntime& UiRuntime::current() {
    if (auto* r = current_or_null()) return *r;
    Engine* engine = Engine::current_or_null();
    if (!engine) throw std::logic_error("the UI toolkit needs a running engine");
    auto runtime = std::make_shared<UiRuntime>(*engine);
    active_runtime = runtime.get();
    active_engine = engine;
    active_owner = runtime;
    // The engine keeps the runtime alive through its systems and frees it when it ends.
    engine->add_system(SystemPhase::AfterFixedStep, [runtime] { runtime->report_overlaps(); });
    engine->add_system(SystemPhase::BeforeFrame, [runtime] { runtime->event_system().process(); });
    engine->add_system(SystemPhase::AfterLateFrame, [runtime] { runtime->refresh(); });
    return *runtime;
}

UiRuntime* UiRuntime::current_or_null() {
    Engine* engine = Engine::current_or_null();
    if (!engine || engine != active_engine || active_owner.expired()) return nullptr;
    return active_runtime;
}

void UiRuntime::mark_dirty() {
    if (auto* r = current_or_null()) r->dirty_ = true;
}

UiRuntime::UiRuntime(Engine& engine) : engine_(engine) {}

void UiRuntime::ensure_fresh() {
    if (dirty_) refresh();
}

const std::vector<DrawItem>& UiRuntime::draw_list() {
    if (dirty_ || refreshed_frame_ != Time::frame_count()) refresh();
    return draw_list_;
}

const std::vector<UiRuntime::RaycastEntry>& UiRuntime::raycast_targets() {
    ensure_fresh();
    return raycast_targets_;
}

void UiRuntime::refresh() {
    ++stamp_;
    // Root canvases first take the screen's size; then the layout controllers, parents before
    // children, horizontally and then vertically (heights may follow from widths, as wrapped text does).
    std::vector<Canvas*> roots;
    std::vector<Component*> controllers;
    auto collect = [&](auto&& self, SceneObject& object, bool under_canvas) -> void {
        // Walks start at the roots, so below an active parent an object's own flag decides.
        if (!object.active_self()) return;
        bool in_canvas = under_canvas;
        object.for_each_component([&](Component& c) {
            if (!(ComponentRoles::of(c) & ComponentRoles::canvas) || under_canvas || !c.is_active_and_enabled())
                return;
            roots.push_back(static_cast<Canvas*>(&c));
            in_canvas = true;
        });
        // A fitter sizes its object before the object's group arranges the children in it.
        if (in_canvas)
            for (auto role : {ComponentRoles::content_size_fitter, ComponentRoles::layout_group})
                object.for_each_component([&](Component& c) {
                    if ((ComponentRoles::of(c) & role) && c.is_active_and_enabled()) controllers.push_back(&c);
                });
        for (std::size_t i = 0; i < object.child_count(); ++i) self(self, object.child(i), in_canvas);
    };
    for (SceneObject* root : engine_.roots()) collect(collect, *root, false);
    for (Canvas* canvas : roots) canvas->fit_to_screen();
    for (int axis = 0; axis < 2; ++axis)
        for (Component* c : controllers) {
            if (ComponentRoles::of(*c) & ComponentRoles::content_size_fitter)
                static_cast<ContentSizeFitter*>(c)->fit_axis(axis);
            else
                static_cast<LayoutGroup*>(c)->arrange(axis);
        }
    build_lists();
    dirty_ = false;
    refreshed_frame_ = Time::frame_count();
}

void UiRuntime::build_lists() {
    struct Layer {
        int sorting_order;
        std::vector<DrawItem> items;
        std::vector<RaycastEntry> rays;
    };
    std::vector<Layer> layers;

    auto walk = [&](auto&& self, SceneObject& object, WalkState state) -> void {
        if (!object.active_self()) return;
        Transform& transform = object.transform();
        auto* rt = ComponentRoles::rect_transform(transform);
        if (rt) rt->sync_local_position(state.parent_rect);
        state.matrix = state.matrix * local_affine(transform);

        object.for_each_component([&](Component& c) {
            const auto roles = ComponentRoles::of(c);
            if (!(roles & (ComponentRoles::canvas | ComponentRoles::canvas_group)) || !c.is_active_and_enabled())
                return;
            if (auto* canvas = roles & ComponentRoles::canvas ? static_cast<Canvas*>(&c) : nullptr;
                canvas && canvas->sorts_separately()) {
                layers.push_back({canvas->sorting_order(), {}, {}});
                state.layer = layers.size() - 1;
            } else if (roles & ComponentRoles::canvas_group) {
                auto* group = static_cast<CanvasGroup*>(&c);
                if (group->ignore_parent_groups()) state.group = {};
                state.group.alpha *= group->alpha();
                state.group.interactable = state.group.interactable && group->interactable();
                state.group.blocks_raycasts = state.group.blocks_raycasts && group->blocks_raycasts();
            }
        });

        std::array<Vec2, 4> corners{};
        if (rt) {
            Rect r = rt->rect_in(state.parent_rect);
            state.parent_rect = r;
            corners = {state.matrix.apply({r.left(), r.top()}), state.matrix.apply({r.right(), r.top()}),
                       state.matrix.apply({r.right(), r.bottom()}), state.matrix.apply({r.left(), r.bottom()})};
            rt->cached_corners_ = corners;
            rt->cached_stamp_ = stamp_;
        } else {
            Vec2 origin = state.matrix.apply({0, 0});
            corners = {origin, origin, origin, origin};
            state.parent_rect = {};
        }
        const Rect screen = bounds(corners);
        const bool rotated = is_rotated(corners);
        const float scale = std::sqrt(state.matrix.a * state.matrix.a + state.matrix.b * state.matrix.b);

        bool masks = false;
        object.for_each_component([&](Component& c) {
            const auto roles = ComponentRoles::of(c);
            if (!(roles & (ComponentRoles::graphic | ComponentRoles::rect_mask)) || !c.is_active_and_enabled())
                return;
            if (auto* graphic = roles & ComponentRoles::graphic ? static_cast<Graphic*>(&c) : nullptr;
                graphic && !layers.empty()) {
                Layer& layer = layers[state.layer];
                DrawItem item;
                item.graphic = graphic;
                item.object = &object;
                item.rect = screen;
                item.corners = corners;
                item.rotated = rotated;
                item.clip = state.clip;
                item.clipped = state.clipped;
                item.alpha = state.group.alpha;
                item.scale = scale;
                layer.items.push_back(item);
                if (graphic->raycast_target() && state.group.blocks_raycasts)
                    layer.rays.push_back({screen, corners, rotated, state.clip, state.clipped, graphic, &object,
                                          static_cast<int>(layer.items.size() - 1)});
            } else if (roles & ComponentRoles::rect_mask) {
                masks = true;
            }
        });
        if (masks) {
            state.clip = state.clipped ? Rect::intersection(state.clip, screen) : screen;
            state.clipped = true;
        }
        for (std::size_t i = 0; i < object.child_count(); ++i) self(self, object.child(i), state);
    };
    for (SceneObject* root : engine_.roots()) {
        // Objects outside every canvas are not drawn: start a walk only where a canvas is.
        auto find_canvases = [&](auto&& self, SceneObject& object, const Affine& parent) -> void {
            if (!object.active_self()) return;
            if (auto* canvas = object.get_component<Canvas>(); canvas && canvas->is_active_and_enabled()) {
                WalkState state;
                state.matrix = parent;
                if (auto* rt = ComponentRoles::rect_transform(object.transform())) state.parent_rect = rt->parent_rect();
                walk(walk, object, state);
                return;
            }
            Affine here = parent * local_affine(object.transform());
            for (std::size_t i = 0; i < object.child_count(); ++i) self(self, object.child(i), here);
        };
        find_canvases(find_canvases, *root, Affine{});
    }

    std::vector<std::size_t> order(layers.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return layers[a].sorting_order < layers[b].sorting_order; });
    draw_list_.clear();
    raycast_targets_.clear();
    for (std::size_t index : order) {
        Layer& layer = layers[index];
        const int base = static_cast<int>(draw_list_.size());
        for (DrawItem& item : layer.items) {
            item.order = static_cast<int>(draw_list_.size());
            draw_list_.push_back(item);
        }
        for (RaycastEntry& ray : layer.rays) {
            ray.order += base;
            raycast_targets_.push_back(ray);
        }
    }
}

void UiRuntime::add_trigger(TriggerBox& box) {
    if (std::find(triggers_.begin(), triggers_.end(), &box) == triggers_.end()) triggers_.emplace_back(&box);
}

void UiRuntime::remove_trigger(TriggerBox& box) {
    std::erase_if(triggers_, [&](const Ref<TriggerBox>& r) { return r.get() == &box || !r; });
}

void UiRuntime::report_overlaps() {
    ensure_fresh();
    std::vector<TriggerBox*> boxes;
    std::vector<Rect> rects;
    for (auto& ref : triggers_)
        if (TriggerBox* box = ref.get(); box && box->is_active_and_enabled()) {
            boxes.push_back(box);
            rects.push_back(box->screen_box());
        }
    std::vector<Overlap> now;
    std::set<std::pair<const TriggerBox*, const TriggerBox*>> now_set;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (rects[i].overlaps(rects[j])) {
                now.push_back({boxes[i], boxes[j]});
                now_set.insert({boxes[i], boxes[j]});
            }
    // Ended pairs first, so a handler that tracks "the box I am over" ends up with the current one.
    std::vector<Overlap> previous = std::move(overlaps_);
    overlaps_ = now;
    for (const Overlap& o : previous) {
        TriggerBox* a = o.a.get();
        TriggerBox* b = o.b.get();
        if (!a || !b || now_set.count({a, b})) continue;
        tell_overlap<OverlapHandler>(*a, [&](OverlapHandler& h) { if (o.b) h.on_overlap_ended(*b); });
        tell_overlap<OverlapHandler>(*b, [&](OverlapHandler& h) { if (o.a) h.on_overlap_ended(*a); });
    }
    for (const Overlap& o : now) {
        if (!o.a || !o.b) continue;
        tell_overlap<OverlapHandler>(*o.a, [&](OverlapHandler& h) { if (o.b) h.on_overlap_continues(*o.b); });
        if (!o.a || !o.b) continue;
        tell_overlap<OverlapHandler>(*o.b, [&](OverlapHandler& h) { if (o.a) h.on_overlap_continues(*o.a); });
    }
}

}  // namespace engine::ui
