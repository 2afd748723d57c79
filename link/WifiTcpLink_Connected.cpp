// The connected Wi-Fi link: the reading loop, the heartbeat with the access-point check, live
// readings, the port configuration, the one-shot requests and the orderly close.
#include "LinkMessage.h"
#include "LinkPanels.h"
#include "Manager.h"
#include "PortPanelMirror.h"
#include "WifiTcpLink.h"
#include "foundation/state/Functions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/IoError.h"
#include "platform/TcpClient.h"

using link_panels::set_active;

void WifiTcpLink::send(const std::string& hex) {
    if (Manager* hub = Manager::Instance) hub->Send_hex(hex, nullptr, Socket());
}

engine::Routine WifiTcpLink::reading_loop() {
    std::uint8_t buffer[50];
    while (isConnected && mySocket_) {
        try {
            // Everything that has arrived, 50 bytes a read.
            while (isConnected && mySocket_) {
                const std::size_t n = mySocket_->read_some(buffer);
                if (n == 0) break;
                reader_.Read_Bytes(std::span(buffer, n));
            }
        } catch (const platform::IoError& e) {
            if (e.peer_gone()) {
                engine::Log::info(std::string("The board hung up: ") + e.what());
                Lose_Link();
                co_return;
            }
            engine::Log::info(std::string("Error 4: ") + e.what());
        }
        co_await engine::next_frame();
    }
}

void WifiTcpLink::Check_WIFI_Connection() {
    if (!running_live_readings) {
        try {
            if (!mySocket_) return;
            mySocket_->write(Manager::Frame_Bytes(requests_.frame(0x4D, "FF")));
        } catch (const platform::IoError& e) {
            engine::Log::info(std::string("Write to stream functino 22") + e.what());
            Lose_Link();
            return;
        }
    }
    const std::string address = Get_Mac_Address();
    if (address == connected_MAC) return;
    // An access point unreadable when the board was found is taken as soon as it can be read.
    if (connected_MAC == access_point::unreadable) {
        engine::Log::info("mac address " + address);
        connected_MAC = address;
        return;
    }
    engine::Log::info("Disconnected");
    Lose_Link();
}

std::string WifiTcpLink::Get_Mac_Address() const {
    return access_point::hardware_address(conHost, neighbour_table ? neighbour_table() : std::string());
}

void WifiTcpLink::Send_Configuration() {
    link_panels::show_loading("Loading...", "Loading...");
    Stop_Live_Readings(true);
    invoke("Send_Configuration_Invoked", CONFIGURATION_DELAY, [this] {
        Send_Configuration_Calibration();
        Invoke_check_allow_live_readings();
        invoke("Get_Hardware_Revision", HARDWARE_REVISION_DELAY, [this] { Get_Hardware_Revision(); });
    });
}

void WifiTcpLink::Send_Configuration_Calibration() {
    Manager* hub = Manager::Instance;
    if (!hub) return;
    // What the port panel holds now: a panel filled before the board was connected counts.
    if (const PortPanelMirror* panel = PortPanelMirror::Current) Slots_Components = panel->Components();
    requests_.send(0x25, hub->Configuration_Codes(Slots_Components));
    hub->Send_Compass_Offsets_For(Slots_Components);
}

void WifiTcpLink::Invoke_check_allow_live_readings() {
    invoke("Check_Allow_Live_Readings", LIVE_READINGS_DECISION_DELAY, [this] { Check_Allow_Live_Readings(); });
}

void WifiTcpLink::Check_Allow_Live_Readings() {
    link_panels::hide_loading();
    const Functions* shared = Functions::Instance;
    if (!shared || !shared->Simulator_Panel_Open || running_live_readings) {
        engine::Log::info(" ***************  Stop Readings");
        Stop_Live_Readings(true);
        return;
    }
    reader_.init_qvt_mu();
    engine::Log::info(" &&&&&&&&&&&&&&&  Start Readings");
    Start_Live_Readings();
}

void WifiTcpLink::Start_Live_Readings() {
    // Nothing but the upload goes out on the link while it uploads.
    if (requests_.Sending() || is_invoking("Check_Allow_Live_Readings") || !link_panels::anything_in_slots()) return;
    running_live_readings = true;
    stop_routine(poll_);
    poll_ = start_routine(requests_.Poll_Live_Readings(LIVE_READINGS_PERIOD, running_live_readings));
}

void WifiTcpLink::Stop_Live_Readings(bool clear) {
    if (clear)
        if (Manager* hub = Manager::Instance) hub->Clear_Live_Readings();
    running_live_readings = false;
    stop_routine(poll_);
}

void WifiTcpLink::Receive_Program() {
    Stop_Live_Readings(true);
    requests_.send(0x24);
}

void WifiTcpLink::Receive_Auto_Configuration() { requests_.Receive_Auto_Configuration(); }

void WifiTcpLink::Get_ColourSensor_RGB(bool flag, engine::ui::Image* image, std::function<void()> stored) {
    requests_.Get_ColourSensor_RGB(flag, image, std::move(stored));
}

void WifiTcpLink::Get_Hardware_Revision() { requests_.Get_Hardware_Revision(); }

void WifiTcpLink::Send_is_Anything_Uploading() { requests_.Send_is_Anything_Uploading(); }

void WifiTcpLink::Enable_Disable_Always_Auto_Connect() {
    const std::string frame = requests_.frame(0x4E, "FF");
    engine::Log::error(frame);
    send(frame);
}

void WifiTcpLink::Send_IR_Threshold(const std::string& value, const std::string& port) {
    requests_.Send_IR_Threshold(value, port);
}

void WifiTcpLink::Play_Sarvento_Program() { requests_.Play_Sarvento_Program(); }

void WifiTcpLink::Stop_Sarvento_Program() { requests_.Stop_Sarvento_Program(); }

void WifiTcpLink::Set_Global_Port_Calibrated(engine::SceneObject& port) { requests_.Set_Global_Port_Calibrated(port); }

void WifiTcpLink::Calibrate_IR_Sensors(engine::SceneObject& port) { requests_.Calibrate_IR_Sensors(port); }

void WifiTcpLink::Calibrate_Magnetometer_Sensors() { requests_.Calibrate_Magnetometer_Sensors(); }

void WifiTcpLink::Stop_Sending() { requests_.Stop_Sending(); }

void WifiTcpLink::Lose_Link() {
    if (!socketReady) return;
    const bool sending = Manager::Instance && Manager::Instance->Upload_On(requests_.address());
    // The upload's own message says more than a plain disconnect.
    if (!sending) link_message::show(link_message::wifi_board_lost);
    Close_Connection();
}

void WifiTcpLink::Close_Connection() {
    if (!socketReady) return;
    // With a USB board connected its link is the one replies are for: what it shows stays.
    const bool replies_were_ours = ControllerLink::Active() == this;
    stop_routine(wait_routine_);
    stop_routine(reading_loop_);
    mySocket_.reset();
    socketReady = false;
    isConnected = false;
    read_Verification = false;
    reader_.clear();
    reply_.clear();
    if (RedOn) RedOn->object().set_active(true);
    if (Functions* shared = Functions::Instance) shared->isConnected_WIFI(false);
    if (replies_were_ours)
        if (Manager* hub = Manager::Instance) {
            hub->RecoverFromPlayMode();
            hub->Clear_Live_Readings();
        }
    show_disconnected_state();
    cancel_invoke("Check_WIFI_Connection");
    for (const char* pending : {"Allow_read_verification", "Close_Connecting_Panel", "Send_Configuration_Invoked",
                                "Get_Hardware_Revision", "Check_Allow_Live_Readings"})
        cancel_invoke(pending);
    running_live_readings = false;
    stop_routine(poll_);
    if (replies_were_ours) link_panels::hide_loading();
    requests_.Close();
    // What the links share stays while a board is connected on another.
    if (!Functions::Instance || !Functions::Instance->Any_Link_Connected()) {
        set_active(receive_Button, false);
        link_panels::show_no_board_connected();
    }
}
