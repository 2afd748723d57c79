// The older Bluetooth link (BT_Connect) beside the current one in the editor scene, against
// BlueZ's mock: first what the two generations do alike, run over both, then each place where the
// older one behaves otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BluetoothLinkFixture.h"
#include "FakeRecording.h"
#include "LoopbackFtpsServer.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "link/Battery.h"
#include "link/Constants.h"
#include "link/Manager.h"

namespace bluetooth_test {
namespace {

using testing_support::EditorBoard;
using Move = Constants::movesEnums;

std::uint32_t as_type(Move move) { return static_cast<std::uint32_t>(move); }

// Base of both suites here. A test that needs a revision other than the board's usual one sets it
// in the board's answers before connecting, because the reply is read while the helpers below run.
class DorvLink : public BluetoothLinkFixture {
protected:
    // A DORV board, the one board both generations list, connected.
    bool connect_dorv(Generation generation) {
        open(EditorBoard::Dorv, generation);
        // An ASSERT that fails inside open() leaves open() alone, not its caller. Without this
        // check the code below would go on with a null link.
        if (HasFatalFailure()) return false;
        mock->add_adapter();
        // The path is kept so that a test can later remove this very device from the bus.
        device_path = add_board("QVT DORV");
        return reconnect();
    }
    // And its revision known: the current link asks for it itself once the link is up.
    bool connect_dorv_knowing_revision(Generation generation) {
        if (!connect_dorv(generation)) return false;
        // The older link sends no revision request of its own after connecting, so it is written
        // by hand here.
        if (older) older->Send_hex_Via_BT("0200");
        // Covers the current link's own sequence: the revision request comes a second after the
        // link is up, and the firmware request a second after the revision's reply.
        step(3.0);
        return true;
    }
};

// Each TEST_P below runs once per generation. GetParam() decides which link open() puts into
// `link`, so a test body speaks to both through the same pointer.
class LinkGenerations : public DorvLink, public ::testing::WithParamInterface<Generation> {
protected:
    bool connect_board() { return connect_dorv_knowing_revision(GetParam()); }

    // The recording has to be in the board's answers before the request goes out, since the reply
    // is made from them.
    void receive(const std::vector<std::uint8_t>& recording) {
        board->controller().answers.recording = recording;
        link->Receive_Program();
        // The request after 0.5 s, the reply, the canvas emptied and the blocks made 0.5 s later.
        step(2.0);
    }

    // Joins the chunks in order of arrival. The board keeps the header and the end marker apart
    // from them, so the result compares directly with the script.
    std::string uploaded() const {
        std::string received;
        for (const auto& chunk : board->chunks) received.append(chunk.begin(), chunk.end());
        return received;
    }
};

// The generation's name becomes the suffix of the test name, which GoogleTest limits to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothLinks, LinkGenerations, ::testing::Values(Generation::Current, Generation::Older),
                         [](const auto& info) { return name_of(info.param); });

// With a limit of 12 s, the first scan starts at 0 and stops at 3, and the second starts at 5. A
// timer left over from the first would fire at 12, only 7 s into the second.
TEST_P(LinkGenerations, AScanStoppedAndStartedAgainRunsItsOwnTwelveSeconds) {
    open(EditorBoard::Dorv, GetParam());
    mock->add_adapter();
    start_scan();
    step(3.0);
    link->Stop_Scan();
    step(2.0);
    start_scan();
    // Ends at about 16.9 s on that timeline, past the first scan's limit and just short of the
    // second's at 17.
    step(BluetoothLeLink::SCAN_LIMIT - 0.1);
    EXPECT_TRUE(link->is_scanning) << "the first scan's timer fired";
    step(0.2);
    EXPECT_FALSE(link->is_scanning);
    EXPECT_TRUE(link->Scan_Btn->interactable());
}

TEST_P(LinkGenerations, AConnectionThatNeverCompletesIsGivenUpTenSecondsAfterTheTap) {
    open(EditorBoard::Dorv, GetParam());
    mock->add_adapter();
    // A device of that name without the boards' serial service.
    mock->add_device(kBoardAddress, "QVT DORV", -45);
    ASSERT_TRUE(scan());
    tap(row(0));
    step(BluetoothLeLink::CONNECT_CHECK + 0.1);
    // The check runs on the virtual clock but the radio's threads run on real time, so the log
    // line is waited for with frames of no length.
    ASSERT_TRUE(settle([this] { return harness.logged("the connection is given up"); }));
    EXPECT_FALSE(link->pairedIsDone);

    // The next attempt, at a board that has the service, connects.
    mock->add_serial_service(std::string("/org/bluez/hci0/dev_") + "AA_00_00_00_00_01");
    // reconnect() and not connect(): the adapter and the device are already on the bus, and only a
    // new scan and tap are needed.
    ASSERT_TRUE(reconnect());
}

TEST_P(LinkGenerations, RequestsAreTheCommandByteAndItsDataWithNothingAround) {
    ASSERT_TRUE(connect_board());
    // The DORV's port "1" is the third place of its configuration.
    auto& port_object = engine::SceneObject::create("Calibrate", &engine::SceneObject::create("port1"));
    // `after` is how long the virtual clock runs before the request must have been written.
    // `written` is the whole request in hex, or null where nothing may be written.
    struct Request {
        std::function<void()> ask;
        double after;
        const char* written;
    };
    // A port travels as its place in the configuration counted from zero: port "1", the third
    // place, gives 02 in "2102", and port "3" gives 04 in "20045A", followed by the threshold 5A.
    const Request requests[] = {
        {[this] { link->Send_IR_Threshold("5A", "3"); }, 0.25, "20045A"},
        {[&] { link->Calibrate_IR_Sensors(port_object); }, 1.6, "2102"},
        {[this] { link->Play_Sarvento_Program(); }, 0.05, "282121"},
        {[this] { link->Stop_Sarvento_Program(); }, 0.05, "2A00"},
        {[this] { link->Get_ColourSensor_RGB(false, nullptr); }, 0.05, "3F00"},
        {[this] { link->Receive_Auto_Configuration(); }, 0.05, "3D00"},
        {[this] { link->Send_hex_Via_BT("2A0"); }, 0.05, nullptr},
    };
    for (const Request& request : requests) {
        request.ask();
        step(request.after);
        if (request.written) EXPECT_EQ(board->requests(request.written), 1u) << request.written;
    }
    // "2A0" has an odd number of digits and is dropped whole. It is neither cut to "2A" nor padded
    // to "2A00", whose single count comes from Stop_Sarvento_Program above.
    EXPECT_EQ(board->requests("2A"), 0u);
    EXPECT_EQ(board->requests("2A00"), 1u);
}

TEST_P(LinkGenerations, ARepliesSplitAndAForeignNotificationLoseNoLaterReply) {
    ASSERT_TRUE(connect_board());
    board->controller().answers.battery_millivolts = 3000;
    // The battery reply in two pieces, a whole reply of another command between them.
    board->notification_size = 4;
    // Complete in itself: command 3E, the length 6 with its low byte first, then six bytes. The
    // battery reply has five bytes, so pieces of 4 split it into 4 and 1.
    board->slip_in = std::vector<std::uint8_t>{0x3E, 0x06, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00};
    link->Send_hex_Via_BT("4D00");
    step(0.1);
    EXPECT_EQ(board->last_reply_pieces, 2u);
    // Nothing of the broken reply may stay in the buffer, or the next reply would be appended to
    // it and misread.
    EXPECT_EQ(link->Reassembly().notification_length(), 0);
    // The next whole reply is read as it stands.
    link->Send_hex_Via_BT("4D00");
    step(0.1);
    EXPECT_EQ(Battery::instance->state, BatteryState::EMPTY);
    EXPECT_EQ(link->Reassembly().notification_length(), 0);
}

TEST_P(LinkGenerations, UploadSendsTheHeaderWaitsForGoAndStreamsSixteenCharactersEveryFiftyMilliseconds) {
    ASSERT_TRUE(connect_board());
    // This revision takes the script itself as text. For ORVAN an image is sent instead, with
    // another header and end marker.
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::TUSKOS);
    // Forty characters make chunks of 16, 16 and 8, so the last one shows that a remainder is sent
    // without padding.
    const std::string script(40, 'a');
    write_script(script);
    // Keeps the board silent after the header, so the test chooses the moment of GO.
    board->answer_go = false;
    link->Upload_Built_Program({});
    step(0.5);
    ASSERT_EQ(board->header, (std::vector<std::uint8_t>{0xFE, 0xFF, 'S', 'K', 'E', 'T', 'C', 'H'}));
    EXPECT_TRUE(board->chunks.empty()) << "nothing before GO";
    EXPECT_EQ(link->sending_bar_size, 5);

    board->send({'G', 'O'});
    // A second GO starts no second sender.
    board->send({'G', 'O'});
    deliver();
    // step() runs whole frames, here four, or about 0.067 s. That leaves room for one chunk at a
    // 50 ms pace, while two senders would have delivered two.
    step(0.051);
    EXPECT_EQ(board->chunks.size(), 1u);
    // Six more frames bring the total to about 0.167 s, past the third chunk's turn at 0.15 s.
    step(0.1);
    ASSERT_EQ(board->chunks.size(), 3u);
    EXPECT_EQ(board->chunks[2].size(), 8u);
    EXPECT_EQ(board->end_marker, (std::vector<std::uint8_t>{'1'}));
    EXPECT_EQ(uploaded(), script);
    EXPECT_FALSE(link->sending);
}

TEST_P(LinkGenerations, ABoardThatNeverSaysGoEndsTheUploadWithAMessage) {
    ASSERT_TRUE(connect_board());
    write_script("abc");
    board->answer_go = false;
    link->Upload_Built_Program({});
    // The wait for GO is bounded. When it runs out, the upload must also release its flag and
    // close the sending panel, or the editor would stay busy.
    step(BluetoothLeLink::GO_TIMEOUT + 0.1);
    EXPECT_FALSE(link->sending);
    EXPECT_FALSE(Inventory::Instance->Sending_Panel->active_self());
    EXPECT_EQ(message(), "The board did not answer. Resend the program!");
}

TEST_P(LinkGenerations, ATextTheBoardCannotStoreIsRefusedBeforeAnythingIsSent) {
    ASSERT_TRUE(connect_board());
    // The last character is two bytes in UTF-8, both above the ASCII range. The text is checked
    // before the header goes out, so the board never enters an upload.
    write_script("LED \xC3\xA9");
    link->Upload_Built_Program({});
    step(0.2);
    EXPECT_TRUE(board->header.empty());
    EXPECT_FALSE(link->sending);
    EXPECT_EQ(message(), BluetoothLeLink::non_ascii_phrase);
}

TEST_P(LinkGenerations, AnImageNameWithAFolderPartIsNeverRead) {
    // Set before connecting, because the revision is asked for during connect_board(). ORVAN is
    // the revision that takes an image file.
    board->controller().answers.hardware_revision = "REV_A.0";
    ASSERT_TRUE(connect_board());
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::ORVAN);
    // A real file holding a valid Intel HEX end record. With a build folder directly under the
    // data folder, "../outside.hex" leads to it, so a refusal comes from the name and not from a
    // missing file.
    std::ofstream(harness.data_folder() / "outside.hex") << ":00000001FF\n";
    // A relative climb, an absolute path, which std::filesystem lets replace the folder it is
    // joined to, and a bare parent folder.
    for (const char* name : {"../outside.hex", "/etc/passwd", ".."}) {
        link->Send_Program(1, name);
        step(0.2);
        EXPECT_TRUE(board->header.empty()) << name;
        EXPECT_FALSE(link->sending);
    }
}

TEST_P(LinkGenerations, TheBoardGoingAwayMidUploadEndsItWithAMessageAndTheBoardConnectsAgain) {
    ASSERT_TRUE(connect_board());
    // 800 characters are 50 chunks, about 2.5 s of sending, so the removal 0.3 s in falls well
    // inside the upload.
    write_script(std::string(800, 'b'));
    link->Upload_Built_Program({});
    step(0.3);
    ASSERT_GE(board->chunks.size(), 4u);
    mock->remove_device(device_path);
    ASSERT_TRUE(settle([this] { return !link->pairedIsDone; }));
    // Counted once the link is known to be down. The half second that follows would hold about ten
    // more chunks if the sender were still running.
    const std::size_t chunks = board->chunks.size();
    step(0.5);
    EXPECT_FALSE(link->sending);
    EXPECT_EQ(board->chunks.size(), chunks);
    // Without the end marker the board is not told that the partial program is complete.
    EXPECT_TRUE(board->end_marker.empty());
    EXPECT_EQ(message(), "The board was disconnected while sending. Connect it and send again.");
    EXPECT_TRUE(link->connect_Button->active_self());
    EXPECT_TRUE(link->RedOn->object().active_self());

    device_path = add_board("QVT DORV");
    ASSERT_TRUE(reconnect());
}

TEST_P(LinkGenerations, WithoutAnAdapterTheScanSaysBluetoothIsNotAvailable) {
    open(EditorBoard::Dorv, GetParam());
    // No adapter was added to the mock, so the scan has nothing to run on and must end itself
    // instead of waiting for its limit.
    start_scan();
    ASSERT_TRUE(settle([this] { return link->scan_status->object().active_self(); }));
    EXPECT_EQ(link->scan_status->text(), BluetoothLeLink::unavailable_phrase);
    EXPECT_FALSE(link->is_scanning);
    EXPECT_FALSE(link->pairedIsDone);
}

TEST_P(LinkGenerations, ARecordedProgramBecomesBlocksAndAMalformedOneKeepsTheProgram) {
    ASSERT_TRUE(connect_board());
    receive(testing_support::recording_of(
        {{as_type(Move::MOTORA_RIGHT), 1500, 0, 80, 1}, {as_type(Move::MOVE_IDLE), 500, 0, 0, 1}}));
    const std::vector<std::string> program = editor->chain_under_start();
    ASSERT_EQ(program, (std::vector<std::string>{"Motor-Block#0", "Wait-Block#1"}));
    // Kept beside the block names because the generated file also shows a changed value inside a
    // block, which the names alone would not.
    const std::string script = editor->send_file();

    // A recording five bytes short of its full length. The other malformed one, two bytes long, is
    // too short to hold this one's content at all.
    std::vector<std::uint8_t> ragged = testing_support::recording_of({{as_type(Move::MOVE_IDLE), 1000, 0, 0, 1}});
    ragged.resize(ragged.size() - 5);
    for (const std::vector<std::uint8_t>& malformed : {std::vector<std::uint8_t>{0x01, 0x00}, ragged}) {
        receive(malformed);
        EXPECT_EQ(editor->chain_under_start(), program);
        EXPECT_EQ(editor->send_file(), script);
        EXPECT_NE(message().find("Your program is kept"), std::string::npos) << message();
    }
}

TEST_P(LinkGenerations, TheBoardsOkSendsTheConfigurationOnlyOnTheCurrentLink) {
    ASSERT_TRUE(connect_board());
    write_script("abc");
    link->Upload_Built_Program({});
    step(0.3);
    ASSERT_EQ(board->end_marker, (std::vector<std::uint8_t>{'1'}));
    // A baseline is needed because the current link already sent a configuration while connecting.
    const std::size_t configurations = board->controller().count(0x25);
    // The configuration is built 1 s after "OK" on the current link and 0.2 s on the older one,
    // which writes nothing and leaves the busy mark up.
    step(0.3);
    EXPECT_EQ(board->controller().count(0x25), configurations);
    // At about 0.6 s the older link has passed its 0.2 s delay and logged the configuration, while
    // the current one is still waiting out its second.
    EXPECT_EQ(harness.logged("the configuration 25"), GetParam() == Generation::Older);
    step(0.9);
    EXPECT_EQ(board->controller().count(0x25), configurations + (GetParam() == Generation::Current ? 1u : 0u));
    step(1.1);
    EXPECT_EQ(Inventory::Instance->Loading_Live_Readings->active_self(), GetParam() == Generation::Older);
}

// Each place where the older link behaves otherwise.
class OlderLink : public DorvLink {};

TEST_F(OlderLink, StartsBesideTheCurrentLinkWithoutItsFilesAndCountsTheOpenings) {
    // Stored before the scene opens, since each link reads and raises the count as it starts: 4
    // becomes 5 with the scene's link and 6 with the older one.
    engine::Settings::set_int("timesOpened", 4);
    open(EditorBoard::Dorv, Generation::Older);
    // The older link runs beside the scene's link and does not take over the shared instance, so
    // code that goes through Bluetooth_Manager::Instance still reaches the current one.
    EXPECT_EQ(Bluetooth_Manager::Instance, BluetoothLeLink::Current());
    EXPECT_NE(static_cast<Bluetooth_Manager*>(older), Bluetooth_Manager::Instance);
    EXPECT_TRUE(older->buildPath.empty());
    // The scene's own link counted this opening too.
    EXPECT_EQ(older->times, 6);
    EXPECT_EQ(engine::Settings::get_int("timesOpened"), 6);
}

TEST_F(OlderLink, ScanRowsShowOnlyTheDorvBoardsByNameAndNoPanelOrBusyMark) {
    open(EditorBoard::Dorv, Generation::Older);
    mock->add_adapter();
    struct Device {
        const char* address;
        const char* name;
        bool listed;
    };
    // The name must match as a whole but in any letter case: "qvt Dorv" is listed, "QVT DORV 2" is
    // not.
    const Device devices[] = {
        {"AA:00:00:00:00:01", "QVT DORV", true},
        {"AA:00:00:00:00:02", "qvt Dorv", true},
        {"AA:00:00:00:00:03", "QVT DORV 2", false},
        {"AA:00:00:00:00:04", "QVT VEKA", false},
    };
    for (const Device& device : devices) mock->add_device(device.address, device.name, -40);
    start_scan();
    ASSERT_TRUE(settle([this] { return radio->Return_Results_Count() == 4; }));
    step(0.2);
    EXPECT_FALSE(Inventory::Instance->BT_Scan_Panel->active_self());
    EXPECT_FALSE(link->Scan_Btn->object().child(0).active_self()) << "no busy mark";
    EXPECT_FALSE(link->Scan_Btn->interactable());
    // An unlisted device still takes up a row, hidden but filled with its name, so row i belongs
    // to device i.
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(devices[i].name);
        EXPECT_EQ(row(i).active_self(), devices[i].listed);
        EXPECT_EQ(row_name(i), devices[i].name);
        EXPECT_EQ(row(i).child(1).get_component<engine::ui::Text>()->text(), "");
    }
    link->Stop_Scan();
    step(0.1);
    EXPECT_TRUE(link->Scan_Btn->interactable());
}

TEST_F(OlderLink, AConnectionIsOnlyNotedTheBoardFamilyStaysUnknown) {
    ASSERT_TRUE(connect_dorv(Generation::Older));
    // Long enough for the current link to have asked for the revision and sent its configuration.
    // The older one does neither.
    step(2.0);
    EXPECT_TRUE(harness.logged("Device Connected Successfully"));
    EXPECT_EQ(Bluetooth_Manager::Device_Connected_Type_BT, -1);
    EXPECT_FALSE(link->isConnected);
    EXPECT_FALSE(Functions::Instance->isConnected_BT());
    EXPECT_FALSE(link->GreenOn->object().active_self());
    EXPECT_EQ(board->requests("0200"), 0u);
    EXPECT_EQ(board->controller().count(0x25), 0u);
}

TEST_F(OlderLink, TheHeartbeatKeepsQuietWhileAComponentIsOnThePortPanel) {
    ASSERT_TRUE(connect_dorv(Generation::Older));
    // Stopping the live readings is what sets the heartbeat going on this link.
    link->Stop_Live_Readings();
    step(2.6);
    const std::size_t heartbeats = board->requests("4D00");
    EXPECT_GE(heartbeats, 1u);
    place("A", SimulatorBlock_ID::Ultrasonic);
    // Longer than the 2.6 s that just brought at least one heartbeat, so an unchanged count means
    // it is held back.
    step(4.0);
    EXPECT_EQ(board->requests("4D00"), heartbeats);
}

TEST_F(OlderLink, CompileHandsTheScriptOnAndRefusesAnImageForAnUnknownBoard) {
    ASSERT_TRUE(connect_dorv_knowing_revision(Generation::Older));
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::TUSKOS);
    older->Compile_BT("tmp.cpp");
    // Still before the upload's start, yet the build folder is already set.
    step(0.4);
    EXPECT_TRUE(board->header.empty()) << "the upload starts 0.5 s later";
    EXPECT_EQ(older->buildPath, harness.data_folder() / "build");
    step(3.0);
    EXPECT_EQ(board->header, (std::vector<std::uint8_t>{0xFE, 0xFF, 'S', 'K', 'E', 'T', 'C', 'H'}));
    EXPECT_EQ(board->end_marker, (std::vector<std::uint8_t>{'1'}));

    // Cleared so that the check after the second compile cannot see the first upload's header.
    board->header.clear();
    board->controller().answers.hardware_revision = "REV_A.0";
    // The board now reports another revision over the same connection, and the link learns of it
    // only by asking again.
    older->Send_hex_Via_BT("0200");
    step(1.0);
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::ORVAN);
    older->Compile_BT("tmp.cpp");
    step(1.0);
    EXPECT_TRUE(board->header.empty());
    // An image is built for a board family, and the family stays unknown on the older link, so the
    // compile is refused. The script above needed no family.
    EXPECT_EQ(message(), "The board did not say which model it is. Reconnect the board.");
}

TEST_F(OlderLink, TheCloudCompileOfAScriptEndsAtItsFlag) {
    ASSERT_TRUE(connect_dorv_knowing_revision(Generation::Older));
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::TUSKOS);
    older->Compile_Cloud_BT();
    // Already true when the call returns, before a single frame has run: with this revision there
    // is no image to wait for.
    EXPECT_TRUE(older->compiling_Done_Cloud);
    step(1.0);
    EXPECT_TRUE(board->header.empty());
    EXPECT_FALSE(Inventory::Instance->Sending_Panel->active_self());
}

TEST_F(OlderLink, TheCloudCompileFetchesTheImageAndEndsAtItsFlagWithoutAnUpload) {
    const std::unique_ptr<LoopbackFtpsServer> server = LoopbackFtpsServer::Cloud_Compiler(harness.root_folder());
    ASSERT_TRUE(server);
    board->controller().answers.hardware_revision = "REV_A.0";
    ASSERT_TRUE(connect_dorv_knowing_revision(Generation::Older));
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::ORVAN);
    ASSERT_TRUE(older->buildPath.empty());
    older->Compile_Cloud_BT();
    // Before any compile the build folder is the data folder's own.
    EXPECT_EQ(older->buildPath, harness.data_folder() / "build");
    // The exchange with the server takes real time, not virtual time, hence the longer deadline.
    ASSERT_TRUE(settle([this] { return older->compiling_Done_Cloud; }, std::chrono::seconds(20)));
    step(0.5);
    EXPECT_TRUE(board->header.empty());
    EXPECT_FALSE(Inventory::Instance->Sending_Panel->active_self());
    // The server's copy is removed after the fetch, and the downloaded image stays in the build
    // folder.
    EXPECT_TRUE(std::filesystem::is_empty(server->compiled()));
    EXPECT_TRUE(std::filesystem::exists(older->buildPath / older->fileNameHEX));
}

TEST_F(OlderLink, OnTheQuillanRobotItStillReadsTheBoardsReplies) {
    open(EditorBoard::Quillan, Generation::Older);
    mock->add_adapter();
    device_path = add_board("QVT DORV");
    ASSERT_TRUE(reconnect());
    int passed_on = 0;
    const EventSubscription subscription = EventManager::OnDataRetrieved.add([&](const std::vector<std::uint8_t>&) { ++passed_on; });
    board->controller().answers.battery_millivolts = 4100;
    link->Send_hex_Via_BT("4D00");
    step(0.1);
    // The link uses the reply itself, as the battery state shows, but does not raise the event for
    // other listeners.
    EXPECT_EQ(passed_on, 0);
    EXPECT_EQ(Battery::instance->state, BatteryState::FULL);
    // The heartbeat comes back when live readings stop, as on a board.
    link->Stop_Live_Readings();
    // Counted right after the stop, so the one extra request within 0.6 s is the restarted
    // heartbeat's first.
    const std::size_t heartbeats = board->requests("4D00");
    step(0.6);
    EXPECT_EQ(board->requests("4D00"), heartbeats + 1);
}

TEST_F(OlderLink, ALostLinkLeavesTheEditorsConnectionStateAlone) {
    ASSERT_TRUE(connect_dorv(Generation::Older));
    int announced = 0;
    const EventSubscription subscription = EventManager::OnDeviceDisconnected.add([&] { ++announced; });
    mock->remove_device(device_path);
    ASSERT_TRUE(settle([this] { return !link->pairedIsDone; }));
    // Only the link's own controls go back to disconnected. The event that tells the rest of the
    // editor is not raised.
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(link->connect_Button->active_self());
    EXPECT_TRUE(link->RedOn->object().active_self());
}

TEST_F(OlderLink, TheRadiosLogIsCollectedAndExported) {
    open(EditorBoard::Dorv, Generation::Older);
    older->Log_From_Android("scan started");
    older->Log_From_Android("found 2");
    older->Export_Log();
    std::ifstream in(harness.data_folder() / "log.txt");
    std::ostringstream text;
    text << in.rdbuf();
    // Entries keep their order, each with the prefix and a line end of its own.
    EXPECT_EQ(text.str(), "Android Log :: scan started\nAndroid Log :: found 2\n");
}

}  // namespace
}  // namespace bluetooth_test
