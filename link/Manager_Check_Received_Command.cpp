// The reply dispatcher: every good frame from the USB or Wi-Fi reader, acted on by command. A
// reply nobody asked for (a calibration result with no calibration under way, a colour with no
// block waiting for it) and a payload shorter than its command needs are logged and dropped.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "Battery.h"
#include "HexText.h"
#include "Manager.h"
#include "Compass_Calibration.h"
#include "ControllerLink.h"
#include "PortPanelMirror.h"
#include "ReplyActions.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/services/DataLoggerExport.h"
#include "foundation/state/EventManager.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// The readers deliver the last byte first, so "0201" yields 01, 02. Text that is not valid hex
// gives an empty vector instead of an exception, because it comes from the board and not from this
// program.
std::vector<std::uint8_t> wire_bytes(const std::string& hex) {
    std::optional<std::string> in_order = HexText::reverse_pairs(hex);
    if (!in_order) return {};
    return HexText::to_bytes(*in_order).value_or(std::vector<std::uint8_t>{});
}

std::string as_text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Zero bytes count as blanks too, so text padded to a fixed length loses its padding.
std::string trim_end(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t' ||
                             text.back() == '\0'))
        text.pop_back();
    return text;
}

void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

void hide_loading() {
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Loading_Live_Readings, false);
}

}  // namespace

// Without an active link the pointer may be null; replies that need a link are then dropped.
void Manager::Check_Received_Command(const std::string& hex, std::uint8_t received_command) {
    Check_Received_Command(hex, received_command, ControllerLink::Active());
}

// Handlers get the payload in one of two forms: bytes, already in wire order, or hex, still last
// byte first. Passing the wrong form reverses the data.
void Manager::Check_Received_Command(const std::string& hex, std::uint8_t received_command, ControllerLink* link) {
    // Done before the command is looked at, so even an unknown reply counts as a sign of a
    // connected board.
    if (Battery* battery = Battery::instance) battery->SetConnected();
    // Null exactly when link is null, so a test of either one covers both in the cases below.
    LinkRequests* requests = link ? &link->Requests() : nullptr;
    const std::vector<std::uint8_t> bytes = wire_bytes(hex);
    switch (received_command) {
        case 0x01: engine::Log::error("Device name: " + as_text(bytes)); break;
        // Takes the raw hex because the function reverses it itself.
        case 0x02: Receive_Hardware_Revision(hex, link); break;
        case 0x03: {
            const std::string text = as_text(bytes);
            engine::Log::info("Firmware version = " + text);
            fw_version_string = text;
            start_routine(Check_Firmware_Version_Online(text));
            break;
        }
        case 0x4F: {
            screen_version_string = as_text(bytes);
            engine::Log::info("Screen version = " + screen_version_string);
            start_routine(Check_Screen_Version_Online(screen_version_string));
            break;
        }
        case 0x21: {
            Functions* shared = Functions::Instance;
            engine::SceneObject* calibrated = requests ? requests->_global_port_calibrated.get() : nullptr;
            // The port label is read from the button's parent, so a button without one cannot be
            // matched to a port.
            if (!shared || !shared->calibrating || !calibrated || !calibrated->parent()) {
                engine::Log::warning("An IR calibration result arrived with no calibration under way");
                break;
            }
            const std::optional<std::uint8_t> value = HexText::low_byte_of(hex);
            // Unreadable text becomes -1, which falls outside the accepted range and so changes no
            // threshold.
            const int v = value ? *value : -1;
            engine::Log::info("dec value " + std::to_string(v));
            // Outside 3 to 100 the board measured nothing usable: every threshold stays.
            std::optional<int> threshold;
            // 3 and 100 are accepted; 2 and 101 leave the optional empty. The panel is told in
            // both cases, so it can end its own calibration display.
            if (v >= 3 && v <= 100) threshold = v;
            // Relies on the parent's name being four characters followed by the port label. A name
            // shorter than four would make substr throw.
            const std::string label = calibrated->parent()->name().substr(4);
            if (threshold) shared->Set_IR_Threshold_Array(Functions::Return_Port_Index(label), std::to_string(v));
            if (PortPanelMirror* panel = PortPanelMirror::Current) panel->IR_Calibrated(label, threshold);
            if (auto* button = calibrated->get_component<engine::ui::Button>()) button->set_interactable(true);
            // From here on a repeated result fails the check at the top of this case and is
            // dropped.
            shared->calibrating = false;
            // The button is usable again already, so the delayed step that would enable it is
            // called off.
            requests->Cancel_Make_Btn_Interactable();
            link->Check_Allow_Live_Readings();
            hide_loading();
            // Raised last, so the program is generated with the threshold just stored. It is
            // raised even when the threshold stayed the same.
            EventManager::Raise_OnGenerateProgram();
            break;
        }
        case 0x23:
        case 0x58: upload_answer(hex); break;
        case 0x24: {
            Inventory* inventory = Inventory::Instance;
            engine::SceneObject* panel = inventory ? inventory->Receive_panel.get() : nullptr;
            // Compared as raw text, which works because a single byte reads the same in either
            // order. These two answers each show a message on the panel; any other payload is
            // taken as a recording.
            if (hex == "41" || hex == "45") {
                // More than three children guarantees that indices 1 to 3 exist.
                if (panel && panel->child_count() > 3) {
                    panel->set_active(true);
                    panel->child(1).set_active(false);
                    panel->child(hex == "41" ? 2 : 3).set_active(true);
                }
                // Live readings are brought back even when there is no panel to show the message
                // on.
                if (link) link->Invoke_check_allow_live_readings();
            } else {
                Receive_Recording(hex);
            }
            break;
        }
        case 0x39:
            engine::Log::info("Return is anything uploadind");
            if (!link) break;
            // The permission is recorded before the upload starts. The address and the transport
            // both come from the link that received the reply, so the packets go back to the board
            // that allowed them.
            requests->Upload_Permission_Received();
            Send_hex_file(requests->address(), link->Serial_Port(), link->Socket());
            break;
        case 0x3C:
            // A reply that arrives after the readings were stopped is stale.
            if (link && link->Running_Live_Readings()) Decode_PortReading(bytes, true);
            break;
        case 0x3D: Place_Auto_Configuration(bytes); break;
        case 0x3E: reply_actions::yaw_pitch_roll(bytes); break;
        case 0x3F:
            if (!requests || !reply_actions::colour(bytes, requests->_asked_from_input_block, requests->_input_block_img.get()))
                break;
            // Cleared so that a later colour nobody asked for is not taken for this block. The
            // stored callback is likewise emptied before it runs, so it runs once and may register
            // a new one.
            requests->_asked_from_input_block = false;
            // The block keeps the colour its program compares with.
            if (requests->_input_block_stored) std::exchange(requests->_input_block_stored, {})();
            EventManager::Raise_OnGenerateProgram();
            break;
        case 0x4B: {
            engine::Log::info("magnetometer value " + hex);
            // Tests and then clears the flag, so a repeated result does not request the offsets
            // twice.
            if (!link || !Functions::Instance || !Functions::Instance->calibrating_magnetometer) break;
            Functions::Instance->calibrating_magnetometer = false;
            if (engine::SceneObject* calibrated = requests->_global_port_calibrated.get())
                if (auto* button = calibrated->get_component<engine::ui::Button>()) button->set_interactable(true);
            hide_loading();
            // Asks the board for its new calibration. The answer arrives as reply 0x55 below, and
            // the request goes out before live readings are allowed again.
            Send_hex(requests->frame(0x55, "00"), link->Serial_Port(), link->Socket());
            requests->Cancel_Make_Btn_Interactable();
            link->Check_Allow_Live_Readings();
            if (Compass_Calibration* compass = Compass_Calibration::instance) compass->Stop_Movement();
            break;
        }
        case 0x4D: reply_actions::battery(bytes); break;
        case 0x51:
            // A package of the log recorded on the board; the download takes it over USB only.
            if (DataLoggerExport* download = DataLoggerExport::Instance) download->Receive_Package(bytes);
            break;
        // Answers the request made after a magnetometer calibration. Set_Compass_Offsets later
        // sends the stored values back to a board.
        case 0x55: reply_actions::compass_offsets(bytes); break;
        default: break;
    }
}

void Manager::Receive_Hardware_Revision(const std::string& hex, ControllerLink* from) {
    // Trimmed before the test, so a reply of nothing but padding counts as empty.
    const std::string text = trim_end(as_text(wire_bytes(hex)));
    if (text.empty()) {
        engine::Log::error("The board sent an empty hardware revision");
        return;
    }
    // The marks may stand anywhere in the text. Text with none of them leaves the previous
    // revision in place, and the link is still notified below.
    if (text.find("REV_A.0") != std::string::npos || text.find("REV_C.0") != std::string::npos)
        HARDWARE_VERSION = _hardware_revision::ORVAN;
    else if (text.find("REV_B.0") != std::string::npos || text.find("REV_F.0") != std::string::npos)
        HARDWARE_VERSION = _hardware_revision::TUSKOS;
    engine::Log::info("Hardware revision " + text);
    // Comes after the assignment, so whatever the link does next sees the new HARDWARE_VERSION.
    if (from) from->Hardware_Revision_Known(*this);
}

namespace {

// The name points to a string literal, so copies of this struct stay valid without owning
// anything.
struct AutoBlock {
    Flowcontrols kind;
    const char* name;
    bool threshold;  // the value byte is the port's IR threshold
};

// What the board reports plugged in, by its component code; nothing for LED_PWM, an empty or
// a disconnected port and any code the table lacks.
std::optional<AutoBlock> auto_block(std::uint8_t code) {
    switch (code) {
        case 0x00: return AutoBlock{Flowcontrols::Led, "Led-Block", false};
        case 0x01: return AutoBlock{Flowcontrols::IRObject, "IRObject-Block", true};
        case 0x02: return AutoBlock{Flowcontrols::IRLine, "IRLine-Block", true};
        case 0x03: return AutoBlock{Flowcontrols::Touch, "SimpleTouch-Block", false};
        case 0x04: return AutoBlock{Flowcontrols::Ultrasonic, "Ultrasonic-Block", false};
        case 0x05: return AutoBlock{Flowcontrols::ColorSensor, "ColorSensor-Block", false};
        case 0x06: return AutoBlock{Flowcontrols::MPU6050, "MPU6050-Block", false};
        case 0x07: return AutoBlock{Flowcontrols::Servo180, "Servo180-Block", false};
        case 0x09: return AutoBlock{Flowcontrols::Motor, "Motor-Block", false};
        case 0x0A: return AutoBlock{Flowcontrols::Servo360, "Servo360-Block", false};
        default: return std::nullopt;
    }
}

}  // namespace

void Manager::Place_Auto_Configuration(const std::vector<std::uint8_t>& bytes) {
    // Without the file browser no block is removed or placed, but the loading sign still goes away
    // and the panel still reads its slots.
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    if (files) {
        // The old blocks go first, so a report of empty ports, or an empty payload, leaves an
        // empty panel.
        files->Clear_Simulator_BLocks();
        // The scene at build index 2 has no ports at reading indices 2, 4 and 6.
        const bool fewer_ports = engine::Scenes::active_index() == 2;
        // Each port takes two bytes, component code then value, so seven ports take 14. The
        // condition asks for both bytes: with five, ports 0 and 1 are read and the odd byte is
        // ignored.
        for (std::size_t i = 0; 2 * i + 1 < bytes.size(); ++i) {
            // A skipped port still uses up its pair, so the ports after it keep their own indices.
            if (fewer_ports && (i == 2 || i == 4 || i == 6)) continue;
            const std::optional<AutoBlock> block = auto_block(bytes[2 * i]);
            if (!block) continue;
            // Of the nine fields, index 3 holds the port label and index 4 the threshold for IR
            // sensors; the others stay empty.
            std::vector<std::string> fields(9);
            fields[3] = Return_Port_Value(static_cast<int>(i));
            // The field takes the threshold as hex text while the panel below takes the number: a
            // value byte of 50 is written here as "32".
            if (block->threshold) fields[4] = HexText::from_bytes(std::span(&bytes[2 * i + 1], 1));
            files->Create_Block_In_Simulator(block->kind, fields, block->name);
            if (block->threshold)
                if (PortPanelMirror* panel = PortPanelMirror::Current) panel->Set_IR_Threshold(fields[3], bytes[2 * i + 1]);
        }
    }
    hide_loading();
    // Called after the loop, so the panel reads the complete new set of blocks.
    if (PortPanelMirror* panel = PortPanelMirror::Current) panel->Set_Slots_Components();
}

void Manager::Send_Compass_Offsets_For(const std::array<SimulatorBlock_ID, 7>& Slots_Components) {
    const bool compass = std::any_of(Slots_Components.begin(), Slots_Components.end(), [](SimulatorBlock_ID id) {
        return id == SimulatorBlock_ID::MPU6050 || id == SimulatorBlock_ID::Compass;
    });
    // Only the first key is tested here, as a cheap sign that a calibration was stored. The
    // routine checks all six before it sends.
    if (compass && engine::Settings::has_key(COMPASS_KEYS[0])) start_routine(Set_Compass_Offsets());
}

engine::Routine Manager::Set_Compass_Offsets() {
    // Settings and link are read after the wait, so the offsets go out on whichever link is active
    // by then.
    co_await engine::wait_seconds(SET_COMPASS_OFFSETS_DELAY);
    std::string values;
    for (const char* key : COMPASS_KEYS) {
        // Four hex digits are two bytes, so six keys give 24 digits or twelve bytes. Checking the
        // digits here also keeps Send_hex from throwing on them.
        const std::string value = engine::Settings::get_string(key, "");
        // A frame that announces twelve bytes must carry them: a damaged setting sends nothing.
        if (value.size() != 4 || !HexText::to_bytes(value)) {
            engine::Log::warning(std::string("The stored compass calibration is incomplete at ") + key);
            co_return;
        }
        // COMPASS_KEYS fixes the order on the wire: the three offsets, then the three scales.
        values += value;
    }
    ControllerLink* link = ControllerLink::Active();
    if (link) {
        Send_hex(link->Requests().frame(0x54, values), link->Serial_Port(), link->Socket());
    } else if (Functions::Instance && Functions::Instance->isConnected_BT() && Bluetooth_Manager::Instance) {
        engine::Log::info("setOffsets_hexString 54" + values);
        // Bluetooth gets the command byte and the values without the link's frame header: 26
        // digits, or 13 bytes. With neither kind of connection the offsets are dropped.
        Bluetooth_Manager::Instance->Send_hex_Via_BT("54" + values);
    }
}
