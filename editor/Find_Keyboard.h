#pragma once
// A number field that opens the on-screen keypad on touch screens instead of the system keyboard;
// while the field is typed into, the keypad caps the value at this field's limit.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class InputField;
}
class Keyboard;

class Find_Keyboard : public engine::Copyable<Find_Keyboard>,
                      public engine::ui::PointerDownHandler,
                      public engine::ui::PointerUpHandler {
public:
    engine::Ref<Keyboard> keyboard;
    std::int32_t limit = 9999999;
    engine::Ref<engine::ui::InputField> inputfield;
    bool beganDrag = false;

    void on_startup() override { connect(); }
    void on_pointer_down(engine::ui::PointerEvent&) override {}
    void on_pointer_up(engine::ui::PointerEvent&) override { open(); }
    void on_destroy() override;
    void remap_references(const engine::CloneMap& map) override;

    // Opens the keypad on this field (touch screens only, and not during a drag).
    void open();

private:
    void connect();
    engine::ui::ListenerId limit_listener_ = 0;
};
