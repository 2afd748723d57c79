#include "Graphic.h"

#include <stdexcept>

#include "ContentSizeFitter.h"
#include "LayoutGroup.h"
#include "RectTransform.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void Graphic::set_color(Color c) {
    if (c == color_) return;
    color_ = c;
    appearance_changed();
}

void Graphic::set_tint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    appearance_changed();
}

void Graphic::set_raycast_target(bool on) {
    if (on == raycast_target_) return;
    raycast_target_ = on;
    UiRuntime::raycast_target_changed(*this);
}

RectTransform& Graphic::rect_transform() const {
    auto* rt = object().transform_as<RectTransform>();
    if (!rt) throw std::logic_error("graphic on '" + object().name() + "' needs a UI object");
    return *rt;
}

void Graphic::on_enable() {
    UiRuntime::current();
    UiRuntime::structure_changed(object());
}

void Graphic::on_disable() { UiRuntime::structure_changed(object()); }

std::uint64_t Graphic::Look::next() {
    static std::uint64_t last = 0;
    return ++last;
}

void Graphic::appearance_changed() {
    look_.value = Look::next();
    UiRuntime::appearance_changed(*this);
}

// Its preferred sizes are read only by a fitter on its own object and by a layout group on its
// parent; with neither, a new text or picture changes no layout, and no layout pass runs for it.
void Graphic::content_changed() {
    appearance_changed();
    bool read = false;
    object().for_each_component([&](Component& c) { read = read || component_cast<ContentSizeFitter>(&c); });
    if (const SceneObject* parent = object().parent())
        parent->for_each_component([&](Component& c) { read = read || component_cast<LayoutGroup>(&c); });
    if (read) UiRuntime::layout_changed();
}

}  // namespace engine::ui
