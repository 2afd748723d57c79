// The robot scene's Wi-Fi link as main builds it, against fake robots on loopback addresses
// behind a fake network's broadcast address: the scan lists only who-am-I replies, a pick
// connects, the poll and a new name reach the picked robot alone, other senders are not heard,
// and silence ends the link. Time moves only on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobotUdp.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "robot/UDPClient.h"
#include "robot/UI_ManagerLWX.h"

namespace {

using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeRobot;
using testing_support::FakeRobotUdp;
using testing_support::FakeWifiNetwork;

// Lets the network and the robots answer once per frame, before the link reads.
class Air : public engine::Component {
public:
    // Called in list order on each frame; the returned flags are not used.
    std::vector<std::function<bool()>> polls;
    void on_frame() override {
        for (auto& poll : polls) poll();
    }
};

class RobotWifi : public ::testing::Test {
protected:
    void SetUp() override {
        port = testing_support::free_udp_port();
        link_port = testing_support::free_udp_port();
        // The settings are stored before the editor is built, so the scene's link finds the test's
        // addresses and ports from its start.
        engine::Settings::set_string(UDPClient::DISCOVERY_ADDRESS_SETTING, "127.0.0.1");
        engine::Settings::set_int(UDPClient::ROBOT_PORT_SETTING, port);
        engine::Settings::set_int(UDPClient::SCAN_PORT_SETTING, 0);
        engine::Settings::set_int(UDPClient::LINK_PORT_SETTING, link_port);
        network = std::make_unique<FakeWifiNetwork>("127.0.0.1", port);
        first = std::make_unique<FakeRobotUdp>("127.0.0.2", port);
        second = std::make_unique<FakeRobotUdp>("127.0.0.3", port);
        foreign = std::make_unique<FakeRobotUdp>("127.0.0.4", port);
        first->robot.answers.name = "Robi";
        second->robot.answers.name = "Quilly";
        network->join(*first);
        network->join(*second);
        // Another device on the network answers a broadcast with something that is no robot.
        network->join([this](const std::vector<std::uint8_t>&, const std::string& address, std::uint16_t from) {
            foreign->send_to({'H', 'E', 'L', 'L', 'O', ' ', 'I', ' ', 'A', 'M', ' ', 'A', ' ', 'P', 'R', 'I', 'N', 'T', 'E', 'R', '.',
                              '.', '.', '.', '.', '.', '.', '.', '.', '.', '.', '.', '.', '.', '.', '.', '.'},
                             address, from);
        });
        editor = std::make_unique<EditorGestures>(harness, EditorBoard::Quillan);
        auto& air = engine::SceneObject::create("Air").add_component<Air>();
        // The foreign device has no poll because it only sends: through the network's callback
        // above, or directly from a test.
        air.polls = {[this] { return network->poll(); }, [this] { return first->poll(); }, [this] { return second->poll(); }};
        // The client belongs to the scene, so it can be fetched only once the editor exists.
        link = UDPClient::instance;
        ASSERT_NE(link, nullptr);
    }
    void TearDown() override {
        // The scene goes first, so nothing in it can change the global Dataset values after they
        // are put back or miss the settings deleted below.
        editor.reset();
        Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
        Dataset::LIVE_READINGS_TIMER = Dataset::SLOW_LIVE_READINGS_TIMER;
        for (const char* key : {UDPClient::DISCOVERY_ADDRESS_SETTING, UDPClient::ROBOT_PORT_SETTING, UDPClient::SCAN_PORT_SETTING,
                                UDPClient::LINK_PORT_SETTING})
            engine::Settings::delete_key(key);
    }

    // Child 0 of an entry holds the robot's name and child 1 its address with the port. An index
    // beyond the list throws.
    std::string entry_text(std::size_t k, std::size_t child) const {
        return link->device.at(k)->child(child).get_component<engine::ui::Text>()->text();
    }
    // Scans from the robot scene's own control and waits for the list.
    void scan() {
        editor->pointer().click("Robot_Controls/Controls/Wifi_Button_Robot");
        // Steps just past the listing time, so callers see a finished list and idle scan controls.
        harness.step(UDPClient::LIST_TIME + 0.1);
    }
    bool connect_to(std::size_t k) {
        editor->pointer().click(link->device.at(k)->path());
        return harness.step_until([] { return Dataset::connectionStatus == Connection_Status::WIFI_CONNECTED; }, 2);
    }

    // Declared first and so destroyed last, after the editor, the network and the robots.
    testing_support::EngineHarness harness;
    std::unique_ptr<EditorGestures> editor;
    // The robots listen on port; link_port is where the picked robot's link receives, which lets a
    // test send to it directly.
    std::uint16_t port = 0, link_port = 0;
    std::unique_ptr<FakeWifiNetwork> network;
    std::unique_ptr<FakeRobotUdp> first, second, foreign;
    UDPClient* link = nullptr;
};

TEST_F(RobotWifi, AScanListsEveryRobotThatAnsweredAndNothingElse) {
    scan();
    ASSERT_EQ(network->broadcasts().size(), 1u);
    EXPECT_EQ(std::string(network->broadcasts()[0].begin(), network->broadcasts()[0].end()), "WHO?");
    ASSERT_EQ(link->deviceName().size(), 2u) << "the printer's reply is no who-am-I";
    // The names stand in the order the robots joined the network, which the indices used by the
    // other tests depend on.
    EXPECT_EQ(link->deviceName(), (std::vector<std::string>{"Robi", "Quilly"}));
    EXPECT_EQ(link->ipAddresses()[0], "127.0.0.2:" + std::to_string(port));
    EXPECT_EQ(entry_text(0, 0), "Robi");
    EXPECT_EQ(entry_text(1, 1), "127.0.0.3:" + std::to_string(port));
    EXPECT_TRUE(link->device[1]->active_self());
    // The list's entries exist beforehand, and those beyond the two robots found stay hidden.
    EXPECT_FALSE(link->device[2]->active_self());
    EXPECT_TRUE(link->scanBtn->interactable()) << "the scan controls return to idle at 4 s";
    EXPECT_FALSE(link->stopScanBtn->interactable());
}

TEST_F(RobotWifi, APickedRobotIsPolledAndRenamedAndNoOtherSenderIsHeard) {
    scan();
    ASSERT_TRUE(connect_to(1));
    EXPECT_TRUE(Functions::Instance->isConnected_WIFI());
    EXPECT_FALSE(link->wifiScanResults->active_self());
    // Only the six letters of "Quilly" are compared, so whatever may follow them in the stored
    // nickname does not matter.
    EXPECT_EQ(Dataset::Device_Nickname.substr(0, 6), "Quilly");
    EXPECT_EQ(second->robot.count("?"), 2u) << "the scan's WHO? and the pick's";
    EXPECT_EQ(first->robot.count("?"), 1u);

    harness.step(3);
    EXPECT_GT(second->robot.count("R"), 1u) << "the hub's poll goes over Wi-Fi";
    EXPECT_EQ(first->robot.count("R"), 0u);

    // A datagram from another address, even a well-formed reply, is not the robot's.
    second->robot.faults.silent = true;
    // Answers already on their way are let in before counting begins, so a late one from the
    // picked robot is not mistaken for a stranger's.
    harness.step(0.2);
    int heard = 0;
    auto subscription = EventManager::OnDataRetrieved.add([&](const std::vector<std::uint8_t>&) { ++heard; });
    // Both datagrams are proper replies sent to the link's own port, one even carrying the picked
    // robot's identity. What sets them apart is the sender, which is not 127.0.0.3.
    foreign->send_to(testing_support::FakeRobot::reply('?', second->robot.who_am_i_content(), 2, 9), "127.0.0.1", link_port);
    first->send_to(first->robot.answer(std::vector<std::uint8_t>{'R', '\n'}), "127.0.0.1", link_port);
    harness.step(0.5);
    EXPECT_EQ(heard, 0);
    second->robot.faults.silent = false;
    // The counter has to move again here; otherwise the zero above could simply mean that nothing
    // was being received.
    harness.step(1);
    EXPECT_GT(heard, 0) << "the robot's own answers still arrive";

    // The newline is dropped and the rest cut at 20 characters: "ZipVB:100100" is 12 and " and a
    // n" adds 8. Left in, the newline would end the name early and make a separate button line of
    // what follows.
    link->nickname = [] { return std::string("Zip\nVB:100100 and a name far too long"); };
    EventManager::Raise_OnNicknameButtonChange();
    harness.step(0.2);
    EXPECT_EQ(second->robot.answers.name, "ZipVB:100100 and a n") << "one line of at most 20 plain characters";
    EXPECT_EQ(first->robot.answers.name, "Robi");
}

TEST_F(RobotWifi, FiveSecondsOfSilenceEndTheLinkAndAShorterGapKeepsIt) {
    scan();
    ASSERT_TRUE(connect_to(0));
    int lost = 0;
    auto subscription = EventManager::OnDeviceDisconnected.add([&] { ++lost; });
    first->robot.faults.silent = true;
    // Just under the five-second limit, so the link must still stand.
    harness.step(4.8);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(Dataset::connectionStatus, Connection_Status::WIFI_CONNECTED);
    first->robot.faults.silent = false;
    // A second of answers starts the silence afresh. The next gap then needs its own five seconds,
    // and the 5.5 below leaves a little room.
    harness.step(1);
    first->robot.faults.silent = true;
    ASSERT_TRUE(harness.step_until([&] { return lost == 1; }, 5.5));
    EXPECT_EQ(Dataset::connectionStatus, Connection_Status::NOT_CONNECTED);
    EXPECT_FALSE(Functions::Instance->isConnected_WIFI()) << "a dead link must not look connected to the upload";
    // Counted once the link has ended; two more seconds, in which a live link would have polled,
    // must add nothing.
    const std::size_t polls = first->robot.count("R");
    harness.step(2);
    EXPECT_EQ(first->robot.count("R"), polls) << "nothing is sent over a link that ended";
}

TEST_F(RobotWifi, APickedRobotThatNeverAnswersIsGivenUpWithAMessage) {
    scan();
    // Silenced only after the scan, so the robot is in the list but does not answer the pick.
    second->robot.faults.silent = true;
    // Clicked here without connect_to(), since no connection is expected and the wait that matters
    // is the link's own limit for an answer.
    editor->pointer().click(link->device.at(1)->path());
    harness.step(UDPClient::PICK_ANSWER_TIME + 0.2);
    EXPECT_FALSE(link->Picked());
    EXPECT_NE(Dataset::connectionStatus, Connection_Status::WIFI_CONNECTED);
    const engine::SceneObject* message = harness.find("Editor_Panels/Error_Message_Panel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->get_component<engine::ui::Text>()->text().find("did not answer"), std::string::npos);
}

TEST_F(RobotWifi, NoPollOrNameGoesOutWhileTheWifiLinkIsNotConnected) {
    scan();
    // The status is set by hand with no cable involved. The two events are then raised as usual,
    // and the link must ignore both although a scan has just filled its list.
    Dataset::connectionStatus = Connection_Status::USB_CONNECTED;
    link->nickname = [] { return std::string("Zip"); };
    EventManager::Raise_OnAskForLiveReadings();
    EventManager::Raise_OnNicknameButtonChange();
    harness.step(0.5);
    // The one broadcast is the scan's own.
    EXPECT_EQ(network->broadcasts().size(), 1u);
    EXPECT_EQ(first->robot.count("R"), 0u);
    EXPECT_EQ(first->robot.answers.name, "Robi");
}

// The robot's firmware may fill a reply's length field and checksum as it likes: whatever they
// say, the robot is listed, connects and its readings show.
TEST_F(RobotWifi, ARobotWhoseRepliesStateAnyLengthAndChecksumIsListedConnectedAndRead) {
    std::vector<std::uint8_t> live(61, 0);
    // The panel shows a tenth of this number, so 140 reads as "14 cm".
    live[22] = 140;  // 14 cm
    live[25] = 4;
    // The shapes are both fields zero, both set to arbitrary values, and a length of 7 with no
    // checksum given.
    const FakeRobot::ReplyFields shapes[] = {{0, 0}, {0xFFFF, 0x5D5D}, {7, std::nullopt}};
    for (const FakeRobot::ReplyFields& shape : shapes) {
        SCOPED_TRACE(shape.length.value_or(0));
        // Set before the scan, so the who-am-I replies carry these fields as well as the live
        // readings.
        first->robot.answers.reply_fields = shape;
        first->robot.answers.live_data = live;
        scan();
        ASSERT_EQ(link->deviceName().size(), 2u);
        EXPECT_EQ(link->deviceName()[0], "Robi");
        ASSERT_TRUE(connect_to(0));
        harness.step(1.5);
        EXPECT_EQ(Dataset::per_internal.Rechargeable_Battery_Status, 4);
        EXPECT_EQ(harness.require("Editor_Canvas/Ports/Robot_Live_Panel/Ultrasonic_Value").get_component<engine::ui::Text>()->text(),
                  "14 cm");
        EXPECT_FALSE(harness.logged("A garbled robot reply is dropped"));
        // Each shape starts from a closed link and emptied readings. Without the clearing, the
        // battery's 4 from the previous round would satisfy the check even if no new reading came
        // through.
        Functions::Instance->Disconnect();
        harness.step(0.2);
        Dataset::per_internal = {};
    }
}

// Wi-Fi carries no programs: over it the scene offers neither Send nor Receive, and its settings
// panel says that only the name changes there.
TEST_F(RobotWifi, OverWifiNeitherSendNorReceiveIsOfferedAndTheSettingsSayWhy) {
    scan();
    ASSERT_TRUE(connect_to(0));
    harness.step(1);
    // The buttons are checked for being active in the hierarchy, so it counts as hidden whether
    // the button itself or a parent is switched off.
    const Inventory& registry = *Inventory::Instance;
    EXPECT_FALSE(registry.USB_send_Button->active_in_hierarchy());
    EXPECT_FALSE(registry.USB_receive_Button->active_in_hierarchy());
    EXPECT_FALSE(harness.require("Editor_Canvas/Toolbar/BT_Send").active_in_hierarchy());
    editor->pointer().click("Robot_Controls/Controls/Settings_Button_Robot");
    harness.step(0.2);
    const UI_ManagerLWX& ui = *UI_ManagerLWX::instance;
    EXPECT_TRUE(ui.Nickname_CanvasGroup->interactable()) << "a new name goes over Wi-Fi";
    for (const engine::ui::CanvasGroup* group : {ui.ChangeDefaultDegreesPanel, ui.ChangeDefaultStepDistancePanel,
                                                 ui.Calibrate_Quillan_Colors_CanvasGroup, ui.IRSensitivity_CanvasGroup,
                                                 ui.RecordMode_CanvasGroup})
        EXPECT_FALSE(group->interactable()) << group->object().name();
    EXPECT_TRUE(ui.Wifi_Note->active_in_hierarchy());
    EXPECT_EQ(first->robot.count("MS?"), 0u) << "nothing is asked that Wi-Fi cannot carry";
}

TEST_F(RobotWifi, AScanThatNobodyAnswersSaysSo) {
    // Only the robots fall silent. The printer still answers the broadcast, so the list must be
    // empty, and the message shown, even though a datagram came in.
    first->robot.faults.silent = true;
    second->robot.faults.silent = true;
    scan();
    EXPECT_TRUE(link->deviceName().empty());
    EXPECT_TRUE(link->scanEmpty->active_in_hierarchy());
    EXPECT_FALSE(link->scanFinished->active_in_hierarchy());
    EXPECT_NE(link->scanEmpty->get_component<engine::ui::Text>()->text().find("No robot answered"), std::string::npos);
}

TEST_F(RobotWifi, EachScanBindsTheNextLocalPort) {
    const std::uint16_t base = testing_support::free_udp_port();
    engine::Settings::set_int(UDPClient::SCAN_PORT_SETTING, base);
    // The old editor is destroyed in its own statement; assigning directly would build the new
    // scene while the old one was still alive.
    editor.reset();
    editor = std::make_unique<EditorGestures>(harness, EditorBoard::Quillan);
    // The pointer taken in SetUp belonged to the scene just destroyed, so it is fetched again.
    link = UDPClient::instance;
    link->Wifi_Open_Connection();
    // Opening the connection uses up the base port and the scan uses the one after it: from a base
    // of 50000 the next port reads 50001, then 50002.
    EXPECT_EQ(link->NextScanPort(), base + 1);
    link->Scan_Btn();
    EXPECT_EQ(link->NextScanPort(), base + 2);
}

}  // namespace
