// The connected USB link: the reading loop, heartbeat, live-readings poll, one-shot requests,
// calibrations and the orderly close.
#include "LinkMessage.h"
#include "LinkPanels.h"
#include "Manager.h"
#include "PortPanelMirror.h"
#include "UsbSerialLink.h"
#include "WifiTcpLink.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"
#include "Battery.h"

using link_panels::hide_loading;
using link_panels::hide_sending_panel;
using link_panels::set_active;
using link_panels::show_loading;

void UsbSerialLink::send(const std::string& hex) {
    if (Manager* hub = Manager::Instance) hub->Send_hex(hex, s_port_.get(), nullptr);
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
            bool read_any = false;
            while (s_port_ && isConnected) {
                const std::size_t n = s_port_->read_some(buffer);
                if (n == 0) break;
                read_any = true;
                reader_.Read_Bytes(std::span(buffer, n));
            }
            if (!read_any && stalled_frame_timed_out()) {
                Lose_Board();
                co_return;
            }
        } catch (const platform::IoError& e) {
            engine::Log::error(std::string("Exception :") + e.what());
            Lose_Board();
            co_return;
        }
        co_await engine::next_frame();
    }
}

bool UsbSerialLink::stalled_frame_timed_out() {
    const Manager* hub = Manager::Instance;
    // The Sarvento board's line stalls mid-frame when its screen module hangs.
    if (!hub || !hub->_isSarvento) return false;
    if (reader_.temporary_bytes_list().empty()) {
        stalled_reads_ = 0;
        return false;
    }
    return ++stalled_reads_ > STALLED_READS_LIMIT;
}

void UsbSerialLink::Send_Configuration() {
    if (Manager* hub = Manager::Instance) {
        if (hub->_isQuillan) return;
        show_loading("Loading...", "Loading...");
        Stop_Live_Readings(true);
        // What the port panel holds now: a panel filled before the board was connected counts.
        if (const PortPanelMirror* panel = PortPanelMirror::Current) Slots_Components = panel->Components();
        requests_.send(0x25, hub->Configuration_Codes(Slots_Components));
        hub->Send_Compass_Offsets_For(Slots_Components);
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

void UsbSerialLink::Start_Live_Readings() {
    engine::Log::info("START READINGS");
    // Nothing but the upload goes out on the link while it uploads.
    if (requests_.Sending()) return;
    if (is_invoking("Check_Allow_Live_Readings") || !link_panels::anything_in_slots()) {
        Stop_Checking_Connected();
        return;
    }
    // The readings take the heartbeat's place; a board that has not reported its battery yet
    // does so first, or the level stays unknown while they run.
    if (const Battery* battery = Battery::instance; battery && battery->state == BatteryState::DISCONNECTED)
        Check_if_USB_connected();
    Stop_Checking_Connected();
    running_live_readings = true;
    unanswered_since_ = -1;
    stop_routine(poll_);
    poll_ = start_routine(requests_.Poll_Live_Readings(LIVE_READINGS_PERIOD, running_live_readings));
}

void UsbSerialLink::Stop_Live_Readings(bool clear) {
    if (clear)
        if (Manager* hub = Manager::Instance) hub->Clear_Live_Readings();
    Resume_Heartbeat();
    running_live_readings = false;
    stop_routine(poll_);
}

void UsbSerialLink::Resume_Heartbeat() {
    if (is_invoking("Check_if_USB_connected") || !isConnected || requests_.Sending()) return;
    // What went unanswered before the pause (an upload, the readings) is not counted again.
    unanswered_since_ = -1;
    invoke_repeating("Check_if_USB_connected", HEARTBEAT_FIRST, HEARTBEAT_PERIOD, [this] { Check_if_USB_connected(); });
}

void UsbSerialLink::Check_if_USB_connected() {
    engine::Log::info("checking");
    if (!s_port_ || !s_port_->is_open()) return;
    if (board_went_silent()) {
        engine::Log::info("The board has not answered for " + std::to_string(BOARD_SILENCE_TIMEOUT) + " s");
        Lose_Board();
        return;
    }
    try {
        s_port_->write(Manager::Frame_Bytes("2A2A02004D000100FF"));
    } catch (const platform::IoError& e) {
        engine::Log::info(std::string("Write to stream functino ") + e.what());
        Lose_Board();
    }
}

bool UsbSerialLink::lose_if_silent() {
    if (!board_went_silent()) return false;
    // Closing stops the poll, so it happens once the poll has left.
    invoke("Lose_Board", 0, [this] { Lose_Board(); });
    return true;
}

bool UsbSerialLink::board_went_silent() {
    const Functions* shared = Functions::Instance;
    // A calibrating board may be busy for a long while; the calibration has its own time-out.
    if (shared && (shared->calibrating || shared->calibrating_magnetometer)) {
        unanswered_since_ = -1;
        return false;
    }
    const double now = engine::Time::time();
    if (unanswered_since_ < 0) {
        unanswered_since_ = now;
        return false;
    }
    // Requests go out on frames, so three periods apart can read a frame or two less.
    return now - unanswered_since_ >= BOARD_SILENCE_TIMEOUT - 0.1;
}

void UsbSerialLink::Stop_Checking_Connected() {
    if (link_panels::anything_in_slots()) cancel_invoke("Check_if_USB_connected");
}

void UsbSerialLink::Immediate_Stop_Checking_Connected() { cancel_invoke("Check_if_USB_connected"); }

void UsbSerialLink::Receive_Program() {
    Stop_Live_Readings(true);
    requests_.send(0x24);
}

void UsbSerialLink::Receive_Auto_Configuration() { requests_.Receive_Auto_Configuration(); }

void UsbSerialLink::Get_ColourSensor_RGB(bool flag, engine::ui::Image* image, std::function<void()> stored) {
    requests_.Get_ColourSensor_RGB(flag, image, std::move(stored));
}

void UsbSerialLink::Check_For_FW_Update() {
    engine::Log::error("Check_For_FW_Update");
    invoke("Check_For_FW_Update", 1.0, [this] { requests_.send(0x03); });
}

void UsbSerialLink::Check_For_Screen_FW_Update() { requests_.send(0x4F); }

void UsbSerialLink::Hardware_Revision_Known(const BoardFlags& edition) {
    if (edition._isDorv || edition._isVeka) Check_For_FW_Update();
    else if (edition._isSarvento) Check_For_Screen_FW_Update();
}

void UsbSerialLink::Get_Hardware_Revision() { requests_.Get_Hardware_Revision(); }

void UsbSerialLink::Send_is_Anything_Uploading() { requests_.Send_is_Anything_Uploading(); }

void UsbSerialLink::Send_IR_Threshold(const std::string& value, const std::string& port) {
    requests_.Send_IR_Threshold(value, port);
}

void UsbSerialLink::Play_Sarvento_Program() { requests_.Play_Sarvento_Program(); }

void UsbSerialLink::Stop_Sarvento_Program() { requests_.Stop_Sarvento_Program(); }

void UsbSerialLink::Set_Global_Port_Calibrated(engine::SceneObject& port) { requests_.Set_Global_Port_Calibrated(port); }

void UsbSerialLink::Calibrate_IR_Sensors(engine::SceneObject& port) { requests_.Calibrate_IR_Sensors(port); }

void UsbSerialLink::Calibrate_Magnetometer_Sensors() {
    Immediate_Stop_Checking_Connected();
    requests_.Calibrate_Magnetometer_Sensors();
}

void UsbSerialLink::Stop_Sending() { requests_.Stop_Sending(); }

void UsbSerialLink::Lose_Board() {
    const bool sending = Manager::Instance && Manager::Instance->Upload_On(requests_.address());
    // The upload's own message says more than a plain disconnect.
    if (!sending) link_message::show(link_message::board_lost);
    Close_Connection();
}

void UsbSerialLink::Close_Connection() {
    if (!s_port_) return;
    // Every step runs whatever the port's close does: a link that failed must still look closed.
    running_live_readings = false;
    stop_routine(poll_);
    // The readings and the board's run state shown are this link's: it is the one replies are for.
    if (Manager* hub = Manager::Instance) {
        hub->RecoverFromPlayMode();
        hub->Clear_Live_Readings();
    }
    cancel_invoke("Check_if_USB_connected");
    isConnected = false;
    continue_to_connect = false;
    if (Functions* shared = Functions::Instance) shared->isConnected_USB(false);
    reader_.clear();
    stop_routine(reading_loop_);
    drop_attempt();
    try {
        // A port still being tried was closed with its attempt.
        if (s_port_) s_port_->close();
    } catch (const std::exception& e) {
        engine::Log::info(std::string("Closing the port: ") + e.what());
    }
    hide_loading();
    requests_.Close();
    show_disconnected_state();
    // What the links share stays while a board is connected on another.
    if (!Functions::Instance || !Functions::Instance->Any_Link_Connected()) {
        set_active(receive_Button, false);
        link_panels::show_no_board_connected();
    }
    if (Functions::Instance && Functions::Instance->isConnected_WIFI()) {
        engine::Log::info("closed usb but wifi still connected");
        // The Wi-Fi link is the one replies are for now: its readings follow the port panel.
        if (WifiTcpLink* wifi = WifiTcpLink::Current(); wifi && !wifi->Running_Live_Readings()) wifi->Check_Allow_Live_Readings();
    }
    cancel_invoke("Get_Hardware_Revision");
    cancel_invoke("Close_Connecting_Panel");
    cancel_invoke("Lose_Board");
    unanswered_since_ = -1;
    stalled_reads_ = 0;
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
    set_active(connect_Button, true);
}
