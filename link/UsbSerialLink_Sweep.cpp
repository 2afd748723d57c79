// Finding the board: the port sweep, the worker thread that opens a port and asks it who it is,
// and the main-thread judgement of its reply.
#include <atomic>
#include <thread>

#include "IdentificationReply.h"
#include "Manager.h"
#include "LinkMessage.h"
#include "LinkPanels.h"
#include "UsbSerialLink.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"

namespace {
constexpr const char* identification_request = "2A2A020001000100FF";
// Address 0: whichever board is on the line restarts into its serial bootloader.
constexpr const char* enter_bootloader_request = "2A2A0000FC00010000";
// Address 0xFFFF: only a screen module answers, from its bootloader with a byte 0xAA.
constexpr const char* screen_identification_request = "2A2AFFFF01000100FF";

void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}
}  // namespace

// One port being opened on a worker thread. The thread owns nothing the main thread frees: it
// holds its own reference to the port, and a dropped attempt is joined before the port closes, so
// a cancelled attempt never leaves a port open nor arms the identification step.
struct UsbSerialLink::Attempt {
    std::shared_ptr<platform::SerialPort> port;
    std::string name;
    std::thread thread;
    std::atomic<bool> read_Verification{false};
    std::atomic<bool> cancelled{false};

    ~Attempt() {
        cancelled.store(true, std::memory_order_release);
        if (thread.joinable()) thread.join();
    }
};

void UsbSerialLink::on_startup() {
    Instance = this;
    reader_.init_qvt_mu();
    start_routine(custom_fixed_update());
}

void UsbSerialLink::on_enable() {
    // The hand-over of the ESP32 probe; in the robot edition nobody asked for a board.
    subscriptions_.add(EventManager::OnSerialPortCantConnect.add([this] {
        if (!BoardFlags::Current || !BoardFlags::Current->_isQuillan) Connect();
    }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { Close_Connection(); }));
}

void UsbSerialLink::on_disable() {
    subscriptions_.clear();
    drop_attempt();
    Close_Connection();
}

void UsbSerialLink::on_destroy() {
    drop_attempt();
    USBsend::on_destroy();
}

void UsbSerialLink::on_quit() {
    drop_attempt();
    Close_Connection();
}

engine::Routine UsbSerialLink::custom_fixed_update() {
    for (;;) {
        co_await engine::wait_seconds(fixedFramerate);
        if (attempt_ && attempt_->read_Verification.load(std::memory_order_acquire)) Checking_Version_After_Connection();
    }
}

void UsbSerialLink::Connect() {
    // The robot and the ESP32 links both hand over to this one: a second start during a sweep is
    // the same request.
    if (sweeping_) return;
    if (Functions* shared = Functions::Instance) shared->trying_to_connect = 0;
    if (s_port_) Close_Connection();
    sweeping_ = true;
    port_count_check = 0;
    // A board found now must report its own revision before anything is uploaded to it.
    Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
    show_searching();
    Set_Port_Names();
    Connect_To_QVT();
}

void UsbSerialLink::Set_Port_Names() { port_names = list_ports(); }

void UsbSerialLink::Connect_To_QVT() {
    if (port_count_check >= static_cast<int>(port_names.size())) {
        reset_link_flags();
        drop_attempt();
        sweeping_ = false;
        show_not_found();
        return;
    }
    reset_link_flags();
    drop_attempt();
    Check_Port(port_count_check);
}

bool UsbSerialLink::Check_Port(int portID, bool fw_recovery, bool screen_recovery) {
    if (s_port_) return s_port_->is_open();
    if (portID < 0 || static_cast<std::size_t>(portID) >= port_names.size()) return false;
    screen_recovery_ = screen_recovery && !fw_recovery;
    const std::string& name = port_names[static_cast<std::size_t>(portID)];
    engine::Log::info("port " + name);
    auto attempt = std::make_shared<Attempt>();
    attempt->port = std::make_shared<platform::SerialPort>();
    attempt->name = name;
    s_port_ = attempt->port;
    port_name_ = name;
    reply_.clear();
    Attempt* a = attempt.get();
    const char* request = fw_recovery ? enter_bootloader_request
                          : screen_recovery_ ? screen_identification_request
                                             : identification_request;
    attempt->thread = std::thread([a, port = attempt->port, request, fw_recovery] {
        try {
            port->open(a->name);
        } catch (const platform::IoError& e) {
            engine::Log::info(std::string("The port did not open: ") + e.what());
        }
        if (a->cancelled.load(std::memory_order_acquire)) return;
        if (port->is_open()) {
            engine::Log::info("Connected");
            try {
                port->write(Manager::Frame_Bytes(request));
            } catch (const platform::IoError& e) {
                engine::Log::info(e.what());
            }
        } else {
            engine::Log::info("something wrong");
        }
        // A board restarting into its bootloader answers nothing worth reading.
        if (fw_recovery) return;
        // Armed also when the port did not open: the main thread then finds it closed and moves on.
        a->read_Verification.store(true, std::memory_order_release);
    });
    attempt_ = std::move(attempt);
    return s_port_->is_open();
}

void UsbSerialLink::leave_port() {
    if (screen_recovery_) {
        drop_attempt();
        return;
    }
    ++port_count_check;
    Connect_To_QVT();
}

void UsbSerialLink::drop_attempt() {
    if (!attempt_) return;
    std::shared_ptr<Attempt> attempt = std::move(attempt_);
    attempt->cancelled.store(true, std::memory_order_release);
    if (attempt->thread.joinable()) attempt->thread.join();
    if (s_port_ == attempt->port && !isConnected) {
        s_port_->close();
        s_port_.reset();
        port_name_.clear();
    }
}

void UsbSerialLink::Checking_Version_After_Connection() {
    if (!s_port_) return;
    if (!s_port_->is_open()) {
        engine::Log::info("Disconencted: not correct port11112222");
        leave_port();
        return;
    }
    const double now = engine::Time::time();
    try {
        std::uint8_t chunk[256];
        std::size_t n = 0;
        do {
            n = s_port_->read_some(chunk);
            reply_.take(std::span(chunk, n), now);
        } while (n > 0);
    } catch (const platform::IoError& e) {
        // A port that fails while answering is not the board: the sweep goes on.
        engine::Log::info(std::string("System.Exception in serial.ReadLine: ") + e.what());
        leave_port();
        return;
    }
    if (reply_.complete(now)) evaluate_reply();
}

void UsbSerialLink::evaluate_reply() {
    using Outcome = IdentificationReply::Outcome;
    attempt_->read_Verification.store(false, std::memory_order_relaxed);
    if (reply_.bytes().empty()) {
        engine::Log::info("Disconencted: not correct port1111");
        leave_port();
        return;
    }
    const BoardFlags edition = Manager::Instance ? static_cast<const BoardFlags&>(*Manager::Instance) : BoardFlags{};
    const IdentificationReply reply = IdentificationReply::judge(reply_.bytes(), edition);
    reply_.clear();
    if (screen_recovery_ && reply.outcome != Outcome::ScreenUpdate) {
        // Whatever answered is no screen in its bootloader; the recovery checks the next port.
        engine::Log::info("No screen module on " + port_name_);
        drop_attempt();
        return;
    }
    switch (reply.outcome) {
        case Outcome::ScreenUpdate: {
            engine::Log::error("Screen needs update");
            // The port stays open for the screen update.
            sweeping_ = false;
            attempt_.reset();
            // The recovery the user started goes on with the screen's upload; otherwise the user
            // decides whether to start it.
            if (screen_recovery_ && Screen_Found_In_Bootloader()) {
                Screen_Found_In_Bootloader()();
                break;
            }
            if (Inventory* inventory = Inventory::Instance) {
                set_active(inventory->Connecting_Panel, false);
                set_active(inventory->Update_Firmware_Panel, true);
            }
            break;
        }
        case Outcome::Connected:
            engine::Log::info("device connected " + reply.text);
            connected(reply.device_type, reply.zorvino);
            break;
        case Outcome::WrongBoard:
            // Another classroom board on an earlier port must not hide the chosen one.
            engine::Log::info("Not what you want");
            continue_to_connect = false;
            ++port_count_check;
            Connect_To_QVT();
            break;
        case Outcome::NotController:
            engine::Log::info("Disconencted: not correct port0000");
            ++port_count_check;
            Connect_To_QVT();
            break;
    }
}

void UsbSerialLink::connected(int device_type, bool zorvino) {
    sweeping_ = false;
    continue_to_connect = true;
    // The attempt's thread has ended: the port is the link's now.
    attempt_.reset();
    isConnected = true;
    if (Manager* hub = Manager::Instance) {
        hub->Device_Connected_Type = device_type;
        if (zorvino) hub->Set_GamepadPorts_Dorv();
        set_active(hub->GamePad_Button, true);
    }
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Play_Button_Sarvento, true);
    if (Functions* shared = Functions::Instance) {
        shared->isConnected_USB(true);
        shared->Where_Is_Connected = 1;
    }
    reader_.clear();
    if (GreenOn && GreenOn->object().active_self()) return;
    invoke("Close_Connecting_Panel", 0.1, [this] { show_connected_state(); });
    Send_Configuration();
    invoke("Get_Hardware_Revision", 0.5, [this] { Get_Hardware_Revision(); });
    reading_loop_ = start_routine(reading_loop());
}

void UsbSerialLink::Stop_Connecting() {
    drop_attempt();
    Close_Connection();
    reply_.clear();
    port_names.clear();
    port_count_check = 0;
    sweeping_ = false;
}

void UsbSerialLink::reset_link_flags() {
    isConnected = false;
    Stop_Checking_Connected();
    if (Functions* shared = Functions::Instance) shared->isConnected_USB(false);
    reader_.clear();
    running_live_readings = false;
}

void UsbSerialLink::show_searching() { link_panels::show_connecting(); }

void UsbSerialLink::show_not_found() { link_panels::show_connect_failed(link_message::usb_no_board); }

void UsbSerialLink::show_connected_state() {
    if (!s_port_) {
        show_not_found();
        return;
    }
    if (Inventory* inventory = Inventory::Instance) {
        set_active(inventory->Connecting_Panel, false);
        set_active(inventory->Disconnect_Button, true);
    }
    if (GreenOn) GreenOn->object().set_active(true);
    if (RedOn) RedOn->object().set_active(false);
    set_active(send_Button, true);
    set_active(receive_Button, true);
    set_active(connect_Button, false);
}
