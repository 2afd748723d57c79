#pragma once
// A UDP socket for a device link on standalone asio. Every call returns at once: receive takes one
// datagram that has already arrived or none, so frame routines poll it. Once connected to a peer,
// the system delivers only that peer's datagrams and sends go there.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class UdpSocket {
public:
    struct Datagram {
        std::vector<std::uint8_t> bytes;
        std::string address;
        std::uint16_t port = 0;
    };

    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Binds local_port (0: any free port) on every local address, allowed to broadcast; an open
    // socket is closed first. Throws IoError.
    void open(std::uint16_t local_port);
    bool is_open() const;
    std::uint16_t local_port() const;
    void close();

    // Throws IoError (an address that is not a number, a socket that is closed).
    void connect(const std::string& address, std::uint16_t port);
    void send(std::span<const std::uint8_t> bytes);
    void send_to(std::span<const std::uint8_t> bytes, const std::string& address, std::uint16_t port);
    // The oldest datagram waiting, or nothing.
    std::optional<Datagram> receive();

    static constexpr std::size_t MAX_DATAGRAM = 2048;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
