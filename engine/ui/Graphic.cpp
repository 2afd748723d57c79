#include "Graphic.h"

#include <stdexcept>

#include "ComponentRoles.h"
#include "RectTransform.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void Graphic::set_color(Color c) {
    // The drawer reads colours straight from the graphic: nothing to refresh.
    color_ = c;
}

void Graphic::set_tint(Color c) {
    tint_ = c;
}

void Graphic::set_raycast_target(bool on) {
    if (on == raycast_target_) return;
    raycast_target_ = on;
    changed();
}

RectTransform& Graphic::rect_transform() const {
    auto* rt = ComponentRoles::rect_transform(object().transform());
    if (!rt) throw std::logic_error("graphic on '" + object().name() + "' needs a UI object");
    return *rt;
}

void Graphic::on_enable() {
    UiRuntime::current();
    changed();
}

void Graphic::on_disable() { changed(); }

void Graphic::changed() { UiRuntime::mark_dirty(); }

}  // namespace engine::ui
