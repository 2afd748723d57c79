#include "UiRuntime.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "Canvas.h"
#include "CanvasGroup.h"
#include "ContentSizeFitter.h"
#include "Graphic.h"
#include "LayoutGroup.h"
#include "RectMask.h"
#include "RectTransform.h"
#include "Selectable.h"
#include "TriggerBox.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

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

template <class Handler, class Fn>
void tell_overlap(TriggerBox& box, Fn fn) {
    for (Component* c : box.object().components())
        if (auto* h = component_cast<Handler>(c); h && c->is_active_and_enabled()) fn(*h);
}
}  // namespace

// What the walk carries from an object to the ones below it.
struct UiRuntime::WalkState {
    Affine matrix;
    Rect parent_rect;  // the parent's own rectangle when it is a UI object, as RectTransform::parent_rect()
    Rect clip;
    bool clipped = false;
    CanvasGroup::Effect group;
    bool in_canvas = false;  // objects outside every canvas are placed but not drawn
    std::size_t layer = 0;
};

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

void UiRuntime::appearance_changed(const Graphic& graphic) {
    UiRuntime* r = current_or_null();
    if (!r) return;
    r->appearance_dirty_ = true;
    // A graphic missing from the last full pass is not drawn, or its coming marked the structure.
    if (graphic.lists_stamp_ == r->lists_stamp_) r->item_changed(graphic.item_index_);
}

void UiRuntime::appearance_changed() {
    if (auto* r = current_or_null()) r->appearance_dirty_ = true;
}

void UiRuntime::item_changed(std::size_t index) {
    // Kept to a size that a reader each frame never misses; the oldest half goes first.
    const std::size_t most = std::max<std::size_t>(draw_list_.size(), 1024);
    if (changed_items_.size() >= most) {
        const std::size_t dropped = changed_items_.size() / 2;
        changed_items_.erase(changed_items_.begin(), changed_items_.begin() + static_cast<std::ptrdiff_t>(dropped));
        changes_base_ += dropped;
    }
    changed_items_.push_back(index);
}

std::optional<std::span<const std::size_t>> UiRuntime::changes_since(std::uint64_t n) const {
    if (n < changes_base_ || n > changes_made()) return std::nullopt;
    return std::span<const std::size_t>(changed_items_).subspan(static_cast<std::size_t>(n - changes_base_));
}

void UiRuntime::layout_changed() {
    if (auto* r = current_or_null()) r->layout_dirty_ = true;
}

void UiRuntime::structure_changed() {
    if (auto* r = current_or_null()) r->structure_dirty_ = true;
}

void UiRuntime::structure_changed(SceneObject& object) {
    if (auto* r = current_or_null()) r->note_changed_subtree(object);
}

void UiRuntime::sorting_order_changed(const Canvas& canvas) {
    // A canvas that starts to draw a layer later is walked then, and its order read.
    if (auto* r = current_or_null(); r && r->layer_of(canvas)) r->structure_dirty_ = true;
}

void UiRuntime::note_changed_subtree(SceneObject& object) {
    // Past a handful the whole pass is the cheaper one.
    constexpr std::size_t most = 64;
    if (structure_dirty_) return;
    if (changed_subtrees_.size() >= most) structure_dirty_ = true;
    else changed_subtrees_.emplace_back(&object);
}

void UiRuntime::raycast_target_changed(const Graphic& graphic) {
    UiRuntime* r = current_or_null();
    if (!r) return;
    r->raycast_targets_dirty_ = true;
    // A graphic missing from the last full pass is not drawn, or its enabling marked the
    // structure changed: the next full pass reads its flag then.
    if (graphic.lists_stamp_ == r->lists_stamp_ && graphic.item_index_ < r->item_rays_.size())
        r->item_rays_[graphic.item_index_].target = graphic.raycast_target();
}

void UiRuntime::placement_changed(SceneObject& object) {
    if (auto* r = current_or_null()) r->moved_.emplace_back(&object);
}

void UiRuntime::tint_before_drawing(Selectable& control) {
    if (auto* r = current_or_null()) r->tints_due_.emplace_back(&control);
    else control.update_tint();
}

UiRuntime::UiRuntime(Engine& engine) : engine_(engine) {}
UiRuntime::~UiRuntime() = default;

// The controls switched on since the last pass share the walks up to their canvas groups.
void UiRuntime::tint_due_controls() {
    while (!tints_due_.empty()) {
        auto due = std::move(tints_due_);
        tints_due_.clear();
        CanvasGroup::Effects effects;
        for (auto& ref : due)
            if (Selectable* control = ref.get()) control->update_tint(effects);
    }
}

const std::vector<DrawItem>& UiRuntime::draw_list() {
    refresh();
    return draw_list_;
}

const std::vector<UiRuntime::RaycastEntry>& UiRuntime::raycast_targets() {
    refresh();
    return raycast_targets_;
}


// Visits objects: brings each transform in step with its parent's rectangle, works out its
// corners on screen and what its canvases, groups and masks pass down, and hands its graphics
// to the walk's owner. The full pass and the update of a moved subtree share it. What an object
// hands its children is kept for the pass, so a moved object starts from its parent's entry
// instead of walking down from the root again.
class UiRuntime::Walk {
public:
    // Called for each graphic drawn: the item as laid out, and the state of its object.
    using GraphicFn = std::function<void(Graphic&, const DrawItem&, const WalkState&)>;
    // Called for each canvas drawn as a layer of its own; returns that layer.
    using LayerFn = std::function<std::size_t(Canvas&)>;

    Walk(UiRuntime& runtime, GraphicFn on_graphic, LayerFn on_layer)
        : runtime_(runtime), on_graphic_(std::move(on_graphic)), on_layer_(std::move(on_layer)) {}

    // The object and its active subtree.
    void subtree(SceneObject& object, WalkState state) {
        if (!object.active_self()) return;
        state = visit(object, state);
        for (std::size_t i = 0; i < object.child_count(); ++i) subtree(object.child(i), state);
    }

    // What the walk hands to object: its parent's entry of this pass while the parent has not
    // moved since; otherwise the chain from its root down to its parent visited on the way, its
    // canvases drawn as layers of their own told to on_layer. Nothing when an object on the way
    // is switched off (object is not shown then).
    static std::optional<WalkState> inherited(UiRuntime& runtime, SceneObject& object, LayerFn on_layer) {
        SceneObject* parent = object.parent();
        if (!parent) return WalkState{};
        if (const WalkState* kept = runtime.handed_down_by(*parent)) return *kept;
        std::vector<SceneObject*> chain;
        for (SceneObject* o = parent; o; o = o->parent()) chain.push_back(o);
        Walk quiet(runtime, [](Graphic&, const DrawItem&, const WalkState&) {}, std::move(on_layer));
        WalkState state;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (!(*it)->active_self()) return std::nullopt;
            state = quiet.visit(**it, state);
        }
        return state;
    }

    WalkState visit(SceneObject& object, WalkState state) {
        ++runtime_.objects_placed_;
        Transform& transform = object.transform();
        auto* rt = transform_cast<RectTransform>(&transform);
        if (rt) rt->sync_local_position(state.parent_rect);
        state.matrix = state.matrix * local_affine(transform);

        object.for_each_component([&](Component& c) {
            if (!c.is_active_and_enabled()) return;
            if (auto* canvas = component_cast<Canvas>(&c)) {
                // The outermost canvas is a root one: asking it would walk up to the top again.
                const bool root = !state.in_canvas;
                if (root) {
                    // The outermost canvas starts what is drawn: no clip or group above it counts.
                    state.in_canvas = true;
                    state.clip = {};
                    state.clipped = false;
                    state.group = {};
                }
                if (root || canvas->override_sorting()) state.layer = on_layer_(*canvas);
            } else if (auto* group = component_cast<CanvasGroup>(&c); group && state.in_canvas) {
                if (group->ignore_parent_groups()) state.group = {};
                state.group.alpha *= group->alpha();
                state.group.interactable = state.group.interactable && group->interactable();
                state.group.blocks_raycasts = state.group.blocks_raycasts && group->blocks_raycasts();
            } else if (auto* box = component_cast<TriggerBox>(&c)) {
                // Placed again: its box on screen may be somewhere else now.
                trigger_changed(*box);
            }
        });

        std::array<Vec2, 4> corners{};
        if (rt) {
            Rect r = rt->rect_in(state.parent_rect);
            state.parent_rect = r;
            corners = {state.matrix.apply({r.left(), r.top()}), state.matrix.apply({r.right(), r.top()}),
                       state.matrix.apply({r.right(), r.bottom()}), state.matrix.apply({r.left(), r.bottom()})};
            rt->cached_corners_ = corners;
        } else {
            Vec2 origin = state.matrix.apply({0, 0});
            corners = {origin, origin, origin, origin};
            state.parent_rect = {};
        }
        transform.clear_stale();
        if (state.in_canvas) {
            DrawItem item;
            item.object = &object;
            item.corners = corners;
            item.rect = bounds(corners);
            item.rotated = is_rotated(corners);
            item.clip = state.clip;
            item.clipped = state.clipped;
            item.alpha = state.group.alpha;
            item.scale = std::sqrt(state.matrix.a * state.matrix.a + state.matrix.b * state.matrix.b);
            bool masks = false;
            object.for_each_component([&](Component& c) {
                if (!c.is_active_and_enabled()) return;
                if (auto* graphic = component_cast<Graphic>(&c)) {
                    item.graphic = graphic;
                    on_graphic_(*graphic, item, state);
                } else if (component_cast<RectMask>(&c)) {
                    masks = true;
                }
            });
            if (masks) {
                state.clip = state.clipped ? Rect::intersection(state.clip, item.rect) : item.rect;
                state.clipped = true;
            }
        }
        if (rt && object.child_count() > 0) runtime_.keep_handed_down(*rt, state);
        return state;
    }

private:
    UiRuntime& runtime_;
    GraphicFn on_graphic_;
    LayerFn on_layer_;
};

void UiRuntime::keep_handed_down(RectTransform& rt, const WalkState& state) {
    if (rt.handed_down_stamp_ != lists_stamp_) {
        rt.handed_down_stamp_ = lists_stamp_;
        rt.handed_down_entry_ = static_cast<std::uint32_t>(handed_down_.size());
        handed_down_.push_back(state);
    } else {
        handed_down_[rt.handed_down_entry_] = state;
    }
}

const UiRuntime::WalkState* UiRuntime::handed_down_by(SceneObject& parent) const {
    Transform& transform = parent.transform();
    const auto* rt = transform_cast<RectTransform>(&transform);
    // A parent moved since is walked again from its own parent.
    if (!rt || transform.stale() || rt->handed_down_stamp_ != lists_stamp_) return nullptr;
    return &handed_down_[rt->handed_down_entry_];
}

void UiRuntime::take_hierarchy_changes() {
    const std::uint64_t version = SceneObject::hierarchy_version();
    if (version == seen_hierarchy_) return;
    if (const auto changed = SceneObject::changed_subtrees_since(seen_hierarchy_)) {
        for (const Ref<SceneObject>& ref : *changed)
            if (SceneObject* object = ref.get()) note_changed_subtree(*object);
    } else {
        structure_dirty_ = true;
    }
    seen_hierarchy_ = version;
}

void UiRuntime::refresh() {
    tint_due_controls();
    take_hierarchy_changes();
    const bool splice = !structure_dirty_ && !changed_subtrees_.empty();
    if (!structure_dirty_ && !splice && !layout_dirty_ && moved_.empty() && !appearance_dirty_ &&
        !raycast_targets_dirty_)
        return;
    bool visible = appearance_dirty_;
    appearance_dirty_ = false;
    if (structure_dirty_ || splice || layout_dirty_ || !moved_.empty()) ++layout_passes_;
    if (structure_dirty_) collect_controllers();
    // What came or went may change what the layout groups arrange.
    if (structure_dirty_ || splice || layout_dirty_) run_controllers();
    std::optional<bool> spliced;
    if (splice) {
        // Moves first: the walk down to a changed subtree must not pass a moved object unseen.
        visible = update_moved() || visible;
        spliced = splice_changed_subtrees();
        if (!spliced) {
            structure_dirty_ = true;
            collect_controllers();
            run_controllers();
        }
    }
    if (structure_dirty_) {
        // Marks raised while building are taken in by the build itself.
        seen_hierarchy_ = SceneObject::hierarchy_version();
        structure_dirty_ = false;
        visible = rebuild_lists() || visible;
    } else {
        visible = update_moved() || spliced.value_or(false) || visible;
    }
    // After the moves, which the picked entries copy from the draw list.
    if (raycast_targets_dirty_) pick_raycast_targets();
    if (visible) ++visible_version_;
}

void UiRuntime::collect_controllers() {
    root_canvases_.clear();
    controllers_.clear();
    // Root canvases first take the screen's size; then the layout controllers, parents before
    // children. A fitter sizes its object before the object's group arranges the children in it.
    auto collect = [&](auto&& self, SceneObject& object, bool under_canvas) -> void {
        // Walks start at the roots, so below an active parent an object's own flag decides.
        if (!object.active_self()) return;
        bool in_canvas = under_canvas;
        object.for_each_component([&](Component& c) {
            auto* canvas = component_cast<Canvas>(&c);
            if (!canvas || under_canvas || !c.is_active_and_enabled()) return;
            root_canvases_.emplace_back(canvas);
            in_canvas = true;
        });
        if (in_canvas) {
            object.for_each_component([&](Component& c) {
                if (component_cast<ContentSizeFitter>(&c) && c.is_active_and_enabled()) controllers_.emplace_back(&c);
            });
            object.for_each_component([&](Component& c) {
                if (component_cast<LayoutGroup>(&c) && c.is_active_and_enabled()) controllers_.emplace_back(&c);
            });
        }
        for (std::size_t i = 0; i < object.child_count(); ++i) self(self, object.child(i), in_canvas);
    };
    for (SceneObject* root : engine_.roots()) collect(collect, *root, false);
}

void UiRuntime::run_controllers() {
    // Cleared first: sizes the controllers change that others read before them mark layout for
    // the next pass, which settles them.
    layout_dirty_ = false;
    for (auto& canvas : root_canvases_)
        if (Canvas* c = canvas.get()) c->fit_to_screen();
    // Horizontally and then vertically: heights may follow from widths, as wrapped text does.
    for (int axis = 0; axis < 2; ++axis)
        for (auto& ref : controllers_) {
            Component* c = ref.get();
            if (auto* fitter = component_cast<ContentSizeFitter>(c)) fitter->fit_axis(axis);
            else if (auto* group = component_cast<LayoutGroup>(c)) group->arrange(axis);
        }
}

bool UiRuntime::rebuild_lists() {
    ++full_passes_;
    ++lists_stamp_;
    ++places_stamp_;
    moved_.clear();
    changed_subtrees_.clear();
    handed_down_.clear();
    // The layers and the list keep their buffers from pass to pass: a pass over a large program
    // allocates nothing once one has run.
    std::size_t layer_count = 0;
    for (DrawLayer& layer : layers_) {
        layer.items.clear();
        layer.rays.clear();
        layer.graphics.clear();
    }
    Walk walk(
        *this,
        [&](Graphic& graphic, const DrawItem& item, const WalkState& state) {
            DrawLayer& layer = layers_[state.layer];
            layer.items.push_back(item);
            layer.graphics.push_back(&graphic);
            layer.rays.push_back({state.group.blocks_raycasts, graphic.raycast_target(), -1});
        },
        [&](Canvas& canvas) {
            if (layer_count == layers_.size()) layers_.emplace_back();
            layers_[layer_count].canvas = &canvas;
            layers_[layer_count].sorting_order = canvas.sorting_order();
            return layer_count++;
        });
    for (SceneObject* root : engine_.roots()) walk.subtree(*root, WalkState{});

    std::vector<std::size_t> order(layer_count);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return layers_[a].sorting_order < layers_[b].sorting_order; });
    layer_count_ = layer_count;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        layers_[order[rank]].rank = rank;
        for (ItemRays& rays : layers_[order[rank]].rays) rays.rank = rank;
    }
    // The new list is written over the last one, which it is compared with on the way; both
    // lists hold just as many items as are drawn (a large program keeps no copy and no spare room).
    std::size_t total = 0;
    for (std::size_t index : order) total += layers_[index].items.size();
    bool changed = total != draw_list_.size();
    draw_list_.reserve(total);
    draw_list_.resize(total);
    item_rays_.clear();
    item_rays_.reserve(total);
    changed_items_.clear();
    changes_base_ = 0;
    std::size_t at = 0;
    for (std::size_t index : order) {
        DrawLayer& layer = layers_[index];
        item_rays_.insert(item_rays_.end(), layer.rays.begin(), layer.rays.end());
        for (std::size_t i = 0; i < layer.items.size(); ++i, ++at) {
            DrawItem& item = layer.items[i];
            item.order = static_cast<int>(at);
            changed = changed || !(draw_list_[at] == item);
            draw_list_[at] = item;
            Graphic& graphic = *layer.graphics[i];
            graphic.lists_stamp_ = lists_stamp_;
            graphic.item_index_ = at;
        }
    }
    pick_raycast_targets();
    return changed;
}

// A walk of the draw list, not of the hierarchy: switching pictures off the pointer while a
// block is dragged, and back on at the drop, costs no layout pass.
void UiRuntime::pick_raycast_targets() {
    raycast_targets_dirty_ = false;
    raycast_targets_.clear();
    for (std::size_t i = 0; i < draw_list_.size(); ++i) {
        ItemRays& rays = item_rays_[i];
        rays.ray = -1;
        if (!rays.target || !rays.lets_rays_through) continue;
        rays.ray = static_cast<std::ptrdiff_t>(raycast_targets_.size());
        const DrawItem& item = draw_list_[i];
        raycast_targets_.push_back({item.rect, item.corners, item.rotated, item.clip, item.clipped, item.graphic,
                                    const_cast<SceneObject*>(item.object), item.order});
    }
}

bool UiRuntime::update_moved() {
    bool visible = false;
    Walk walk(
        *this,
        [&](Graphic& graphic, const DrawItem& laid_out, const WalkState&) {
            // A graphic that was not in the last full pass would have made this one full.
            if (graphic.lists_stamp_ != lists_stamp_) return;
            DrawItem& item = draw_list_[graphic.item_index_];
            DrawItem updated = laid_out;
            updated.order = item.order;
            if (updated == item) return;
            item = updated;
            visible = true;
            item_changed(graphic.item_index_);
            const std::ptrdiff_t at = item_rays_[graphic.item_index_].ray;
            if (at < 0) return;
            RaycastEntry& ray = raycast_targets_[static_cast<std::size_t>(at)];
            ray.rect = item.rect;
            ray.corners = item.corners;
            ray.rotated = item.rotated;
            ray.clip = item.clip;
            ray.clipped = item.clipped;
        },
        // What the walk hands down is kept, its layer among it.
        [this](Canvas& canvas) { return layer_of(canvas).value_or(0); });
    auto moved = std::move(moved_);
    moved_.clear();
    for (auto& ref : moved) {
        SceneObject* object = ref.get();
        if (!object || !object->transform().stale()) continue;
        // Everything below a stale transform is stale: start at the highest one.
        while (object->parent() && object->parent()->transform().stale()) object = object->parent();
        if (auto state = Walk::inherited(*this, *object, [this](Canvas& canvas) { return layer_of(canvas).value_or(0); }))
            walk.subtree(*object, *state);
    }
    return visible;
}

std::optional<std::size_t> UiRuntime::layer_of(const Canvas& canvas) const {
    for (std::size_t i = 0; i < layer_count_; ++i)
        if (layers_[i].canvas.get() == &canvas) return i;
    return std::nullopt;
}

std::optional<bool> UiRuntime::splice_changed_subtrees() {
    // The highest changed objects: the ones below them are walked with them.
    std::vector<SceneObject*> changed;
    for (const Ref<SceneObject>& ref : changed_subtrees_)
        if (SceneObject* object = ref.get()) changed.push_back(object);
    changed_subtrees_.clear();
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::vector<SceneObject*> tops;
    for (SceneObject* object : changed) {
        bool below = false;
        for (SceneObject* above = object->parent(); above && !below; above = above->parent())
            below = std::binary_search(changed.begin(), changed.end(), above);
        if (!below) tops.push_back(object);
    }

    // Worked out first, the lists untouched: what leaves them, and what each subtree draws now.
    struct Entering {
        SceneObject* top;
        std::size_t rank;
        std::vector<DrawItem> items;
        std::vector<ItemRays> rays;
        std::vector<Graphic*> graphics;
    };
    std::vector<Graphic*> leaving;
    std::vector<Entering> entering;
    for (SceneObject* top : tops) {
        bool controllers = false;
        const auto scan = [&](auto&& self, SceneObject& object) -> void {
            object.for_each_component([&](Component& c) {
                if (component_cast<LayoutGroup>(&c) || component_cast<ContentSizeFitter>(&c)) controllers = true;
                else if (auto* canvas = component_cast<Canvas>(&c);
                         canvas && std::find(root_canvases_.begin(), root_canvases_.end(), canvas) != root_canvases_.end())
                    controllers = true;
                else if (auto* graphic = component_cast<Graphic>(&c); graphic && graphic->lists_stamp_ == lists_stamp_)
                    leaving.push_back(graphic);
            });
            for (std::size_t i = 0; i < object.child_count(); ++i) self(self, object.child(i));
        };
        scan(scan, *top);
        // The layout groups, fitters and root canvases are kept in lists of their own.
        if (controllers) return std::nullopt;
        bool unknown_layer = false;
        const auto state = Walk::inherited(*this, *top, [&](Canvas& canvas) {
            const auto layer = layer_of(canvas);
            unknown_layer = unknown_layer || !layer;
            return layer.value_or(0);
        });
        if (unknown_layer) return std::nullopt;
        if (!state) continue;
        // Outside every canvas nothing is drawn, unless a canvas below starts a layer.
        Entering& in = entering.emplace_back(Entering{top, state->in_canvas ? layers_[state->layer].rank : 0, {}, {}, {}});
        bool own_layer = false;
        Walk walk(
            *this,
            [&](Graphic& graphic, const DrawItem& item, const WalkState& at) {
                in.items.push_back(item);
                // Numbered once it is in the list.
                in.items.back().order = -1;
                in.graphics.push_back(&graphic);
                in.rays.push_back({at.group.blocks_raycasts, graphic.raycast_target(), -1, in.rank});
            },
            [&](Canvas&) {
                own_layer = true;
                return state->layer;
            });
        walk.subtree(*top, *state);
        // A canvas drawn as a layer of its own came below: the layers are put in order again.
        if (own_layer) return std::nullopt;
    }
    const bool entering_items = std::any_of(entering.begin(), entering.end(), [](const Entering& in) { return !in.items.empty(); });
    if (leaving.empty() && !entering_items) return false;

    // The items before the first that leaves keep their places: the list is closed up from there.
    std::size_t first_leaving = draw_list_.size();
    std::vector<bool> leaves(draw_list_.size(), false);
    for (Graphic* graphic : leaving) {
        leaves[graphic->item_index_] = true;
        first_leaving = std::min(first_leaving, graphic->item_index_);
        graphic->lists_stamp_ = 0;
    }
    std::size_t kept = first_leaving;
    for (std::size_t i = first_leaving; i < draw_list_.size(); ++i) {
        if (leaves[i]) continue;
        draw_list_[kept] = draw_list_[i];
        item_rays_[kept] = item_rays_[i];
        ++kept;
    }
    draw_list_.resize(kept);
    item_rays_.resize(kept);
    renumber_items_from(first_leaving);
    for (Entering& in : entering) {
        const std::size_t at = insertion_point(*in.top, in.rank);
        draw_list_.insert(draw_list_.begin() + static_cast<std::ptrdiff_t>(at), in.items.begin(), in.items.end());
        item_rays_.insert(item_rays_.begin() + static_cast<std::ptrdiff_t>(at), in.rays.begin(), in.rays.end());
        for (Graphic* graphic : in.graphics) graphic->lists_stamp_ = lists_stamp_;
        renumber_items_from(at);
    }
    ++places_stamp_;
    changed_items_.clear();
    changes_base_ = 0;
    raycast_targets_dirty_ = true;
    return true;
}

void UiRuntime::renumber_items_from(std::size_t first) {
    for (std::size_t i = first; i < draw_list_.size(); ++i) {
        // An item's order and its graphic's place agree: one that kept its place is left as it is.
        if (draw_list_[i].order == static_cast<int>(i)) continue;
        draw_list_[i].order = static_cast<int>(i);
        const_cast<Graphic*>(draw_list_[i].graphic)->item_index_ = i;
    }
}

// The items of a layer follow the hierarchy: a subtree's go before the first item drawn after it
// in the same layer, or at the layer's end.
std::size_t UiRuntime::insertion_point(SceneObject& top, std::size_t rank) const {
    // Past the canvas of the layer, everything drawn is another layer's.
    const SceneObject* layer_top = nullptr;
    for (std::size_t i = 0; i < layer_count_; ++i)
        if (layers_[i].rank == rank && layers_[i].canvas) layer_top = &layers_[i].canvas->object();
    for (SceneObject* at = &top; at != layer_top && at->parent(); at = at->parent()) {
        const SceneObject& parent = *at->parent();
        bool after = false;
        for (std::size_t i = 0; i < parent.child_count(); ++i) {
            const SceneObject& sibling = parent.child(i);
            if (&sibling == at) {
                after = true;
                continue;
            }
            if (!after) continue;
            if (const auto found = first_item_in(sibling))
                return item_rays_[*found].rank == rank ? *found : end_of_layer(rank);
        }
    }
    return end_of_layer(rank);
}

std::optional<std::size_t> UiRuntime::first_item_in(const SceneObject& object) const {
    if (!object.active_self()) return std::nullopt;
    std::optional<std::size_t> found;
    bool own_layer = false;
    object.for_each_component([&](Component& c) {
        if (auto* canvas = component_cast<Canvas>(&c); canvas && canvas->is_active_and_enabled() && canvas->override_sorting())
            own_layer = true;
        else if (auto* graphic = component_cast<Graphic>(&c); graphic && !found && graphic->lists_stamp_ == lists_stamp_)
            found = graphic->item_index_;
    });
    // What a canvas of its own draws is in its own layer.
    if (own_layer) return std::nullopt;
    if (found) return found;
    for (std::size_t i = 0; i < object.child_count(); ++i)
        if (const auto below = first_item_in(object.child(i))) return below;
    return std::nullopt;
}

std::size_t UiRuntime::end_of_layer(std::size_t rank) const {
    const auto end = std::partition_point(item_rays_.begin(), item_rays_.end(),
                                          [rank](const ItemRays& rays) { return rays.rank <= rank; });
    return static_cast<std::size_t>(end - item_rays_.begin());
}

void UiRuntime::add_trigger(TriggerBox& box) {
    if (box.listed_) return;
    box.listed_ = true;
    box.enable_order_ = ++triggers_enabled_;
    trigger_changed(box);
}

void UiRuntime::remove_trigger(TriggerBox& box) {
    if (!box.listed_) return;
    box.listed_ = false;
    trigger_grid_.remove(box);
    trigger_left_ = true;
}

void UiRuntime::trigger_changed(TriggerBox& box) {
    UiRuntime* r = current_or_null();
    if (!r || !box.listed_ || box.waits_for_test_) return;
    box.waits_for_test_ = true;
    r->triggers_to_test_.emplace_back(&box);
}

std::vector<UiRuntime::Overlap> UiRuntime::overlaps_after_step(const std::vector<Overlap>& before,
                                                               const std::vector<TriggerBox*>& tested) {
    const auto still = [&](const TriggerBox* box) { return box && box->listed_ && box->tested_in_step_ != overlap_steps_; };
    std::vector<Overlap> now;
    for (const Overlap& o : before)
        if (still(o.a.get()) && still(o.b.get())) now.push_back(o);
    for (TriggerBox* box : tested)
        trigger_grid_.for_each_overlapping(*box, [&](TriggerBox& other) {
            // A pair of two tested boxes is taken once, from the one enabled first.
            if (other.tested_in_step_ == overlap_steps_ && other.enable_order_ < box->enable_order_) return;
            TriggerBox* a = box;
            TriggerBox* b = &other;
            if (b->enable_order_ < a->enable_order_) std::swap(a, b);
            now.push_back({a, b, a->enable_order_, b->enable_order_});
        });
    std::sort(now.begin(), now.end());
    return now;
}

void UiRuntime::report_overlaps() {
    refresh();
    ++overlap_steps_;
    tested_.clear();
    for (auto& ref : triggers_to_test_)
        if (TriggerBox* box = ref.get()) {
            box->waits_for_test_ = false;
            if (!box->listed_) continue;
            trigger_grid_.place(*box, box->screen_box());
            box->tested_in_step_ = overlap_steps_;
            tested_.push_back(box);
        }
    triggers_to_test_.clear();
    if (!tested_.empty() || trigger_left_) {
        trigger_left_ = false;
        std::vector<Overlap> previous = std::move(overlaps_);
        overlaps_ = overlaps_after_step(previous, tested_);
        // Ended pairs first, so a handler that tracks "the box I am over" ends up with the current
        // one. A box enabled again since comes later in the order but is the same box.
        std::vector<std::pair<const TriggerBox*, const TriggerBox*>> now;
        now.reserve(overlaps_.size());
        for (const Overlap& o : overlaps_) now.emplace_back(o.a.get(), o.b.get());
        std::sort(now.begin(), now.end());
        const auto overlapping = [&](const TriggerBox* a, const TriggerBox* b) {
            return std::binary_search(now.begin(), now.end(), std::pair{a, b}) ||
                   std::binary_search(now.begin(), now.end(), std::pair{b, a});
        };
        for (const Overlap& o : previous) {
            TriggerBox* a = o.a.get();
            TriggerBox* b = o.b.get();
            if (!a || !b || overlapping(a, b)) continue;
            tell_overlap<OverlapHandler>(*a, [&](OverlapHandler& h) { if (o.b) h.on_overlap_ended(*b); });
            tell_overlap<OverlapHandler>(*b, [&](OverlapHandler& h) { if (o.a) h.on_overlap_ended(*a); });
        }
    }
    // Handlers may enable, move or destroy boxes: what they change is tested at the next step.
    const std::vector<Overlap> reported = overlaps_;
    for (const Overlap& o : reported) {
        if (!o.a || !o.b) continue;
        tell_overlap<OverlapHandler>(*o.a, [&](OverlapHandler& h) { if (o.b) h.on_overlap_continues(*o.b); });
        if (!o.a || !o.b) continue;
        tell_overlap<OverlapHandler>(*o.b, [&](OverlapHandler& h) { if (o.a) h.on_overlap_continues(*o.a); });
    }
}

}  // namespace engine::ui
