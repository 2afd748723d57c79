#pragma once
// The fake robot on Wi-Fi: a FakeRobot behind a UDP socket on a loopback address, answering each
// datagram ("WHO?", "R:", "NI:name") with one datagram to its sender, and FakeWifiNetwork, the
// network's broadcast address on loopback: it hands every datagram sent there to each robot and
// to the other devices on the network, as a broadcast would. Runs only when polled.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FakeRobot.h"

namespace testing_support {

class FakeRobotUdp {
public:
    // Binds address:port (a loopback address); throws std::runtime_error when it cannot.
    FakeRobotUdp(const std::string& address, std::uint16_t port);
    ~FakeRobotUdp();
    FakeRobotUdp(const FakeRobotUdp&) = delete;
    FakeRobotUdp& operator=(const FakeRobotUdp&) = delete;

    FakeRobot robot;

    // Answers the datagrams that arrived; true when it sent something.
    bool poll();
    // A datagram that reached the robot by broadcast, from the sender at address:port.
    void hear(const std::vector<std::uint8_t>& datagram, const std::string& address, std::uint16_t port);
    // Sends a datagram of its own (a robot that talks out of turn, or another device).
    void send_to(const std::vector<std::uint8_t>& datagram, const std::string& address, std::uint16_t port);
    const std::string& address() const { return address_; }

private:
    std::string address_;
    int fd_ = -1;
};

class FakeWifiNetwork {
public:
    FakeWifiNetwork(const std::string& broadcast_address, std::uint16_t port);
    ~FakeWifiNetwork();
    FakeWifiNetwork(const FakeWifiNetwork&) = delete;
    FakeWifiNetwork& operator=(const FakeWifiNetwork&) = delete;

    // Every datagram broadcast goes to each listener with its sender's address and port.
    using Listener = std::function<void(const std::vector<std::uint8_t>&, const std::string&, std::uint16_t)>;
    void join(FakeRobotUdp& robot);
    void join(Listener listener);
    // Hands on what was broadcast; true when something was.
    bool poll();
    // The datagrams broadcast so far.
    const std::vector<std::vector<std::uint8_t>>& broadcasts() const { return broadcasts_; }

private:
    int fd_ = -1;
    std::vector<Listener> listeners_;
    std::vector<std::vector<std::uint8_t>> broadcasts_;
};

// A UDP port free on every loopback address just now (nothing holds it when this returns).
std::uint16_t free_udp_port();

}  // namespace testing_support
