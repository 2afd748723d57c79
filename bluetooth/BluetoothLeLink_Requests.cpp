// The Bluetooth link's requests: each is the command byte and its data as hexadecimal text, with
// no frame around it; the heartbeat and the live-readings poll; the calibrations and their time-out.
#include <array>

#include "BluetoothLeLink.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "link/LinkPanels.h"
#include "link/Manager.h"
#include "link/PortPanelMirror.h"
#include "platform/IoError.h"

// Neither failure is passed on: text that is not hexadecimal is logged and dropped, and so is a
// lost link. A caller that must know whether the bytes went out uses SendBytes and catches
// platform::IoError itself, as heartbeat and the upload do.
void BluetoothLeLink::Send_hex_Via_BT(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Manager::HexStringToByteArray(hex);
    } catch (const std::invalid_argument&) {
        engine::Log::warning("Bluetooth: the request \"" + hex + "\" is no hexadecimal text and was not sent");
        return;
    }
    try {
        SendBytes(bytes);
    } catch (const platform::IoError& e) {
        engine::Log::info(std::string("Bluetooth: ") + e.what());
    }
}

// Handles no errors of its own, so a platform::IoError goes on to the caller.
void BluetoothLeLink::SendBytes(std::span<const std::uint8_t> bytes) { functions->SendCharacteristicBytes(bytes); }

// Run by the repeating call named "Check_if_USB_connected". The request does two jobs: its 4D
// reply updates the battery, and a failed write is how a lost link is noticed here.
void BluetoothLeLink::heartbeat() {
    // On generations with this setting the heartbeat sends nothing while a block is on the port
    // panel.
    if (generation_.heartbeat_yields_to_slots && link_panels::anything_in_slots()) return;
    try {
        SendBytes(Manager::HexStringToByteArray("4D00"));
    } catch (const platform::IoError& e) {
        engine::Log::info(std::string("Bluetooth: the heartbeat found no link: ") + e.what());
        Device_Disconnected();
    }
}

// The Quillan robot speaks its own protocol on this link: none of the board's requests.
bool BluetoothLeLink::robot_link() const {
    return generation_.knows_quillan && Manager::Instance && Manager::Instance->_isQuillan;
}

// Stops the poll before the delay, so that no readings request goes out between here and the
// configuration. Send_Configuration_Invoked later schedules the check that may start the readings
// again.
void BluetoothLeLink::Send_Configuration() {
    if (robot_link()) return;
    link_panels::show_loading("Loading...", "Loading...");
    Stop_Live_Readings();
    invoke("Send_Configuration_Invoked", generation_.configuration_delay, [this] { Send_Configuration_Invoked(); });
}

void BluetoothLeLink::Send_Configuration_Invoked() {
    // Tested again because the selected board may have changed during the delay.
    if (robot_link()) return;
    const Manager* hub = Manager::Instance;
    const PortPanelMirror* panel = PortPanelMirror::Current;
    if (hub) {
        // Without a port panel seven default block values stand in for its components, so the
        // request still covers all seven ports.
        const std::string configuration =
            "25" + hub->Configuration_Codes(panel ? panel->Components() : std::array<SimulatorBlock_ID, 7>{});
        if (generation_.writes_configuration) Send_hex_Via_BT(configuration);
        else engine::Log::info("Bluetooth: the configuration " + configuration + " was not written");
    }
    // Outside the test on hub, so the check is scheduled even when no configuration was written.
    Invoke_check_allow_live_readings();
}

// While this call is pending, Start_Live_Readings does nothing, so several changes in a row lead
// to one start after the last of them.
void BluetoothLeLink::Invoke_check_allow_live_readings() {
    invoke("Check_Allow_Live_Readings", 1.0, [this] { Check_Allow_Live_Readings(); });
}

// Works as a switch: a call while readings are running stops them. Code that wants them to go on
// after a change has to stop them first and then call this, as Send_Configuration does.
void BluetoothLeLink::Check_Allow_Live_Readings() {
    if (generation_.hides_loading) link_panels::hide_loading();
    const Functions* shared = Functions::Instance;
    if (!shared || !shared->Simulator_Panel_Open || running_readings) Stop_Live_Readings();
    else Start_Live_Readings();
}

void BluetoothLeLink::Start_Live_Readings() {
    // The port panel is always open: with nothing on it the heartbeat keeps the battery shown.
    if (is_invoking("Check_Allow_Live_Readings") || !link_panels::anything_in_slots()) return;
    // The heartbeat and the poll take turns on the link; Stop_Live_Readings schedules the
    // heartbeat again.
    cancel_invoke("Check_if_USB_connected");
    running_readings = true;
    // Ends an earlier poll, so that two loops never ask at the same time.
    stop_routine(poll_);
    poll_ = start_routine(Read_Simulator_Sensors());
}

// Goes back from polling to the heartbeat and clears the shown readings. The robot's link gets
// neither, as the heartbeat is a board request; there only the poll ends.
void BluetoothLeLink::Stop_Live_Readings() {
    if (robot_link()) {
        Stop_Live_Readings_No_Clear();
        return;
    }
    // A heartbeat already scheduled keeps its rhythm; scheduling it on each call would start the
    // first wait over or double it.
    if (!is_invoking("Check_if_USB_connected"))
        invoke_repeating("Check_if_USB_connected", HEARTBEAT_FIRST, HEARTBEAT_PERIOD, [this] { heartbeat(); });
    Stop_Live_Readings_No_Clear();
    if (Manager* hub = Manager::Instance) hub->Clear_Live_Readings();
}

void BluetoothLeLink::Stop_Live_Readings_No_Clear() {
    running_readings = false;
    stop_routine(poll_);
}

// Asks for the ports once per READINGS_PERIOD until running_readings is cleared or the link goes.
// The answers do not come back here but through the 3C branch of run_reply.
engine::Routine BluetoothLeLink::Read_Simulator_Sensors() {
    if (!isConnected) co_return;
    while (running_readings) {
        co_await engine::wait_seconds(READINGS_PERIOD);
        // Both may have changed during the wait, so they are tested again before anything is sent.
        if (!running_readings || !isConnected) co_return;
        const Functions* shared = Functions::Instance;
        // During an IR calibration the loop keeps running but skips its request, so the polling
        // resumes by itself when the flag is cleared.
        if (!shared || !shared->calibrating) Read_Ports();
    }
}

void BluetoothLeLink::Read_Ports() { Send_hex_Via_BT("3C00"); }

// Shows the panel at once and sends the request 1.5 seconds later. The calibration ends either in
// ir_calibration_result or, with no complete answer, in Make_Btn_Interactable; both clear the flag
// and give the button back.
void BluetoothLeLink::Calibrate_IR_Sensors(engine::SceneObject& port) {
    link_panels::show_loading("Calibrating", "Calibrating...");
    // Kept because the reply does not name its port: ir_calibration_result finds the port and its
    // button through this object.
    _global_port_calibrated = &port;
    const std::string parent = port.parent() ? port.parent()->name() : std::string();
    const Manager* hub = Manager::Instance;
    // With no Manager the request becomes "21NULL", which is not hexadecimal text, the case
    // Send_hex_Via_BT logs instead of sending.
    port_hex = hub ? hub->Return_Port_HEX(parent.size() > 4 ? parent.substr(4) : std::string()) : "NULL";
    invoke("_calibrate_ir_sensors", 1.5, [this] {
        // Set just before the request and not when the panel opens, so the poll pauses only once
        // the calibration itself begins.
        if (Functions* shared = Functions::Instance) shared->calibrating = true;
        Send_hex_Via_BT("21" + port_hex);
        // Scheduled after the request, so the time-out counts from the sending and not from the
        // click.
        invoke("Make_Btn_Interactable", CALIBRATION_TIMEOUT, [this] { Make_Btn_Interactable(); });
    });
}

// Follows the same course as the IR calibration with a shorter delay, but does not set the port:
// the button given back at the end is the one last stored by Set_Global_Port_Calibrated or
// Calibrate_IR_Sensors.
void BluetoothLeLink::Calibrate_Magnetometer_Sensors() {
    link_panels::show_loading("Calibrating", "Calibrating...");
    invoke("_calibrate_magnetometer_sensors", 0.5, [this] {
        if (Functions* shared = Functions::Instance) shared->calibrating_magnetometer = true;
        Send_hex_Via_BT("4B");
        invoke("Make_Btn_Interactable", CALIBRATION_TIMEOUT, [this] { Make_Btn_Interactable(); });
    });
}

void BluetoothLeLink::Set_Global_Port_Calibrated(engine::SceneObject& port) { _global_port_calibrated = &port; }

// The end of a calibration that got no answer. It clears one flag per call, the IR one first, then
// lets the readings check decide what runs next.
void BluetoothLeLink::Make_Btn_Interactable() {
    if (Functions* shared = Functions::Instance) {
        if (shared->calibrating) shared->calibrating = false;
        else if (shared->calibrating_magnetometer) shared->calibrating_magnetometer = false;
    }
    if (auto* button = _global_port_calibrated ? _global_port_calibrated->get_component<engine::ui::Button>() : nullptr)
        button->set_interactable(true);
    Check_Allow_Live_Readings();
    if (generation_.hides_loading) link_panels::hide_loading();
}

// Both calibration replies call this, so the time-out cannot fire after the result is in.
void BluetoothLeLink::Cancel_Make_Btn_Interactable() { cancel_invoke("Make_Btn_Interactable"); }

// The value is joined into the request as it is, so it must already be hexadecimal digits.
void BluetoothLeLink::Send_IR_Threshold(const std::string& value, const std::string& port) {
    // Value and port are captured by copy, since the references may be gone when the call runs 0.2
    // seconds later.
    invoke("Send_IR_Threshold", 0.2, [this, value, port] {
        if (const Manager* hub = Manager::Instance) Send_hex_Via_BT("20" + hub->Return_Port_HEX(port) + value);
    });
}

// The two values wait here for the 3F reply, which carries no sign of who asked. A second request
// before that reply replaces them.
void BluetoothLeLink::Get_ColourSensor_RGB(bool asked, engine::ui::Image* image) {
    _asked_from_input_block = asked;
    _input_block_img = image;
    Send_hex_Via_BT("3F00");
}

// The waiting panel shown here is taken down by the 3D branch of run_reply.
void BluetoothLeLink::Receive_Auto_Configuration() {
    if (Inventory* inventory = Inventory::Instance) link_panels::set_active(inventory->Waiting_Panel, true);
    Send_hex_Via_BT("3D00");
}

// The readings stop and half a second passes before the request, which gives answers still on
// their way time to arrive. The reply is handled under command 24.
void BluetoothLeLink::Receive_Program() {
    Stop_Live_Readings();
    invoke("Receive_Program", 0.5, [this] { Send_hex_Via_BT("2400"); });
}

void BluetoothLeLink::Play_Sarvento_Program() { Send_hex_Via_BT("282121"); }

void BluetoothLeLink::Stop_Sarvento_Program() { Send_hex_Via_BT("2A00"); }
