#pragma once
// Plain loopback sockets for the TCP links' tests: a port nobody listens on, a listener whose
// accept queue is full (a connect to it hangs), and a peer that accepts one client and exchanges
// raw bytes. All on 127.0.0.1; every wait is bounded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace loopback {

inline sockaddr_in address_of(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A listening socket on a free loopback port.
class Listener {
public:
    explicit Listener(int backlog) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = address_of(0);
        socklen_t size = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, backlog) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("loopback listener");
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { ::close(fd_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    std::uint16_t port() const { return port_; }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// A loopback port nobody listens on.
inline std::uint16_t closed_port() { return Listener(1).port(); }

// A listener whose one place in the accept queue is taken: a further connect neither succeeds
// nor fails.
class HangingListener {
public:
    HangingListener() : listener_(0) {
        filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = address_of(listener_.port());
        if (::connect(filler_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("filling the accept queue");
    }
    ~HangingListener() { ::close(filler_); }
    std::uint16_t port() const { return listener_.port(); }

private:
    Listener listener_;
    int filler_ = -1;
};

// Accepts one client and talks raw bytes with it.
class RawPeer {
public:
    RawPeer() : listener_(1) {}
    ~RawPeer() {
        if (client_ >= 0) ::close(client_);
    }
    std::uint16_t port() const { return listener_.port(); }
    // Waits at most timeout_ms for the client.
    bool accept(int timeout_ms = 2000) {
        pollfd p{listener_.fd(), POLLIN, 0};
        if (::poll(&p, 1, timeout_ms) <= 0) return false;
        client_ = ::accept(listener_.fd(), nullptr, nullptr);
        return client_ >= 0;
    }
    void send(const std::string& bytes) { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Waits at most timeout_ms for count bytes; returns what arrived.
    std::vector<std::uint8_t> receive(std::size_t count, int timeout_ms = 2000) {
        std::vector<std::uint8_t> bytes;
        std::uint8_t chunk[4096];
        pollfd p{client_, POLLIN, 0};
        while (bytes.size() < count && ::poll(&p, 1, timeout_ms) > 0) {
            const ssize_t n = ::recv(client_, chunk, std::min(sizeof chunk, count - bytes.size()), 0);
            if (n <= 0) break;
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }

private:
    Listener listener_;
    int client_ = -1;
};

}  // namespace loopback
