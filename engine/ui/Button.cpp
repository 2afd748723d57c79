/*
 * Turns left clicks and press() calls into on_click while is_interactable() holds.
 */
#include "Button.h"

namespace engine::ui {

void Button::on_pointer_click(PointerEvent& event) {
    if (event.button == PointerButton::Left) press();
}

void Button::press() {
    if (is_interactable()) on_click.invoke();
}

}  // namespace engine::ui
