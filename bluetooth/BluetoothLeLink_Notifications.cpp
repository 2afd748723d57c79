// The Bluetooth link's replies: the upload handshake, then the controller's replies put together
// from their notifications and acted on by command byte.
#include <set>

#include "BluetoothLeLink.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "link/Battery.h"
#include "link/Compass_Calibration.h"
#include "link/LinkPanels.h"
#include "link/Manager.h"
#include "link/ReplyActions.h"

namespace {

// The commands whose replies this link acts on; any other notification changes nothing.
const std::set<std::string>& known_commands() {
    // Each code here has its branch in run_reply, so a new command needs an entry in both places.
    // The match is on text, so the letters must be written in upper case.
    static const std::set<std::string> commands = {"24", "3D", "4D", "4F", "03", "02", "3C", "21", "3F", "3E", "4B", "55"};
    return commands;
}

// Makes one character of each payload byte, so the bytes must be back in sending order first;
// run_reply does that before the version replies use this.
std::string as_text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

// Sorts a notification, given as hexadecimal text, by ever narrower tests: the robot's packets,
// the two whole-text answers, then a known command byte whose payload goes through assembler_. The
// order matters, because 4F is also a command: "4F4B" reaching the command split would be read as
// the start of a screen version reply.
void BluetoothLeLink::Get_Notifications(const std::string& text) {
    // Stands before any test of the text, so a notification that is later ignored or refused still
    // marks the battery display as connected.
    if (Battery* battery = Battery::instance) battery->SetConnected();
    // The Quillan robot's layer reads its own packets.
    if (robot_link()) {
        try {
            EventManager::Raise_OnDataRetrieved(Manager::HexStringToByteArray(text));
        } catch (const std::invalid_argument&) {
            engine::Log::warning("Bluetooth: the notification " + text + " was refused");
        }
        return;
    }
    // 474F is "GO" in ASCII. Once isAnythingUploading is set, a repeated GO skips this block and
    // ends at the command test, as 47 is no known command, so the stream is not started a second
    // time.
    if (text == "474F" && !isAnythingUploading) {
        if (sending) {
            isAnythingUploading = true;
            // The wait for GO is over; chunk_stream runs from here on and reports its own
            // failures.
            cancel_invoke("GO_Timeout");
            stop_routine(stream_);
            stream_ = start_routine(chunk_stream());
        }
        return;
    }
    // 4F4B is "OK" in ASCII, answered with the configuration of the ports.
    if (text == "4F4B") {
        Send_Configuration();
        return;
    }
    if (text.size() < 2) return;
    const std::string command = text.substr(0, 2);
    if (!known_commands().contains(command)) return;
    BluetoothReplyAssembler::Step step;
    try {
        // add throws on text it cannot use, and the catch leaves before any reply is acted on.
        step = assembler_.add(command, std::string_view(text).substr(2), engine::Time::time());
    } catch (const std::invalid_argument& e) {
        engine::Log::warning("Bluetooth: the notification " + text + " was refused: " + e.what());
        return;
    }
    // A recording reply can be a single status byte instead of a program. For example 24010041
    // announces one byte (0100, low byte first) with the value 41. Such a reply goes to the panel
    // here and never reaches Receive_Recording.
    if (command == "24" && (assembler_.all_data_string() == "41" || assembler_.all_data_string() == "45")) {
        Inventory* inventory = Inventory::Instance;
        engine::SceneObject* panel = inventory ? inventory->Receive_panel.get() : nullptr;
        // Children 1 to 3 are used below, so the panel needs at least four. Child 1 is hidden, and
        // child 2 is shown for 41 or child 3 for 45.
        if (panel && panel->child_count() > 3) {
            panel->set_active(true);
            panel->child(1).set_active(false);
            panel->child(assembler_.all_data_string() == "41" ? 2 : 3).set_active(true);
        }
        // This path returns before the reset further down, so it has to clear the assembler
        // itself, or the next reply to the same command would be taken as a continuation.
        assembler_.reset();
        Invoke_check_allow_live_readings();
        return;
    }
    if (command == "3C") engine::Log::debug("Bluetooth readings " + text);
    // run_reply reads the payload out of the assembler, so the reset must come after it. A Dropped
    // step needs nothing here, since add has already reset.
    if (step == BluetoothReplyAssembler::Step::Complete) {
        run_reply(command);
        assembler_.reset();
    } else if (command == "21") {
        // A calibration result never waits for more.
        assembler_.reset();
    }
}

// Acts on one complete reply. Two forms of the payload are at hand: reversed, the assembler's text
// with the last byte first, and payload, the bytes in the order they were sent. Handlers differ in
// which one they take, so check this before adding a branch.
void BluetoothLeLink::run_reply(const std::string& command) {
    Manager* hub = Manager::Instance;
    // A reference into the assembler, good only until its reset, which the caller does after this
    // method returns.
    const std::string& reversed = assembler_.all_data_string();
    const std::vector<std::uint8_t> payload = Manager::HexStringToByteArray(Manager::Reverse(reversed));
    if (command == "24") {
        if (hub) hub->Receive_Recording(reversed);
    } else if (command == "3D") {
        // The board's own configuration belongs to the port panel.
        if (Inventory* inventory = Inventory::Instance) link_panels::set_active(inventory->Waiting_Panel, false);
        link_panels::hide_loading();
    } else if (command == "4D") {
        reply_actions::battery(payload);
    } else if (command == "4F") {
        if (!hub) return;
        hub->screen_version_string = as_text(payload);
        hub->start_routine(hub->Check_Screen_Version_Online(hub->screen_version_string));
    } else if (command == "03") {
        if (!hub) return;
        hub->fw_version_string = as_text(payload);
        hub->start_routine(hub->Check_Firmware_Version_Online(hub->fw_version_string));
    } else if (command == "02") {
        hardware_revision(as_text(payload));
    } else if (command == "3C") {
        // An answer to a poll may still arrive after the readings were stopped; it is then
        // ignored, so cleared values are not filled in again.
        if (running_readings && hub) hub->Decode_PortReading(payload, true);
    } else if (command == "21") {
        ir_calibration_result();
    } else if (command == "3F") {
        // The flag and the image were stored by Get_ColourSensor_RGB when the request went out.
        // Clearing the flag keeps a later colour reply from counting as the same request.
        if (reply_actions::colour(payload, _asked_from_input_block, _input_block_img.get())) {
            _asked_from_input_block = false;
            EventManager::Raise_OnGenerateProgram();
        }
    } else if (command == "3E") {
        reply_actions::yaw_pitch_roll(payload);
    } else if (command == "4B") {
        engine::Log::info("magnetometer value " + reversed);
        if (Functions* shared = Functions::Instance) shared->calibrating_magnetometer = false;
        if (auto* button = _global_port_calibrated ? _global_port_calibrated->get_component<engine::ui::Button>() : nullptr)
            button->set_interactable(true);
        link_panels::hide_loading();
        // Asks for the compass offsets next; the answer comes back to the 55 branch.
        Send_hex_Via_BT("55");
        // The reply came in time, so the pending time-out must not fire and act on a later
        // calibration.
        Cancel_Make_Btn_Interactable();
        Check_Allow_Live_Readings();
        if (Compass_Calibration* compass = Compass_Calibration::instance) compass->Stop_Movement();
    } else if (command == "55") {
        reply_actions::compass_offsets(payload);
    }
}

// Looks for the revision mark anywhere in the text and takes the first that matches. A text with
// none of the marks leaves HARDWARE_VERSION as it was, and with it the kind of file kind_of_upload
// picks.
void BluetoothLeLink::hardware_revision(const std::string& text) {
    auto has = [&](const char* revision) { return text.find(revision) != std::string::npos; };
    if (has("REV_A.0")) Manager::HARDWARE_VERSION = _hardware_revision::ORVAN;
    else if (has("REV_B.0")) Manager::HARDWARE_VERSION = _hardware_revision::TUSKOS;
    else if (has("REV_C.0")) Manager::HARDWARE_VERSION = _hardware_revision::ORVAN;
    else if (has("REV_F.0")) Manager::HARDWARE_VERSION = _hardware_revision::TUSKOS;
    engine::Log::info("Hardware revision " + text);
    const Manager* hub = Manager::Instance;
    // The version checks form a chain: this reply leads, a second later, to the firmware request
    // 0300 or the screen request 4F00, and the 03 and 4F branches of run_reply take the answers.
    if (hub && (hub->_isDorv || hub->_isVeka)) invoke("Check_For_FW_Update", 1.0, [this] { Send_hex_Via_BT("0300"); });
    else if (hub && hub->_isSarvento) invoke("Check_For_Screen_FW_Update", 1.0, [this] { Send_hex_Via_BT("4F00"); });
}

void BluetoothLeLink::ir_calibration_result() {
    const std::string& digits = assembler_.all_data_string();
    // The text has the last byte first, so it reads directly as a number: bytes 2C 00 are held as
    // "002C" and give 44. Empty text, on which stoi would throw, and more than four digits both
    // become -1, which the range test below refuses.
    const int v = !digits.empty() && digits.size() <= 4 ? std::stoi(digits, nullptr, 16) : -1;
    Functions* shared = Functions::Instance;
    engine::SceneObject* calibrated = _global_port_calibrated.get();
    // The port's name is the parent's name from its fifth character on, so a parent name of four
    // characters or fewer names no port.
    if (v >= 3 && v <= 100 && shared && calibrated && calibrated->parent() && calibrated->parent()->name().size() > 4) {
        const int position = Functions::Return_Port_Index(calibrated->parent()->name().substr(4));
        if (position >= 0) shared->Set_IR_Threshold_Array(position, std::to_string(v));
    } else {
        engine::Log::warning("Bluetooth: the IR calibration failed (" + std::to_string(v) + ")");
    }
    // From here on success and failure are treated alike, so a failed calibration also gives the
    // button back and takes the loading panel away.
    if (auto* button = calibrated ? calibrated->get_component<engine::ui::Button>() : nullptr) button->set_interactable(true);
    if (shared) shared->calibrating = false;
    Cancel_Make_Btn_Interactable();
    Check_Allow_Live_Readings();
    link_panels::hide_loading();
    EventManager::Raise_OnGenerateProgram();
}
