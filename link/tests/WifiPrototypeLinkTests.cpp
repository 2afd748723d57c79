// The simple TCP link against a raw peer on a loopback port.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "EngineHarness.h"
#include "LoopbackPeers.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/Crc_Calculation.h"
#include "link/WifiPrototypeLink.h"
#include "link/WifiTcpLink.h"

namespace {

// Runs Wifi_Connection against a raw peer that accepts a loopback connection and exchanges plain
// bytes with it. SetUp loads a scene holding the component and points the shared host and port
// settings at the peer; connect then starts the attempt and brings both ends together. The tests
// compare the exact bytes that cross the socket, and the link's flags before, during and after a
// connection.
class PrototypeLink : public ::testing::Test {
protected:
    void SetUp() override {
        harness.register_scene(0, "Editor", [this] {
            link = &engine::SceneObject::create("Wifi_Connection").add_component<Wifi_Connection>();
        });
        // Loading runs the callback above, so link is null until this line.
        harness.load(0);
        harness.frames(1);
        engine::Settings::set_string(WifiTcpLink::HOST_SETTING, "127.0.0.1");
        engine::Settings::set_int(WifiTcpLink::PORT_SETTING, peer.port());
    }

    // Connects and waits, with deadlines, until both ends hold the connection.
    bool connect() {
        EXPECT_EQ(engine::Settings::get_string(WifiTcpLink::HOST_SETTING, "").rfind("127.", 0), 0u);
        link->setupSocket();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The attempt finishes on real time while the link needs frames to take up the result, so
        // the loop supplies both until the deadline.
        while (!link->isConnected && std::chrono::steady_clock::now() < until) {
            harness.frames(1);
            std::this_thread::yield();
        }
        // The peer is asked to accept only if the link reports a connection.
        return link->isConnected && peer.accept();
    }

    testing_support::EngineHarness harness;
    loopback::RawPeer peer;
    Wifi_Connection* link = nullptr;
};

TEST_F(PrototypeLink, WritesAFrameWithItsCrcOnlyWhileConnected) {
    // Not connected: nothing goes out.
    link->Send_hex_Via_USB("2A2A020005000300102030");
    EXPECT_FALSE(link->socketReady);
    ASSERT_TRUE(connect());
    link->Send_hex_Via_USB("2A2A020005000300102030");
    // The 22 hex digits make 11 bytes, and the link appends two CRC bytes: 13.
    const std::vector<std::uint8_t> frame = peer.receive(13);
    ASSERT_EQ(frame.size(), 13u);
    EXPECT_EQ(link->sent_command, 0x05);
    EXPECT_EQ(frame[2], 0x02);
    EXPECT_EQ(frame[4], 0x05);
    // The CRC travels low byte first: bytes 0x34 0x12 would stand for 0x1234. It covers the 11
    // bytes before it.
    const std::uint16_t crc = static_cast<std::uint16_t>(frame[11] | (frame[12] << 8));
    EXPECT_TRUE(Crc_Calculation::Crc16_check(std::span(frame.data(), 11), crc));
    // Shorter than a header: refused.
    link->Send_hex_Via_USB("2A2A02");
    // Eight bytes, a header with no data after it, are accepted, and with the CRC the peer gets
    // 10.
    link->Send_hex_Via_USB("2A2A020005000300");
    EXPECT_EQ(peer.receive(10).size(), 10u);
}

TEST_F(PrototypeLink, ReadsWhatHasArrivedAndReconnectsAfterAClose) {
    ASSERT_TRUE(connect());
    // With nothing waiting, a read returns an empty string at once instead of blocking.
    EXPECT_EQ(link->readSocket(), "");
    peer.send("hello");
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (text.empty() && std::chrono::steady_clock::now() < until) text = link->readSocket();
    EXPECT_EQ(text, "hello");
    link->closeSocket();
    EXPECT_FALSE(link->isConnected);
    // Reading from a closed link gives an empty string too.
    EXPECT_EQ(link->readSocket(), "");
    link->maintainConnection();
    const auto again = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!link->isConnected && std::chrono::steady_clock::now() < again) harness.frames(1);
    // The peer need not accept again for this: a TCP connect completes once the listening socket
    // has queued it.
    EXPECT_TRUE(link->isConnected);
}

#ifdef ZZ_DEVELOPER_BUILD
TEST_F(PrototypeLink, SendsAFileAsTheMarkerLineAndRawPiecesOfTwenty) {
    ASSERT_TRUE(connect());
    // 45 ends in a short piece (20 + 20 + 5), 40 fills two pieces exactly, and 0 sends the marker
    // line alone.
    for (std::size_t size : {std::size_t{45}, std::size_t{40}, std::size_t{0}}) {
        const auto path = engine::Paths::persistent_data() / "piece.bin";
        std::string content;
        for (std::size_t i = 0; i < size; ++i) content.push_back(static_cast<char>('a' + i % 26));
        std::ofstream(path, std::ios::binary) << content;
        link->writeSocket(path);
        // The marker line is 31 + 1 + 39 + 1 + 26 + 1 = 99 bytes, and the file's content follows
        // it directly.
        const std::vector<std::uint8_t> sent = peer.receive(99 + size);
        ASSERT_EQ(sent.size(), 99 + size) << size;
        EXPECT_EQ(std::string(sent.begin(), sent.begin() + 99),
                  std::string(31, 'F') + " " + std::string(39, 'S') + " " + std::string(26, 'D') + "X");
        EXPECT_EQ(std::string(sent.begin() + 99, sent.end()), content);
    }
}
#endif

}  // namespace
