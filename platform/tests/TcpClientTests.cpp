/*
 * Connects platform::TcpClient to a listening socket on the loopback address and checks its
 * connect states, reads, writes and failures. Listener owns the listening socket and can stop
 * listening, or fill its queue so that further connects hang. begin_connect returns while the
 * attempt is still going on, so tests poll the state through wait_for before they use the
 * connection. The last tests measure that time-outs end an attempt and that closing or destroying
 * the client does not wait for one.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/IoError.h"
#include "platform/TcpClient.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using State = platform::TcpClient::ConnectState;

// A listening socket on 127.0.0.1 at a free port.
class Listener {
public:
    // The address leaves the port at 0, so the kernel picks a free one and getsockname reads it
    // back. The queue lets a handshake complete before accept is called, which is why tests can
    // wait for Connected first.
    explicit Listener(int backlog = 1) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, backlog);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() {
        if (client_ >= 0) ::close(client_);
        if (fd_ >= 0) ::close(fd_);
        for (int fd : fillers_) ::close(fd);
    }
    std::uint16_t port() const { return port_; }
    // Blocks until a connection is waiting, so tests call it once the client reports Connected.
    int accept() { return client_ = ::accept(fd_, nullptr, nullptr); }
    void stop_listening() {
        ::close(fd_);
        // Marks the descriptor as closed so that the destructor does not close the same number
        // again, which by then could belong to another socket.
        fd_ = -1;
    }
    // Fills the queue of connections waiting to be accepted (never accepting one), so the kernel
    // drops every further handshake and a connect hangs until it times out.
    void fill_queue() {
        // With a backlog of 0 Linux still queues one completed connection: the first socket takes
        // that place and the second finds the queue full. Both are non-blocking, because a
        // blocking second connect would hang here.
        for (int i = 0; i < 2; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(port_);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            // Kept open until the destructor, so the queue stays full for as long as the listener
            // lives.
            fillers_.push_back(fd);
        }
    }

private:
    std::vector<int> fillers_;
    int fd_ = -1, client_ = -1;
    std::uint16_t port_ = 0;
};

// Loopback connects end at once; the limit only stops a hang.
State wait_for(const platform::TcpClient& client) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Leaves the loop on any state but Connecting, so a failed connect shows at once instead of
    // after 20 seconds.
    while (client.connect_state() == State::Connecting && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    return client.connect_state();
}

TEST(TcpClient, ConnectsWritesAndReadsWithoutBlocking) {
    Listener listener;
    platform::TcpClient client;
    client.begin_connect("127.0.0.1", listener.port(), std::chrono::seconds(5));
    ASSERT_EQ(wait_for(client), State::Connected);
    const int peer = listener.accept();

    std::uint8_t buffer[50];
    EXPECT_EQ(client.read_some(buffer), 0u);  // nothing yet: no wait

    const Bytes request{0x2A, 0x2A, 0x01, 0x00};
    client.write(request);
    std::uint8_t got[4];
    // MSG_WAITALL collects the four bytes even if they arrive in pieces.
    ASSERT_EQ(::recv(peer, got, sizeof got, MSG_WAITALL), 4);
    EXPECT_EQ(Bytes(got, got + 4), request);

    const std::uint8_t reply[3] = {7, 8, 9};
    ::send(peer, reply, sizeof reply, 0);
    // read_some gives 0 while nothing has arrived, so the reply is polled for rather than read
    // once.
    std::size_t n = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (n == 0 && std::chrono::steady_clock::now() < limit) n = client.read_some(buffer);
    EXPECT_EQ(Bytes(buffer, buffer + n), (Bytes{7, 8, 9}));
}

TEST(TcpClient, PeerClosingIsADisconnect) {
    Listener listener;
    platform::TcpClient client;
    client.begin_connect("127.0.0.1", listener.port(), std::chrono::seconds(5));
    ASSERT_EQ(wait_for(client), State::Connected);
    ::close(listener.accept());
    std::uint8_t buffer[8];
    bool gone = false;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The close may not have reached the client at the first read, which then gives 0; the loop
    // reads on until the disconnect is thrown.
    while (!gone && std::chrono::steady_clock::now() < limit) {
        try {
            client.read_some(buffer);
        } catch (const platform::IoError& e) {
            EXPECT_TRUE(e.peer_gone());
            gone = true;
        }
        std::this_thread::yield();
    }
    EXPECT_TRUE(gone);
}

TEST(TcpClient, RefusedConnectFailsWithAReason) {
    Listener listener;
    // A port that was just in use and is now closed has no listener, so the loopback connect is
    // refused at once rather than timing out.
    const std::uint16_t port = listener.port();
    listener.stop_listening();
    platform::TcpClient client;
    client.begin_connect("127.0.0.1", port, std::chrono::seconds(5));
    EXPECT_EQ(wait_for(client), State::Failed);
    EXPECT_FALSE(client.connect_error().empty());
    EXPECT_FALSE(client.connected());
    const Bytes one{1};
    EXPECT_THROW(client.write(one), platform::IoError);
}

TEST(TcpClient, CloseAbandonsTheAttemptAndAllowsANewOne) {
    Listener listener;
    platform::TcpClient client;
    client.begin_connect("127.0.0.1", listener.port(), std::chrono::seconds(5));
    // The attempt may be pending or already complete at this point; Idle is expected either way,
    // and the same object must then connect again.
    client.close();
    EXPECT_EQ(client.connect_state(), State::Idle);
    client.begin_connect("127.0.0.1", listener.port(), std::chrono::seconds(5));
    EXPECT_EQ(wait_for(client), State::Connected);
    client.close();
    EXPECT_FALSE(client.connected());
}

TEST(TcpClient, HangingConnectFailsWhenItsTimeOutIsOver) {
    Listener listener(0);
    listener.fill_queue();
    platform::TcpClient client;
    // 200 milliseconds is far below the 20 seconds of wait_for, so Failed has to come from the
    // client's own time-out.
    client.begin_connect("127.0.0.1", listener.port(), std::chrono::milliseconds(200));
    EXPECT_EQ(wait_for(client), State::Failed);
    EXPECT_FALSE(client.connect_error().empty());
}

// Closing or destroying the client while its connect hangs must not freeze the frame.
TEST(TcpClient, CloseDuringAHangingConnectReturnsAtOnce) {
    for (const bool by_destructor : {false, true}) {
        SCOPED_TRACE(by_destructor ? "destroyed" : "closed");
        Listener listener(0);
        listener.fill_queue();
        auto client = std::make_unique<platform::TcpClient>();
        // The 60-second limit lies far above the 100 milliseconds allowed below, so a close that
        // waited for the attempt would be noticed.
        client->begin_connect("127.0.0.1", listener.port(), std::chrono::seconds(60));
        // Makes sure the attempt is really pending; otherwise the timing below would prove
        // nothing.
        ASSERT_EQ(client->connect_state(), State::Connecting);
        const auto before = std::chrono::steady_clock::now();
        if (by_destructor) {
            client.reset();
        } else {
            client->close();
            // Giving up an attempt leaves Idle without an error text, unlike a time-out, which
            // gives Failed with one.
            EXPECT_EQ(client->connect_state(), State::Idle);
            EXPECT_TRUE(client->connect_error().empty());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    }
}

}  // namespace
