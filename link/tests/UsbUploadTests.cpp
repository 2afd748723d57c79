// Program upload over a pty pair: the script and the built image arrive whole at the board, at
// the fixed pace; unplugging, a board that does not answer and programs that must not be sent
// end in a message and an idle link.
#include "UsbLinkFixture.h"

#include <cmath>

namespace usb_test {
namespace {

// Gives exactly size bytes of 10-byte lines, cut to length and closed with a newline: 4096 takes
// 410 lines, 4100 bytes, cut by 4. The digits repeat every 70 bytes, so the four 1024-byte packets
// of that text start at offsets 0, 44, 18 and 62 of the cycle, and a swapped or repeated packet
// shows in the comparison. The size must be at least 1, because back() needs a character.
std::string text_of_size(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i) text += "LED: " + std::to_string(i % 7) + ",ON\n";
    text.resize(size);
    text.back() = '\n';
    return text;
}

class Upload : public UsbLinkFixture {
protected:
    // build() creates the port, so it has to run before fake(0) is used, and the answers must be
    // in place before the sweep asks for them. The half second at the end lets the connected
    // set-up go through before a test sends anything.
    void connect_board(FakeController::Answers board = FakeController::veka()) {
        build(Edition::Veka, 1);
        fake(0).answers = std::move(board);
        ASSERT_TRUE(connect());
        harness.step(0.5);
    }
    void send_program() {
        // Opened by hand, so that idle() can tell whether the link closes the panel again when the
        // upload ends.
        inventory->Sending_Panel->set_active(true);
        usb->Send_is_Anything_Uploading();
    }
    // All three must be clear: the hub's upload flag, the panel the user sees and the link's own
    // wait for an answer. One left set would mean an upload that ended only in part.
    bool idle() const {
        return !hub->Upload_In_Progress() && !inventory->Sending_Panel->active_self() && !usb->_waiting_hex_file_response;
    }
    std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
};

TEST_F(Upload, TheScriptArrivesWholeAtThePaceOfOnePacketEveryHalfSecond) {
    connect_board();
    const std::string script = text_of_size(4096);
    write_script(script);
    send_program();
    // Timing starts once the board has the 0x39 request and the hub reports an upload, so the
    // exchange before it does not count towards the pace.
    ASSERT_TRUE(step_until([this] { return fake(0).count(0x39) == 1 && hub->Upload_In_Progress(); }, 1));
    const double started = engine::Time::time();
    std::vector<float> shown;
    ASSERT_TRUE(step_until(
        [&] {
            // The condition runs again and again while waiting, so it also samples the bar,
            // keeping a value only when it differs from the last one.
            if (shown.empty() || shown.back() != hub->Upload_Percentage()) shown.push_back(hub->Upload_Percentage());
            return fake(0).upload_complete();
        },
        5));
    const double took = engine::Time::time() - started;
    // Four packets and the end frame, 0.5 s apart.
    const double expected = 0.5 * (std::ceil(4096 / 1024.0) + 1);
    // For 4096 bytes that is 4 packets plus the end frame, 5 × 0.5 = 2.5 s, give or take 0.125 s.
    EXPECT_NEAR(took, expected, expected * 0.05) << "upload of 4 KB took " << took << " s";
    RecordProperty("upload_seconds_4096_bytes", std::to_string(took));
    EXPECT_EQ(fake(0).uploaded(), bytes(script));
    EXPECT_EQ(fake(0).upload_command(), 0x57);
    EXPECT_EQ(fake(0).upload_packets(), 4);
    EXPECT_EQ(fake(0).received().back().command, 0x58);
    // The answer may arrive in the frame of the end frame and empty the bar at once.
    ASSERT_GE(shown.size(), 5u);
    // Each of the four packets is worth 25 percent. Only the first five values are compared, and
    // the size check above keeps begin() + 5 within the vector.
    EXPECT_EQ(std::vector<float>(shown.begin(), shown.begin() + 5), (std::vector<float>{0, 25, 50, 75, 100}));
    ASSERT_TRUE(step_until([this] { return idle(); }, 1));
    EXPECT_EQ(hub->Upload_Percentage(), 0);
    EXPECT_TRUE(message().empty());
    // Back to the heartbeat once the board answered.
    const std::size_t heartbeats = fake(0).count(0x4D);
    harness.step(2.5);
    EXPECT_GT(fake(0).count(0x4D), heartbeats);
}

struct ImageCase {
    std::size_t size;
    int packets;
};

class ImageUpload : public Upload, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ImageUpload, TheBuiltImageArrivesWholeInPacketsOfAtMost1024Bytes) {
    // A board reporting REV_A.0 is of revision ORVAN. It gets the built image under command 0x23,
    // where the newer revision gets the script under 0x57.
    connect_board(FakeController::with_name("QVT VEKA", "REV_A.0"));
    const std::string image = text_of_size(GetParam().size);
    hub->hex_image_path = harness.data_folder() / "built.hex";
    std::ofstream(hub->hex_image_path, std::ios::binary) << image;
    // Differs from the image, so the comparison of the uploaded bytes also proves which of the two
    // files was sent.
    write_script("LED: A,ON\n");
    send_program();
    ASSERT_TRUE(step_until([this] { return fake(0).upload_complete(); }, 10));
    EXPECT_EQ(fake(0).uploaded(), bytes(image));
    EXPECT_EQ(fake(0).upload_command(), 0x23);
    EXPECT_EQ(fake(0).upload_packets(), GetParam().packets);
    EXPECT_EQ(fake(0).received().back().data, bytes("X1"));
    EXPECT_TRUE(step_until([this] { return idle(); }, 1));
}

// One byte, exactly one full packet, and one byte over it, which must open a second packet.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageUpload, ::testing::Values(ImageCase{1, 1}, ImageCase{1024, 1}, ImageCase{1025, 2}));

TEST_F(Upload, UnpluggingMidUploadEndsInAMessageAndAnIdleLinkThatReconnects) {
    connect_board();
    // 5000 bytes make five packets, so a hang-up after two falls in the middle.
    write_script(text_of_size(5000));
    fake(0).faults.hang_up_after_packets = 2;
    send_program();
    ASSERT_TRUE(step_until([this] { return !usb->isConnected; }, 5));
    EXPECT_TRUE(idle());
    EXPECT_FALSE(functions->isConnected_USB());
    EXPECT_EQ(message(), link_message::english(link_message::lost_while_sending));
    EXPECT_EQ(fake(0).upload_packets(), 2);
    // Six times the packet pace: a send step still pending would show up here as an upload that
    // comes back to life.
    harness.step(3);
    EXPECT_TRUE(idle());
    // Plugged in again, the program goes whole.
    ports[0] = std::make_unique<Port>();
    ASSERT_TRUE(connect());
    harness.step(0.5);
    // send.txt still holds the 5000 bytes. The whole program has to go again, not just the part
    // that was missing.
    send_program();
    ASSERT_TRUE(step_until([this] { return fake(0).upload_complete(); }, 10));
    EXPECT_EQ(fake(0).uploaded().size(), 5000u);
}

// Does what the fixture's write_script does, but as a free function, because the case list below
// is built outside any fixture. Opening the file this way empties it first, so it replaces the
// script the test has already written.
void script_file(const std::string& text) {
    std::ofstream(engine::Paths::persistent_data() / "send.txt", std::ios::binary) << text;
}

struct RefusalCase {
    const char* label;
    // Runs after the board is connected and a good script is written, just before sending, so each
    // case spoils one thing in a set-up that would otherwise work.
    std::function<void(FakeController&)> arrange;
    const char* phrase;
    bool packets_sent;
};

class RefusedUpload : public Upload, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedUpload, EndsInItsMessageAndAnIdleLink) {
    connect_board();
    write_script(text_of_size(1500));
    GetParam().arrange(fake(0));
    send_program();
    ASSERT_TRUE(step_until([this] { return !message().empty(); }, 15));
    std::string expected = link_message::english(GetParam().phrase);
    // Only the stale-program case names a block. Its text holds the seven-character mark {block},
    // which the link fills with the quoted name.
    if (const auto at = expected.find("{block}"); at != std::string::npos) expected.replace(at, 7, "\"Motor#3\"");
    EXPECT_EQ(message(), expected);
    EXPECT_TRUE(idle());
    // A refused program does not cost the connection, unlike an unplugged board.
    EXPECT_TRUE(usb->isConnected);
    EXPECT_EQ(fake(0).upload_packets() > 0, GetParam().packets_sent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedUpload,
    ::testing::Values(
        RefusalCase{"EmptyProgram", [](FakeController&) { script_file(""); }, link_message::empty_program, false},
        RefusalCase{"BlankProgram", [](FakeController&) { script_file("\n\n  \n"); }, link_message::empty_program, false},
        RefusalCase{"StaleProgram",
                    [](FakeController&) {
                        // The query is shared by the whole program, not held by the scene, so the
                        // fixture's TearDown clears it for the next test.
                        ProgramOutputs::set_stale_query([] { return std::optional<std::string>("Motor#3"); });
                    },
                    link_message::stale_program, false},
        RefusalCase{"ImageNotBuilt", [](FakeController&) { Manager::HARDWARE_VERSION = _hardware_revision::ORVAN; },
                    link_message::not_built, false},
        RefusalCase{"UploadNotAllowed", [](FakeController& f) { f.faults.refuse_upload = true; }, link_message::no_answer,
                    false},
        RefusalCase{"WrongChecksum", [](FakeController& f) { f.faults.wrong_checksum = true; }, link_message::resend, true},
        RefusalCase{"NoAnswerToTheEnd", [](FakeController& f) { f.faults.no_upload_answer = true; },
                    link_message::no_answer, true},
        RefusalCase{"RevisionNeverReported",
                    [](FakeController& f) {
                        // Connecting has already brought in a revision. It is taken back here, and
                        // the board's reply is emptied so that asking again yields none.
                        Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
                        f.answers.hardware_revision = "";
                    },
                    link_message::reconnect, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Upload, CancellingAfterTheSecondPacketSendsNothingMore) {
    connect_board();
    write_script(text_of_size(4096));
    send_program();
    ASSERT_TRUE(step_until([this] { return fake(0).upload_packets() == 2; }, 3));
    functions->Stop_Sending();
    // Long enough at 0.5 s a step for the other two packets and the end frame, had the cancel not
    // stopped them.
    harness.step(3);
    EXPECT_EQ(fake(0).upload_packets(), 2);
    EXPECT_FALSE(fake(0).upload_complete());
    EXPECT_TRUE(idle());
    EXPECT_TRUE(message().empty());
}

}  // namespace
}  // namespace usb_test
