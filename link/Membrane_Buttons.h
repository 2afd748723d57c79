#pragma once
// The on-screen copy of the board's membrane keypad and its four-way gamepad: every press and
// release sends the whole keypad state to the connected board, which acts as if its own keys had
// been pressed. Frames go only at presses and releases. In record mode timed presses become
// blocks appended to the program under Start.
#include <string>
#include <vector>

#include "RecordQueue.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class PanelAnimator;
}

// The program on the canvas as record mode changes it; the editor scene provides it.
class RecordCanvas {
public:
    virtual ~RecordCanvas() = default;
    // Every block below Start goes; Start stays.
    virtual void Destroy_AllBlocks() = 0;
    // Appends the blocks, in order, below the last block under Start.
    virtual void Create_Blocks(const std::vector<record_mode::KeyBlock>& blocks) = 0;
};

class Membrane_Buttons : public engine::Component {
public:
    static Membrane_Buttons* Instance;

    // Bit p at index 15 - p.
    std::string binary_string = "0000000000000000";
    bool record_mode = false;
    record_mode::ActionsQueue ActionsQueue;
    // Asks before recording replaces the program; its record control is the PROGRAM key.
    engine::Ref<engine::ui::PanelAnimator> Record_Warning_Panel;
    RecordCanvas* canvas = nullptr;

    void on_startup() override;
    void on_destroy() override;
    // The K and L keys of the keyboard press motor keys.
    void on_frame() override;

    void Set_Membrane_Button_On(int position);
    void Set_Membrane_Button_Off(int position);
    // The gamepad: the two keys of a direction, the second one frame after the first.
    void Set_GamePad_Button_On(const std::string& direction);
    void Set_GamePad_Button_Off(const std::string& direction);

    // The record button: stops recording, or asks before it starts.
    void Check_Start_Recording();
    // The warning panel's PROGRAM key: its release starts recording.
    void Choose_Record_On_Down_DORV();
    void Choose_Record_On_Up_DORV();
    void Choose_Record_On_Down_VEKA();
    void Choose_Record_On_Up_VEKA();
    // The warning panel's cancel: nothing is recorded and every block stays.
    void Cancel_Recording();
    void Choose_Gamepad_On_Down_DORV(const std::string& direction);
    void Choose_Gamepad_On_Up_DORV(const std::string& direction);
    void Choose_Gamepad_On_Down_VEKA(const std::string& direction);
    void Choose_Gamepad_On_Up_VEKA(const std::string& direction);
    void Choose_Gamepad_On_Down_SARVENTO(const std::string& direction);
    void Choose_Gamepad_On_Up_SARVENTO(const std::string& direction);

    // PROGRAM's position on the board in use; -1 on a board without record mode.
    static int program_position();

private:
    void key_down(int position);
    void key_up(int position);
    void set_key(int position, bool down);
    void send_mask() const;
    bool records(int position) const;
    void toggle_record_mode();
    void Check_GenerateActionsQueue();
    void show_record_warning(bool open);
    static void show_disable_while_recording(bool shown);
    engine::Routine gamepad(std::string direction, bool down);
    engine::Routine StopRec(int position);

    // Set by the warning panel's PROGRAM key: the next release of PROGRAM may start recording.
    bool confirmed_ = false;
    // A PROGRAM press that asked instead of reaching the board; its release is dropped too.
    bool asking_ = false;
};
