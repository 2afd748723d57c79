#pragma once
// The Wi-Fi link to a controller board. The board opens an access point of its own; the link
// connects over TCP to the controller's address (the settings "wifi_controller_host" and
// "wifi_controller_port") on a worker thread with a bounded wait, asks the board who it is and
// accepts any QVT board. Once connected it reads every frame, sends a heartbeat every 5 s together
// with a check of the access point's hardware address, polls live readings while the port panel
// wants them, sends the one-shot requests of the editor and closes in order.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AccessPointAddress.h"
#include "ControllerLink.h"
#include "FrameReader.h"
#include "IdentificationCollector.h"
#include "LinkRequests.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "foundation/services/WIFISend.h"
#include "engine/core/Ref.h"
#include "platform/TcpClient.h"

namespace engine::ui {
class Image;
}

class WifiTcpLink final : public WIFISend, public ControllerLink {
public:
    static constexpr const char* HOST_SETTING = "wifi_controller_host";
    static constexpr const char* PORT_SETTING = "wifi_controller_port";
    static constexpr const char* DEFAULT_HOST = "192.168.1.1";
    static constexpr int DEFAULT_PORT = 5555;

    static constexpr double fixedFramerate = 0.05;
    static constexpr double CONNECT_ERROR_DELAY = 0.5;
    static constexpr double IDENTIFICATION_DELAY = 0.3;
    static constexpr double IDENTIFICATION_QUIET = 0.5;
    static constexpr double HEARTBEAT_FIRST = 1.0;
    static constexpr double HEARTBEAT_PERIOD = 5.0;
    static constexpr double LIVE_READINGS_PERIOD = 0.15;
    static constexpr double CONFIGURATION_DELAY = 0.2;
    static constexpr double LIVE_READINGS_DECISION_DELAY = 1.0;
    static constexpr double HARDWARE_REVISION_DELAY = 0.5;

    // The running link, or null.
    static WifiTcpLink* Current() { return dynamic_cast<WifiTcpLink*>(Instance); }

    // Scene: the lights and the buttons they go with.
    engine::Ref<engine::ui::Image> GreenOn, RedOn;
    engine::Ref<engine::SceneObject> connect_Button, send_Button, receive_Button;
    // Shown in place of the connect control while connected.
    engine::Ref<engine::SceneObject> disconnect_Button;
    // What the port panel holds, in panel order A, B, C, 1, 2, 3, 4: taken from the port panel at
    // each configuration when there is one.
    std::array<SimulatorBlock_ID, 7> Slots_Components{};
    // How long a connection attempt may take before it counts as failed.
    std::chrono::milliseconds connect_timeout{5000};
    // Where the access point's hardware address is looked up.
    access_point::TableSource neighbour_table = &access_point::read_neighbour_table;

    // Link state, read by the hub and the panels.
    bool isConnected = false;
    bool running_live_readings = false;
    bool read_Verification = false;
    bool socketReady = false;
    bool stopped_connecting = false;
    // The access point's address found at identification, "error" when it was unreadable.
    std::string connected_MAC;
    // Where the current or last attempt went.
    std::string conHost;
    int conPort = 0;

    void on_startup() override;
    void on_disable() override;
    void on_destroy() override;
    void on_quit() override;

    // Connection.
    void setupSocket() override;
    void Checking_Version_After_Connection();
    // The worker thread is still connecting.
    bool Connect_Pending() const;
    void Stop_Connecting() override;
    void Close_Connection() override;
    void Check_WIFI_Connection();
    std::string Get_Mac_Address() const;

    // Connected link.
    void Send_Configuration();
    void Send_Configuration_Calibration();
    void Invoke_check_allow_live_readings() override;
    void Check_Allow_Live_Readings() override;
    void Start_Live_Readings() override;
    void Stop_Live_Readings(bool clear) override;
    void Receive_Program() override;
    void Receive_Auto_Configuration() override;
    // stored: run once the image has the colour (the asking block keeps it).
    void Get_ColourSensor_RGB(bool flag, engine::ui::Image* image, std::function<void()> stored = {});
    void Get_Hardware_Revision();
    void Send_is_Anything_Uploading() override;
    void Enable_Disable_Always_Auto_Connect();
    void Send_IR_Threshold(const std::string& value, const std::string& port);
    void Play_Sarvento_Program() override;
    void Stop_Sarvento_Program() override;
    void Set_Global_Port_Calibrated(engine::SceneObject& port) override;
    void Calibrate_IR_Sensors(engine::SceneObject& port) override;
    void Calibrate_Magnetometer_Sensors() override;
    void Stop_Sending() override;

    // ControllerLink.
    LinkRequests& Requests() override { return requests_; }
    bool Running_Live_Readings() const override { return running_live_readings; }
    platform::TcpClient* Socket() const override { return socketReady ? mySocket_.get() : nullptr; }
    // A write or read found the board gone: the link closes and the user is told.
    void Lose_Link() override;

private:
    void send(const std::string& hex);
    void identified(int device_type);
    void identification_failed();
    void show_connected_state();
    void show_disconnected_state();
    engine::Routine custom_fixed_update();
    engine::Routine wait_to_connect();
    engine::Routine reading_loop();

    std::unique_ptr<platform::TcpClient> mySocket_;
    IdentificationCollector reply_{IDENTIFICATION_QUIET};
    FrameReader reader_{[this](const std::string& payload, std::uint8_t command) { requests_.Frame_Received(payload, command); },
                        this};
    LinkRequests requests_{*this, LinkRequests::ADDRESS_WIFI,
                           {.send = [this](const std::string& hex) { send(hex); },
                            .reset_reader = [this] { reader_.init_qvt_mu(); },
                            .check_allow_live_readings = [this] { Check_Allow_Live_Readings(); },
                            .connected = [this] { return isConnected; }}};
    engine::RoutineHandle wait_routine_{}, reading_loop_{}, poll_{};
};
