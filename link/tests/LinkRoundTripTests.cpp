// Round trips with the fake controller on a real pty pair and a loopback socket: the hub writes
// requests, a reading routine polls the transport every frame and feeds the frame reader, as the
// links do.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "EngineHarness.h"
#include "FakeController.h"
#include "PtyPair.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "link/FrameReader.h"
#include "link/Manager.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"
#include "platform/TcpClient.h"

namespace {

using testing_support::EngineHarness;
using testing_support::FakeController;
using testing_support::PtyPair;

struct Reply {
    int command;
    std::string text;  // the payload in wire order, as characters
};

// Reads the transport once per frame into the frame reader; the fake controller is polled in the
// same frame, before the read.
class LinkReader : public engine::Component {
public:
    platform::SerialPort* serial = nullptr;
    platform::TcpClient* socket = nullptr;
    FakeController* peer = nullptr;
    std::vector<Reply> replies;
    bool hung_up = false;
    FrameReader reader{[this](const std::string& payload, std::uint8_t command) {
                           replies.push_back({command, Manager::HexString2Ascii(Manager::Reverse(payload))});
                       },
                       this};

    void on_startup() override { start_routine(read_every_frame()); }

private:
    engine::Routine read_every_frame() {
        std::uint8_t buffer[50];
        while (!hung_up) {
            if (peer) peer->poll();
            if (!serial && !socket) {
                co_await engine::next_frame();
                continue;
            }
            try {
                const std::size_t n = serial ? serial->read_some(buffer) : socket->read_some(buffer);
                if (n > 0) reader.Read_Bytes(std::span(buffer, n));
            } catch (const platform::IoError& e) {
                hung_up = e.peer_gone();
            }
            co_await engine::next_frame();
        }
    }
};

class SerialRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        port.open(pty.slave_path());
        link.serial = &port;
        link.peer = &fake;
    }
    void send(const std::string& hex) { manager.Send_hex(hex, &port, nullptr); }

    EngineHarness harness;
    Manager& manager = engine::SceneObject::create("Manager").add_component<Manager>();
    PtyPair pty;
    FakeController fake{pty};
    platform::SerialPort port;
    LinkReader& link = engine::SceneObject::create("USB").add_component<LinkReader>();
};

TEST_F(SerialRoundTrip, IdentificationVersionsAndBattery) {
    send("2A2A020001000100FF");
    send("2A2A020002000100FF");
    send("2A2A020003000100FF");
    send("2A2A02004D000100FF");
    harness.frames(3);
    ASSERT_EQ(link.replies.size(), 4u);
    EXPECT_EQ(link.replies[0].command, 0x01);
    EXPECT_EQ(link.replies[0].text, "QVT VEKA");
    EXPECT_EQ(link.replies[1].text, "REV_B.0");
    EXPECT_EQ(link.replies[2].text, "V1.0.0");
    // 4100 mV, high byte first on the wire.
    EXPECT_EQ(link.replies[3].text, std::string("\x10\x04", 2));
    ASSERT_EQ(fake.received().size(), 4u);
    for (const auto& f : fake.received()) EXPECT_EQ(f.address, 0x0002);
}

TEST_F(SerialRoundTrip, ReadingsFollowTheLastConfiguration) {
    // Motor on A, colour sensor on 3 (configuration place 5).
    send("2A2A020025000E000900FD00FD00FD000501FD00FD00");
    fake.answers.port_values[4] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    send("2A2A02003C000100FF");
    harness.frames(3);
    ASSERT_EQ(link.replies.size(), 1u);
    const std::string expected = std::string("\x09\x00\x00\xFD\xFD\xFD\x05", 7) + "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B" +
                                 std::string("\xFD\xFD\xFB\x00", 4);
    EXPECT_EQ(link.replies[0].text, expected);
}

TEST_F(SerialRoundTrip, OtherNamesAndSilence) {
    fake.answers.name = "ACME LAMP";
    send("2A2A020001000100FF");
    harness.frames(2);
    ASSERT_EQ(link.replies.size(), 1u);
    EXPECT_EQ(link.replies[0].text, "ACME LAMP");
    fake.answers.name.reset();
    send("2A2A020001000100FF");
    harness.frames(5);
    EXPECT_EQ(link.replies.size(), 1u);
    EXPECT_EQ(fake.received().size(), 2u);
}

TEST_F(SerialRoundTrip, RepliesSplitAcrossManyWrites) {
    fake.faults.split_into = 3;
    send("2A2A020001000100FF");
    send("2A2A020002000100FF");
    harness.frames(20);
    ASSERT_EQ(link.replies.size(), 2u);
    EXPECT_EQ(link.replies[0].text, "QVT VEKA");
    EXPECT_EQ(link.replies[1].text, "REV_B.0");
}

TEST_F(SerialRoundTrip, TwoRepliesInOneWriteWithGarbageFirst) {
    fake.faults.two_replies_per_write = true;
    fake.faults.garbage_first = {0x00, 0x2A, 0x13, 0xFF};
    send("2A2A020002000100FF");
    send("2A2A020003000100FF");
    harness.frames(3);
    ASSERT_EQ(link.replies.size(), 2u);
    EXPECT_EQ(link.replies[0].text, "REV_B.0");
    EXPECT_EQ(link.replies[1].text, "V1.0.0");
}

TEST_F(SerialRoundTrip, CorruptedReplyIsDroppedAndTheNextOneRead) {
    fake.faults.corrupt_next_crc = true;
    send("2A2A020003000100FF");
    send("2A2A020003000100FF");
    harness.frames(3);
    ASSERT_EQ(link.replies.size(), 1u);
    EXPECT_EQ(link.replies[0].text, "V1.0.0");
    EXPECT_TRUE(harness.logged("Problem"));
}

TEST_F(SerialRoundTrip, SlowAnswerArrivesAfterItsPolls) {
    fake.faults.answer_after_polls = 10;
    send("2A2A020001000100FF");
    harness.frames(8);
    EXPECT_TRUE(link.replies.empty());
    harness.frames(5);
    EXPECT_EQ(link.replies.size(), 1u);
}

TEST_F(SerialRoundTrip, UploadPermissionAndPackets) {
    send("2A2A020039000100FF");
    send("2A2A0200230004003A303030");  // one packet: no answer
    send("2A2A0200230002005831");      // end frame "X1"
    harness.frames(3);
    ASSERT_EQ(link.replies.size(), 2u);
    EXPECT_EQ(link.replies[0].command, 0x39);
    EXPECT_EQ(link.replies[1].command, 0x23);
    ASSERT_EQ(fake.received().size(), 3u);
    EXPECT_EQ(fake.received()[1].data, (std::vector<std::uint8_t>{':', '0', '0', '0'}));
}

TEST_F(SerialRoundTrip, HangUpIsSeenAsTheLineGoing) {
    harness.frames(1);
    fake.hang_up();
    harness.frames(2);
    EXPECT_TRUE(link.hung_up);
}

class TcpRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        socket.begin_connect("127.0.0.1", fake->port(), std::chrono::seconds(5));
        // The connect runs on its worker thread; loopback answers at once.
        while (socket.connect_state() == platform::TcpClient::ConnectState::Connecting) std::this_thread::yield();
        ASSERT_TRUE(socket.connected()) << socket.connect_error();
        link.socket = &socket;
        link.peer = fake.get();
    }

    EngineHarness harness;
    Manager& manager = engine::SceneObject::create("Manager").add_component<Manager>();
    std::unique_ptr<FakeController> fake = FakeController::listen_on_loopback();
    platform::TcpClient socket;
    LinkReader& link = engine::SceneObject::create("WiFi").add_component<LinkReader>();
};

TEST_F(TcpRoundTrip, IdentificationAndHeartbeatOverTheWifiAddress) {
    fake->faults.split_into = 5;
    manager.Send_hex("2A2A010001000100FF", nullptr, &socket);
    manager.Send_hex("2A2A01004D000100FF", nullptr, &socket);
    harness.frames(20);
    ASSERT_EQ(link.replies.size(), 2u);
    EXPECT_EQ(link.replies[0].text, "QVT VEKA");
    EXPECT_EQ(link.replies[1].command, 0x4D);
    ASSERT_EQ(fake->received().size(), 2u);
    EXPECT_EQ(fake->received()[0].address, 0x0001);
}

TEST_F(TcpRoundTrip, HangUpIsADisconnect) {
    harness.frames(2);
    ASSERT_TRUE(fake->has_client());
    fake->hang_up();
    harness.frames(2);
    EXPECT_TRUE(link.hung_up);
}

}  // namespace
