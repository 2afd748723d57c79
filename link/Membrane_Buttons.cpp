/*
 * Feeds key presses from the keyboard, the on-screen record keys and the gamepad to the simulator
 * and into one key mask that is sent at every change. While recording, presses and releases are
 * also timed in ActionsQueue, and complete groups become blocks on the canvas. PROGRAM is special:
 * its first press only asks, the warning's own key confirms, and the release is what switches
 * recording on or off. The flags asking_, confirmed_ and record_mode carry that state from one
 * event to the next.
 */
#include "Membrane_Buttons.h"

#include "KeypadMask.h"
#include "Manager.h"
#include "MembraneController.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelAnimator.h"

Membrane_Buttons* Membrane_Buttons::Instance = nullptr;

namespace {

// Any missing link, from the panel down to the slot, reads as an empty port.
SimulatorBlock_ID component_on_port(const std::string& port) {
    const Panel_Animation* panels = Panel_Animation::Instance;
    const engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    const engine::SceneObject* slot = slots ? port_panel::slot_named(*slots, port) : nullptr;
    return slot ? port_panel::component_in(*slot) : SimulatorBlock_ID::Empty;
}

const BoardFlags* board() { return Manager::Instance; }

bool is_dorv() { return board() && board()->_isDorv; }
bool is_veka() { return board() && board()->_isVeka; }
bool is_sarvento() { return board() && board()->_isSarvento; }

}  // namespace

void Membrane_Buttons::on_startup() {
    Instance = this;
    ActionsQueue = {};
}

void Membrane_Buttons::on_destroy() {
    // A later instance takes over Instance at startup, so an older one must not clear it when it
    // goes.
    if (Instance == this) Instance = nullptr;
}

void Membrane_Buttons::on_frame() {
    auto* events = engine::ui::EventSystem::current_or_null();
    // Letters typed into a field are text, not keys of the keypad.
    if (!events || events->focused_input_field()) return;
    const auto& input = events->input();
    using engine::ui::Key;
    // Only the down and up edges count, so a held letter is one press. K presses two positions, 3
    // then 1, each through the full path below.
    if (input.key_went_down(Key::K)) Set_Membrane_Button_On(3), Set_Membrane_Button_On(1);
    if (input.key_went_up(Key::K)) Set_Membrane_Button_Off(3), Set_Membrane_Button_Off(1);
    if (input.key_went_down(Key::L)) Set_Membrane_Button_On(1);
    if (input.key_went_up(Key::L)) Set_Membrane_Button_Off(1);
}

// These indexes must match PROGRAM in MembraneController's key_name tables. Other boards get -1.
int Membrane_Buttons::program_position() {
    if (is_dorv()) return 4;
    if (is_veka()) return 8;
    return -1;
}

// The simulator hears every press, even a PROGRAM press that only opens the warning; it has no
// action for that key, so nothing moves.
void Membrane_Buttons::Set_Membrane_Button_On(int position) {
    if (MembraneController::Instance) MembraneController::Instance->Begin_Action(position);
    key_down(position);
}

void Membrane_Buttons::Set_Membrane_Button_Off(int position) {
    if (MembraneController::Instance) MembraneController::Instance->End_Action(position);
    key_up(position);
}

void Membrane_Buttons::key_down(int position) {
    // The DORV's keypad has no key 8.
    if (position == 8 && is_dorv()) return;
    // Asks only when a recording would start without consent. During a recording the press passes
    // straight through, as its release has to end the recording.
    if (position == program_position() && !record_mode && !confirmed_) {
        // Recording replaces the program: the child is asked first, and the board hears PROGRAM
        // only from the warning's own key, so that both start recording together.
        asking_ = true;
        Check_Start_Recording();
        return;
    }
    set_key(position, true);
    if (record_mode && records(position)) ActionsQueue.Add_QueuedAction(position, engine::Time::unscaled_time());
}

void Membrane_Buttons::key_up(int position) {
    if (position == 8 && is_dorv()) return;
    // The press that opened the warning never entered the mask, so its release is swallowed too;
    // otherwise it would send a release the board has no press for.
    if (position == program_position() && asking_) {
        asking_ = false;
        return;
    }
    // The mask is updated before any recording logic, so the board hears the release whichever
    // branch follows.
    set_key(position, false);
    // PLAY (5 on the DORV, 9 on the VEKA) and boards of neither kind stop here and never touch the
    // recording. The DORV flag wins if both are set.
    const bool dorv = is_dorv() && position != 5;
    const bool veka = !is_dorv() && is_veka() && position != 9;
    if (!dorv && !veka) return;
    if (position == program_position()) return toggle_record_mode();
    if (!record_mode) return;
    ActionsQueue.Deactivate_QueuedAction(position, engine::Time::unscaled_time());
    Check_GenerateActionsQueue();
}

// PROGRAM and PLAY control the session, so they are kept out of the recorded actions.
bool Membrane_Buttons::records(int position) const {
    if (is_dorv()) return position != 4 && position != 5;
    if (is_veka()) return position != 8 && position != 9;
    return true;
}

// Runs on the release of PROGRAM. The panel that blocks other input stays up from the question
// until the recording ends here or is cancelled.
void Membrane_Buttons::toggle_record_mode() {
    if (record_mode) {
        record_mode = false;
        show_disable_while_recording(false);
        return;
    }
    if (!confirmed_) return;
    // Consent is used up by one recording; the next one asks again.
    confirmed_ = false;
    // The old program is cleared only now, after consent, so cancelling the warning leaves it
    // untouched.
    if (canvas) canvas->Destroy_AllBlocks();
    record_mode = true;
    show_record_warning(false);
}

void Membrane_Buttons::Check_GenerateActionsQueue() {
    // Without a board the group is not taken from the queue, since the blocks depend on the
    // board's layout.
    if (!ActionsQueue.group_complete() || !board()) return;
    std::vector<record_mode::KeyBlock> blocks;
    // The second argument of block_of_press stays true until a block has been made, so a press
    // that yields none does not use up the first place.
    for (const record_mode::QueuedAction& action : ActionsQueue.take_group())
        if (auto block = record_mode::block_of_press(action, blocks.empty(), *board(), component_on_port))
            blocks.push_back(std::move(*block));
    if (!blocks.empty() && canvas) canvas->Create_Blocks(blocks);
}

// While recording, this plays a whole PROGRAM press by itself: key down now, key up from StopRec,
// whose release ends record_mode. Otherwise it opens the warning. The press cannot lead back here,
// because key_down asks only when record_mode is off.
void Membrane_Buttons::Check_Start_Recording() {
    if (record_mode) {
        const int program = program_position();
        Set_Membrane_Button_On(program);
        start_routine(StopRec(program));
        show_disable_while_recording(false);
        return;
    }
    show_disable_while_recording(true);
    show_record_warning(true);
}

engine::Routine Membrane_Buttons::StopRec(int position) {
    // The pause keeps press and release apart, so the key is held for 0.2 seconds instead of being
    // released at once.
    co_await engine::wait_seconds(0.2);
    Set_Membrane_Button_Off(position);
}

// Dropping the consent makes the next PROGRAM press ask again.
void Membrane_Buttons::Cancel_Recording() {
    confirmed_ = false;
    show_record_warning(false);
    show_disable_while_recording(false);
}

void Membrane_Buttons::Choose_Record_On_Down_DORV() {
    if (!is_dorv()) return;
    // Must be set before the press, or key_down would ask again instead of passing PROGRAM on.
    // Recording itself starts with the matching release.
    confirmed_ = true;
    Set_Membrane_Button_On(4);
}

void Membrane_Buttons::Choose_Record_On_Up_DORV() {
    if (is_dorv()) Set_Membrane_Button_Off(4);
}

void Membrane_Buttons::Choose_Record_On_Down_VEKA() {
    if (!is_veka()) return;
    confirmed_ = true;
    Set_Membrane_Button_On(8);
}

void Membrane_Buttons::Choose_Record_On_Up_VEKA() {
    if (is_veka()) Set_Membrane_Button_Off(8);
}

// Each board has its own pad entry points; a call meant for another board is ignored.
void Membrane_Buttons::Choose_Gamepad_On_Down_DORV(const std::string& direction) {
    if (is_dorv()) Set_GamePad_Button_On(direction);
}

void Membrane_Buttons::Choose_Gamepad_On_Up_DORV(const std::string& direction) {
    if (is_dorv()) Set_GamePad_Button_Off(direction);
}

void Membrane_Buttons::Choose_Gamepad_On_Down_VEKA(const std::string& direction) {
    if (is_veka()) Set_GamePad_Button_On(direction);
}

void Membrane_Buttons::Choose_Gamepad_On_Up_VEKA(const std::string& direction) {
    if (is_veka()) Set_GamePad_Button_Off(direction);
}

void Membrane_Buttons::Choose_Gamepad_On_Down_SARVENTO(const std::string& direction) {
    if (is_sarvento()) Set_GamePad_Button_On(direction);
}

void Membrane_Buttons::Choose_Gamepad_On_Up_SARVENTO(const std::string& direction) {
    if (is_sarvento()) Set_GamePad_Button_Off(direction);
}

void Membrane_Buttons::show_record_warning(bool open) {
    engine::ui::PanelAnimator* animator = Record_Warning_Panel.get();
    if (!animator) return;
    if (open) {
        animator->object().set_active(true);
        Functions::Play_Open_Panel(*animator);
    } else {
        Functions::Play_Close_Panel(*animator);
        animator->object().set_active(false);
    }
}

void Membrane_Buttons::show_disable_while_recording(bool shown) {
    if (Inventory* inventory = Inventory::Instance)
        if (engine::SceneObject* panel = inventory->Disable_While_Recording_Panel.get()) panel->set_active(shown);
}

// The mask holds the state of all keys, so keys already down stay down when another one changes.
void Membrane_Buttons::set_key(int position, bool down) {
    binary_string = keypad_mask::with_key(binary_string, position, down);
    send_mask();
}

void Membrane_Buttons::send_mask() const { keypad_mask::send(binary_string); }

void Membrane_Buttons::Set_GamePad_Button_On(const std::string& direction) { start_routine(gamepad(direction, true)); }

void Membrane_Buttons::Set_GamePad_Button_Off(const std::string& direction) { start_routine(gamepad(direction, false)); }

// The direction is taken by value, as the routine can outlive the caller's string. One direction
// stands for two keypad positions.
engine::Routine Membrane_Buttons::gamepad(std::string direction, bool down) {
    const Manager* hub = Manager::Instance;
    if (!hub) co_return;
    // A missing or empty pair list counts as no pair: the positions are then 0 and 0.
    const engine::ui::Dropdown* pairs = hub->GamePad_Ports_Combination.get();
    const std::string pair = pairs && pairs->value() >= 0 && static_cast<std::size_t>(pairs->value()) < pairs->options().size()
                                 ? pairs->options()[static_cast<std::size_t>(pairs->value())].text
                                 : "";
    const auto [first, second] = keypad_mask::Get_GamepadPositions_ByDirection(direction, pair, *hub);
    if (down) {
        Set_Membrane_Button_On(first);
        // The two keys change in separate steps with the frame's end between them, in the same
        // order on press and on release.
        co_await engine::end_of_frame();
        Set_Membrane_Button_On(second);
    } else {
        Set_Membrane_Button_Off(first);
        co_await engine::end_of_frame();
        Set_Membrane_Button_Off(second);
    }
}
