// Reaching the board over Wi-Fi: the connection attempt on a worker thread, the wait for it on
// the main thread, the identification and the cancel of an attempt.
#include "IdentificationReply.h"
#include "LinkMessage.h"
#include "LinkPanels.h"
#include "Manager.h"
#include "WifiTcpLink.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "platform/IoError.h"
#include "platform/TcpClient.h"

using link_panels::set_active;

void WifiTcpLink::on_startup() {
    Instance = this;
    reader_.init_qvt_mu();
    start_routine(custom_fixed_update());
}

void WifiTcpLink::on_disable() {
    Close_Connection();
    read_Verification = false;
}

void WifiTcpLink::on_destroy() {
    // An attempt still under way is abandoned to its worker.
    mySocket_.reset();
    WIFISend::on_destroy();
}

void WifiTcpLink::on_quit() {
    Close_Connection();
    read_Verification = false;
}

engine::Routine WifiTcpLink::custom_fixed_update() {
    for (;;) {
        co_await engine::wait_seconds(fixedFramerate);
        if (read_Verification) Checking_Version_After_Connection();
    }
}

void WifiTcpLink::setupSocket() {
    stop_routine(wait_routine_);
    if (mySocket_) Close_Connection();
    if (Functions* shared = Functions::Instance) shared->trying_to_connect = 1;
    stopped_connecting = false;
    // A board found now must report its own revision before anything is uploaded to it.
    Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
    conHost = engine::Settings::get_string(HOST_SETTING, DEFAULT_HOST);
    conPort = engine::Settings::get_int(PORT_SETTING, DEFAULT_PORT);
    if (conPort <= 0 || conPort > 65535) {
        engine::Log::error("Socket error: no such port " + std::to_string(conPort));
        conPort = DEFAULT_PORT;
    }
    reply_.clear();
    mySocket_ = std::make_unique<platform::TcpClient>();
    mySocket_->begin_connect(conHost, static_cast<std::uint16_t>(conPort), connect_timeout);
    wait_routine_ = start_routine(wait_to_connect());
}

engine::Routine WifiTcpLink::wait_to_connect() {
    using State = platform::TcpClient::ConnectState;
    engine::Log::info("Waiting...");
    platform::TcpClient* client = mySocket_.get();
    co_await engine::wait_until([client] { return client->connect_state() != State::Connecting; });
    if (client->connect_state() == State::Connected) {
        socketReady = true;
        isConnected = true;
        engine::Log::info("Connected");
        send(requests_.frame(0x01, "FF"));
        invoke("Allow_read_verification", IDENTIFICATION_DELAY, [this] {
            reply_.clear();
            read_Verification = true;
        });
        co_return;
    }
    engine::Log::info("Socket error:" + client->connect_error());
    mySocket_.reset();
    co_await engine::wait_seconds(CONNECT_ERROR_DELAY);
    if (stopped_connecting) co_return;
    engine::Log::info("Error please connect to other network");
    link_panels::hide_connecting();
    link_message::show(link_message::wrong_network);
}

bool WifiTcpLink::Connect_Pending() const {
    return mySocket_ && mySocket_->connect_state() == platform::TcpClient::ConnectState::Connecting;
}

void WifiTcpLink::Checking_Version_After_Connection() {
    if (!mySocket_ || !mySocket_->connected()) return;
    const double now = engine::Time::time();
    try {
        std::uint8_t chunk[256];
        std::size_t n = 0;
        do {
            n = mySocket_->read_some(chunk);
            reply_.take(std::span(chunk, n), now);
        } while (n > 0);
    } catch (const platform::IoError& e) {
        engine::Log::info(std::string("Identification failed: ") + e.what());
        identification_failed();
        return;
    }
    if (!reply_.complete(now)) return;
    read_Verification = false;
    const IdentificationReply reply = IdentificationReply::judge_any_edition(reply_.bytes());
    reply_.clear();
    if (reply.outcome != IdentificationReply::Outcome::Connected) {
        engine::Log::info("Not a controller: " + reply.text);
        identification_failed();
        return;
    }
    engine::Log::info("device connected " + reply.text);
    identified(reply.device_type);
}

void WifiTcpLink::identified(int device_type) {
    isConnected = true;
    if (Manager* hub = Manager::Instance) {
        if (device_type >= 0) hub->Device_Connected_Type = device_type;
        set_active(hub->GamePad_Button, true);
    }
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Play_Button_Sarvento, true);
    if (Functions* shared = Functions::Instance) {
        shared->isConnected_WIFI(true);
        shared->Where_Is_Connected = 2;
    }
    connected_MAC = Get_Mac_Address();
    engine::Log::info("mac address " + connected_MAC);
    reader_.clear();
    invoke_repeating("Check_WIFI_Connection", HEARTBEAT_FIRST, HEARTBEAT_PERIOD, [this] { Check_WIFI_Connection(); });
    if (GreenOn && GreenOn->object().active_self()) return;
    invoke("Close_Connecting_Panel", 0.1, [this] { show_connected_state(); });
    Send_Configuration();
    stop_routine(reading_loop_);
    reading_loop_ = start_routine(reading_loop());
}

void WifiTcpLink::identification_failed() {
    // Not a board, or no answer: the link is idle again, the connecting panel shows its failure
    // view, in the words of this link, until the user closes it, and the message says what to do.
    Close_Connection();
    link_panels::show_connect_failed(link_message::wifi_no_answer);
    link_message::show(link_message::wifi_no_board);
}

void WifiTcpLink::Stop_Connecting() {
    stopped_connecting = true;
    stop_routine(wait_routine_);
    Close_Connection();
    // An attempt that never opened is abandoned here: its worker keeps nothing and sets nothing.
    mySocket_.reset();
    reply_.clear();
    read_Verification = false;
    cancel_invoke("Allow_read_verification");
    link_panels::hide_connecting();
    isConnected = false;
}

void WifiTcpLink::show_connected_state() {
    link_panels::hide_connecting();
    if (GreenOn) GreenOn->object().set_active(true);
    if (RedOn) RedOn->object().set_active(false);
    set_active(connect_Button, false);
    set_active(disconnect_Button, true);
    set_active(send_Button, true);
    set_active(receive_Button, true);
}

void WifiTcpLink::show_disconnected_state() {
    if (GreenOn) GreenOn->object().set_active(false);
    set_active(connect_Button, true);
    set_active(disconnect_Button, false);
    set_active(send_Button, false);
}
