// The connected USB link: the reading loop, heartbeat, live-readings poll, one-shot requests,
// calibrations and the orderly close.
#include "HexText.h"
#include "LinkMessage.h"
#include "Manager.h"
#include "UsbSerialLink.h"
#include "app/shared/Functions.h"
#include "app/shared/Inventory.h"
#include "app/shared/LocalizedText.h"
#include "app/shared/Panel_Animation.h"
#include "app/shared/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"
#include "Battery.h"

namespace {

void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

void show_loading(const std::string& phrase, const std::string& fallback) {
    Inventory* inventory = Inventory::Instance;
    engine::SceneObject* loading = inventory ? inventory->Loading_Live_Readings.get() : nullptr;
    if (!loading) return;
    loading->set_active(true);
    if (auto* text = loading->get_component_in_children<engine::ui::Text>(true))
        text->set_text(PhraseStore::instance().text(phrase, fallback));
}

void hide_loading() {
    if (Inventory* inventory = Inventory::Instance) {
        if (engine::SceneObject* loading = inventory->Loading_Live_Readings.get()) {
            loading->set_active(false);
            if (auto* text = loading->get_component_in_children<engine::ui::Text>(true)) text->set_text(" ");
        }
    }
}

void hide_sending_panel() {
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Sending_Panel, false);
}

}  // namespace

void UsbSerialLink::send(const std::string& hex) {
    if (Manager* hub = Manager::Instance) hub->Send_hex(hex, s_port_.get(), nullptr);
}

void UsbSerialLink::on_frame_read(const std::string& payload_hex, std::uint8_t command) {
    if (Manager* hub = Manager::Instance) hub->Check_Received_Command(payload_hex, command);
    const bool upload_answer = command == 0x23 || command == 0x58;
    if (upload_answer && _waiting_hex_file_response) {
        hide_sending_panel();
        _waiting_hex_file_response = false;
        Manager::Create_Path(engine::Paths::persistent_data() / "MAZET Programs" / "Build");
    }
}

engine::Routine UsbSerialLink::reading_loop() {
    std::uint8_t buffer[50];
    while (isConnected && s_port_) {
        if (!s_port_->is_open()) {
            Lose_Board();
            co_return;
        }
        try {
            // Everything that has arrived, 50 bytes a read, so a long reply never waits a frame per
            // 50 bytes.
            while (s_port_ && isConnected) {
                const std::size_t n = s_port_->read_some(buffer);
                if (n == 0) break;
                reader_.Read_Bytes(std::span(buffer, n));
            }
        } catch (const platform::IoError& e) {
            engine::Log::error(std::string("Exception :") + e.what());
            Lose_Board();
            co_return;
        }
        co_await engine::next_frame();
    }
}

void UsbSerialLink::Send_Configuration() {
    if (Manager* hub = Manager::Instance) {
        if (hub->_isQuillan) return;
        show_loading("Loading...", "Loading...");
        Stop_Live_Readings(true);
        send("2A2A020025000E00" + hub->Configuration_Codes(Slots_Components));
        Invoke_check_allow_live_readings();
    }
}

void UsbSerialLink::Invoke_check_allow_live_readings() {
    engine::Log::info("----- Check_Allow_Live_Readings -----");
    invoke("Check_Allow_Live_Readings", 0.3, [this] { Check_Allow_Live_Readings(); });
}

void UsbSerialLink::Check_Allow_Live_Readings() {
    hide_loading();
    const Functions* shared = Functions::Instance;
    if (!shared || !shared->Simulator_Panel_Open || running_live_readings) {
        Stop_Live_Readings(true);
        return;
    }
    reader_.init_qvt_mu();
    Start_Live_Readings();
}

bool UsbSerialLink::anything_in_slots() const {
    const Panel_Animation* panels = Panel_Animation::Instance;
    const engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    if (!slots) return false;
    // A slot's first child is its label; a component dropped on it comes after.
    for (std::size_t i = 0; i < slots->child_count(); ++i)
        if (slots->child(i).child_count() > 1) return true;
    return false;
}

void UsbSerialLink::Start_Live_Readings() {
    engine::Log::info("START READINGS");
    Stop_Checking_Connected();
    if (is_invoking("Check_Allow_Live_Readings") || !anything_in_slots()) return;
    running_live_readings = true;
    stop_routine(poll_);
    poll_ = start_routine(live_readings_poll());
}

engine::Routine UsbSerialLink::live_readings_poll() {
    if (!isConnected) co_return;
    while (running_live_readings) {
        co_await engine::wait_seconds(LIVE_READINGS_PERIOD);
        const Functions* shared = Functions::Instance;
        if (!isConnected || !running_live_readings) co_return;
        if (shared && shared->calibrating) continue;
        send("2A2A02003C000100FF");
    }
}

void UsbSerialLink::Stop_Live_Readings(bool clear) {
    (void)clear;  // the readings shown belong to the port panel, which clears its own
    if (!is_invoking("Check_if_USB_connected") && isConnected)
        invoke_repeating("Check_if_USB_connected", HEARTBEAT_FIRST, HEARTBEAT_PERIOD, [this] { Check_if_USB_connected(); });
    running_live_readings = false;
    stop_routine(poll_);
}

void UsbSerialLink::Check_if_USB_connected() {
    engine::Log::info("checking");
    if (!s_port_ || !s_port_->is_open()) return;
    try {
        s_port_->write(Manager::Frame_Bytes("2A2A02004D000100FF"));
    } catch (const platform::IoError& e) {
        engine::Log::info(std::string("Write to stream functino ") + e.what());
        Lose_Board();
    }
}

void UsbSerialLink::Stop_Checking_Connected() {
    if (anything_in_slots()) cancel_invoke("Check_if_USB_connected");
}

void UsbSerialLink::Immediate_Stop_Checking_Connected() { cancel_invoke("Check_if_USB_connected"); }

void UsbSerialLink::Receive_Program() {
    Stop_Live_Readings(true);
    send("2A2A020024000100FF");
}

void UsbSerialLink::Receive_Auto_Configuration() {
    show_loading("Loading...", "Loading...");
    send("2A2A02003D000100FF");
}

void UsbSerialLink::Get_ColourSensor_RGB(bool flag, engine::ui::Image* image) {
    _asked_from_input_block = flag;
    _input_block_img = image;
    send("2A2A02003F000100FF");
}

void UsbSerialLink::Check_For_FW_Update() {
    engine::Log::error("Check_For_FW_Update");
    invoke("Check_For_FW_Update", 1.0, [this] { send("2A2A020003000100FF"); });
}

void UsbSerialLink::Check_For_Screen_FW_Update() { send("2A2A02004F000100FF"); }

void UsbSerialLink::Get_Hardware_Revision() {
    engine::Log::error("Get_Hardware_Revision");
    send("2A2A020002000100FF");
}

void UsbSerialLink::Send_is_Anything_Uploading() {
    engine::Log::info("Send is anything ");
    send("2A2A020039000100FF");
    // A board that never allows the upload must not leave the sending panel up for ever.
    invoke("Upload_Permission", Manager::ANSWER_TIMEOUT, [] {
        if (Manager::Instance && Manager::Instance->Upload_In_Progress()) return;
        hide_sending_panel();
        link_message::show(link_message::no_answer);
    });
}

void UsbSerialLink::Upload_Permission_Received() { cancel_invoke("Upload_Permission"); }

void UsbSerialLink::Send_IR_Threshold(const std::string& value, const std::string& port) {
    invoke("Send_IR_Threshold", 0.2, [this, value, port] {
        const std::string code = Manager::Return_Port_HEX(port);
        if (code == "NULL" || !HexText::low_byte_of(value) || value.size() != 2) return;
        const std::string frame = "2A2A020020000200" + code + value;
        engine::Log::info("Send_IR_Threshold_Invoked " + frame);
        send(frame);
    });
}

void UsbSerialLink::Play_Sarvento_Program() { send("2A2A0200280002002121"); }

void UsbSerialLink::Stop_Sarvento_Program() { send("2A2A02002A000100FF"); }

void UsbSerialLink::Set_Global_Port_Calibrated(engine::SceneObject& port) { _global_port_calibrated = &port; }

void UsbSerialLink::Calibrate_IR_Sensors(engine::SceneObject& port) {
    show_loading("Calibrating", "Calibrating...");
    _global_port_calibrated = &port;
    const std::string parent = port.parent() ? port.parent()->name() : std::string();
    port_hex = Manager::Return_Port_HEX(parent.size() > 4 ? parent.substr(4) : std::string());
    if (port_hex == "NULL") return;
    invoke("Calibrate_IR_Sensors", 2.5, [this] {
        reader_.init_qvt_mu();
        if (Functions* shared = Functions::Instance) shared->calibrating = true;
        send("2A2A020021000100" + port_hex);
        invoke("Make_Btn_Interactable", CALIBRATION_TIMEOUT, [this] { Make_Btn_Interactable(); });
    });
}

void UsbSerialLink::Calibrate_Magnetometer_Sensors() {
    Immediate_Stop_Checking_Connected();
    show_loading("Calibrating", "Calibrating...");
    invoke("Calibrate_Magnetometer_Sensors", 0.5, [this] {
        reader_.init_qvt_mu();
        if (Functions* shared = Functions::Instance) shared->calibrating_magnetometer = true;
        send("2A2A02004B00010000");
        invoke("Make_Btn_Interactable", CALIBRATION_TIMEOUT, [this] { Make_Btn_Interactable(); });
    });
}

void UsbSerialLink::Cancel_Make_Btn_Interactable() { cancel_invoke("Make_Btn_Interactable"); }

void UsbSerialLink::Make_Btn_Interactable() {
    if (Functions* shared = Functions::Instance) {
        if (shared->calibrating) {
            shared->calibrating = false;
            if (auto* button = _global_port_calibrated ? _global_port_calibrated->get_component<engine::ui::Button>() : nullptr)
                button->set_interactable(true);
        } else if (shared->calibrating_magnetometer) {
            shared->calibrating_magnetometer = false;
            if (auto* button = _global_port_calibrated ? _global_port_calibrated->get_component<engine::ui::Button>() : nullptr)
                button->set_interactable(true);
        }
    }
    if (isConnected) Check_Allow_Live_Readings();
    hide_loading();
}

void UsbSerialLink::Stop_Sending() {
    hide_sending_panel();
    _waiting_hex_file_response = false;
    if (Manager* hub = Manager::Instance) hub->Stop_Upload(false);
}

void UsbSerialLink::Lose_Board() {
    const bool sending = Manager::Instance && Manager::Instance->Upload_In_Progress();
    // The upload's own message says more than a plain disconnect.
    if (!sending) link_message::show(link_message::board_lost);
    Close_Connection();
}

void UsbSerialLink::Close_Connection() {
    if (!s_port_) return;
    // Every step runs whatever the port's close does: a link that failed must still look closed.
    running_live_readings = false;
    stop_routine(poll_);
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Disable_While_Recording_Panel, false);
    cancel_invoke("Check_if_USB_connected");
    isConnected = false;
    continue_to_connect = false;
    if (Manager* hub = Manager::Instance) set_active(hub->GamePad_Button, false);
    if (Functions* shared = Functions::Instance) shared->isConnected_USB(false);
    reader_.clear();
    stop_routine(reading_loop_);
    drop_attempt();
    try {
        s_port_->close();
    } catch (const std::exception& e) {
        engine::Log::info(std::string("Closing the port: ") + e.what());
    }
    if (Battery* battery = Battery::instance) battery->SetDisconnected();
    hide_loading();
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Play_Button_Sarvento, false);
    Cancel_Make_Btn_Interactable();
    Make_Btn_Interactable();
    show_disconnected_state();
    _waiting_hex_file_response = false;
    if (Manager* hub = Manager::Instance) hub->Stop_Upload(true);
    hide_sending_panel();
    cancel_invoke("Get_Hardware_Revision");
    cancel_invoke("Upload_Permission");
    cancel_invoke("Close_Connecting_Panel");
    s_port_.reset();
    port_name_.clear();
    sweeping_ = false;
}

void UsbSerialLink::show_disconnected_state() {
    if (RedOn && RedOn->object().active_self()) return;
    if (RedOn) RedOn->object().set_active(true);
    if (GreenOn) GreenOn->object().set_active(false);
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Disconnect_Button, false);
    set_active(send_Button, false);
    set_active(receive_Button, false);
    set_active(connect_Button, true);
    if (Manager* hub = Manager::Instance) hub->Device_Connected_Type = -1;
}
