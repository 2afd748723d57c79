#include "editor/Find_TextKeyboard.h"

#include "app/shared/KeyboardManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "link/Manager.h"

namespace ui = engine::ui;
using TOLVAROnScreenKeyboard::KeyboardManager;

namespace {
bool touch_screen() { return Manager::Instance && Manager::Instance->isTouchScreen; }
}  // namespace

void Find_TextKeyboard::on_startup() {
    if (!touch_screen()) return;
    inputfield = get_component<ui::InputField>();
    if (!inputfield) return;
    // The system keyboard never opens for the field, and it must not look disabled.
    inputfield->set_interactable(false);
    ui::ColorBlock colors = inputfield->colors();
    colors.disabled = ui::Color::rgba8(255, 255, 255);
    inputfield->set_colors(colors);
}

void Find_TextKeyboard::open() {
    KeyboardManager* keyboard = KeyboardManager::instance;
    if (!touch_screen() || !inputfield || !keyboard) return;
    // The keyboard keeps what was typed last; a child changes this field's own name.
    if (keyboard->messageTypedInputField) keyboard->messageTypedInputField->set_text(inputfield->text());
    keyboard->LoadKeyboard(inputfield.get());
}

void Find_TextKeyboard::remap_references(const engine::CloneMap& map) { inputfield = map.map(inputfield); }
