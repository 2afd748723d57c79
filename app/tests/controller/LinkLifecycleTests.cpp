// The links' smaller duties, in the real editor: a Sarvento line stalled mid-frame closes the
// link, closing USB gives the Wi-Fi link its readings back, a calibration the board never answers
// shows its failure, the DORV's port codes, no firmware version asked without a server, the
// battery while readings run, Receive is offered over Wi-Fi, and the Quillan robot's battery status.
#include <gtest/gtest.h>

#include "LinkScene.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "engine/ui/Button.h"
#include "link/Battery.h"
#include "link/LinkMessage.h"
#include "link/LinkRequests.h"
#include "link/VersionCheck.h"

namespace {

using controller_test::LinkScene;
using testing_support::EditorBoard;
using testing_support::FakeController;

TEST_F(LinkScene, ASarventoLineStalledMidFrameClosesTheLinkWellBeforeTheSilenceWatch) {
    open(EditorBoard::Sarvento);
    ASSERT_TRUE(connect_usb(FakeController::sarvento()));
    harness.step(1);
    // The start of a readings reply, and nothing more.
    const std::vector<std::uint8_t> half = {0x2A, 0x2A, 0x02, 0x00, 0x3C, 0x00, 0x20, 0x00, 0x01};
    fake.faults.silent = true;
    pty.write_master(half);
    ASSERT_TRUE(step_until([] { return !Functions::Instance->isConnected_USB(); }, 1.5));
    EXPECT_EQ(shown_message(), link_message::english(link_message::board_lost));
}

TEST_F(LinkScene, OtherBoardsWaitForTheSilenceWatchWhenAFrameStalls) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    harness.step(1);
    fake.faults.silent = true;
    pty.write_master(std::vector<std::uint8_t>{0x2A, 0x2A, 0x02, 0x00, 0x3C, 0x00, 0x20, 0x00, 0x01});
    harness.step(1.5);
    EXPECT_TRUE(Functions::Instance->isConnected_USB());
}

TEST_F(LinkScene, ClosingUsbGivesTheWifiLinkItsReadingsBack) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    ASSERT_TRUE(connect_wifi(FakeController::veka()));
    drag_to_slot("Ultrasonic-Block@Simulator", "3");
    // USB is the link the readings run on while both are up.
    ASSERT_TRUE(step_until([this] { return fake.count(0x3C) > 2; }, 5));
    const std::size_t wifi_polls = board->count(0x3C);
    usb->Close_Connection();
    ASSERT_TRUE(step_until([&] { return board->count(0x3C) > wifi_polls + 3; }, 5));
    EXPECT_TRUE(wifi->running_live_readings);
}

TEST_F(LinkScene, ACalibrationTheBoardNeverAnswersShowsItsFailureAndReleasesTheControl) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    drag_to_slot("IRObject-Block@Simulator", "2");
    engine::SceneObject& control = *slot("2").find_child("Calibrate");
    fake.faults.answer_after_polls = 1000000;
    click(&control);
    ASSERT_TRUE(step_until([this] { return fake.count(0x21) == 1; }, 5));
    harness.step(LinkRequests::CALIBRATION_TIMEOUT - 1);
    EXPECT_FALSE(control.get_component<engine::ui::Button>()->interactable());
    ASSERT_TRUE(step_until([] { return !Functions::Instance->calibrating; }, 2));
    EXPECT_TRUE(control.get_component<engine::ui::Button>()->interactable());
    EXPECT_TRUE(control.find_child("Failure")->active_self());
    EXPECT_FALSE(control.find_child("Success")->active_self());
}

// The DORV's four ports fill the first four places of its configuration, so its port "1" is 02
// in the calibration and the threshold commands: once the board's threshold agrees with the
// calibrated one, no threshold follows.
TEST_F(LinkScene, ADorvCalibrationNamesThePortByItsPlaceInTheConfiguration) {
    open(EditorBoard::Dorv);
    FakeController::Answers dorv = FakeController::zorvino();
    dorv.reported_ports = 4;
    ASSERT_TRUE(connect_usb(dorv));
    drag_to_slot("IRObject-Block@Simulator", "1");
    ASSERT_TRUE(step_until([this] { return fake.configuration().size() == 14 && fake.configuration()[4] == 0x01; }, 5));
    ASSERT_TRUE(step_until([this] { return usb->running_live_readings && fake.count(0x3C) > 2; }, 5));
    click(slot("1").find_child("Calibrate"));
    ASSERT_TRUE(step_until([this] { return fake.count(0x21) == 1 && !Functions::Instance->calibrating; }, 5));
    harness.step(2);
    for (const FakeController::Frame& frame : fake.received()) {
        if (frame.command == 0x21) EXPECT_EQ(frame.data, std::vector<std::uint8_t>{0x02});
        if (frame.command == 0x20) EXPECT_EQ(frame.data, (std::vector<std::uint8_t>{0x02, fake.answers.ir_calibration}));
    }
    EXPECT_EQ(fake.ir_threshold(2), fake.answers.ir_calibration);
    const std::size_t thresholds = fake.count(0x20);
    EXPECT_LE(thresholds, 1u);
    harness.step(3);
    EXPECT_EQ(fake.count(0x20), thresholds) << "the thresholds agree";
    EXPECT_GT(fake.count(0x3C), 10u);
}

// A Sarvento board asks for its screen's version; with no firmware server set nothing is checked,
// so its firmware's version is not asked for either.
TEST_F(LinkScene, WithoutAFirmwareServerTheSarventoBoardIsAskedNoFirmwareVersion) {
    engine::Settings::set_string(version_check::SERVER_SETTING, "");
    open(EditorBoard::Sarvento);
    ASSERT_TRUE(connect_usb(FakeController::sarvento()));
    ASSERT_TRUE(step_until([this] { return fake.count(0x4F) == 1; }, 3));
    harness.step(3);
    EXPECT_EQ(fake.count(0x03), 0u);
}

// A component on the port panel before the board is connected: the readings take over at once,
// and the battery is still known.
TEST_F(LinkScene, TheBatteryIsKnownWhenTheReadingsRunFromTheStart) {
    open(EditorBoard::Veka);
    drag_to_slot("Ultrasonic-Block@Simulator", "3");
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    ASSERT_TRUE(step_until([this] { return usb->running_live_readings && fake.count(0x3C) > 3; }, 5));
    EXPECT_EQ(Battery::instance->state, BatteryState::FULL);
    const std::size_t heartbeats = fake.count(0x4D);
    harness.step(3 * UsbSerialLink::HEARTBEAT_PERIOD);
    EXPECT_EQ(fake.count(0x4D), heartbeats) << "no heartbeat beside the readings";
}

TEST_F(LinkScene, ReceiveIsOfferedWhileTheBoardIsConnectedOverWifi) {
    open(EditorBoard::Veka);
    engine::SceneObject& receive = *Inventory::Instance->USB_receive_Button;
    EXPECT_FALSE(receive.active_self());
    ASSERT_TRUE(connect_wifi(FakeController::veka()));
    ASSERT_TRUE(step_until([&] { return receive.active_in_hierarchy(); }, 2));
    board->answers.recording = {0x41};
    click(&receive);
    click(Inventory::Instance->Receive_panel->find_child("Waiting")->find_child("Receive"));
    EXPECT_TRUE(step_until([this] { return board->count(0x24) == 1; }, 2));
    wifi->Close_Connection();
    EXPECT_FALSE(receive.active_self());
}

struct QuillanStatus {
    int status;
    BatteryState shown;
};

class QuillanBattery : public LinkScene, public ::testing::WithParamInterface<QuillanStatus> {};

TEST_P(QuillanBattery, TheRobotsStatusByteChoosesTheLevel) {
    open(EditorBoard::Quillan);
    Battery::instance->SetConnected();
    Dataset::per_internal.Rechargeable_Battery_Status = static_cast<std::uint8_t>(GetParam().status);
    EventManager::OnBatteryPercentage_Received.raise();
    EXPECT_EQ(Battery::instance->state, GetParam().shown);
    Dataset::per_internal.Rechargeable_Battery_Status = 0;
}

INSTANTIATE_TEST_SUITE_P(EveryStatus, QuillanBattery,
                         ::testing::Values(QuillanStatus{4, BatteryState::FULL}, QuillanStatus{3, BatteryState::HALF},
                                           QuillanStatus{2, BatteryState::LOW}, QuillanStatus{1, BatteryState::EMPTY},
                                           QuillanStatus{5, BatteryState::EMPTY}));

}  // namespace
