#pragma once
// A text field (a function's or a variable's name) that opens the on-screen text keyboard on touch
// screens instead of the system keyboard, with the field's text ready to be changed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class InputField;
}

class Find_TextKeyboard : public engine::Copyable<Find_TextKeyboard>, public engine::ui::PointerUpHandler {
public:
    engine::Ref<engine::ui::InputField> inputfield;

    void on_startup() override;
    void on_pointer_up(engine::ui::PointerEvent&) override { open(); }
    void remap_references(const engine::CloneMap& map) override;

    void open();
};
