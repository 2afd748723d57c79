#pragma once
// A TCP client for a device link. The name lookup and the connect run on a worker thread with a
// time-out and hand their result back through an atomic state the main thread polls; once
// connected, reads are non-blocking (polled from frame routines) and writes are serialised, so a
// connect thread and the main thread can both send whole frames. Closing never waits for a lookup:
// an attempt still under way is abandoned to its worker, which owns everything it touches.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace platform {

class TcpClient {
public:
    enum class ConnectState { Idle, Connecting, Connected, Failed };

    TcpClient();
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Starts a connection attempt; any earlier connection or attempt is closed first.
    void begin_connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout);
    // Read with acquire ordering: once it reports Connected or Failed the result is in place.
    ConnectState connect_state() const;
    // Why the last attempt failed (valid once connect_state() is Failed).
    std::string connect_error() const;
    bool connected() const { return connect_state() == ConnectState::Connected; }

    // Copies what has arrived; 0 when nothing is waiting. Throws IoError, with peer_gone() set on
    // end of stream or a reset.
    std::size_t read_some(std::span<std::uint8_t> into);
    // Writes every byte or throws IoError.
    void write(std::span<const std::uint8_t> bytes);
    // Closes the connection or abandons the attempt; a cancelled attempt leaves nothing behind.
    void close();

    static constexpr int WRITE_TIMEOUT_MS = 500;

private:
    struct Attempt;

    // The current attempt, shared with its worker; null when idle.
    std::shared_ptr<Attempt> attempt_;
    std::thread worker_;
    mutable std::mutex mutex_;  // the current attempt and its socket operations
};

}  // namespace platform
