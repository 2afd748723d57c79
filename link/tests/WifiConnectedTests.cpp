// The connected Wi-Fi link against a fake on a loopback port: heartbeat and battery, the
// access-point address check, live readings, an upload arriving whole, the board hanging up, a
// frame that stops arriving, and the orderly close.
#include "WifiLinkFixture.h"
#include "link/LinkMessage.h"
#include "link/UsbSerialLink.h"

namespace wifi_test {
namespace {

// Puts a component on the port panel's first slot, which makes live readings worth polling.
void fill_first_slot(link_test::LinkScene& scene) {
    // Exercises a link that is already connected, with the virtual clock driving both ends: in
    // each frame the fake is polled before the link reads. The tests change the fake's answers and
    // faults, or the neighbour table, and then step time until the effect shows. Results are read
    // from the commands the fake counted, from the link and hub flags, and from the message and
    // panels in the scene. Faults meant for a later exchange are set after connect, so that
    // identification runs undisturbed.
    link_test::put_component_block(scene.panels->slots->child(0));
}

TEST_F(WifiLinkFixture, TheHeartbeatEveryFiveSecondsBringsTheBatteryLevel) {
    build();
    // One value for each heartbeat in turn: 4100 gives FULL after the first and 3500 gives LOW
    // after the second.
    fake->answers.battery_over_time = {4100, 3500};
    ASSERT_TRUE(connect());
    ASSERT_TRUE(step_until([this] { return fake->count(0x4D) == 1; }, 2));
    const double first = engine::Time::time();
    // The count rises when the fake gets the request; these frames give the reply time to travel
    // back and be applied to the battery display.
    harness.frames(3);
    EXPECT_EQ(scene.battery->state, BatteryState::FULL);
    // The limit of six seconds leaves room for one whole heartbeat period, and the check below
    // then holds the gap to within 0.05 s.
    ASSERT_TRUE(step_until([this] { return fake->count(0x4D) == 2; }, 6));
    EXPECT_NEAR(engine::Time::time() - first, WifiTcpLink::HEARTBEAT_PERIOD, 0.05);
    harness.frames(3);
    EXPECT_EQ(scene.battery->state, BatteryState::LOW);
    EXPECT_TRUE(functions()->isConnected_WIFI());
}

struct AddressCase {
    const char* label;
    const char* at_identification;  // "" : the table has no entry
    const char* later;
    bool stays_connected;
};

class AccessPointCheck : public WifiLinkFixture, public ::testing::WithParamInterface<AddressCase> {
protected:
    // An empty address gives an empty table, not a table with a blank address column.
    static std::string table(const char* address) { return *address ? table_with(address) : std::string(); }
};

TEST_P(AccessPointCheck, ClosesOnlyWhenAKnownAddressChanges) {
    build();
    // The link reads the table through a callback that returns this string, so an assignment takes
    // effect at its next read. The first value has to be in place before connect.
    neighbour_table = table(GetParam().at_identification);
    ASSERT_TRUE(connect());
    neighbour_table = table(GetParam().later);
    // Just past the first heartbeat, by when the new table must have been checked.
    harness.step(WifiTcpLink::HEARTBEAT_FIRST + 0.1);
    EXPECT_EQ(wifi->isConnected, GetParam().stays_connected);
    EXPECT_EQ(functions()->isConnected_WIFI(), GetParam().stays_connected);
    if (!GetParam().stays_connected) {
        EXPECT_EQ(scene.message(), link_message::english(link_message::wifi_board_lost));
        return;
    }
    // An address adopted late is held to from then on.
    if (*GetParam().later) {
        // For "readable_late_is_adopted" the link started with no address and now holds the one
        // ending in 02, so the change to 99 below must close it. The "unchanged" case takes the
        // same path with 01.
        EXPECT_EQ(wifi->connected_MAC, GetParam().later);
        neighbour_table = table_with("aa:bb:cc:dd:ee:99");
        harness.step(WifiTcpLink::HEARTBEAT_PERIOD);
        EXPECT_FALSE(wifi->isConnected);
    }
}

// An empty later table counts as a change only if an address was known before: "became_unreadable"
// closes the link, while "never_readable" keeps it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AccessPointCheck,
    ::testing::Values(AddressCase{"unchanged", "aa:bb:cc:dd:ee:01", "aa:bb:cc:dd:ee:01", true},
                      AddressCase{"changed", "aa:bb:cc:dd:ee:01", "aa:bb:cc:dd:ee:02", false},
                      AddressCase{"became_unreadable", "aa:bb:cc:dd:ee:01", "", false},
                      AddressCase{"readable_late_is_adopted", "", "aa:bb:cc:dd:ee:02", true},
                      AddressCase{"never_readable", "", "", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WifiLinkFixture, LiveReadingsPollWhileThePanelIsOpenAndTheHeartbeatFallsSilent) {
    build();
    ASSERT_TRUE(connect());
    // Has to come before the start, because the link polls only when the panel has a component to
    // read.
    fill_first_slot(scene);
    // The decision comes a second after the configuration sent at identification.
    functions()->Start_Simulator_Reading();
    ASSERT_TRUE(step_until([this] { return wifi->running_live_readings; }, 2));
    const std::size_t polls = fake->count(0x3C);
    const std::size_t heartbeats = fake->count(0x4D);
    harness.step(1.5);
    // Ten periods; each wait ends on a frame boundary of the 60 Hz clock, which costs up to two.
    EXPECT_NEAR(static_cast<double>(fake->count(0x3C) - polls), 1.5 / WifiTcpLink::LIVE_READINGS_PERIOD - 1, 1.01);
    harness.step(WifiTcpLink::HEARTBEAT_PERIOD);
    // More than a full heartbeat period has gone by since the count was taken, so a heartbeat
    // still running would have raised it.
    EXPECT_EQ(fake->count(0x4D), heartbeats);
    // While polling, a changed access point still ends the link within one check.
    neighbour_table = table_with("aa:bb:cc:dd:ee:02");
    harness.step(WifiTcpLink::HEARTBEAT_PERIOD + 0.1);
    EXPECT_FALSE(wifi->isConnected);
    const std::size_t heard = fake->received().size();
    harness.step(1);
    // After the close not one more frame of any kind may reach the fake.
    EXPECT_EQ(fake->received().size(), heard);
}

TEST_F(WifiLinkFixture, StoppingTheReadingsStopsThePollAtOnceAndCalibrationPausesIt) {
    build();
    ASSERT_TRUE(connect());
    fill_first_slot(scene);
    functions()->Start_Simulator_Reading();
    ASSERT_TRUE(step_until([this] { return wifi->running_live_readings; }, 2));
    functions()->calibrating = true;
    // Lets a poll that was already on its way arrive before the count is taken; the step after the
    // stop below does the same.
    harness.step(0.1);
    std::size_t polls = fake->count(0x3C);
    harness.step(0.5);
    EXPECT_EQ(fake->count(0x3C), polls);
    // Calibration only pauses the poll. The flag stays set, so polling resumes without another
    // Start_Simulator_Reading.
    EXPECT_TRUE(wifi->running_live_readings);
    functions()->calibrating = false;
    harness.step(0.5);
    EXPECT_GT(fake->count(0x3C), polls);
    functions()->Stop_Simulator_Reading();
    harness.step(0.1);
    polls = fake->count(0x3C);
    harness.step(1);
    EXPECT_EQ(fake->count(0x3C), polls);
}

TEST_F(WifiLinkFixture, AnUploadArrivesWholeAndTheSendingPanelCloses) {
    build();
    std::string script;
    // Adds whole lines until the text reaches 2500 bytes. Ten lines of 11 bytes, ninety of 12 and
    // 101 of 13 make 2503, which the fake receives in three packets.
    for (int i = 0; script.size() < 2500; ++i) script += "LED 1 ON " + std::to_string(i) + "\n";
    write_script(script);
    ASSERT_TRUE(connect());
    scene.inventory->Sending_Panel->set_active(true);
    wifi->Send_is_Anything_Uploading();
    ASSERT_TRUE(step_until([this] { return fake->upload_complete(); }, 5));
    // A separate wait, as the fake can hold the last packet before the link has finished and
    // closed the panel.
    ASSERT_TRUE(step_until([this] { return !scene.inventory->Sending_Panel->active_self(); }, 1));
    EXPECT_EQ(std::string(fake->uploaded().begin(), fake->uploaded().end()), script);
    EXPECT_EQ(fake->upload_command(), 0x57);
    EXPECT_EQ(fake->upload_packets(), 3);
    EXPECT_FALSE(scene.hub->Upload_In_Progress());
    EXPECT_FALSE(wifi->Requests()._waiting_hex_file_response);
    EXPECT_TRUE(scene.message().empty());
    for (const FakeController::Frame& f : fake->received()) EXPECT_EQ(f.address, 1);
}

TEST_F(WifiLinkFixture, TheBoardHangingUpMidUploadClosesTheLinkAndSaysSo) {
    build();
    // Too long for a single packet, so a hang-up after the first one is certain to leave the
    // upload unfinished.
    write_script(std::string(3000, 'x'));
    ASSERT_TRUE(connect());
    fake->faults.hang_up_after_packets = 1;
    scene.inventory->Sending_Panel->set_active(true);
    wifi->Send_is_Anything_Uploading();
    ASSERT_TRUE(step_until([this] { return !wifi->isConnected; }, 5));
    EXPECT_FALSE(scene.hub->Upload_In_Progress());
    EXPECT_FALSE(scene.inventory->Sending_Panel->active_self());
    // A loss during an upload has its own message, different from the one for a link lost while
    // idle.
    EXPECT_EQ(scene.message(), link_message::english(link_message::lost_while_sending));
    EXPECT_FALSE(fake->upload_complete());
    EXPECT_EQ(fake->upload_packets(), 1);
}

TEST_F(WifiLinkFixture, AHangUpClosesTheLinkDimsTheBatteryAndEndsThePendingCalibration) {
    build();
    ASSERT_TRUE(connect());
    // Starting from FULL makes the later DISCONNECTED state a visible change.
    ASSERT_TRUE(step_until([this] { return scene.battery->state == BatteryState::FULL; }, 2));
    // The board hangs up before its calibration is over.
    fake->faults.answer_after_polls = 1000;
    wifi->Calibrate_Magnetometer_Sensors();
    ASSERT_TRUE(step_until([this] { return fake->count(0x4B) == 1; }, 1));
    ASSERT_TRUE(functions()->calibrating_magnetometer);
    // The button's delayed call must be pending before the hang-up, or its absence afterwards
    // would prove nothing.
    ASSERT_TRUE(wifi->is_invoking("Make_Btn_Interactable"));
    fake->hang_up();
    // Half a second is far less than a heartbeat period, so the link has to notice the hang-up
    // without waiting for the next heartbeat.
    ASSERT_TRUE(step_until([this] { return !wifi->isConnected; }, 0.5));
    EXPECT_FALSE(functions()->isConnected_WIFI());
    EXPECT_EQ(scene.battery->state, BatteryState::DISCONNECTED);
    EXPECT_FLOAT_EQ(scene.battery->image->color().a, 0.2f);
    EXPECT_FALSE(wifi->is_invoking("Make_Btn_Interactable"));
    EXPECT_FALSE(functions()->calibrating_magnetometer);
    EXPECT_EQ(scene.message(), link_message::english(link_message::wifi_board_lost));
    EXPECT_TRUE(wifi->RedOn->object().active_self());
    EXPECT_FALSE(wifi->GreenOn->object().active_self());
}

TEST_F(WifiLinkFixture, AFrameThatStopsArrivingDoesNotSwallowLaterReplies) {
    build();
    // Both replies carry the LOW value, so the battery state tells whether a reply was read: not
    // LOW means the first was swallowed, LOW means the second got through.
    fake->answers.battery_over_time = {3500, 3500};
    ASSERT_TRUE(connect());
    // Half a heartbeat reply, then nothing more of it; the whole first reply lands inside it.
    fake->faults.garbage_first = {0x2A, 0x2A, 0x01, 0x00, 0x4D, 0x00, 0x40, 0x00, 0x01};
    ASSERT_TRUE(step_until([this] { return fake->count(0x4D) == 1; }, 2));
    harness.frames(3);
    EXPECT_NE(scene.battery->state, BatteryState::LOW);
    // The reader gave the stalled frame up; the next reply is read.
    ASSERT_TRUE(step_until([this] { return fake->count(0x4D) == 2; }, 6));
    harness.frames(3);
    EXPECT_EQ(scene.battery->state, BatteryState::LOW);
}

TEST_F(WifiLinkFixture, DisconnectingIsQuietCanBeRepeatedAndTheBoardConnectsAgain) {
    build();
    ASSERT_TRUE(connect());
    functions()->Disconnect();
    EXPECT_FALSE(wifi->isConnected);
    EXPECT_FALSE(functions()->isConnected_WIFI());
    EXPECT_EQ(scene.hub->Device_Connected_Type, -1);
    // A second close on a link that is already down must change nothing and show no message.
    wifi->Close_Connection();
    // Longer than a heartbeat period, so a check left scheduled would have run by now.
    harness.step(6);
    EXPECT_TRUE(scene.message().empty());
    EXPECT_FALSE(wifi->is_invoking("Check_WIFI_Connection"));
    // The fake takes one client; a new one for the next connection.
    fake = FakeController::listen_on_loopback();
    // The new fake listens on its own port, so the settings must follow it. The poller holds a
    // pointer to the fixture's fake member and so picks up the replacement by itself.
    point_at(fake->port());
    EXPECT_TRUE(connect());
}

TEST_F(WifiLinkFixture, PlayStopAndTheOtherRequestsGoToTheWifiAddress) {
    build(Edition::Sarvento);
    fake->answers = FakeController::sarvento();
    ASSERT_TRUE(connect());
    WIFISend::Instance->Play_Sarvento_Program();
    // Waits for the program to be running before the stop is sent, so that the stop has something
    // to end.
    ASSERT_TRUE(step_until([this] { return fake->playing(); }, 1));
    WIFISend::Instance->Stop_Sarvento_Program();
    ASSERT_TRUE(step_until([this] { return !fake->playing(); }, 1));
    wifi->Receive_Program();
    wifi->Receive_Auto_Configuration();
    wifi->Enable_Disable_Always_Auto_Connect();
    wifi->Send_IR_Threshold("28", "B");
    harness.step(0.3);
    struct Expected {
        std::uint8_t command;
        std::vector<std::uint8_t> data;
    };
    // The search takes the first frame with each command, so the order of the requests is not
    // checked. In the last entry the threshold text "28" arrives as the byte 0x28, which is 40: it
    // is read as hexadecimal digits.
    for (const Expected& e : {Expected{0x28, {0x21, 0x21}}, Expected{0x2A, {0xFF}}, Expected{0x24, {0xFF}},
                              Expected{0x3D, {0xFF}}, Expected{0x4E, {0xFF}}, Expected{0x20, {0x01, 0x28}}}) {
        auto it = std::find_if(fake->received().begin(), fake->received().end(),
                               [&](const FakeController::Frame& f) { return f.command == e.command; });
        // Ends the test if the command never arrived, since the iterator is dereferenced next.
        ASSERT_NE(it, fake->received().end()) << int(e.command);
        EXPECT_EQ(it->data, e.data) << int(e.command);
        EXPECT_EQ(it->address, 1);
    }
}

}  // namespace
}  // namespace wifi_test
