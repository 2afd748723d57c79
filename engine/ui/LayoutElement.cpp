/*
 * Stores layout wishes and tells UiRuntime that layout changed when one really changes, or when
 * the component is switched on or off.
 */
#include "LayoutElement.h"

#include "UiRuntime.h"

namespace engine::ui {

void LayoutElement::set_ignore_layout(bool on) {
    if (on == ignore_layout_) return;
    ignore_layout_ = on;
    UiRuntime::layout_changed();
}

void LayoutElement::set(float& field, float v) {
    if (field == v) return;
    field = v;
    UiRuntime::layout_changed();
}

void LayoutElement::on_enable() { UiRuntime::layout_changed(); }
void LayoutElement::on_disable() { UiRuntime::layout_changed(); }

}  // namespace engine::ui
