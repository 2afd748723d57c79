/*
 * Resizes the object's RectTransform per axis to the minimum or preferred size that
 * layout_sizes_of() reports. Changing a mode only announces a layout change; the resizing happens
 * in fit_axis().
 */
#include "ContentSizeFitter.h"

#include "LayoutGroup.h"
#include "RectTransform.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void ContentSizeFitter::set_horizontal_fit(FitMode mode) {
    fit_[0] = mode;
    UiRuntime::layout_changed();
}

void ContentSizeFitter::set_vertical_fit(FitMode mode) {
    fit_[1] = mode;
    UiRuntime::layout_changed();
}

// The axis must be 0 (horizontal) or 1 (vertical), as it indexes fit_. An unconstrained axis keeps
// its size.
void ContentSizeFitter::fit_axis(int axis) {
    if (fit_[axis] == FitMode::Unconstrained) return;
    auto* rt = object().transform_as<RectTransform>();
    if (!rt) return;
    LayoutSizes s = layout_sizes_of(*rt, axis);
    rt->set_size_with_current_anchors(axis == 0 ? Axis::Horizontal : Axis::Vertical,
                                      fit_[axis] == FitMode::MinSize ? s.min : s.preferred);
}

void ContentSizeFitter::on_enable() { UiRuntime::structure_changed(); }
void ContentSizeFitter::on_disable() { UiRuntime::structure_changed(); }

}  // namespace engine::ui
