// The event-driven USB link with its frame decoder, against fake controllers on pty pairs: the
// sweep and identification, replies split over reads, the queue on disconnect, a lost line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "FakeController.h"
#include "LinkScene.h"
#include "PtyPair.h"
#include "foundation/services/LinkState.h"
#include "foundation/state/EventManager.h"
#include "link/ConnectionManager.h"
#include "link/Helper.h"
#include "link/USBConnection.h"

namespace {

using testing_support::FakeController;
using testing_support::PtyPair;
using link_test::Edition;

// The fake is constructed from the pty, so the pty has to be declared first.
struct Port {
    PtyPair pty;
    FakeController fake{pty};
};

// Lets the fakes answer once per frame, while answering is on.
class Peers : public engine::Component {
public:
    // Must be set before the first frame, because on_frame uses it without a null check; build
    // does so right after adding the component.
    std::vector<std::unique_ptr<Port>>* ports = nullptr;
    bool answering = true;
    void on_frame() override {
        if (!answering) return;
        for (auto& port : *ports) {
            // The short wait gives a request time to arrive at the board's end. After an answer,
            // the second wait holds the frame until the reply can be read by the link, so the
            // tests do not depend on how fast the system passes bytes through the pty.
            port->pty.wait_master_readable(1);
            if (port->fake.poll()) port->pty.wait_slave_readable(1000);
        }
    }
};

// Counts the raises of one hub event while it lives.
struct Counter {
    int count = 0;
    // The handler keeps a pointer to this counter, so a counter must not be moved or copied while
    // it is subscribed.
    EventSubscription subscription;
    explicit Counter(OnEvent& event) : subscription(event.add([this] { ++count; })) {}
};

class EventDrivenLink : public ::testing::Test {
protected:
    // Each set of answers becomes one port, in the given order, so an index into the ports is also
    // the position in the sweep. An empty list leaves the link with no port to try.
    void build(Edition edition, std::vector<FakeController::Answers> boards) {
        for (auto& board : boards) {
            ports.push_back(std::make_unique<Port>());
            ports.back()->fake.answers = board;
        }
        harness.register_scene(0, "Editor", [this, edition] {
            scene.build(edition);
            auto& object = engine::SceneObject::create("USBConnection");
            link = &object.add_component<USBConnection>();
            decoder = &object.add_component<ConnectionManager>();
            // Replaces the system's port list with the ptys, so the sweep does not touch real
            // devices. The list is read from the fixture at each call.
            link->list_ports = [this] {
                std::vector<std::string> names;
                for (const auto& port : ports) names.push_back(port->pty.slave_path());
                return names;
            };
            peers = &engine::SceneObject::create("Peers").add_component<Peers>();
            // Ports live behind unique pointers, and the component gets the address of the
            // fixture's vector rather than a copy.
            peers->ports = &ports;
        });
        harness.load(0);
        harness.frames(1);
    }

    void TearDown() override {
        // These states are static. A status left at connected would make the next test's connect()
        // succeed at once, without a sweep.
        LinkState::connectionStatus = Connection_Status::NOT_CONNECTED;
        LinkState::IsSimulatorOpen = false;
        Helper::SceneType = SceneLoaded_Type::PELTA;
    }

    bool step_until(const std::function<bool()>& condition, double limit) { return harness.step_until(condition, limit); }

    // Returns false if the link is not up within 3 seconds. The condition looks at the shared
    // status alone, so an earlier connection has to be closed before this is called again.
    bool connect() {
        decoder->InitialiseUSBConnection();
        return step_until([] { return LinkState::connectionStatus == Connection_Status::USB_CONNECTED; }, 3);
    }

    // The fakes fall silent and what the link wrote so far is read away: the test speaks for the board.
    void take_over(Port& port) {
        // The order matters: the set-up requests are first answered as usual, then the fakes are
        // switched off, and last the remaining bytes are drained. Switching off first would leave
        // the link's own requests without a reply.
        harness.step(0.5);
        peers->answering = false;
        port.pty.read_master();
    }

    // Writes bytes as the board would and lets the link read them in the next frame.
    void board_writes(Port& port, std::span<const std::uint8_t> bytes) {
        // The wait makes sure that the bytes have reached the link's end before the single frame
        // that is to read them.
        port.pty.write_master(bytes);
        ASSERT_TRUE(port.pty.wait_slave_readable(1000));
        harness.frames(1);
    }

    // Lists the command bytes in the order of arrival; an index without a port throws.
    std::vector<std::uint8_t> commands_received(std::size_t i) const {
        std::vector<std::uint8_t> commands;
        for (const auto& frame : ports.at(i)->fake.received()) commands.push_back(frame.command);
        return commands;
    }

    testing_support::EngineHarness harness;
    std::vector<std::unique_ptr<Port>> ports;
    link_test::LinkScene scene;
    USBConnection* link = nullptr;
    ConnectionManager* decoder = nullptr;
    Peers* peers = nullptr;
};

FakeController::Answers dorv() { return FakeController::with_name("QVT DORV", "REV_A.0"); }

TEST_F(EventDrivenLink, IdentifiesTheBoardOfTheChosenEditionAndSetsItUp) {
    build(Edition::Veka, {FakeController::veka()});
    Counter connected(EventManager::OnDeviceConnected);
    ASSERT_TRUE(connect());
    EXPECT_EQ(connected.count, 1);
    EXPECT_EQ(Helper::ConnectedDeviceType, QVT_Device::VEKA);
    EXPECT_EQ(Helper::ConnectedDeviceHWVersion, Hardware_Version::YQ);
    EXPECT_EQ(Helper::ConnectedDeviceFWVersion.value_or(""), "V1.0.0");
    // The connection counts as made once the board is identified. This half second lets the set-up
    // requests that follow go out and be answered.
    harness.step(0.5);
    // Identification, then the set-up: configuration and the heartbeat written at once.
    EXPECT_EQ(commands_received(0), (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x4D, 0x25}));
    EXPECT_EQ(ports[0]->fake.configuration().size(), 14u);
    EXPECT_EQ(Helper::BatteryPercentage, 4100);
}

TEST_F(EventDrivenLink, ADorvEditionAcceptsADorvBoard) {
    build(Edition::Dorv, {dorv()});
    ASSERT_TRUE(connect());
    EXPECT_EQ(Helper::ConnectedDeviceType, QVT_Device::DORV);
    EXPECT_EQ(Helper::ConnectedDeviceHWVersion, Hardware_Version::QZ);
}

// The board that fits comes last, so the sweep has to pass a port that does not answer and one
// that answers with another edition's name.
TEST_F(EventDrivenLink, SilentAndOtherEditionPortsAreLeftForTheBoard) {
    build(Edition::Sarvento, {FakeController::Answers{}, FakeController::veka(), FakeController::sarvento()});
    ports[0]->fake.faults.silent = true;
    Counter cant(EventManager::OnDevice_CantConnect);
    ASSERT_TRUE(connect());
    EXPECT_EQ(link->Port_Name(), ports[2]->pty.slave_path());
    // A refused port is no failure of the sweep: the event must stay away as long as a later port
    // succeeds.
    EXPECT_EQ(cant.count, 0);
    // The other edition's board was asked who it is and nothing more.
    EXPECT_EQ(commands_received(1), std::vector<std::uint8_t>{0x01});
}

TEST_F(EventDrivenLink, NoBoardEndsInCantConnect) {
    build(Edition::Veka, {FakeController::sarvento()});
    Counter cant(EventManager::OnDevice_CantConnect);
    decoder->InitialiseUSBConnection();
    // The sweep needs frames to send the request and read the answer, so the event is awaited
    // here, unlike in the test with no ports.
    ASSERT_TRUE(step_until([&] { return cant.count == 1; }, 2));
    EXPECT_TRUE(link->Port_Name().empty());
    EXPECT_EQ(LinkState::connectionStatus, Connection_Status::NOT_CONNECTED);
}

TEST_F(EventDrivenLink, NoPortsAtAllEndInCantConnectAtOnce) {
    build(Edition::Veka, {});
    Counter cant(EventManager::OnDevice_CantConnect);
    decoder->InitialiseUSBConnection();
    // No frame runs between the call and this line, so the event has to be raised inside the call
    // itself.
    EXPECT_EQ(cant.count, 1);
}

// A heartbeat reply (battery 0F A0) cut in two at each position: both reads together give one reply.
class SplitReply : public EventDrivenLink, public ::testing::WithParamInterface<int> {};

TEST_P(SplitReply, IsDecodedOnceWhenItsSecondPartArrives) {
    build(Edition::Veka, {FakeController::veka()});
    ASSERT_TRUE(connect());
    // Without this the fake's own heartbeat replies would raise the battery event too and spoil
    // the count.
    take_over(*ports[0]);
    Counter battery(EventManager::OnBatteryPercentage_Received);
    const std::uint8_t millivolts[] = {0x0F, 0xA0};
    const std::vector<std::uint8_t> reply = FakeController::frame(2, 0x4D, millivolts);
    const auto cut = static_cast<std::size_t>(GetParam());
    // The second part must hold at least one byte, otherwise the wait for readable data would
    // fail.
    ASSERT_LT(cut, reply.size());
    board_writes(*ports[0], std::span(reply).first(cut));
    // The first part alone must raise nothing, and the link has to keep it until the next read.
    EXPECT_EQ(battery.count, 0);
    board_writes(*ports[0], std::span(reply).subspan(cut));
    EXPECT_EQ(battery.count, 1);
    EXPECT_EQ(Helper::BatteryPercentage, 4000);
}

// The frame has 12 bytes: 8 of header, 2 of data and 2 of CRC. The range excludes its end, so the
// cuts run from 1 to 11 and fall in the header, the data and the CRC.
INSTANTIATE_TEST_SUITE_P(EveryCut, SplitReply, ::testing::Range(1, 12));

TEST_F(EventDrivenLink, StaleRequestsAreDroppedOnDisconnect) {
    build(Edition::Veka, {FakeController::veka()});
    ASSERT_TRUE(connect());
    // Lets the set-up finish, so that the requests found in the queue later come from the events
    // raised here.
    harness.step(0.5);
    // Requests pile up faster than the queue writes them.
    for (int i = 0; i < 4; ++i) EventManager::Raise_OnQVTType_Received();
    // The four events are raised with no frame in between, so requests must be waiting now; with
    // an empty queue the check after the disconnect would prove nothing.
    ASSERT_GT(link->Queued_Requests(), 0u);
    EventManager::Raise_OnDeviceDisconnected();
    EXPECT_EQ(link->Queued_Requests(), 0u);
    EXPECT_EQ(LinkState::connectionStatus, Connection_Status::NOT_CONNECTED);
    EXPECT_TRUE(link->Port_Name().empty());
    // The number of frames so far is also the index of the first frame of the next connection. A
    // request left over from the old one would show up there instead of 0x01.
    const std::size_t before = ports[0]->fake.received().size();
    ASSERT_TRUE(connect());
    // The next connection starts with the identification, not with the last board's requests.
    ASSERT_GT(ports[0]->fake.received().size(), before);
    EXPECT_EQ(ports[0]->fake.received()[before].command, 0x01);
}

TEST_F(EventDrivenLink, ALostLineDisconnectsEveryone) {
    build(Edition::Veka, {FakeController::veka()});
    ASSERT_TRUE(connect());
    // The flag is set by hand so that the last expectation can see it being cleared when the line
    // is lost.
    scene.functions->isConnected_USB(true);
    Counter disconnected(EventManager::OnDeviceDisconnected);
    ports[0]->pty.hang_up();
    // The hang-up is noticed while frames run, so the event gets up to one second.
    ASSERT_TRUE(step_until([&] { return disconnected.count > 0; }, 1));
    EXPECT_EQ(LinkState::connectionStatus, Connection_Status::NOT_CONNECTED);
    EXPECT_FALSE(scene.functions->isConnected_USB());
}

TEST_F(EventDrivenLink, PollsLiveReadingsWhileThePortPanelIsOpen) {
    build(Edition::Veka, {FakeController::veka()});
    // Set before connecting, so the polling can start as soon as the link is up.
    LinkState::IsSimulatorOpen = true;
    ASSERT_TRUE(connect());
    harness.step(1.0);
    const std::size_t polls = ports[0]->fake.count(0x3C);
    EXPECT_GE(polls, 3u);
    EventManager::Raise_OnSimulatorClose();
    harness.step(1.0);
    // One more request is allowed, since one may already have been on its way when the panel
    // closed; continued polling would add at least three in this second, as before.
    EXPECT_LE(ports[0]->fake.count(0x3C), polls + 1);
}

}  // namespace
