#pragma once
// The on-screen copy of the board's membrane keypad and its four-way gamepad: every press and
// release sends the whole keypad state to the connected board, which acts as if its own keys had
// been pressed. Frames go only at presses and releases.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Membrane_Buttons : public engine::Component {
public:
    static Membrane_Buttons* Instance;

    // Bit p at index 15 - p.
    std::string binary_string = "0000000000000000";

    void on_startup() override;
    void on_destroy() override;

    void Set_Membrane_Button_On(int position);
    void Set_Membrane_Button_Off(int position);
    // The gamepad: the two keys of a direction, the second one frame after the first.
    void Set_GamePad_Button_On(const std::string& direction);
    void Set_GamePad_Button_Off(const std::string& direction);

private:
    void set_key(int position, bool down);
    void send_mask() const;
    engine::Routine gamepad(std::string direction, bool down);
};
