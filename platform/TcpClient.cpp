#include "TcpClient.h"

#include <poll.h>

#include <asio.hpp>

#include "IoError.h"

namespace platform {

using asio::ip::tcp;

struct TcpClient::Impl {
    asio::io_context io;
    tcp::socket socket{io};
    asio::steady_timer timer{io};
    std::string error;
};

TcpClient::TcpClient() : impl_(std::make_unique<Impl>()) {}

TcpClient::~TcpClient() { close(); }

void TcpClient::begin_connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    close();
    state_.store(ConnectState::Connecting, std::memory_order_release);
    worker_ = std::thread([this, host, port, timeout] {
        Impl& impl = *impl_;
        std::error_code result = asio::error::timed_out;
        try {
            tcp::resolver resolver(impl.io);
            const auto endpoints = resolver.resolve(host, std::to_string(port));
            bool done = false;
            asio::async_connect(impl.socket, endpoints, [&](const std::error_code& ec, const tcp::endpoint&) {
                result = ec;
                done = true;
                impl.timer.cancel();
            });
            impl.timer.expires_after(timeout);
            impl.timer.async_wait([&](const std::error_code& ec) {
                if (!ec && !done) impl.socket.close();
            });
            impl.io.run();
            if (!done) result = asio::error::timed_out;
            else if (result == asio::error::operation_aborted) result = asio::error::timed_out;
        } catch (const std::system_error& e) {
            result = e.code();
        }
        std::lock_guard lock(mutex_);
        if (state_.load(std::memory_order_relaxed) != ConnectState::Connecting) return;  // cancelled
        if (!result) {
            impl.socket.non_blocking(true);
            impl.socket.set_option(tcp::no_delay(true));
            state_.store(ConnectState::Connected, std::memory_order_release);
        } else {
            impl.error = result.message();
            impl.socket.close();
            state_.store(ConnectState::Failed, std::memory_order_release);
        }
    });
}

std::string TcpClient::connect_error() const {
    std::lock_guard lock(mutex_);
    return impl_->error;
}

std::size_t TcpClient::read_some(std::span<std::uint8_t> into) {
    std::lock_guard lock(mutex_);
    if (state_.load(std::memory_order_acquire) != ConnectState::Connected) throw IoError("Not connected");
    std::error_code ec;
    const std::size_t n = impl_->socket.read_some(asio::buffer(into.data(), into.size()), ec);
    if (!ec) return n;
    if (ec == asio::error::would_block || ec == asio::error::try_again) return 0;
    const bool gone = ec == asio::error::eof || ec == asio::error::connection_reset ||
                      ec == asio::error::connection_aborted || ec == asio::error::broken_pipe;
    throw IoError("Socket read failed: " + ec.message(), gone);
}

void TcpClient::write(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    if (state_.load(std::memory_order_acquire) != ConnectState::Connected) throw IoError("Not connected");
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::error_code ec;
        done += impl_->socket.write_some(asio::buffer(bytes.data() + done, bytes.size() - done), ec);
        if (!ec) continue;
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            pollfd p{impl_->socket.native_handle(), POLLOUT, 0};
            if (::poll(&p, 1, WRITE_TIMEOUT_MS) == 0) throw IoError("Socket write timed out");
            continue;
        }
        const bool gone = ec == asio::error::connection_reset || ec == asio::error::broken_pipe ||
                          ec == asio::error::eof;
        throw IoError("Socket write failed: " + ec.message(), gone);
    }
}

void TcpClient::close() {
    {
        std::lock_guard lock(mutex_);
        state_.store(ConnectState::Idle, std::memory_order_release);
        // Ends a pending connect at once: the worker sees the cancelled state and keeps nothing.
        if (worker_.joinable())
            asio::post(impl_->io, [impl = impl_.get()] {
                std::error_code ignored;
                impl->timer.cancel();
                impl->socket.close(ignored);
            });
    }
    finish_worker();
    std::lock_guard lock(mutex_);
    std::error_code ignored;
    impl_->socket.close(ignored);
    // A fresh context per attempt: nothing queued for an old attempt can reach the next one.
    impl_ = std::make_unique<Impl>();
}

void TcpClient::finish_worker() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace platform
