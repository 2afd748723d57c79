// Sending a program from the editor's Send controls, over Wi-Fi and USB, to fake controllers: the
// readings pause for the upload and come back after it, a board that needs an image gets a fresh
// build, Cancel gives the board back to its heartbeat, one link closing leaves the other's upload
// and controls alone, a board that never allows an upload gets its readings back, each board's
// permission starts the upload on its own link, and a revision reply lost on the line is asked
// for again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FakeTools.h"
#include "LinkScene.h"
#include "editor/SlotType.h"
#include "engine/core/Paths.h"
#include "foundation/state/Inventory.h"
#include "link/Battery.h"
#include "link/LinkMessage.h"

namespace {

using controller_test::commands_since;
using controller_test::LinkScene;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeController;
using testing_support::FakeTools;

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

class UploadLifecycle : public LinkScene {
protected:
    void add_wait_block() {
        editor->drop_new("Wait-Block", EditorGestures::slot_of(editor->start(), SlotType::TYPE_10));
        editor->settle();
    }
};

TEST_F(UploadLifecycle, AWifiScriptUploadPausesTheReadingsAndTheyComeBackAfterTheAnswer) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_wifi(FakeController::veka()));
    drag_to_slot("Ultrasonic-Block@Simulator", "3");
    ASSERT_TRUE(step_until([this] { return board->count(0x3C) > 3; }, 5));
    add_wait_block();

    click("Wifi_Send");
    ASSERT_TRUE(step_until([this] { return board->upload_complete(); }, 10));
    EXPECT_EQ(board->upload_command(), 0x57);
    EXPECT_EQ(board->uploaded(), bytes_of(read_file(engine::Paths::persistent_data() / "send.txt")));
    // Nothing polled the readings between the permission request and the end of the upload.
    const std::vector<std::uint8_t> during = commands_since(*board, 0x39);
    const auto end = std::find(during.begin(), during.end(), 0x58);
    ASSERT_NE(end, during.end());
    EXPECT_EQ(std::count(during.begin(), end, 0x3C), 0);

    // After the answer the readings poll again, and go on.
    const std::size_t polls = board->count(0x3C);
    ASSERT_TRUE(step_until([&] { return board->count(0x3C) > polls + 5; }, 5));
    EXPECT_TRUE(wifi->running_live_readings);
    EXPECT_FALSE(Inventory::Instance->Sending_Panel->active_self());
}

TEST_F(UploadLifecycle, AWifiUploadToARevisionABoardBuildsAndSendsTheFreshImage) {
    FakeTools tools{harness.root_folder() / "fake_tools"};
    const std::string image = ":100000000C9434000C9446000C9446000C9446006A\n:00000001FF\n";
    tools.behave(FakeTools::writes_image(image));
    open(EditorBoard::Dorv);
    // An image left from an earlier build must not pass for this program.
    const fs::path old_image = engine::Paths::persistent_data() / "Build" / "sketch_usbTest.ino.hex";
    fs::create_directories(old_image.parent_path());
    std::ofstream(old_image) << ":00000001FF old\n";
    ASSERT_TRUE(connect_wifi(FakeController::zorvino()));
    ASSERT_TRUE(step_until([] { return Manager::HARDWARE_VERSION == _hardware_revision::ORVAN; }, 5));
    add_wait_block();

    click("Wifi_Send");
    ASSERT_TRUE(run_until([this] { return board->upload_complete(); })) << shown_message();
    EXPECT_EQ(tools.builder_runs(), 1);
    const std::vector<std::string> arguments = tools.builder_arguments();
    EXPECT_NE(std::find(arguments.begin(), arguments.end(), "arduino:avr:uno"), arguments.end());
    EXPECT_EQ(board->upload_command(), 0x23);
    EXPECT_EQ(board->uploaded(), bytes_of(image));
    EXPECT_EQ(shown_message(), "");
}

TEST_F(UploadLifecycle, AfterCancelTheHeartbeatNoticesABoardThatWentSilent) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    add_wait_block();
    fake.faults.no_upload_answer = true;
    click("Send");
    ASSERT_TRUE(step_until([] { return Manager::Instance->Upload_In_Progress(); }, 5));
    click(Inventory::Instance->Sending_Panel->find_child("Cancel"));
    EXPECT_FALSE(Manager::Instance->Upload_In_Progress());
    EXPECT_FALSE(Inventory::Instance->Sending_Panel->active_self());

    fake.faults.silent = true;
    ASSERT_TRUE(step_until([] { return !Functions::Instance->isConnected_USB(); },
                           UsbSerialLink::BOARD_SILENCE_TIMEOUT + 3 * UsbSerialLink::HEARTBEAT_PERIOD));
    EXPECT_EQ(shown_message(), link_message::english(link_message::board_lost));
}

// The Wi-Fi board drops while the USB board takes its program: the USB frames stay an upload
// with no readings in it, the USB board keeps its controls and battery, the message names the
// Wi-Fi board, and after the upload the USB link polls the readings again with no heartbeat beside.
TEST_F(UploadLifecycle, TheWifiBoardDroppingLeavesAUsbUploadAndItsControlsAlone) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    ASSERT_TRUE(connect_wifi(FakeController::veka()));
    drag_to_slot("Ultrasonic-Block@Simulator", "3");
    ASSERT_TRUE(step_until([this] { return fake.count(0x3C) > 3 && Battery::instance->state == BatteryState::FULL; }, 5));
    add_wait_block();
    click("Send");
    ASSERT_TRUE(step_until([this] { return fake.upload_packets() > 0; }, 5));
    board->hang_up();
    ASSERT_TRUE(step_until([] { return !Functions::Instance->isConnected_WIFI(); }, 2));
    EXPECT_EQ(shown_message(), link_message::english(link_message::wifi_board_lost));
    EXPECT_TRUE(Manager::Instance->GamePad_Button->active_self()) << "the keypad stays for the USB board";
    EXPECT_TRUE(Inventory::Instance->USB_receive_Button->active_self());
    EXPECT_EQ(Battery::instance->state, BatteryState::FULL);

    ASSERT_TRUE(step_until([this] { return fake.upload_complete() && !Manager::Instance->Upload_In_Progress(); }, 5));
    EXPECT_EQ(fake.upload_command(), 0x57);
    EXPECT_EQ(fake.uploaded(), bytes_of(read_file(engine::Paths::persistent_data() / "send.txt")));
    const std::vector<std::uint8_t> during = commands_since(fake, 0x57);
    const auto end = std::find(during.begin(), during.end(), 0x58);
    ASSERT_NE(end, during.end());
    EXPECT_TRUE(std::all_of(during.begin(), end, [](std::uint8_t c) { return c == 0x57; })) << "only the upload's packets";
    EXPECT_TRUE(Functions::Instance->isConnected_USB());
    EXPECT_EQ(Battery::instance->state, BatteryState::FULL);

    const std::size_t polls = fake.count(0x3C);
    ASSERT_TRUE(step_until([&] { return fake.count(0x3C) > polls + 3; }, 3));
    const std::size_t heartbeats = fake.count(0x4D);
    harness.step(3 * UsbSerialLink::HEARTBEAT_PERIOD);
    EXPECT_EQ(fake.count(0x4D), heartbeats) << "no heartbeat beside the readings";
    EXPECT_TRUE(usb->running_live_readings);
}

// A board that never answers the upload request: the message, and the readings poll again as
// they did before the send.
TEST_F(UploadLifecycle, ABoardThatNeverAllowsTheUploadGetsItsReadingsBack) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    drag_to_slot("Ultrasonic-Block@Simulator", "3");
    ASSERT_TRUE(step_until([this] { return fake.count(0x3C) > 3; }, 5));
    add_wait_block();
    fake.faults.refuse_upload = true;
    click("Send");
    ASSERT_TRUE(step_until([this] { return fake.count(0x39) == 1; }, 5));
    ASSERT_TRUE(step_until([this] { return !shown_message().empty(); }, Manager::ANSWER_TIMEOUT + 1));
    EXPECT_EQ(shown_message(), link_message::english(link_message::no_answer));
    EXPECT_FALSE(Inventory::Instance->Sending_Panel->active_self());
    const std::size_t polls = fake.count(0x3C);
    ASSERT_TRUE(step_until([&] { return fake.count(0x3C) > polls + 3; }, 3)) << "the readings come back";
    const std::size_t heartbeats = fake.count(0x4D);
    harness.step(3 * UsbSerialLink::HEARTBEAT_PERIOD);
    EXPECT_EQ(fake.count(0x4D), heartbeats) << "no heartbeat beside the readings";
}

// With both links up, the Wi-Fi board's answer to its upload request starts the upload on Wi-Fi.
TEST_F(UploadLifecycle, TheWifiBoardsPermissionStartsTheUploadOnWifi) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    ASSERT_TRUE(connect_wifi(FakeController::veka()));
    ASSERT_TRUE(step_until([] { return Manager::HARDWARE_VERSION == _hardware_revision::TUSKOS; }, 5));
    add_wait_block();
    wifi->Send_is_Anything_Uploading();
    ASSERT_TRUE(step_until([this] { return board->upload_complete(); }, 10));
    EXPECT_EQ(board->upload_command(), 0x57);
    EXPECT_EQ(fake.upload_packets(), 0);
    EXPECT_EQ(fake.count(0x39), 0u);
}

TEST_F(UploadLifecycle, ARevisionReplyLostOnTheLineIsAskedForAgainAndTheUploadGoesThrough) {
    open(EditorBoard::Veka);
    fake.faults.corrupt_next_reply_to = 0x02;
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    ASSERT_TRUE(step_until([this] { return fake.count(0x02) >= 1; }, 5));
    harness.step(1);
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::NULL_);
    add_wait_block();

    click("Send");
    ASSERT_TRUE(step_until([this] { return fake.upload_complete(); }, 15)) << shown_message();
    EXPECT_EQ(fake.count(0x02), 2u);
    EXPECT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::TUSKOS);
    EXPECT_EQ(fake.upload_command(), 0x57);
}

TEST_F(UploadLifecycle, ABoardThatNeverSaysItsRevisionIsRefusedOnScreenAndKeepsItsReadings) {
    open(EditorBoard::Veka);
    fake.answers.hardware_revision = "";
    ASSERT_TRUE(connect_usb(FakeController::with_name("QVT VEKA", "")));
    drag_to_slot("Ultrasonic-Block@Simulator", "3");
    ASSERT_TRUE(step_until([this] { return fake.count(0x3C) > 3; }, 5));
    add_wait_block();

    click("Send");
    ASSERT_TRUE(step_until([this] { return !shown_message().empty(); }, 3 * Manager::REVISION_TIMEOUT + 2));
    EXPECT_EQ(shown_message(), link_message::english(link_message::reconnect));
    EXPECT_EQ(fake.count(0x39), 0u);
    const std::size_t polls = fake.count(0x3C);
    ASSERT_TRUE(step_until([&] { return fake.count(0x3C) > polls + 3; }, 5));
    const std::size_t heartbeats = fake.count(0x4D);
    harness.step(3 * UsbSerialLink::HEARTBEAT_PERIOD);
    EXPECT_EQ(fake.count(0x4D), heartbeats) << "no heartbeat beside the readings";
}

}  // namespace
