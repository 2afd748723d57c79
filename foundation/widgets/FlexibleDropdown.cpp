#include "foundation/widgets/FlexibleDropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

engine::SceneObject* FlexibleDropdown::driven() const {
    engine::SceneObject* parent = object().parent();
    return parent ? parent->parent() : nullptr;
}

void FlexibleDropdown::on_startup() {
    if (engine::SceneObject* list = driven()) size = ui::rect_of(*list).size_delta();
}

void FlexibleDropdown::on_frame() {
    engine::SceneObject* list = driven();
    if (!list) return;
    const engine::Vec2 wanted{ui::rect_of(*list).size_delta().x, ui::rect_of(object()).size().y};
    // Only a change of height is written, so an unchanged list costs no layout pass.
    if (ui::rect_of(*list).size_delta() != wanted) ui::rect_of(*list).set_size_delta(wanted);
}

void FlexibleDropdown::FindBlocker() {
    engine::SceneObject* blocker = nullptr;
    for (engine::SceneObject* root : engine::SceneObject::roots()) {
        blocker = root->name() == "Blocker" ? root : root->find_descendant("Blocker", false);
        if (blocker) break;
    }
    if (!blocker) return;
    // Without a main panel there is nothing to attach to: the blocker stays where the dropdown put it.
    engine::SceneObject* main_panel = engine::SceneObject::find_with_tag("MainPanel");
    if (!main_panel) return;
    blocker->set_parent(main_panel, false);
    auto& rect = ui::rect_of(*blocker);
    rect.set_anchors({0, 0}, {1, 1});
    rect.set_offset_min({0, 0});
    rect.set_offset_max({0, 0});
    blocker->transform().set_local_scale({1, 1, 1});
}
