#include "UdpSocket.h"

#include <asio.hpp>

#include "IoError.h"

namespace platform {

using asio::ip::udp;

struct UdpSocket::Impl {
    asio::io_context io;
    udp::socket socket{io};
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(MAX_DATAGRAM);
};

namespace {

udp::endpoint endpoint_of(const std::string& address, std::uint16_t port) {
    std::error_code ec;
    const asio::ip::address ip = asio::ip::make_address(address, ec);
    if (ec) throw IoError("Not an address: " + address);
    return {ip, port};
}

}  // namespace

UdpSocket::UdpSocket() : impl_(std::make_unique<Impl>()) {}

UdpSocket::~UdpSocket() { close(); }

void UdpSocket::open(std::uint16_t local_port) {
    close();
    std::error_code ec;
    impl_->socket.open(udp::v4(), ec);
    // A new socket may take the port of one just closed (a second pick of the same robot).
    if (!ec) impl_->socket.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl_->socket.set_option(asio::socket_base::broadcast(true), ec);
    if (!ec) impl_->socket.bind(udp::endpoint(udp::v4(), local_port), ec);
    if (!ec) impl_->socket.non_blocking(true, ec);
    if (ec) {
        close();
        throw IoError("Cannot open UDP port " + std::to_string(local_port) + ": " + ec.message());
    }
}

bool UdpSocket::is_open() const { return impl_->socket.is_open(); }

std::uint16_t UdpSocket::local_port() const {
    std::error_code ec;
    const udp::endpoint local = impl_->socket.local_endpoint(ec);
    return ec ? 0 : local.port();
}

void UdpSocket::close() {
    std::error_code ignored;
    impl_->socket.close(ignored);
}

void UdpSocket::connect(const std::string& address, std::uint16_t port) {
    std::error_code ec;
    impl_->socket.connect(endpoint_of(address, port), ec);
    if (ec) throw IoError("Cannot reach " + address + ": " + ec.message());
}

void UdpSocket::send(std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    impl_->socket.send(asio::buffer(bytes.data(), bytes.size()), 0, ec);
    if (ec) throw IoError("UDP send failed: " + ec.message());
}

void UdpSocket::send_to(std::span<const std::uint8_t> bytes, const std::string& address, std::uint16_t port) {
    std::error_code ec;
    impl_->socket.send_to(asio::buffer(bytes.data(), bytes.size()), endpoint_of(address, port), 0, ec);
    if (ec) throw IoError("UDP send to " + address + " failed: " + ec.message());
}

std::optional<UdpSocket::Datagram> UdpSocket::receive() {
    if (!is_open()) return std::nullopt;
    udp::endpoint sender;
    std::error_code ec;
    const std::size_t n = impl_->socket.receive_from(asio::buffer(impl_->buffer), sender, 0, ec);
    // Nothing waiting, or an earlier send's port-unreachable report: no datagram either way.
    if (ec) return std::nullopt;
    Datagram datagram;
    datagram.bytes.assign(impl_->buffer.begin(), impl_->buffer.begin() + static_cast<std::ptrdiff_t>(n));
    datagram.address = sender.address().to_string();
    datagram.port = sender.port();
    return datagram;
}

}  // namespace platform
