// Reaching the board over Wi-Fi against a fake on a loopback port: each board identified, a
// board that never answers, a refused connection, a connect that hangs (time-out and cancel).
#include "LoopbackPeers.h"
#include "WifiLinkFixture.h"
#include "link/LinkMessage.h"

namespace wifi_test {
namespace {

using loopback::closed_port;
using loopback::HangingListener;

// Drives connection attempts through the fixture's link and checks what the scene and the fake
// show afterwards. An attempt has two halves: a thread makes the connection and is waited for on
// real time, then steps of the virtual clock let the link identify the board or report the
// failure. Each test calls build first, because it creates the fake and the scene and points the
// settings at that fake. The parameterised cases pair a board's answers with the
// Device_Connected_Type held before and after.
struct Board {
    const char* label;
    FakeController::Answers answers;
    int type_before;
    int type_after;
};

class EachBoard : public WifiLinkFixture, public ::testing::WithParamInterface<Board> {};

TEST_P(EachBoard, IsIdentifiedWhateverTheEditionAndConfigured) {
    // The menu chose another edition: over Wi-Fi every QVT board is taken.
    build(Edition::Dorv);
    // Set after build, which replaces the fake, and before connect, which asks for the answers.
    fake->answers = GetParam().answers;
    scene.hub->Device_Connected_Type = GetParam().type_before;
    // Returns true only once HARDWARE_VERSION has left NULL_, so the revision exchange is already
    // over when the frames are examined below.
    ASSERT_TRUE(connect());
    EXPECT_EQ(scene.hub->Device_Connected_Type, GetParam().type_after);
    EXPECT_EQ(functions()->Where_Is_Connected, 2);
    harness.step(0.2);
    EXPECT_TRUE(wifi->GreenOn->object().active_self());
    EXPECT_FALSE(wifi->RedOn->object().active_self());
    EXPECT_FALSE(connecting_panel_up());
    // Identification, configuration, hardware revision, in that order, all to the Wi-Fi address.
    std::vector<std::uint8_t> commands;
    for (const FakeController::Frame& f : fake->received()) {
        EXPECT_EQ(f.address, 1) << int(f.command);
        EXPECT_TRUE(f.crc_ok);
        commands.push_back(f.command);
    }
    // Stops the test here if fewer than three frames came, since begin() + 3 would then run past
    // the end.
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ((std::vector<std::uint8_t>(commands.begin(), commands.begin() + 3)), (std::vector<std::uint8_t>{0x01, 0x25, 0x02}));
    EXPECT_EQ(fake->configuration().size(), 14u);
}

// The starting type matters in the last two cases: a recognised name overwrites 1 with 0, while a
// bare "QVT" leaves the 1 as it was. The labels become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boards, EachBoard,
                         ::testing::Values(Board{"zorvino", FakeController::zorvino(), -1, 0},
                                           Board{"veka", FakeController::veka(), -1, 0},
                                           Board{"sarvento", FakeController::sarvento(), -1, 1},
                                           Board{"zorvino_veka", FakeController::with_name("QVT ZORVINO VEKA", "REV_A.0"), 1, 0},
                                           Board{"unnamed_qvt", FakeController::with_name("QVT", "REV_B.0"), 1, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WifiLinkFixture, TheConfigurationAndRevisionFollowTheIdentificationOnTime) {
    build();
    start_attempt();
    ASSERT_TRUE(connect_thread_done());
    ASSERT_TRUE(step_until([this] { return functions()->isConnected_WIFI(); }, 5));
    // Both delays below count from this moment on the virtual clock, so the 0.7 is not measured
    // from the configuration request.
    const double identified = engine::Time::time();
    ASSERT_TRUE(step_until([this] { return fake->count(0x25) > 0; }, 1));
    EXPECT_NEAR(engine::Time::time() - identified, WifiTcpLink::CONFIGURATION_DELAY, 0.05);
    ASSERT_TRUE(step_until([this] { return fake->count(0x02) > 0; }, 1));
    EXPECT_NEAR(engine::Time::time() - identified, 0.7, 0.05);
}

TEST_F(WifiLinkFixture, ABoardThatNeverAnswersIsReportedAndTheLinkIsIdleAgain) {
    build();
    fake->faults.silent = true;
    // start_attempt does not put the panel up itself, so without this line the panel checks below
    // would have nothing to observe.
    link_panels::show_connecting();
    start_attempt();
    ASSERT_TRUE(connect_thread_done());
    ASSERT_TRUE(step_until([this] { return !scene.message().empty(); }, 3));
    EXPECT_EQ(scene.message(), link_message::english(link_message::wifi_no_board));
    // The panel stays up and swaps its searching view for the not-found view; it does not close by
    // itself.
    EXPECT_TRUE(connecting_panel_up());
    EXPECT_TRUE(scene.not_found->active_self());
    EXPECT_FALSE(scene.searching->active_self());
    EXPECT_FALSE(wifi->isConnected);
    EXPECT_FALSE(wifi->socketReady);
    EXPECT_EQ(wifi->Socket(), nullptr);
    EXPECT_FALSE(functions()->isConnected_WIFI());
    // One request in all: silence does not lead to a second identification.
    EXPECT_EQ(fake->count(0x01), 1u);
    // The failure view's close takes the panel down, ready for the next attempt.
    functions()->Stop_Connecting();
    EXPECT_FALSE(connecting_panel_up());
    EXPECT_TRUE(scene.searching->active_self());
}

TEST_F(WifiLinkFixture, AReplyWithoutQvtIsNoBoard) {
    build();
    // The board does answer here, so it is the content of the name that fails, yet the outcome is
    // the same message as for silence.
    fake->answers.name = "HELLO";
    start_attempt();
    ASSERT_TRUE(connect_thread_done());
    ASSERT_TRUE(step_until([this] { return !scene.message().empty(); }, 3));
    EXPECT_EQ(scene.message(), link_message::english(link_message::wifi_no_board));
    EXPECT_FALSE(functions()->isConnected_WIFI());
}

TEST_F(WifiLinkFixture, ARefusedConnectionAsksForTheBoardsNetwork) {
    build();
    // Must follow build, which points the settings at the fake.
    point_at(closed_port());
    link_panels::show_connecting();
    start_attempt();
    ASSERT_TRUE(connect_thread_done());
    // The message comes half a second after the failure.
    harness.step(0.3);
    EXPECT_TRUE(scene.message().empty());
    ASSERT_TRUE(step_until([this] { return !scene.message().empty(); }, 1));
    EXPECT_EQ(scene.message(), "Error! Please connect to the correct network.");
    // Unlike the board that stays silent, a refused connection takes the panel down.
    EXPECT_FALSE(connecting_panel_up());
    EXPECT_FALSE(wifi->socketReady);
    // The next attempt, with the board there, connects.
    point_at(fake->port());
    EXPECT_TRUE(connect());
}

TEST_F(WifiLinkFixture, AConnectThatHangsEndsAfterItsTimeOut) {
    build();
    HangingListener hanging;
    point_at(hanging.port());
    // This limit runs on real time. The five seconds given to connect_thread_done only keep a
    // stuck thread from blocking the test.
    wifi->connect_timeout = std::chrono::milliseconds(100);
    start_attempt();
    ASSERT_TRUE(wifi->Connect_Pending());
    ASSERT_TRUE(connect_thread_done(std::chrono::seconds(5)));
    ASSERT_TRUE(step_until([this] { return !scene.message().empty(); }, 1));
    EXPECT_EQ(scene.message(), "Error! Please connect to the correct network.");
}

TEST_F(WifiLinkFixture, CancelDuringTheConnectIsSilentAndLeavesNothingBehind) {
    build();
    HangingListener hanging;
    point_at(hanging.port());
    // Long enough for the cancel to arrive while the worker is still connecting.
    wifi->connect_timeout = std::chrono::milliseconds(300);
    link_panels::show_connecting();
    start_attempt();
    ASSERT_TRUE(wifi->Connect_Pending());
    ASSERT_EQ(functions()->trying_to_connect, 1);
    functions()->Stop_Connecting();
    // The cancel clears the pending state at once, without waiting for the worker's time-out.
    EXPECT_FALSE(wifi->Connect_Pending());
    EXPECT_FALSE(connecting_panel_up());
    // Whatever the abandoned worker does later changes nothing.
    harness.step(2);
    // Two seconds is well past the half second after which a failed connect reports, so a report
    // already under way would have appeared.
    EXPECT_TRUE(scene.message().empty());
    EXPECT_FALSE(wifi->isConnected);
    EXPECT_FALSE(wifi->socketReady);
    EXPECT_FALSE(functions()->isConnected_WIFI());
    // A new attempt starts clean.
    point_at(fake->port());
    EXPECT_TRUE(connect());
}

}  // namespace
}  // namespace wifi_test
