#include "LanManager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

std::uint16_t checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

void log_error(const std::string& what) { engine::Log::warning("Connection Error: " + what); }

// An unprivileged ICMP socket: time to live 16, never fragmented.
int open_ping_socket() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) return -1;
    const int ttl = 16, dont_fragment = IP_PMTUDISC_DO;
    ::setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    ::setsockopt(fd, IPPROTO_IP, IP_MTU_DISCOVER, &dont_fragment, sizeof dont_fragment);
    return fd;
}

bool send_ping(int fd, const std::string& address, int sequence) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
        log_error(address + " is not an address");
        return false;
    }
    std::uint8_t packet[8 + 4] = {ICMP_ECHO, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(sequence >> 8), static_cast<std::uint8_t>(sequence),
                                  'p', 'i', 'n', 'g'};
    const std::uint16_t sum = checksum(packet, sizeof packet);
    packet[2] = static_cast<std::uint8_t>(sum >> 8);
    packet[3] = static_cast<std::uint8_t>(sum);
    if (::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        log_error(std::strerror(errno));
        return false;
    }
    return true;
}

bool reply_waiting(int fd) {
    std::uint8_t reply[64];
    return ::recv(fd, reply, sizeof reply, MSG_DONTWAIT) > 0;
}

}  // namespace

engine::Routine LanManager::SendRangePing(bool bClear) {
    if (bClear) _addresses.clear();
    _isSearching = true;
    const int fd = open_ping_socket();
    if (fd < 0) log_error(std::strerror(errno));
    for (int i = 0; i <= 254; ++i) {
        const std::string address = addressToBroadcast + std::to_string(i);
        if (fd >= 0 && send_ping(fd, address, i)) {
            const double until = engine::Time::unscaled_time() + timeout / 1000.0;
            co_await engine::wait_until([fd, until] { return reply_waiting(fd) || engine::Time::unscaled_time() >= until; });
        }
        engine::Log::info("Ping Sent at " + address);
        _percentSearching = static_cast<float>(i) / 255.0f;
        co_await engine::next_frame();
    }
    if (fd >= 0) ::close(fd);
    _isSearching = false;
}

engine::Routine LanManager::ScanNetworkInterfaces() {
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0) co_return;
    std::vector<std::string> seen;
    for (const ifaddrs* entry = all; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
        seen.push_back(std::string(entry->ifa_name) + " " + text);
    }
    ::freeifaddrs(all);
    for (const std::string& address : seen) {
        engine::Log::info("Interface address " + address);
        co_await engine::next_frame();
    }
}
