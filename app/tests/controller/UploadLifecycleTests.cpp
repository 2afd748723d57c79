// Sending a program from the editor's Send controls, over Wi-Fi and USB, to fake controllers: the
// readings pause for the upload and come back after it, a board that needs an image gets a fresh
// build, Cancel gives the board back to its heartbeat, one link closing leaves the other's upload
// alone, and a revision reply lost on the line is asked for again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FakeTools.h"
#include "LinkScene.h"
#include "editor/SlotType.h"
#include "engine/core/Paths.h"
#include "foundation/state/Inventory.h"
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

TEST_F(UploadLifecycle, ClosingTheWifiLinkLeavesAUsbUploadAlone) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    ASSERT_TRUE(connect_wifi(FakeController::veka()));
    add_wait_block();
    click("Send");
    ASSERT_TRUE(step_until([] { return Manager::Instance->Upload_In_Progress(); }, 5));
    wifi->Close_Connection();
    ASSERT_TRUE(step_until([this] { return fake.upload_complete() && !Manager::Instance->Upload_In_Progress(); }, 5));
    EXPECT_EQ(board->count(0x39), 0u);
    EXPECT_EQ(fake.upload_command(), 0x57);
    EXPECT_EQ(shown_message(), "");
    EXPECT_TRUE(Functions::Instance->isConnected_USB());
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
}

}  // namespace
