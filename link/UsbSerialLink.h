#pragma once
// The USB serial link to a controller board. Connecting sweeps the serial ports: a worker thread
// opens each candidate and writes the identification request; the main thread collects the reply
// every 0.05 s and, once the line has been quiet for IDENTIFICATION_QUIET, judges it against the
// chosen edition. Once connected it reads every frame, keeps a heartbeat that brings the battery
// level and notices a lost board, polls live readings while the port panel wants them, sends the
// one-shot requests of the editor and closes in order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControllerLink.h"
#include "FrameReader.h"
#include "IdentificationCollector.h"
#include "Manager.h"
#include "engine/core/EventSubscription.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "foundation/services/USBsend.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}
namespace platform {
class SerialPort;
}

class UsbSerialLink final : public USBsend, public ControllerLink {
public:
    static constexpr double fixedFramerate = 0.05;
    static constexpr double IDENTIFICATION_QUIET = 0.5;
    static constexpr double HEARTBEAT_FIRST = 1.0;
    static constexpr double HEARTBEAT_PERIOD = 2.0;
    static constexpr double LIVE_READINGS_PERIOD = 0.2;
    // A board that stays on the line but answers nothing is lost all the same: when its requests
    // (heartbeats or live-reading polls) have gone unanswered this long, three heartbeats, the
    // link closes.
    static constexpr double BOARD_SILENCE_TIMEOUT = 3 * HEARTBEAT_PERIOD;
    // On the Sarvento board, reading steps in a row that find nothing while a frame is half read,
    // beyond which the link closes.
    static constexpr int STALLED_READS_LIMIT = 50;

    // The running link, or null.
    static UsbSerialLink* Current() { return dynamic_cast<UsbSerialLink*>(Instance); }

    // Scene: the connected and disconnected lights and the buttons they go with.
    engine::Ref<engine::ui::Image> GreenOn, RedOn;
    engine::Ref<engine::SceneObject> connect_Button, send_Button, receive_Button;
    // What the port panel holds, in panel order A, B, C, 1, 2, 3, 4: taken from the port panel at
    // each configuration when there is one.
    std::array<SimulatorBlock_ID, 7> Slots_Components{};
    // Where the sweep finds its ports: the real serial devices and the setting "serial_ports_extra".
    std::function<std::vector<std::string>()> list_ports = &Manager::GetPortName;

    // Link state, read by the hub and the panels.
    std::vector<std::string> port_names;
    int port_count_check = 0;
    bool isConnected = false;
    bool running_live_readings = false;
    bool continue_to_connect = false;

    void on_startup() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_quit() override;

    // The port being tried or the connected port, or null.
    platform::SerialPort* Serial_Port() const override { return s_port_.get(); }
    LinkRequests& Requests() override { return requests_; }
    bool Running_Live_Readings() const override { return running_live_readings; }
    // Its name, empty when there is none.
    const std::string& Port_Name() const { return port_name_; }
    bool Get_IsConnected() const override { return isConnected; }
    // A sweep is under way (ports being tried or a reply being read).
    bool Sweeping() const { return sweeping_; }

    // Sweep.
    void Connect();
    void Set_Port_Names();
    void Connect_To_QVT();
    // Opens the port at portID of port_names and asks it who it is. The recovery asks otherwise:
    // fw_recovery sends the enter-bootloader frame and reads nothing back (the recovery closes the
    // port); screen_recovery sends the screen module's identification, and only its bootloader's
    // answer counts: any other leaves the port closed and the sweep where it was. Returns whether
    // the port is open now (a port already held is only reported).
    bool Check_Port(int portID, bool fw_recovery = false, bool screen_recovery = false);
    // How the shell takes over a screen module that the recovery's check found in its bootloader;
    // the port stays open for its upload. Empty where nothing can upload to it.
    static std::function<void()>& Screen_Found_In_Bootloader() {
        static std::function<void()> found;
        return found;
    }
    void Checking_Version_After_Connection();
    void Stop_Connecting() override;

    // Connected link.
    void Send_Configuration();
    void Start_Live_Readings() override;
    void Stop_Live_Readings(bool clear) override;
    void Invoke_check_allow_live_readings() override;
    void Check_Allow_Live_Readings() override;
    void Check_if_USB_connected();
    void Stop_Checking_Connected();
    void Immediate_Stop_Checking_Connected();
    void Receive_Program() override;
    void Receive_Auto_Configuration() override;
    // stored: run once the image has the colour (the asking block keeps it).
    void Get_ColourSensor_RGB(bool flag, engine::ui::Image* image, std::function<void()> stored = {});
    void Check_For_FW_Update();
    void Check_For_Screen_FW_Update();
    void Get_Hardware_Revision();
    void Send_is_Anything_Uploading() override;
    void Send_IR_Threshold(const std::string& value, const std::string& port);
    void Play_Sarvento_Program() override;
    void Stop_Sarvento_Program() override;
    void Set_Global_Port_Calibrated(engine::SceneObject& port) override;
    void Calibrate_IR_Sensors(engine::SceneObject& port) override;
    void Calibrate_Magnetometer_Sensors() override;
    void Stop_Sending() override;
    void Close_Connection();
    // The board went away (a failed read or write): the link closes and the user is told.
    void Lose_Board();
    void Lose_Link() override { Lose_Board(); }
    void Pause_Heartbeat() override { Immediate_Stop_Checking_Connected(); }
    void Resume_Heartbeat() override;
    void Hardware_Revision_Known(const BoardFlags& edition) override;

private:
    struct Attempt;

    void send(const std::string& hex);
    void drop_attempt();
    // A port that was not the board: the sweep tries the next, a recovery's check only lets it go.
    void leave_port();
    void evaluate_reply();
    void reset_link_flags();
    void show_searching();
    void show_not_found();
    void connected(int device_type, bool zorvino);
    void show_connected_state();
    void show_disconnected_state();
    // Called before each heartbeat or poll request: true once requests have gone unanswered for
    // BOARD_SILENCE_TIMEOUT.
    bool board_went_silent();
    // For the poll: closes the link (once the poll has left) when the board went silent.
    bool lose_if_silent();
    // For a reading step that found nothing: true once STALLED_READS_LIMIT were exceeded.
    bool stalled_frame_timed_out();
    engine::Routine custom_fixed_update();
    engine::Routine reading_loop();

    std::shared_ptr<platform::SerialPort> s_port_;
    std::string port_name_;
    std::shared_ptr<Attempt> attempt_;
    bool sweeping_ = false;
    bool screen_recovery_ = false;
    IdentificationCollector reply_{IDENTIFICATION_QUIET};
    // When the first request still unanswered went out; negative when the board has answered
    // everything (or the requests have only just started again).
    double unanswered_since_ = -1;
    int stalled_reads_ = 0;
    FrameReader reader_{[this](const std::string& payload, std::uint8_t command) {
                            unanswered_since_ = -1;
                            requests_.Frame_Received(payload, command);
                        },
                        this};
    LinkRequests requests_{*this, LinkRequests::ADDRESS_USB,
                           {.send = [this](const std::string& hex) { send(hex); },
                            .reset_reader = [this] { reader_.init_qvt_mu(); },
                            .check_allow_live_readings = [this] { Check_Allow_Live_Readings(); },
                            .connected = [this] { return isConnected; },
                            .board_lost = [this] { return lose_if_silent(); }}};
    engine::RoutineHandle reading_loop_{}, poll_{};
    EventSubscriptions subscriptions_;
};
