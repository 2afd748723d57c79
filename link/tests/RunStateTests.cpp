// The controller's run state as the live replies' trailers report it, and what the hub asks of the
// port panel at each change: park the user's components when a program starts on the controller,
// mirror the controller's own set-up half a second later, give the user's back and send their
// configuration when it stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "engine/core/SceneObject.h"
#include "link/Manager.h"
#include "link/PortPanelMirror.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes down the name of each panel request in the order it arrives, so tests can compare whole
// sequences. Show_Readings is logged as "show+place" when the hub also wants the components
// rebuilt. The two IR methods log nothing.
class RecordingPanel : public PortPanelMirror {
public:
    std::vector<std::string> calls;
    void Show_Readings(const PortReadingsReply&, bool place) override { calls.push_back(place ? "show+place" : "show"); }
    std::array<SimulatorBlock_ID, 7> Components() const override { return {}; }
    void Park_Components() override { calls.push_back("park"); }
    void Restore_Components() override { calls.push_back("restore"); }
    void Check_For_Sensor_Readings() override { calls.push_back("check"); }
    void Set_Slots_Components() override { calls.push_back("configure"); }
    void Clear_Live_Readings() override { calls.push_back("clear"); }
    void Set_IR_Threshold(const std::string&, int) override {}
    void IR_Calibrated(const std::string&, std::optional<int>) override {}
};

class RunState : public ::testing::Test {
protected:
    void SetUp() override {
        harness.register_scene(0, "Editor", [this] { hub = &engine::SceneObject::create("Manager").add_component<Manager>(); });
        harness.load(0);
        harness.frames(1);
        // Set only after the first frame has run, so nothing the hub asks of the current panel
        // during start-up ends up in calls.
        PortPanelMirror::Current = &panel;
    }
    // The pointer outlives the fixture while the panel does not, so it is cleared here.
    void TearDown() override { PortPanelMirror::Current = nullptr; }

    // The smallest live reply: one lit LED on port A, then the trailer FB with the run state. The
    // last argument marks it as live; the log row test passes false.
    void reply(std::uint8_t state) { hub->Decode_PortReading(Bytes{0x00, 0x01, 0xFB, state}, true); }

    testing_support::EngineHarness harness;
    RecordingPanel panel;
    Manager* hub = nullptr;
};

struct Transition {
    DeviceState from;
    std::uint8_t trailer;
    DeviceState to;
};

class RunStateTransitions : public RunState, public ::testing::WithParamInterface<Transition> {};

TEST_P(RunStateTransitions, FollowTheTrailer) {
    const Transition& t = GetParam();
    // The starting state is assigned directly, so a case depends on a single reply and not on the
    // replies that would lead there.
    hub->currentDeviceState = t.from;
    reply(t.trailer);
    EXPECT_EQ(hub->currentDeviceState, t.to);
}

// From IDLE, both 01 and 02 lead to PLAY and 03 to RECORD. Once in either state, a trailer of the
// other kind changes nothing: PLAY ignores 03 and RECORD ignores 01. Only 00 leads back to IDLE.
INSTANTIATE_TEST_SUITE_P(
    Trailers, RunStateTransitions,
    ::testing::Values(Transition{DeviceState::IDLE, 0x01, DeviceState::PLAY}, Transition{DeviceState::IDLE, 0x02, DeviceState::PLAY},
                      Transition{DeviceState::IDLE, 0x03, DeviceState::RECORD}, Transition{DeviceState::IDLE, 0x00, DeviceState::IDLE},
                      Transition{DeviceState::PLAY, 0x01, DeviceState::PLAY}, Transition{DeviceState::PLAY, 0x03, DeviceState::PLAY},
                      Transition{DeviceState::PLAY, 0x00, DeviceState::IDLE},
                      // A finished recording leaves the controller idle again.
                      Transition{DeviceState::RECORD, 0x00, DeviceState::IDLE},
                      Transition{DeviceState::RECORD, 0x01, DeviceState::RECORD}));

TEST_F(RunState, APlayingProgramIsMirroredAndTheUsersPanelComesBackWithItsConfiguration) {
    reply(0x01);
    // Parking comes before the first showing, so the user's components are put away before the
    // program's readings are displayed.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"park", "show"}));
    harness.step(0.3);
    reply(0x01);
    // Not yet half a second: the panel still only shows.
    EXPECT_EQ(panel.calls.back(), "show");
    // Two steps of 0.3 make 0.6 seconds since the start, past the half second, so the next reply
    // asks for placement.
    harness.step(0.3);
    reply(0x01);
    EXPECT_EQ(panel.calls.back(), "show+place");
    // One reply rebuilds the panel.
    reply(0x01);
    EXPECT_EQ(panel.calls.back(), "show");

    panel.calls.clear();
    reply(0x00);
    // The user's components return before the idle reply is shown. The configuration is not sent
    // at once but only while the following 1.1 seconds pass.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"restore", "show"}));
    harness.step(1.1);
    EXPECT_EQ(panel.calls.back(), "configure");
}

// Start and stop arrive with no time between them. The 1.5 seconds that follow are well past the
// half second, yet no "show+place" appears, so stopping also cancels the pending rebuild. The step
// itself brings "check" and then "configure", in that order.
TEST_F(RunState, AProgramThatStopsWithinHalfASecondIsNotMirrored) {
    reply(0x02);
    reply(0x00);
    harness.step(1.5);
    reply(0x00);
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"park", "show", "restore", "show", "check", "configure", "show"}));
}

TEST_F(RunState, ALinkThatGoesWhilePlayingGivesThePanelBack) {
    reply(0x01);
    // Ends play mode without a 00 trailer, which cannot arrive once the link is gone. The second
    // call finds the hub already IDLE and does nothing, so the panel is restored once.
    hub->RecoverFromPlayMode();
    EXPECT_EQ(hub->currentDeviceState, DeviceState::IDLE);
    EXPECT_EQ(panel.calls.back(), "restore");
    // Nothing more to give back.
    hub->RecoverFromPlayMode();
    EXPECT_EQ(std::count(panel.calls.begin(), panel.calls.end(), "restore"), 1);
}

TEST_F(RunState, DeviceLogRowsAreDecodedButNeitherShownNorFollowed) {
    // In a live reply FB 01 would switch the hub to PLAY. In a log row it is no trailer, so
    // run_state stays empty, and only the servo entry 07 5A, 90 degrees, is decoded.
    const PortReadingsReply row = hub->Decode_PortReading(Bytes{0x07, 0x5A, 0xFB, 0x01}, false);
    EXPECT_EQ(hub->currentDeviceState, DeviceState::IDLE);
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_FALSE(row.run_state);
    ASSERT_EQ(row.ports.size(), 1u);
    EXPECT_EQ(row.ports[0].servo180pos, 90);
}

}  // namespace
