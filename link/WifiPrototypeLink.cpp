#include "WifiPrototypeLink.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "Manager.h"
#include "WifiTcpLink.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/EventSystem.h"
#include "platform/IoError.h"

void Wifi_Connection::on_frame() {
#ifdef ZZ_DEVELOPER_BUILD
    if (auto* events = engine::ui::EventSystem::current_or_null())
        if (events->input().key_went_down(engine::ui::Key::Z)) Send_Random_Colour();
#endif
}

void Wifi_Connection::setupSocket() {
    if (!isConnected) {
        conHost = engine::Settings::get_string(WifiTcpLink::HOST_SETTING, WifiTcpLink::DEFAULT_HOST);
        conPort = engine::Settings::get_int(WifiTcpLink::PORT_SETTING, WifiTcpLink::DEFAULT_PORT);
        mySocket_ = std::make_unique<platform::TcpClient>();
        mySocket_->begin_connect(conHost, static_cast<std::uint16_t>(conPort), CONNECT_TIMEOUT);
    }
    start_routine(wait_for_connection());
}

engine::Routine Wifi_Connection::wait_for_connection() {
    using State = platform::TcpClient::ConnectState;
    if (!mySocket_) co_return;
    platform::TcpClient* client = mySocket_.get();
    co_await engine::wait_until([this, client] { return mySocket_.get() != client || client->connect_state() != State::Connecting; });
    if (mySocket_.get() != client) co_return;
    if (client->connect_state() == State::Connected) {
        if (!isConnected) {
            socketReady = true;
            isConnected = true;
        }
        engine::Log::info("Connected");
    } else if (!isConnected) {
        engine::Log::info("Socket error:" + client->connect_error());
        mySocket_.reset();
    }
}

void Wifi_Connection::maintainConnection() {
    if (!mySocket_ || !mySocket_->connected()) setupSocket();
}

void Wifi_Connection::Send_hex_Via_USB(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Manager::String_To_Byte_List(hex);
    } catch (const std::invalid_argument& e) {
        engine::Log::error(e.what());
        return;
    }
    if (bytes.size() < 5) {
        engine::Log::error("Error: not a frame " + hex);
        return;
    }
    sent_command = bytes[4];
    if (!socketReady) {
        engine::Log::info("Error: Socket not ready");
        return;
    }
    Write_To_Stream(Manager::Frame_Bytes(hex));
}

void Wifi_Connection::Write_To_Stream(std::span<const std::uint8_t> bytes) {
    try {
        if (mySocket_) mySocket_->write(bytes);
    } catch (const platform::IoError&) {
        engine::Log::info("Error: writing data");
    }
}

std::string Wifi_Connection::readSocket() {
    if (!socketReady || !mySocket_) return {};
    std::uint8_t buffer[4096];
    try {
        const std::size_t n = mySocket_->read_some(buffer);
        return std::string(buffer, buffer + n);
    } catch (const platform::IoError& e) {
        engine::Log::info(e.what());
        return {};
    }
}

void Wifi_Connection::closeSocket() {
    if (!socketReady) return;
    mySocket_.reset();
    socketReady = false;
    isConnected = false;
}

#ifdef ZZ_DEVELOPER_BUILD
void Wifi_Connection::writeSocket(const std::filesystem::path& thePath) {
    if (!socketReady) return;
    const std::string marker = std::string(31, 'F') + " " + std::string(39, 'S') + " " + std::string(26, 'D') + "X";
    Write_To_Stream(std::span(reinterpret_cast<const std::uint8_t*>(marker.data()), marker.size()));
    std::ifstream in(thePath, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t pieces = (bytes.size() + FILE_PIECE - 1) / FILE_PIECE;
    engine::Log::info(std::to_string(pieces));
    for (std::size_t at = 0; at < bytes.size(); at += FILE_PIECE)
        Write_To_Stream(std::span(bytes.data() + at, std::min(FILE_PIECE, bytes.size() - at)));
}

void Wifi_Connection::Send_Random_Colour() {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> component(0, 254);
    char colour[7];
    std::snprintf(colour, sizeof colour, "%02X%02X%02X", component(random), component(random), component(random));
    Send_hex_Via_USB(std::string("2A2A020005000300") + colour);
}
#endif
