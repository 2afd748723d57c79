#pragma once
// One key of the port panel's piano: pressing it plays its tone on the connected controller's
// buzzer, sliding onto another key while pressed plays that one, leaving or releasing a key
// silences the buzzer.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class Image;
}

class Piano_script : public engine::Copyable<Piano_script>,
                     public engine::ui::PointerDownHandler,
                     public engine::ui::PointerEnterHandler,
                     public engine::ui::PointerExitHandler,
                     public engine::ui::PointerUpHandler {
public:
    // Hz, set per key.
    int frequency = 0;
    engine::Ref<engine::ui::Image> img;
    // A key is held, whichever.
    static inline bool pressed = false;

    void on_pointer_down(engine::ui::PointerEvent& event) override;
    void on_pointer_enter(engine::ui::PointerEvent& event) override;
    void on_pointer_exit(engine::ui::PointerEvent& event) override;
    void on_pointer_up(engine::ui::PointerEvent& event) override;

    // The data of the note command (0x30): the frequency high byte first, then four zero bytes.
    static std::string Note_Data(int frequency);

private:
    void play();
    void silence();
    void colour_released();
};
