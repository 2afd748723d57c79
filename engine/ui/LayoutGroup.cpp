/*
 * Gives layout groups their shared arithmetic: which children take part, how much room the padding
 * leaves and where a child goes. Sizes flow upwards: layout_sizes_of asks an object's own group,
 * which can ask its children through child_sizes. Positions flow downwards through place_child.
 * Axis 0 is horizontal and 1 vertical throughout.
 */
#include "LayoutGroup.h"

#include <algorithm>

#include "Graphic.h"
#include "LayoutElement.h"
#include "RectTransform.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
namespace {
float along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void set_along(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

void LayoutGroup::set_padding(Edges padding) {
    if (padding == padding_) return;
    padding_ = padding;
    changed();
}

void LayoutGroup::set_child_alignment(TextAnchor alignment) {
    if (alignment == child_alignment_) return;
    child_alignment_ = alignment;
    changed();
}

// Switching a group on or off reports a structure change, while a new padding or alignment reports
// only a layout change.
void LayoutGroup::on_enable() { UiRuntime::structure_changed(); }
void LayoutGroup::on_disable() { UiRuntime::structure_changed(); }
void LayoutGroup::changed() { UiRuntime::layout_changed(); }

std::vector<RectTransform*> LayoutGroup::layout_children() const {
    std::vector<RectTransform*> out;
    for (std::size_t i = 0; i < object().child_count(); ++i) {
        SceneObject& child = object().child(i);
        if (!child.active_self()) continue;
        auto* rt = child.transform_as<RectTransform>();
        if (!rt) continue;
        auto* element = child.get_component<LayoutElement>();
        // A disabled LayoutElement has no say, so its object is laid out even if it asks to be
        // ignored.
        if (element && element->is_active_and_enabled() && element->ignore_layout()) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::padding_total(int axis) const {
    return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

float LayoutGroup::inner_size(int axis) const {
    auto* rt = object().transform_as<RectTransform>();
    float size = rt ? along(rt->rect().size(), axis) : 0;
    return size - padding_total(axis);
}

float LayoutGroup::alignment_fraction(int axis) const {
    int index = static_cast<int>(child_alignment_);
    // The anchors count row by row, three to a row: index 5 is column 2 and row 1, giving 1.0
    // across and 0.5 down.
    int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::aligned_start(int axis, float used) const {
    float start = axis == 0 ? padding_.left : padding_.top;
    // With 10 of left padding, 200 of inner width, 80 used and centred, the block starts at 10 +
    // 120 * 0.5 = 70.
    return start + (inner_size(axis) - used) * alignment_fraction(axis);
}

void LayoutGroup::place_child(RectTransform& child, int axis, float pos, float size) {
    Vec2 min = child.anchor_min(), max = child.anchor_max(), delta = child.size_delta(), anchored = child.anchored_position();
    // With both anchors at 0 on this axis the child no longer stretches with its parent, so
    // size_delta is its size itself. The other axis keeps its values.
    set_along(min, axis, 0);
    set_along(max, axis, 0);
    set_along(delta, axis, size);
    // The anchored position is that of the pivot, not the edge: pos 10, size 40 and pivot 0.5 give
    // 30.
    set_along(anchored, axis, pos + size * along(child.pivot(), axis));
    child.set_anchors(min, max);
    child.set_size_delta(delta);
    child.set_anchored_position(anchored);
}

LayoutSizes LayoutGroup::child_sizes(const RectTransform& child, int axis, bool control, bool force_expand) {
    LayoutSizes s;
    if (control) s = layout_sizes_of(child, axis);
    else s.min = s.preferred = along(child.rect().size(), axis);
    // Forced expansion gives a child a flexible share of at least 1; a larger share of its own
    // stays.
    if (force_expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes layout_sizes_of(const RectTransform& rect, int axis) {
    LayoutSizes s;
    SceneObject* object = rect.object();
    if (!object) return s;
    // Asked for every child at every level of nested groups: visited in place, without lists.
    bool from_group = false;
    // The first active group decides; the visit can't be cut short, so later components are
    // skipped by the flag.
    object->for_each_component([&](Component& c) {
        auto* group = component_cast<LayoutGroup>(&c);
        if (from_group || !group || !group->is_active_and_enabled()) return;
        s = group->sizes(axis);
        from_group = true;
    });
    if (!from_group)
        object->for_each_component([&](Component& c) {
            if (auto* graphic = component_cast<Graphic>(&c); graphic && graphic->is_active_and_enabled())
                s.preferred = std::max(s.preferred, graphic->preferred_size(axis));
        });
    if (auto* element = object->get_component<LayoutElement>(); element && element->is_active_and_enabled()) {
        // Negative values leave the size found above as it is, while 0 is a real wish and replaces
        // it.
        if (element->min_size(axis) >= 0) s.min = element->min_size(axis);
        if (element->preferred_size(axis) >= 0) s.preferred = element->preferred_size(axis);
        if (element->flexible_size(axis) >= 0) s.flexible = element->flexible_size(axis);
    }
    // Keeps preferred from falling below min: a min of 50 with a preferred of 30 gives 50 for
    // both.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

}  // namespace engine::ui
