/*
 * Fills one list row and tells a click on a selected row from the click that selects it. The press
 * stores the toggle's state, and the click that follows acts on that stored value.
 */
#include "files/FileBaseTemp.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace TOLVARFileBrowser {

void FileBaseTemp::Init(std::shared_ptr<const engine::ui::Sprite> icon, const std::string& text) {
    if (fIcon) {
        fIcon->set_sprite(std::move(icon));
        // Asks the image for its sprite because icon has been moved from and is null by now.
        fIcon->object().set_active(fIcon->sprite() != nullptr);
    }
    if (fText) fText->set_text(text);
}

void FileBaseTemp::on_startup() { fToggle = object().get_component<engine::ui::Toggle>(); }

void FileBaseTemp::on_disable() {
    on_click_while_selected = nullptr;
    if (engine::ui::Toggle* toggle = fToggle.get()) {
        toggle->on_value_changed.clear();
        // Without notification, so clearing a row is not taken for a choice by the user.
        toggle->set_is_on_without_notify(false);
    }
}

void FileBaseTemp::on_pointer_down(engine::ui::PointerEvent&) {
    selected_at_press_ = fToggle && fToggle->is_on();
}

void FileBaseTemp::on_pointer_click(engine::ui::PointerEvent&) {
    // The toggle of a selected row stays on, so it reports nothing itself.
    if (selected_at_press_ && on_click_while_selected) on_click_while_selected();
}

void FileBaseTemp::remap_references(const engine::CloneMap& map) {
    // Points a cloned row at its own parts instead of the source row's.
    fIcon = map.map(fIcon.get());
    fText = map.map(fText.get());
    fToggle = map.map(fToggle.get());
}

}  // namespace TOLVARFileBrowser
