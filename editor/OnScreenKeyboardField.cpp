/*
 * Reads the touch-screen flag, which counts as false without a Manager, and makes a field
 * non-interactable with its disabled colour set to white.
 */
#include "editor/OnScreenKeyboardField.h"

#include "engine/ui/InputField.h"
#include "link/Manager.h"

namespace ui = engine::ui;

bool on_touch_screen() { return Manager::Instance && Manager::Instance->isTouchScreen; }

void hand_to_on_screen_keyboard(ui::InputField& field) {
    field.set_interactable(false);
    ui::ColorBlock colors = field.colors();
    colors.disabled = ui::Color::rgba8(255, 255, 255);
    field.set_colors(colors);
}
