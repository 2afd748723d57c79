#pragma once
// The simple TCP link to the controller's access point, kept for trying the board by hand: no
// identification, no heartbeat, no feedback on screen beyond the developer log. It connects to
// the same host and port settings as the Wi-Fi link, writes a frame given as hex text, reads what
// text has arrived and closes. Nothing else in the program calls it; the random-colour key (Z)
// and the raw file send exist only in a developer build (ZZ_DEVELOPER_BUILD).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/TcpClient.h"

class Wifi_Connection final : public engine::Component {
public:
    static constexpr std::chrono::milliseconds CONNECT_TIMEOUT{5000};
    // The pieces of a file sent raw after the marker line.
    static constexpr std::size_t FILE_PIECE = 20;

    std::string conHost;
    int conPort = 0;
    bool socketReady = false;
    bool isConnected = false;
    // Command byte of the last frame sent.
    std::uint8_t sent_command = 0;

    void on_frame() override;
    void on_destroy() override { closeSocket(); }

    // Connects unless connected already; the attempt runs on a worker, a routine waits for it.
    void setupSocket();
    // Reconnects when the connection can no longer be read (after closeSocket).
    void maintainConnection();
    // Adds the CRC to the frame (hex text, at least five bytes) and writes it.
    void Send_hex_Via_USB(const std::string& hex);
    void Write_To_Stream(std::span<const std::uint8_t> bytes);
    // The text that has arrived, decoded as UTF-8; empty when nothing is waiting.
    std::string readSocket();
    void closeSocket();
#ifdef ZZ_DEVELOPER_BUILD
    // The marker line, then the file in raw 20-byte pieces.
    void writeSocket(const std::filesystem::path& thePath);
    // A frame setting the RGB light to a random colour.
    void Send_Random_Colour();
#endif

private:
    engine::Routine wait_for_connection();

    std::unique_ptr<platform::TcpClient> mySocket_;
};
