#include "LayoutElement.h"

#include "UiRuntime.h"

namespace engine::ui {

void LayoutElement::set_ignore_layout(bool on) {
    if (on == ignore_layout_) return;
    ignore_layout_ = on;
    UiRuntime::mark_dirty();
}

void LayoutElement::set(float& field, float v) {
    if (field == v) return;
    field = v;
    UiRuntime::mark_dirty();
}

void LayoutElement::on_enable() { UiRuntime::mark_dirty(); }
void LayoutElement::on_disable() { UiRuntime::mark_dirty(); }

}  // namespace engine::ui
