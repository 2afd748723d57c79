/*
 * Passes a text field to the shared on-screen keyboard on touch screens. Startup must have found
 * the field first, otherwise open does nothing; it also does nothing while no KeyboardManager
 * exists. The keyboard's own text is set before LoadKeyboard, so typing starts from the field's
 * present content.
 */
#include "editor/Find_TextKeyboard.h"

#include "foundation/widgets/KeyboardManager.h"
#include "engine/core/SceneObject.h"
#include "editor/OnScreenKeyboardField.h"
#include "engine/ui/InputField.h"

namespace ui = engine::ui;
using TOLVAROnScreenKeyboard::KeyboardManager;

void Find_TextKeyboard::on_startup() {
    if (!on_touch_screen()) return;
    inputfield = get_component<ui::InputField>();
    if (inputfield) hand_to_on_screen_keyboard(*inputfield);
}

void Find_TextKeyboard::open() {
    KeyboardManager* keyboard = KeyboardManager::instance;
    if (!on_touch_screen() || !inputfield || !keyboard) return;
    // The keyboard keeps what was typed last; a child changes this field's own name.
    if (keyboard->messageTypedInputField) keyboard->messageTypedInputField->set_text(inputfield->text());
    keyboard->LoadKeyboard(inputfield.get());
}

void Find_TextKeyboard::remap_references(const engine::CloneMap& map) { inputfield = map.map(inputfield); }
