// The connected USB link over a pty pair: heartbeat and battery, play and stop, an unplugged
// board, and the battery icon's own rules.
#include "UsbLinkFixture.h"

namespace usb_test {
namespace {

TEST_F(UsbLinkFixture, TheHeartbeatBringsTheBatteryLevelAsItDrains) {
    build(Edition::Veka, 1);
    // The bands these readings fall into are 4100 FULL, 3800 HALF, 3500 LOW and 3000 EMPTY. The
    // second 3800 is there for the third step, where an unchanged band must play no animation.
    fake(0).answers.battery_over_time = {4100, 3800, 3800, 3500, 3000};
    ASSERT_TRUE(connect());
    struct Step {
        BatteryState state;
        const char* animation;
    };
    // One heartbeat 1 s after the configuration, then one every 2 s.
    const Step steps[] = {{BatteryState::FULL, "BatteryIdleHigh"},
                          {BatteryState::HALF, "BatteryIdleHigh"},
                          {BatteryState::HALF, nullptr},
                          {BatteryState::LOW, "BatteryWarning"},
                          {BatteryState::EMPTY, "BatteryWarning"}};
    // Taken after connecting, so a request sent during the set-up is not mistaken for the first
    // step's heartbeat.
    std::size_t heartbeats = fake(0).count(0x4D);
    for (const Step& step : steps) {
        // Cleared per step, so the comparison below sees only what this heartbeat set off.
        animations.clear();
        ASSERT_TRUE(step_until([&] { return fake(0).count(0x4D) > heartbeats; }, 2.5));
        heartbeats = fake(0).count(0x4D);
        // The count rises when the board gets the request. The answer still has to come back over
        // the pty and be read, hence a few frames before the icon is checked.
        harness.frames(3);
        EXPECT_EQ(battery->state, step.state);
        if (step.animation) EXPECT_EQ(animations, std::vector<std::string>{step.animation});
        else EXPECT_TRUE(animations.empty());
    }
    EXPECT_TRUE(battery->isConnected);
    // An empty battery is shown in opaque red, unlike the lost link, which fades the picture to an
    // alpha of 0.2.
    EXPECT_EQ(battery->image->color(), (engine::ui::Color{1, 0, 0, 1}));
    // The heartbeat keeps its pace: 2 s apart.
    const double before = engine::Time::time();
    // heartbeats still holds the last step's count, so this waits for the next request. The clock
    // was read three frames after the previous one, and the tolerance of 0.1 s takes up that
    // difference.
    ASSERT_TRUE(step_until([&] { return fake(0).count(0x4D) > heartbeats; }, 2.5));
    EXPECT_NEAR(engine::Time::time() - before, 2.0, 0.1);
}

TEST_F(UsbLinkFixture, PlayAndStopReachTheBoard) {
    build(Edition::Sarvento, 1);
    fake(0).answers = FakeController::sarvento();
    ASSERT_TRUE(connect());
    USBsend::Instance->Play_Sarvento_Program();
    // Play has to be seen before stop is sent. Otherwise the wait for !playing() would hold at
    // once and prove nothing.
    ASSERT_TRUE(step_until([this] { return fake(0).playing(); }, 1));
    USBsend::Instance->Stop_Sarvento_Program();
    ASSERT_TRUE(step_until([this] { return !fake(0).playing(); }, 1));
    EXPECT_EQ(fake(0).count(0x28), 1u);
    // Looked at as soon as playing() turns false, because a later heartbeat would become the last
    // frame received.
    EXPECT_EQ(fake(0).received().back().data, (std::vector<std::uint8_t>{0xFF}));
}

TEST_F(UsbLinkFixture, AnUnpluggedBoardClosesTheLinkWithAMessageAndCanBeConnectedAgain) {
    build(Edition::Veka, 1);
    ASSERT_TRUE(connect());
    // Long enough for the first heartbeat. The icon ignores a disconnect that comes before any
    // report, so the faded look checked below depends on this reading.
    harness.step(3);
    ASSERT_EQ(battery->state, BatteryState::FULL);
    fake(0).hang_up();
    ASSERT_TRUE(step_until([this] { return !usb->isConnected; }, 3));
    EXPECT_FALSE(functions->isConnected_USB());
    EXPECT_EQ(usb->Serial_Port(), nullptr);
    EXPECT_TRUE(usb->RedOn->object().active_self());
    EXPECT_FALSE(usb->GreenOn->object().active_self());
    EXPECT_EQ(battery->state, BatteryState::DISCONNECTED);
    EXPECT_FLOAT_EQ(battery->image->color().a, 0.2f);
    EXPECT_EQ(message(), "The board was disconnected.");
    // Plugged in again: a new line on the same port.
    ports[0] = std::make_unique<Port>();
    // The link needs no new set-up: list_ports and the poller both read the fixture's ports
    // vector, so the next sweep finds the new pty.
    ASSERT_TRUE(connect());
    EXPECT_TRUE(functions->isConnected_USB());
}

TEST_F(UsbLinkFixture, DisconnectingIsQuietAndLeavesNothingRunning) {
    build(Edition::Veka, 1);
    ASSERT_TRUE(connect());
    functions->Disconnect();
    harness.step(5);
    EXPECT_FALSE(usb->isConnected);
    EXPECT_TRUE(message().empty());
    EXPECT_FALSE(usb->is_invoking("Check_if_USB_connected"));
    const std::size_t heard = fake(0).received().size();
    // Five more seconds would hold at least two heartbeats at 2 s each, so an unchanged count
    // shows that the timer has really stopped.
    harness.step(5);
    EXPECT_EQ(fake(0).received().size(), heard);
}

class BatteryIcon : public UsbLinkFixture {
protected:
    // Built without ports: these tests call the battery's methods directly and never connect.
    void SetUp() override { build(Edition::Veka, 0); }
};

TEST_F(BatteryIcon, BandsOfTheReportedMillivolts) {
    // Both sides of each edge. FULL starts at 4000 itself, while 3700 and 3100 already belong to
    // the lower band.
    const std::pair<int, BatteryState> cases[] = {{4000, BatteryState::FULL}, {3999, BatteryState::HALF},
                                                  {3701, BatteryState::HALF}, {3700, BatteryState::LOW},
                                                  {3101, BatteryState::LOW},  {3100, BatteryState::EMPTY},
                                                  {0, BatteryState::EMPTY}};
    for (const auto& [millivolts, state] : cases) EXPECT_EQ(Battery::Band_Of(millivolts), state) << millivolts;
}

TEST_F(BatteryIcon, WarningCyclesRepeatWhileLowAndEndWhenTheLevelRecovers) {
    battery->SetBattery_Low();
    battery->SetBattery_Low();  // the same band: nothing new
    EXPECT_EQ(battery->warning_cycles(), 1);
    // LOW to EMPTY is a change of band, so a second cycle starts while the first still runs.
    battery->SetBattery_Empty();
    EXPECT_EQ(battery->warning_cycles(), 2);
    animations.clear();
    // The two running cycles give two warnings within this span.
    harness.step(10.1);
    EXPECT_EQ(animations, (std::vector<std::string>{"BatteryWarning", "BatteryWarning"}));
    battery->SetBattery_Full();
    // The count is read only after the same span again, which gives the running cycles time to
    // notice the recovery and end.
    harness.step(10.1);
    EXPECT_EQ(battery->warning_cycles(), 0);
}

TEST_F(BatteryIcon, ConnectedAndDisconnectedLooks) {
    // A disconnect before any report changes nothing.
    battery->SetDisconnected();
    EXPECT_TRUE(animations.empty());
    // A report has to come first, or this disconnect would be ignored like the one above.
    battery->SetBattery_Half();
    battery->SetDisconnected();
    EXPECT_EQ(animations.back(), "Disconnected");
    EXPECT_FLOAT_EQ(battery->image->color().a, 0.2f);
    // Connected again: opaque, still the empty picture until the next report.
    battery->SetConnected();
    EXPECT_FLOAT_EQ(battery->image->color().a, 1.0f);
    EXPECT_EQ(battery->state, BatteryState::DISCONNECTED);
}

}  // namespace
}  // namespace usb_test
