/*
 * Checks which link a robot request is sent over when USB, WiFi and Bluetooth are connected in
 * different mixes, and which requests raise events or change local state. The tests share the
 * fixture's calls list, where each entry names the link, the request and its arguments. A test
 * sets the three connection flags, sends requests through functions and compares the whole list,
 * so an extra, missing or reordered entry fails as well. Where several scenarios run in one test,
 * the list is usually cleared between them, after the flags are set. Events are counted through
 * subscriptions made before the request is sent.
 */
#include "EditorStateFixture.h"
#include "foundation/state/EventManager.h"

namespace {

class Routing : public EditorStateFixture {
protected:
    void SetUp() override { build(Board::Dorv); }
    // Sets all three flags on each call, so nothing carries over from the previous scenario of the
    // same test.
    void connect(bool usb, bool wifi, bool bt) {
        functions->isConnected_USB(usb);
        functions->isConnected_WIFI(wifi);
        functions->isConnected_BT(bt);
    }
};

TEST_F(Routing, EachRequestGoesToTheFirstConnectedLink) {
    auto& port = engine::SceneObject::create("port1");
    struct Case {
        bool usb, wifi, bt;
        Calls expected;
    };
    // USB comes before WiFi and WiFi before BT: with USB and BT both up, only USB appears. The
    // stop request must precede the configuration request, and the BT entry carries no argument
    // where USB and WiFi log true. With no link, nothing is sent.
    const Case cases[] = {
        {true, true, true, {"USB Stop_Live_Readings true", "USB Receive_Auto_Configuration"}},
        {true, false, true, {"USB Stop_Live_Readings true", "USB Receive_Auto_Configuration"}},
        {false, true, true, {"WIFI Stop_Live_Readings true", "WIFI Receive_Auto_Configuration"}},
        {false, false, true, {"BT Stop_Live_Readings", "BT Receive_Auto_Configuration"}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        connect(c.usb, c.wifi, c.bt);
        calls.clear();
        functions->Get_Auto_Config();
        EXPECT_EQ(calls, c.expected) << c.usb << c.wifi << c.bt;
    }

    // The Sarvento board's play and stop buttons, each to the one link in the same order.
    const std::pair<bool, bool> links[] = {{true, true}, {false, true}, {false, false}};
    // Runs parallel to links. BT stays connected in all three rounds, so the last row, with USB
    // and WiFi off, falls through to BT.
    const char* const names[] = {"USB", "WIFI", "BT"};
    for (std::size_t i = 0; i < std::size(links); ++i) {
        connect(links[i].first, links[i].second, true);
        calls.clear();
        functions->Play_Sarvento_Program();
        functions->Stop_Sarvento_Program();
        const std::string link = names[i];
        EXPECT_EQ(calls, (Calls{link + " Play_Sarvento_Program", link + " Stop_Sarvento_Program"}));
    }
    connect(false, false, false);
    calls.clear();
    functions->Play_Sarvento_Program();
    EXPECT_TRUE(calls.empty());

    connect(false, true, true);
    calls.clear();
    functions->Calibrate_IR_Sensors(port);
    functions->Calibrate_Magnetometer_Sensors();
    functions->Set_Global_Port_Calibrated(port);
    // Each calibration first stops the live readings on the same link, with false before the IR
    // sensors and true before the magnetometer. Marking the port as calibrated sends no stop of
    // its own.
    EXPECT_EQ(calls, (Calls{"WIFI Stop_Live_Readings false", "WIFI Calibrate_IR_Sensors port1",
                            "WIFI Stop_Live_Readings true", "WIFI Calibrate_Magnetometer_Sensors",
                            "WIFI Set_Global_Port_Calibrated port1"}));

    connect(false, false, true);
    calls.clear();
    functions->Calibrate_IR_Sensors(port);
    functions->Calibrate_Magnetometer_Sensors();
    functions->Stop_Simulator_Reading();
    functions->Disconnect();
    // Over BT both calibrations use the stop that does not clear, while Stop_Simulator_Reading
    // sends the plain one.
    EXPECT_EQ(calls, (Calls{"BT Stop_Live_Readings_No_Clear", "BT Calibrate_IR_Sensors port1", "BT Stop_Live_Readings_No_Clear",
                            "BT Calibrate_Magnetometer_Sensors", "BT Stop_Live_Readings", "BT CloseConnection"}));
}

// Local state has to change even when no link can take the request; otherwise the sending panel
// would stay open with nothing connected. The empty calls list at the end covers all three
// requests.
TEST_F(Routing, WithoutALinkStopSendingStillHidesTheSendingPanelAndReadingsOnlySetTheFlag) {
    connect(false, false, false);
    inventory->Sending_Panel->set_active(true);
    functions->Stop_Sending();
    EXPECT_FALSE(inventory->Sending_Panel->active_self());
    functions->Start_Simulator_Reading();
    EXPECT_TRUE(functions->Simulator_Panel_Open);
    functions->Stop_Simulator_Reading();
    EXPECT_FALSE(functions->Simulator_Panel_Open);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Routing, ReceiveProgramOnAnESP32AsksOneSecondAfterStoppingReadings) {
    // All three links are up on purpose, to show that the ESP32 flag takes precedence over them.
    connect(true, true, true);
    LinkState::ESP32ControllerConnected = true;
    Calls events;
    EventSubscriptions subs;
    subs.add(EventManager::OnStopLiveReadings.add([&] { events.push_back("stop"); }));
    subs.add(EventManager::OnESP32ReceiveProgram.add([&] { events.push_back("receive"); }));

    functions->Receive_Program();
    EXPECT_EQ(events, Calls{"stop"});
    // The steps of 0.9 and 0.2 seconds bracket the one-second wait: nothing new at 0.9, the second
    // event by 1.1.
    harness.step(0.9);
    EXPECT_EQ(events, Calls{"stop"});
    harness.step(0.2);
    EXPECT_EQ(events, (Calls{"stop", "receive"}));
    EXPECT_TRUE(calls.empty()) << "no link but the ESP32 one hears of it";

    // With the flag off, the same request goes back to the usual order and reaches USB.
    LinkState::ESP32ControllerConnected = false;
    functions->Receive_Program();
    EXPECT_EQ(calls, Calls{"USB Receive_Program"});
}

TEST_F(Routing, DisconnectOverUSBRaisesTheEventAndTheQuillanRobotDoesSoOverWiFi) {
    int disconnected = 0;
    EventSubscription sub = EventManager::OnDeviceDisconnected.add([&] { ++disconnected; });
    connect(true, false, false);
    functions->Disconnect();
    EXPECT_EQ(disconnected, 1);

    connect(false, true, false);
    functions->Disconnect();
    // The list was not cleared after the USB disconnect, so this also shows that disconnecting
    // over USB logs no call and is announced by the event alone.
    EXPECT_EQ(calls, Calls{"WIFI Close_Connection"});
    flags._isQuillan = true;
    functions->Disconnect();
    EXPECT_EQ(disconnected, 2);
}

// The connection flags are not set here, because trying_to_connect decides the outcome. At 1,
// ConnectToDevice raises no second click and stopping goes to WiFi without a disconnect event. At
// 0, stopping goes to USB and raises the event.
TEST_F(Routing, ConnectionRequestsFollowTheAttemptNotTheFlags) {
    int clicks = 0, disconnected = 0;
    EventSubscriptions subs;
    subs.add(EventManager::OnSerialPortConnectButtonClicked.add([&] { ++clicks; }));
    subs.add(EventManager::OnDeviceDisconnected.add([&] { ++disconnected; }));

    LinkState::ESP32ControllerConnected = true;
    functions->trying_to_connect = 1;
    // A USB connect drops the ESP32 state and resets the attempt to 0 as well as raising the
    // click, so the attempt has to be set to 1 again below.
    functions->USBConnect();
    EXPECT_FALSE(LinkState::ESP32ControllerConnected);
    EXPECT_EQ(functions->trying_to_connect, 0);
    EXPECT_EQ(clicks, 1);

    functions->trying_to_connect = 1;
    functions->ConnectToDevice();
    EXPECT_EQ(clicks, 1);
    functions->Stop_Connecting();
    EXPECT_EQ(calls, Calls{"WIFI Stop_Connecting"});
    EXPECT_EQ(disconnected, 0);

    calls.clear();
    functions->trying_to_connect = 0;
    functions->Stop_Connecting();
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(calls, Calls{"USB Stop_Connecting"});
}

}  // namespace
