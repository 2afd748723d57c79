/*
 * Builds and sends a link's request frames and runs the timers around them. Requests pass through
 * frame to the send hook, while delays, time-outs and watchdogs are named calls on the owner
 * component, found and cancelled by those names. Calibrations set a flag in Functions that
 * Make_Btn_Interactable clears when no result comes. Frames coming in go to the hub through
 * Frame_Received, and Close ends what is still pending on this link.
 */
#include "LinkRequests.h"

#include <cstdio>

#include "ControllerLink.h"
#include "HexText.h"
#include "LinkMessage.h"
#include "LinkPanels.h"
#include "Manager.h"
#include "PortPanelMirror.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {
// The cut to 8 bits guarantees two digits, which with the terminator fill the three characters.
std::string two_digits(unsigned value) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

// An unknown port is the text "NULL", not an empty string; the same text is returned without a
// hub, so callers compare against it before sending.
std::string port_code(const std::string& label) { return Manager::Instance ? Manager::Instance->Return_Port_HEX(label) : "NULL"; }

void release_button(const engine::Ref<engine::SceneObject>& port) {
    if (auto* button = port ? port->get_component<engine::ui::Button>() : nullptr) button->set_interactable(true);
}
}  // namespace

// The owner is kept by reference and the delayed calls capture this, so both objects have to
// outlive any call still pending.
LinkRequests::LinkRequests(engine::Component& owner, std::uint8_t address, Hooks hooks)
    : owner_(owner), address_(address), hooks_(std::move(hooks)) {}

// The data must have an even number of digits, because the length is half their count and is
// written low byte first. For address 2, command 0x28 and data "2121" the result is
// "2A2A0200280002002121".
std::string LinkRequests::frame(std::uint8_t command, const std::string& data_hex) const {
    const std::size_t length = data_hex.size() / 2;
    return "2A2A" + two_digits(address_) + "00" + two_digits(command) + "00" + two_digits(length & 0xFF) +
           two_digits(length >> 8) + data_hex;
}

void LinkRequests::send(std::uint8_t command, const std::string& data_hex) const { hooks_.send(frame(command, data_hex)); }

void LinkRequests::Receive_Auto_Configuration() {
    link_panels::show_loading("Loading...", "Loading...");
    send(0x3D);
}

// The asker is stored before the request goes out, so it is in place when the answer arrives.
// There is one set of these fields: a second request before the answer replaces the first asker.
void LinkRequests::Get_ColourSensor_RGB(bool flag, engine::ui::Image* image, std::function<void()> stored) {
    _asked_from_input_block = flag;
    _input_block_img = image;
    _input_block_stored = std::move(stored);
    send(0x3F);
}

void LinkRequests::Get_Hardware_Revision() {
    engine::Log::error("Get_Hardware_Revision");
    send(0x02);
}

void LinkRequests::Send_is_Anything_Uploading() {
    engine::Log::info("Send is anything ");
    send(0x39);
    // Runs if Upload_Permission_Received has not cancelled it in time. An upload already in
    // progress is left alone; otherwise the user is told and the link is given back.
    owner_.invoke("Upload_Permission", Manager::ANSWER_TIMEOUT, [this] {
        if (Manager::Instance && Manager::Instance->Upload_In_Progress()) return;
        link_panels::hide_sending_panel();
        link_message::show(link_message::no_answer);
        ControllerLink::Give_Back(address_);
    });
}

// Without this the time-out would still run after the board has answered.
void LinkRequests::Upload_Permission_Received() { owner_.cancel_invoke("Upload_Permission"); }

// Covers two stages: waiting for permission, seen by the pending timer, and the upload itself,
// which the hub knows by this link's address.
bool LinkRequests::Sending() const {
    return owner_.is_invoking("Upload_Permission") || (Manager::Instance && Manager::Instance->Upload_On(address_));
}

void LinkRequests::Send_IR_Threshold(const std::string& value, const std::string& port) {
    // The value and port are captured as copies, since the caller's strings may be gone when the
    // call runs 0.2 s later.
    owner_.invoke("Send_IR_Threshold", 0.2, [this, value, port] {
        const std::string code = port_code(port);
        // low_byte_of serves here as a digit check and its result is not used: "5A" passes, while
        // "5" and "5G" send nothing.
        if (code == "NULL" || value.size() != 2 || !HexText::low_byte_of(value)) return;
        const std::string text = frame(0x20, code + value);
        engine::Log::info("Send_IR_Threshold_Invoked " + text);
        hooks_.send(text);
    });
}

void LinkRequests::Play_Sarvento_Program() { send(0x28, "2121"); }

void LinkRequests::Stop_Sarvento_Program() { send(0x2A); }

// Calibrate_Magnetometer_Sensors takes no port, so the button to release after it has to be
// recorded here.
void LinkRequests::Set_Global_Port_Calibrated(engine::SceneObject& port) { _global_port_calibrated = &port; }

void LinkRequests::Calibrate_IR_Sensors(engine::SceneObject& port) {
    link_panels::show_loading("Calibrating", "Calibrating...");
    _global_port_calibrated = &port;
    const std::string parent = port.parent() ? port.parent()->name() : std::string();
    // The port label is what follows the first four characters of the parent's name; a shorter
    // name, or no parent, gives an empty label.
    port_hex = port_code(parent.size() > 4 ? parent.substr(4) : std::string());
    if (port_hex == "NULL") return;
    owner_.invoke("Calibrate_IR_Sensors", 2.5, [this] {
        hooks_.reset_reader();
        // Set before the request goes out: while it is up, Poll_Live_Readings sends no readings
        // request that could mix with the calibration.
        if (Functions* shared = Functions::Instance) shared->calibrating = true;
        send(0x21, port_hex);
        // The watchdog starts with the request, not with the button press, so the 2.5 s delay does
        // not count towards its 30 s.
        owner_.invoke("Make_Btn_Interactable", CALIBRATION_TIMEOUT, [this] { Make_Btn_Interactable(); });
    });
}

void LinkRequests::Calibrate_Magnetometer_Sensors() {
    link_panels::show_loading("Calibrating", "Calibrating...");
    owner_.invoke("Calibrate_Magnetometer_Sensors", 0.5, [this] {
        hooks_.reset_reader();
        if (Functions* shared = Functions::Instance) shared->calibrating_magnetometer = true;
        send(0x4B, "00");
        owner_.invoke("Make_Btn_Interactable", CALIBRATION_TIMEOUT, [this] { Make_Btn_Interactable(); });
    });
}

void LinkRequests::Cancel_Make_Btn_Interactable() { owner_.cancel_invoke("Make_Btn_Interactable"); }

// Ends a calibration that brought no result, called by the watchdog or early by Close. Each flag
// is cleared as it is handled, so a repeated call does not report the same calibration twice.
void LinkRequests::Make_Btn_Interactable() {
    if (Functions* shared = Functions::Instance) {
        if (shared->calibrating) {
            shared->calibrating = false;
            release_button(_global_port_calibrated);
            // No result came: the port shows what a result out of range shows.
            const engine::SceneObject* port = _global_port_calibrated ? _global_port_calibrated->parent() : nullptr;
            if (PortPanelMirror* panel = PortPanelMirror::Current; panel && port && port->name().size() > 4)
                panel->IR_Calibrated(port->name().substr(4), std::nullopt);
            EventManager::Raise_OnGenerateProgram();
        } else if (shared->calibrating_magnetometer) {
            shared->calibrating_magnetometer = false;
            release_button(_global_port_calibrated);
        }
    }
    // Close can bring us here with the link already down, and then the readings decision is
    // skipped.
    if (hooks_.connected()) hooks_.check_allow_live_readings();
    link_panels::hide_loading();
}

void LinkRequests::Stop_Sending() {
    link_panels::hide_sending_panel();
    _waiting_hex_file_response = false;
    // Otherwise the time-out would later report a missing answer for an upload that was stopped.
    owner_.cancel_invoke("Upload_Permission");
    if (Manager* hub = Manager::Instance) hub->Stop_Upload(false);
}

void LinkRequests::Frame_Received(const std::string& payload_hex, std::uint8_t command) {
    // The hub handles the frame first, while _waiting_hex_file_response is still set.
    if (Manager* hub = Manager::Instance) hub->Check_Received_Command(payload_hex, command, ControllerLink::At(address_));
    const bool upload_answer = command == 0x23 || command == 0x58;
    // These two commands end the wait only when an answer is awaited; at other times they just go
    // to the hub.
    if (upload_answer && _waiting_hex_file_response) {
        link_panels::hide_sending_panel();
        _waiting_hex_file_response = false;
        Manager::Create_Path(engine::Paths::persistent_data() / "MAZET Programs" / "Build");
    }
}

// running is a reference read again after every wait, so the flag it names has to outlive the
// routine.
engine::Routine LinkRequests::Poll_Live_Readings(double period, const bool& running) {
    if (!hooks_.connected()) co_return;
    while (running) {
        co_await engine::wait_seconds(period);
        // The link may have closed or the poll been stopped during the wait, so both are checked
        // again before anything is sent.
        if (!hooks_.connected() || !running) co_return;
        const Functions* shared = Functions::Instance;
        // Skips this round but keeps the poll alive, so readings resume after the calibration.
        if (shared && shared->calibrating) continue;
        // The hook may be unset, and calling an empty std::function throws, so it is tested first.
        if (hooks_.board_lost && hooks_.board_lost()) co_return;
        send(0x3C);
    }
}

void LinkRequests::Close() {
    if (owner_.is_invoking("Make_Btn_Interactable")) {
        // The watchdog's work is done now instead of at its time; cancelling first keeps it from
        // running a second time.
        Cancel_Make_Btn_Interactable();
        Make_Btn_Interactable();
    } else if (owner_.is_invoking("Calibrate_IR_Sensors") || owner_.is_invoking("Calibrate_Magnetometer_Sensors")) {
        // A calibration not asked for yet: only its busy mark is up.
        link_panels::hide_loading();
    }
    _waiting_hex_file_response = false;
    // An upload on the other link goes on.
    if (Manager* hub = Manager::Instance; hub && hub->Upload_On(address_)) hub->Stop_Upload(true);
    // This has to come before the loop below, which cancels the timer that shows a request for
    // permission is still open.
    if (owner_.is_invoking("Upload_Permission")) link_panels::hide_sending_panel();
    for (const char* pending : {"Upload_Permission", "Send_IR_Threshold", "Calibrate_IR_Sensors", "Calibrate_Magnetometer_Sensors"})
        owner_.cancel_invoke(pending);
}
