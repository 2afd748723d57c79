// Finding the board over pty pairs: the sweep past silent, foreign and other-edition ports, the
// failure view, the screen-update reply and a new board after the first.
#include "UsbLinkFixture.h"

#include "link/Crc_Calculation.h"
#include "platform/SerialPort.h"

namespace usb_test {
namespace {

struct BoardCase {
    const char* label;
    Edition edition;
    FakeController::Answers board;
    FakeController::Answers other_board;
    int device_type;
    _hardware_revision revision;
};

class SweepFindsTheBoard : public UsbLinkFixture, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(SweepFindsTheBoard, AmongSilentGarbageAndOtherBoards) {
    const BoardCase& c = GetParam();
    build(c.edition, 4);
    fake(0).answers.name.reset();  // silent
    fake(1).answers.name = "\x13\x37 lamp v2";  // answers, but is no controller
    fake(2).answers = c.other_board;
    fake(3).answers = c.board;
    ASSERT_TRUE(connect());
    EXPECT_EQ(usb->Port_Name(), ports[3]->pty.slave_path());
    EXPECT_TRUE(functions->isConnected_USB());
    EXPECT_EQ(hub->Device_Connected_Type, c.device_type);
    EXPECT_EQ(Manager::HARDWARE_VERSION, c.revision);
    // Every port was asked once, and only the board stays open.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(fake(i).count(0x01), 1u) << i;
    harness.step(0.5);
    EXPECT_FALSE(inventory->Connecting_Panel->active_self());
    EXPECT_TRUE(usb->GreenOn->object().active_self());
    EXPECT_FALSE(usb->RedOn->object().active_self());
    EXPECT_TRUE(inventory->Disconnect_Button->active_self());
    // The connected set-up configured the ports.
    EXPECT_EQ(fake(3).configuration().size(), 14u);
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, SweepFindsTheBoard,
                         ::testing::Values(BoardCase{"Zorvino", Edition::Dorv, FakeController::zorvino(), FakeController::veka(), 0,
                                                     _hardware_revision::ORVAN},
                                           BoardCase{"Veka", Edition::Veka, FakeController::veka(), FakeController::sarvento(), 0,
                                                     _hardware_revision::TUSKOS},
                                           BoardCase{"Sarvento", Edition::Sarvento, FakeController::sarvento(),
                                                     FakeController::zorvino(), 1, _hardware_revision::TUSKOS}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UsbLinkFixture, SilentOrForeignPortsEndInTheFailureViewAndAreClosed) {
    build(Edition::Veka, 2);
    fake(0).faults.silent = true;
    fake(1).answers = FakeController::zorvino();
    usb->Connect();
    EXPECT_TRUE(searching->active_self());
    // Each silent port costs the read time-out; both are left well before 2 s.
    EXPECT_TRUE(step_until([this] { return not_found->active_self(); }, 2.0));
    EXPECT_TRUE(inventory->Connecting_Panel->active_self());
    EXPECT_FALSE(searching->active_self());
    EXPECT_FALSE(usb->isConnected);
    EXPECT_FALSE(functions->isConnected_USB());
    EXPECT_EQ(usb->Serial_Port(), nullptr);
    EXPECT_FALSE(usb->Sweeping());
}

TEST_F(UsbLinkFixture, ANewSweepStartsAtTheFirstPortAndIgnoresASecondStart) {
    build(Edition::Veka, 1);
    fake(0).faults.silent = true;
    usb->Connect();
    usb->Connect();  // the robot and ESP32 links both hand over
    ASSERT_TRUE(step_until([this] { return not_found->active_self(); }, 2.0));
    EXPECT_EQ(fake(0).count(0x01), 1u);
    // The board is switched on after the first sweep found nothing.
    fake(0).faults.silent = false;
    ASSERT_TRUE(connect());
    EXPECT_TRUE(functions->isConnected_USB());
}

TEST_F(UsbLinkFixture, NoPortAtAllShowsTheFailureViewAtOnce) {
    build(Edition::Veka, 0);
    usb->Connect();
    EXPECT_TRUE(not_found->active_self());
}

// A name whose frame carries 0xAA in its header, length or CRC.
std::string name_whose_frame_holds_aa() {
    for (int n = 0; n < 10000; ++n) {
        const std::string name = "QVT VEKA " + std::to_string(n);
        const auto frame = FakeController::frame(2, 0x01, std::vector<std::uint8_t>(name.begin(), name.end()));
        if (std::find(frame.begin(), frame.end(), 0xAA) != frame.end()) return name;
    }
    return {};
}

TEST_F(UsbLinkFixture, AnAaByteInAValidFrameIsStillTheBoard) {
    build(Edition::Veka, 1);
    const std::string name = name_whose_frame_holds_aa();
    ASSERT_FALSE(name.empty());
    fake(0).answers.name = name;
    ASSERT_TRUE(connect());
    EXPECT_FALSE(inventory->Update_Firmware_Panel->active_self());
}

TEST_F(UsbLinkFixture, TheScreenModuleAskingForAnUpdateOpensThePanelAndWaitsForTheUser) {
    build(Edition::Sarvento, 1);
    // The screen module answers outside the frame format, with 0xAA.
    fake(0).answers.name.reset();
    usb->Connect();
    ASSERT_TRUE(step_until([this] { return fake(0).count(0x01) == 1; }, 1.0));
    const std::uint8_t screen[] = {0xAA, 0x55, 0x01};
    ports[0]->pty.write_master(screen);
    ASSERT_TRUE(step_until([this] { return inventory->Update_Firmware_Panel->active_self(); }, 2.0));
    harness.step(1.0);
    // Nothing was started on the user's behalf: the identification is all the port received.
    EXPECT_EQ(fake(0).received().size(), 1u);
    EXPECT_FALSE(usb->isConnected);
}

TEST_F(UsbLinkFixture, ADifferentBoardConnectedNextReportsItsOwnRevisionBeforeAnyUpload) {
    build(Edition::Veka, 1);
    fake(0).answers = FakeController::with_name("QVT VEKA", "REV_A.0");
    ASSERT_TRUE(connect());
    EXPECT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::ORVAN);
    functions->Disconnect();
    harness.frames(2);
    EXPECT_FALSE(usb->isConnected);
    // Another VEKA board, of the newer revision, that is slow to say so.
    fake(0).answers = FakeController::with_name("QVT VEKA", "REV_B.0");
    usb->Connect();
    ASSERT_TRUE(step_until([this] { return usb->isConnected; }, 5));
    EXPECT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::NULL_);
    write_script("LED: A,ON\n");
    usb->Send_is_Anything_Uploading();
    ASSERT_TRUE(step_until([this] { return fake(0).upload_complete(); }, 10));
    EXPECT_EQ(fake(0).upload_command(), 0x57);
}

}  // namespace
}  // namespace usb_test
