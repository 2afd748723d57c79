#include "TcpClient.h"

#include <poll.h>

#include <asio.hpp>

#include "IoError.h"

namespace platform {

using asio::ip::tcp;
using State = TcpClient::ConnectState;

// One connection attempt and, once it succeeds, the connection. The worker publishes the outcome
// by moving state away from Connecting; close() moves it to Idle instead, and whichever comes
// first decides: an abandoned worker closes its socket and leaves.
struct TcpClient::Attempt {
    asio::io_context io;
    tcp::socket socket{io};
    asio::steady_timer timer{io};
    std::atomic<State> state{State::Connecting};
    std::string error;  // written before Failed is published

    // Runs on the worker: lookup, then a connect bounded by timeout.
    void connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
        std::error_code result = asio::error::timed_out;
        try {
            tcp::resolver resolver(io);
            const auto endpoints = resolver.resolve(host, std::to_string(port));
            if (state.load(std::memory_order_acquire) != State::Connecting) return;
            bool done = false;
            asio::async_connect(socket, endpoints, [&](const std::error_code& ec, const tcp::endpoint&) {
                result = ec;
                done = true;
                timer.cancel();
            });
            timer.expires_after(timeout);
            timer.async_wait([&](const std::error_code& ec) {
                if (!ec && !done) socket.close();
            });
            io.run();
            if (!done || result == asio::error::operation_aborted) result = asio::error::timed_out;
            if (!result) {
                socket.non_blocking(true);
                socket.set_option(tcp::no_delay(true));
            }
        } catch (const std::system_error& e) {
            result = e.code();
        }
        if (result) error = result.message();
        State expected = State::Connecting;
        if (!state.compare_exchange_strong(expected, result ? State::Failed : State::Connected, std::memory_order_acq_rel) ||
            result) {
            std::error_code ignored;
            socket.close(ignored);
        }
    }

    // Ends a connect under way at once; safe from any thread while the worker runs the context.
    void cancel() {
        asio::post(io, [this] {
            std::error_code ignored;
            timer.cancel();
            socket.close(ignored);
        });
    }
};

TcpClient::TcpClient() = default;

TcpClient::~TcpClient() { close(); }

void TcpClient::begin_connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    close();
    auto attempt = std::make_shared<Attempt>();
    // The worker holds the attempt too, so an abandoned one lives until its worker is done with it.
    std::thread worker([attempt, host, port, timeout] { attempt->connect(host, port, timeout); });
    std::lock_guard lock(mutex_);
    attempt_ = std::move(attempt);
    worker_ = std::move(worker);
}

TcpClient::ConnectState TcpClient::connect_state() const {
    std::lock_guard lock(mutex_);
    return attempt_ ? attempt_->state.load(std::memory_order_acquire) : State::Idle;
}

std::string TcpClient::connect_error() const {
    std::lock_guard lock(mutex_);
    if (!attempt_ || attempt_->state.load(std::memory_order_acquire) != State::Failed) return {};
    return attempt_->error;
}

std::size_t TcpClient::read_some(std::span<std::uint8_t> into) {
    std::lock_guard lock(mutex_);
    if (!attempt_ || attempt_->state.load(std::memory_order_acquire) != State::Connected) throw IoError("Not connected");
    std::error_code ec;
    const std::size_t n = attempt_->socket.read_some(asio::buffer(into.data(), into.size()), ec);
    if (!ec) return n;
    if (ec == asio::error::would_block || ec == asio::error::try_again) return 0;
    const bool gone = ec == asio::error::eof || ec == asio::error::connection_reset ||
                      ec == asio::error::connection_aborted || ec == asio::error::broken_pipe;
    throw IoError("Socket read failed: " + ec.message(), gone);
}

void TcpClient::write(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    if (!attempt_ || attempt_->state.load(std::memory_order_acquire) != State::Connected) throw IoError("Not connected");
    tcp::socket& socket = attempt_->socket;
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::error_code ec;
        done += socket.write_some(asio::buffer(bytes.data() + done, bytes.size() - done), ec);
        if (!ec) continue;
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            pollfd p{socket.native_handle(), POLLOUT, 0};
            if (::poll(&p, 1, WRITE_TIMEOUT_MS) == 0) throw IoError("Socket write timed out");
            continue;
        }
        const bool gone = ec == asio::error::connection_reset || ec == asio::error::broken_pipe ||
                          ec == asio::error::eof;
        throw IoError("Socket write failed: " + ec.message(), gone);
    }
}

void TcpClient::close() {
    std::shared_ptr<Attempt> attempt;
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        attempt = std::move(attempt_);
        worker = std::move(worker_);
    }
    if (!attempt) return;
    if (attempt->state.exchange(State::Idle, std::memory_order_acq_rel) == State::Connecting) {
        // Still looking the name up or connecting: a lookup cannot be interrupted, so the worker is
        // left to finish on its own; a connect ends at once.
        attempt->cancel();
        worker.detach();
        return;
    }
    worker.join();  // its result is published, so it is already leaving
    std::error_code ignored;
    attempt->socket.close(ignored);
}

}  // namespace platform
