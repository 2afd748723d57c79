// The current Bluetooth link in the editor scene against BlueZ's mock, where it does more than the
// older link (BT_ConnectTests has what both do): the scan and its rows, connecting by tapping a
// row and the set-up that follows, live readings, a component placed on the panel, a firmware
// offer, the radio switched off, a computer with no system bus, the send controls through the
// desktop build and the cloud compile with its failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "BluetoothLinkFixture.h"
#include "LoopbackFtpsServer.h"
#include "bluetooth/CloudCompile.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "link/Battery.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"
#include "HttpTestServer.h"
#include "foundation/state/Panel_Animation.h"

namespace bluetooth_test {
namespace {

using testing_support::EditorBoard;

class BluetoothLink : public BluetoothLinkFixture {};

TEST_F(BluetoothLink, ScanListsTheEditionsBoardsWithTheirSignalBarsAndEndsAfterTwelveSeconds) {
    open(EditorBoard::Veka);
    mock->add_adapter();
    struct Device {
        const char* address;
        const char* name;
        int rssi;
        bool listed;
        const char* shown_as;
        int bars;
    };
    // The bluez listing is in address order, and so are the rows.
    const Device devices[] = {
        {"AA:00:00:00:00:01", "QVT VEKA", -40, true, "QVT VEKA", 5},
        {"AA:00:00:00:00:02", "qvt veka", -51, true, "qvt veka", 3},
        {"AA:00:00:00:00:03", "QVT VEKA 2", -45, false, "QVT VEKA 2", 4},
        {"AA:00:00:00:00:04", "esp32", -71, true, "QUILLAN", 1},
        {"AA:00:00:00:00:05", "Office Use 7", -70, true, "Office Use 7", 2},
        {"AA:00:00:00:00:06", "Headphones", -50, false, "Headphones", 4},
    };
    for (const Device& device : devices) mock->add_device(device.address, device.name, device.rssi);

    click(*link->connect_Button);
    ASSERT_TRUE(settle([this] { return radio->Return_Results_Count() == 6; }));
    step(0.2);
    EXPECT_TRUE(Inventory::Instance->BT_Scan_Panel->active_self());
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(devices[i].name);
        EXPECT_EQ(row(i).active_self(), devices[i].listed);
        EXPECT_EQ(row_name(i), devices[i].shown_as);
        EXPECT_EQ(bars(i), devices[i].bars);
    }
    EXPECT_FALSE(link->Scan_Btn->interactable());
    step(12);
    EXPECT_FALSE(link->is_scanning);
    EXPECT_TRUE(link->Scan_Btn->interactable());
}

TEST_F(BluetoothLink, TappingARowConnectsAndSetsTheBoardUpThenTheHeartbeatBringsTheBattery) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect());
    EXPECT_EQ(Bluetooth_Manager::Device_Connected_Type_BT, 0);
    EXPECT_TRUE(link->GreenOn->object().active_self());
    EXPECT_FALSE(Inventory::Instance->BT_Scan_Panel->active_self());
    EXPECT_TRUE(link->send_Button->active_self());

    step(2.1);
    // The revision request a second after the link came up, the configuration with it, and the
    // firmware request a second after the revision's reply.
    EXPECT_EQ(board->requests("0200"), 1u);
    EXPECT_EQ(board->controller().configuration().size(), 14u);
    EXPECT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::TUSKOS);
    step(1.0);
    EXPECT_EQ(board->requests("0300"), 1u);
    EXPECT_EQ(Manager::Instance->fw_version_string, "V1.0.0");

    board->controller().answers.battery_millivolts = 3800;
    const std::size_t heartbeats = board->requests("4D00");
    step(4.0);
    EXPECT_GE(board->requests("4D00"), heartbeats + 2);
    EXPECT_EQ(board->requests("3C00"), 0u);
    EXPECT_EQ(Battery::instance->state, BatteryState::HALF);
}

TEST_F(BluetoothLink, LiveReadingsReplaceTheHeartbeatAndSurviveARepliesSplitAndAForeignNotification) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect());
    step(3.0);
    place("3", SimulatorBlock_ID::Ultrasonic);
    board->controller().answers.run_state = 0x01;
    // Each reply in pieces of 6 bytes: the readings of seven ports take three.
    board->notification_size = 6;
    // A whole battery reply of another command between the first pieces of a readings reply.
    board->slip_in = std::vector<std::uint8_t>{0x4D, 0x02, 0x00, 0x0C, 0x1C};
    Functions::Instance->Simulator_Panel_Open = true;
    Functions::Instance->Start_Simulator_Reading();
    const std::size_t heartbeats = board->requests("4D00");
    step(2.0);
    EXPECT_EQ(board->requests("4D00"), heartbeats);
    EXPECT_GE(board->requests("3C00"), 8u);
    EXPECT_EQ(board->last_reply_pieces, 3u);
    EXPECT_EQ(Battery::instance->state, BatteryState::EMPTY);
    // Replies after the broken one are whole again: the run state the board reports shows.
    EXPECT_EQ(Manager::Instance->currentDeviceState, DeviceState::PLAY);
    EXPECT_EQ(link->Reassembly().notification_length(), 0);
}

TEST_F(BluetoothLink, WithNoSystemBusTheControlSaysBluetoothIsNotAvailable) {
    open(EditorBoard::Veka);
    const std::string address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (harness.root_folder() / "no-bus").string()).c_str(), 1);
    click(*link->connect_Button);
    const bool shown = settle([this] { return link->scan_status->object().active_self(); });
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(link->scan_status->text(), BluetoothLeLink::unavailable_phrase);
    EXPECT_FALSE(link->is_scanning);
}

TEST_F(BluetoothLink, TheSendControlUploadsTheGeneratedScriptOverBluetooth) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect());
    step(3.0);
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::TUSKOS);
    click(*link->send_Button);
    step(0.1);
    ASSERT_EQ(board->header, (std::vector<std::uint8_t>{0xFE, 0xFF, 'S', 'K', 'E', 'T', 'C', 'H'}));
    ASSERT_TRUE(settle([this] { return link->isAnythingUploading; }));
    step(5.0);
    std::string received;
    for (const auto& chunk : board->chunks) received.append(chunk.begin(), chunk.end());
    EXPECT_EQ(received, editor->send_file());
    EXPECT_EQ(board->end_marker, (std::vector<std::uint8_t>{'1'}));
}

TEST_F(BluetoothLink, ABoardOfUnknownFamilyIsNotBuiltFor) {
    open(EditorBoard::Veka);
    mock->add_adapter();
    device_path = add_board("Office Use 3");
    ASSERT_TRUE(reconnect());
    board->controller().answers.hardware_revision = "REV_A.0";
    step(3.0);
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::ORVAN);
    EXPECT_EQ(Bluetooth_Manager::Device_Connected_Type_BT, -1);
    click(*link->send_Button);
    step(0.5);
    EXPECT_TRUE(board->header.empty());
    EXPECT_EQ(message(), "The board did not say which model it is. Reconnect the board.");
}

TEST_F(BluetoothLink, TheCloudControlCompilesOnTheServerAndUploadsTheImage) {
    const std::unique_ptr<LoopbackFtpsServer> server = LoopbackFtpsServer::Cloud_Compiler(harness.root_folder());
    ASSERT_TRUE(server);
    open(EditorBoard::Veka);
    board->controller().answers.hardware_revision = "REV_A.0";
    ASSERT_TRUE(connect());
    step(3.0);
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::ORVAN);
    ASSERT_TRUE(link->send_Button_Cloud->active_self());

    click(*link->send_Button_Cloud);
    ASSERT_TRUE(settle([this] { return !board->header.empty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(board->header, (std::vector<std::uint8_t>{0xFF, 0xFF, 'S', 'K', 'E', 'T', 'C', 'H'}));
    step(0.5);
    std::string received;
    for (const auto& chunk : board->chunks) received.append(chunk.begin(), chunk.end());
    EXPECT_EQ(received, LoopbackFtpsServer::kImage);
    EXPECT_EQ(board->end_marker, (std::vector<std::uint8_t>{'X', '1'}));
    EXPECT_TRUE(std::filesystem::is_empty(server->compiled()));
}

// A component placed on the port panel while the board is connected over Bluetooth: the
// configuration goes to the board and the readings poll takes the heartbeat's place.
TEST_F(BluetoothLink, AComponentPlacedOnThePanelIsConfiguredAndPolled) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect());
    Functions::Instance->Simulator_Panel_Open = true;
    step(3.0);
    ASSERT_EQ(board->requests("3C00"), 0u);
    place("3", SimulatorBlock_ID::Ultrasonic);
    step(2.5);
    const std::vector<std::uint8_t>& configuration = board->controller().configuration();
    ASSERT_EQ(configuration.size(), 14u);
    // Port 3 is the fifth place of the configuration.
    EXPECT_EQ(configuration[8], 0x04);
    const std::size_t polls = board->requests("3C00");
    EXPECT_GT(polls, 0u);
    const std::size_t heartbeats = board->requests("4D00");
    step(2.0);
    EXPECT_GE(board->requests("3C00"), polls + 8);
    EXPECT_EQ(board->requests("4D00"), heartbeats);
}

// A newer firmware found while the board is on Bluetooth: it installs over the cable only, the
// panel says so, nothing is downloaded, and its Close ends it.
TEST_F(BluetoothLink, AFirmwareOfferedOverBluetoothSaysItNeedsTheCableAndCloses) {
    testing_support::HttpTestServer server;
    engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
    server.answer("/tolvarzuzadozo/firmware_REV_B/veka/version", 200, "V9.0.0\n");
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect());
    engine::SceneObject& panel = Panel_Animation::Instance->Update_FW_Panel->object();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!panel.active_self() && std::chrono::steady_clock::now() < deadline) step(0.1);
    engine::Settings::set_string(version_check::SERVER_SETTING, "");
    ASSERT_TRUE(panel.active_self());
    engine::SceneObject& views = *panel.find_child("Views");
    EXPECT_TRUE(views.find_child("Needs_Cable")->active_self());
    EXPECT_FALSE(views.find_child("Offer")->active_self());
    click(*views.find_child("Needs_Cable")->find_child("Close"));
    step(0.5);
    EXPECT_FALSE(panel.active_self());
    EXPECT_EQ(server.requests("/tolvarzuzadozo/firmware_REV_B/veka/fw.zip"), 0);
}

// The computer's Bluetooth switched off: the link ends, and the message says why.
TEST_F(BluetoothLink, TheRadioSwitchedOffEndsTheLinkWithAMessage) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect());
    step(1.0);
    mock->power_off_adapter();
    ASSERT_TRUE(settle([this] { return !link->isConnected; }));
    EXPECT_FALSE(Functions::Instance->isConnected_BT());
    EXPECT_TRUE(link->RedOn->object().active_self());
    EXPECT_EQ(message(), BluetoothLeLink::radio_off_phrase);
}

// The cloud compile's failures, each in its own words: the account, the certificate, the address.
TEST_F(BluetoothLink, EachCloudCompileFailureSaysWhatFailed) {
    const std::unique_ptr<LoopbackFtpsServer> server = LoopbackFtpsServer::Cloud_Compiler(harness.root_folder());
    ASSERT_TRUE(server);
    open(EditorBoard::Veka);
    board->controller().answers.hardware_revision = "REV_A.0";
    ASSERT_TRUE(connect());
    step(3.0);
    ASSERT_TRUE(link->send_Button_Cloud->active_self());
    const struct {
        const char* setting;
        std::string value;
        const char* said;
    } cases[] = {
        {CloudCompile::PASSWORD_SETTING, "wrong", BluetoothLeLink::cloud_sign_in_phrase},
        {CloudCompile::CA_FILE_SETTING, "", BluetoothLeLink::cloud_not_trusted_phrase},
        {CloudCompile::SERVER_SETTING, "127.0.0.1:1", BluetoothLeLink::cloud_unreachable_phrase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        server->use_in_settings();
        engine::Settings::set_string(c.setting, c.value);
        Panel_Animation::Instance->error_message_Panel->object().child(1).get_component<engine::ui::Text>()->set_text("");
        click(*link->send_Button_Cloud);
        ASSERT_TRUE(settle([this] { return !message().empty(); }, std::chrono::seconds(20)));
        EXPECT_EQ(message(), c.said);
        EXPECT_FALSE(Inventory::Instance->Sending_Panel->active_self());
        EXPECT_TRUE(board->header.empty());
    }
    // The control names what it does, unlike the cloud programs' control beside it.
    const auto label = [](const engine::SceneObject& control) {
        return control.find_child("Label")->get_component<engine::ui::Text>()->text();
    };
    EXPECT_NE(label(*link->send_Button_Cloud), label(*engine::SceneObject::find("Cloud_Button")));
}

}  // namespace
}  // namespace bluetooth_test
