/*
 * Puts a FakeRobot behind non-blocking UDP sockets bound to loopback addresses. A datagram is
 * turned into a line command, handed to the robot's answer(), and what comes back leaves as one
 * datagram through that robot's own socket, also when the command came in by the network's
 * broadcast socket. There are no threads here: work happens in the caller's poll(), hear() or
 * send_to().
 */
#include "FakeRobotUdp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

namespace {

sockaddr_in address_of(const std::string& address, std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1 || (ntohl(a.sin_addr.s_addr) >> 24) != 127)
        throw std::runtime_error("not a loopback address: " + address);
    return a;
}

// The caller owns the returned descriptor and must close it. SOCK_NONBLOCK is what lets the
// receive loops in poll() end when the queue is empty.
int bound_socket(const std::string& address, std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in a = address_of(address, port);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot bind " + address + ":" + std::to_string(port));
    }
    return fd;
}

bool receive(int fd, std::vector<std::uint8_t>& datagram, std::string& address, std::uint16_t& port) {
    std::uint8_t buffer[2048];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t n = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
    // A negative count means an empty queue or an error; 0 is a real, empty datagram and is passed
    // on. Bytes beyond the 2048 of the buffer are lost.
    if (n < 0) return false;
    datagram.assign(buffer, buffer + n);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
    address = text;
    port = ntohs(from.sin_port);
    return true;
}

}  // namespace

FakeRobotUdp::FakeRobotUdp(const std::string& address, std::uint16_t port) : address_(address), fd_(bound_socket(address, port)) {}

FakeRobotUdp::~FakeRobotUdp() { ::close(fd_); }

void FakeRobotUdp::send_to(const std::vector<std::uint8_t>& datagram, const std::string& address, std::uint16_t port) {
    const sockaddr_in to = address_of(address, port);
    ::sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void FakeRobotUdp::hear(const std::vector<std::uint8_t>& datagram, const std::string& address, std::uint16_t port) {
    // On Wi-Fi a datagram is one command; the robot's core reads commands as lines.
    std::string text(datagram.begin(), datagram.end());
    // Only whole datagrams are renamed: "R:" becomes "R\n", while "NI:Bob" goes on as "NI:Bob\n".
    if (text == "WHO?") text = "?";
    else if (text == "R:") text = "R";
    text += '\n';
    const std::vector<std::uint8_t> reply = robot.answer(std::vector<std::uint8_t>(text.begin(), text.end()));
    // No bytes means the robot stays silent; sending them anyway would put an empty datagram on
    // the wire.
    if (!reply.empty()) send_to(reply, address, port);
}

bool FakeRobotUdp::poll() {
    std::vector<std::uint8_t> datagram;
    std::string address;
    std::uint16_t port = 0;
    bool any = false;
    while (receive(fd_, datagram, address, port)) {
        hear(datagram, address, port);
        any = true;
    }
    return any;
}

FakeWifiNetwork::FakeWifiNetwork(const std::string& broadcast_address, std::uint16_t port)
    : fd_(bound_socket(broadcast_address, port)) {}

FakeWifiNetwork::~FakeWifiNetwork() { ::close(fd_); }

void FakeWifiNetwork::join(FakeRobotUdp& robot) {
    // The listener holds a reference, so the robot must outlive the network's last poll().
    listeners_.push_back([&robot](const std::vector<std::uint8_t>& d, const std::string& a, std::uint16_t p) { robot.hear(d, a, p); });
}

void FakeWifiNetwork::join(Listener listener) { listeners_.push_back(std::move(listener)); }

bool FakeWifiNetwork::poll() {
    std::vector<std::uint8_t> datagram;
    std::string address;
    std::uint16_t port = 0;
    bool any = false;
    while (receive(fd_, datagram, address, port)) {
        broadcasts_.push_back(datagram);
        // Listeners run in the order they joined. One that calls join() from here could reallocate
        // the vector being walked.
        for (Listener& listener : listeners_) listener(datagram, address, port);
        any = true;
    }
    return any;
}

std::uint16_t free_udp_port() {
    // Port 0 makes the kernel choose; getsockname below reads the choice back.
    const int fd = bound_socket("127.0.0.1", 0);
    sockaddr_in a{};
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

}  // namespace testing_support
