// Live readings in the real editor scene, over the USB link to a fake controller on a pty: the
// configuration the panel sends and the readings the controller echoes for it, the widgets and
// reading records that follow the controller, a program playing on the controller, a sensor it
// reports disconnected, the piano, the white balance and button recording.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "FakeController.h"
#include "FakeControllerPoller.h"
#include "PortPanelFixture.h"
#include "PtyPair.h"
#include "testing/Screenshot.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "editor/Arduino_Element.h"
#include "editor/Drop_Slot.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "link/PortReadings.h"
#include "link/UsbSerialLink.h"
#include "link/WifiTcpLink.h"
#include "engine/core/Settings.h"
#include "sim/Piano_script.h"
#include "sim/Sensor_Readings.h"
#include "sim/Simulator_Buttons.h"
#include "sim/WhiteBalanceCommand.h"

namespace {

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::FakeController;
using testing_support::PtyPair;
using Bytes = std::vector<std::uint8_t>;


class LiveReadings : public port_panel_test::PortPanel {
protected:
    void connect(EditorBoard board = EditorBoard::Veka) {
        open(board);
        usb = UsbSerialLink::Current();
        ASSERT_NE(usb, nullptr);
        usb->list_ports = [this] { return std::vector<std::string>{pty.slave_path()}; };
        auto& poller = SceneObject::create("Fake").add_component<testing_support::FakeControllerPoller>();
        poller.pty = &pty;
        poller.fake = &fake;
        usb->Connect();
        // The connecting panel holds every press while it shows: a child acts once it has closed.
        ASSERT_TRUE(step_until([this] { return usb->isConnected && !Inventory::Instance->Connecting_Panel->active_self(); }, 10));
    }

    bool step_until(const std::function<bool()>& condition, double limit) { return harness.step_until(condition, limit); }

    // The text the port's reading widget shows in its view of that name, or "" when it is hidden.
    std::string shown(const std::string& port, const std::string& view) {
        const Drop_Slot* drop = slot(port).get_component<Drop_Slot>();
        SceneObject* widget = drop ? drop->sensor_reading_slot.get() : nullptr;
        SceneObject* v = widget ? widget->find_child(view) : nullptr;
        if (!widget || !widget->active_self() || !v || !v->active_self()) return "";
        SceneObject* value = v->find_child("Value");
        const auto* text = value ? value->get_component<engine::ui::Text>() : nullptr;
        return text ? text->text() : "shown";
    }

    Sensor_Readings& record(const std::string& port) {
        return *Simulator_Buttons::Instance->slots_readings->find_child("port" + port)->get_component<Sensor_Readings>();
    }

    std::size_t notes_sent() const { return fake.count(0x30); }
    Bytes last_data(std::uint8_t command) const {
        for (auto it = fake.received().rbegin(); it != fake.received().rend(); ++it)
            if (it->command == command) return it->data;
        return {};
    }

    PtyPair pty;
    FakeController fake{pty};
    UsbSerialLink* usb = nullptr;
};

TEST_F(LiveReadings, TheControllerEchoesTheConfigurationAndTheWidgetsFollowItsReadings) {
    connect();
    drag_to_slot("Motor-Block@Simulator", "A");
    drag_to_slot("Ultrasonic-Block@Simulator", "3");
    drag_to_slot("Servo180-Block@Simulator", "4");
    // Configuration order A, B, C, 1, 3, 2, 4: the ultrasonic sensor's port 3 is the fifth.
    ASSERT_TRUE(step_until([this] { return fake.configuration().size() == 14 && fake.configuration()[8] == 0x04; }, 3));
    EXPECT_EQ(fake.configuration(), (Bytes{0x09, 0x00, 0xFD, 0x00, 0xFD, 0x00, 0xFD, 0x00, 0x04, 0x00, 0xFD, 0x00, 0x07, 0x5A}));

    fake.answers.port_values[4] = {0x2C, 0x01};
    fake.answers.port_values[6] = {0x2D};
    fake.answers.port_values[0] = {0x10, 0x32};
    ASSERT_TRUE(step_until([this] { return shown("3", "Distance") == "300 cm"; }, 3)) << shown("3", "Distance");
    EXPECT_EQ(shown("4", "Servo"), "45");
    EXPECT_EQ(shown("A", "Motor"), "CL 50");
    EXPECT_EQ(record("3").id, 4);
    EXPECT_EQ(record("3").Ultrasonic_Value, 300);
    EXPECT_EQ(record("4").ServoAngle, 45);
    // What the child sees: the drawn panel with its readings (kept for a look by hand).
    EXPECT_TRUE(testing_support::screenshot(std::filesystem::path(::testing::TempDir()) / "live-readings.png"));

    // The readings move with the controller; the poll keeps its cadence.
    fake.answers.port_values[4] = {0x64, 0x00};
    const std::size_t polls = fake.count(0x3C);
    ASSERT_TRUE(step_until([this] { return shown("3", "Distance") == "100 cm"; }, 2));
    harness.step(1.0);
    EXPECT_NEAR(static_cast<double>(fake.count(0x3C) - polls), 1.0 / UsbSerialLink::LIVE_READINGS_PERIOD, 2.5);
}

TEST_F(LiveReadings, APanelFilledBeforeConnectingIsTheConfigurationSentOnConnect) {
    open(EditorBoard::Veka);
    drag_to_slot("Led-Block@Simulator", "C");
    usb = UsbSerialLink::Current();
    usb->list_ports = [this] { return std::vector<std::string>{pty.slave_path()}; };
    auto& poller = SceneObject::create("Fake").add_component<testing_support::FakeControllerPoller>();
    poller.pty = &pty;
    poller.fake = &fake;
    usb->Connect();
    ASSERT_TRUE(step_until([this] { return usb->isConnected && fake.configuration().size() == 14; }, 10));
    EXPECT_EQ(fake.configuration()[4], 0x00);
    EXPECT_EQ(fake.configuration()[0], 0xFD);
    fake.answers.port_values[2] = {0x01};
    ASSERT_TRUE(step_until([this] { return shown("C", "LED") == "ON"; }, 3));
}

TEST_F(LiveReadings, EveryDecodedReplyIsAnnouncedWithItsTime) {
    connect();
    std::vector<PortReadingsReply> replies;
    EventSubscription listening = Port_Readings::Decoded.add([&](const PortReadingsReply& r) { replies.push_back(r); });
    drag_to_slot("SimpleTouch-Block@Simulator", "B");
    fake.answers.port_values[1] = {0x01};
    ASSERT_TRUE(step_until([&] { return !replies.empty() && replies.back().find("B"); }, 3));
    const PortReading* touch = replies.back().find("B");
    EXPECT_EQ(touch->touchStatus, 1);
    EXPECT_GT(replies.back().time, 0);
    EXPECT_EQ(shown("B", "Touch"), "TRUE");
    EXPECT_EQ(record("B").Touch_Value, 1);
}

TEST_F(LiveReadings, AProgramPlayingOnTheControllerIsMirroredAndTheUsersPanelComesBack) {
    connect();
    drag_to_slot("Led-Block@Simulator", "A");
    ASSERT_TRUE(step_until([this] { return fake.count(0x3C) > 0; }, 3));
    // The controller's own program uses a servo on port B.
    fake.answers.scripted_readings = {Bytes{0xFD, 0x07, 0x5A, 0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFB, 0x01}};
    Manager* hub = Manager::Instance;
    ASSERT_TRUE(step_until([&] { return hub->currentDeviceState == DeviceState::PLAY; }, 3));
    EXPECT_EQ(port_panel::component_in(slot("A")), SimulatorBlock_ID::Empty);
    ASSERT_TRUE(step_until([&] { return port_panel::component_in(slot("B")) == SimulatorBlock_ID::Servo180; }, 3));

    fake.answers.scripted_readings = {Bytes{0x00, 0x01, 0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFB, 0x00}};
    ASSERT_TRUE(step_until([&] { return hub->currentDeviceState == DeviceState::IDLE; }, 3));
    harness.step(0.2);
    EXPECT_EQ(port_panel::component_in(slot("A")), SimulatorBlock_ID::Led);
    EXPECT_EQ(port_panel::component_in(slot("B")), SimulatorBlock_ID::Empty);
    // The user's configuration goes back to the controller.
    ASSERT_TRUE(step_until([this] { return fake.configuration().size() == 14 && fake.configuration()[2] == 0xFD; }, 3));
    EXPECT_EQ(fake.configuration()[0], 0x00);
}

TEST_F(LiveReadings, AfterARecordingTheNextProgramIsMirroredToo) {
    connect();
    drag_to_slot("Led-Block@Simulator", "A");
    Manager* hub = Manager::Instance;
    for (std::uint8_t state : {std::uint8_t{3}, std::uint8_t{0}, std::uint8_t{2}}) {
        fake.answers.run_state = state;
        const DeviceState expected = state == 3 ? DeviceState::RECORD : state == 0 ? DeviceState::IDLE : DeviceState::PLAY;
        ASSERT_TRUE(step_until([&] { return hub->currentDeviceState == expected; }, 3)) << int(state);
    }
}

TEST_F(LiveReadings, ASensorReportedDisconnectedLeavesThePanelWithAMessage) {
    connect();
    drag_to_slot("Ultrasonic-Block@Simulator", "1");
    ASSERT_EQ(port_panel::component_in(slot("1")), SimulatorBlock_ID::Ultrasonic);
    // Port 1 is the fourth in configuration order; an LED on port 3 after it still decodes.
    fake.answers.scripted_readings = {Bytes{0xFD, 0xFD, 0xFD, 0xFE, 0x00, 0x00, 0x01, 0xFD, 0xFD, 0xFB, 0x00}};
    ASSERT_TRUE(step_until([this] { return port_panel::component_in(slot("1")) == SimulatorBlock_ID::Empty; }, 3));
    EXPECT_EQ(shown_message(), "Please make sure Ultrasonic Sensor\nis connected at port 1.");
    EXPECT_FALSE(Functions::Instance->Ultrasonic_used);
    EXPECT_EQ(home("Ultrasonic-Block@Simulator")->child_count(), 1u);
}

TEST_F(LiveReadings, TheIrThresholdOnTheSliderIsSentWhenTheControllerReportsAnother) {
    connect();
    drag_to_slot("IRObject-Block@Simulator", "2");
    // The controller reports a threshold of 10 on port 2 (sixth in configuration order).
    fake.answers.port_values[5] = {0x00, 0x0A};
    ASSERT_TRUE(step_until([this] { return fake.count(0x20) > 0; }, 3));
    const auto* drop = slot("2").get_component<Drop_Slot>();
    const int wanted = static_cast<int>(std::lround(drop->IR_Object_Slider->value() * 100));
    EXPECT_EQ(last_data(0x20), (Bytes{0x05, static_cast<std::uint8_t>(wanted)}));
}

TEST_F(LiveReadings, ASliderMoveSendsTheThresholdAndRewritesTheScript) {
    connect();
    drag_to_slot("IRObject-Block@Simulator", "2");
    editor->drop_new("Led-Block", testing_support::EditorGestures::slot_of(editor->start(), SlotType::TYPE_10));
    editor->settle();
    const std::string script = editor->send_file();
    ASSERT_FALSE(script.empty());
    std::filesystem::remove(harness.data_folder() / "send.txt");

    slot("2").get_component<Drop_Slot>()->IR_Object_Slider->set_value(0.75f);
    ASSERT_TRUE(step_until([this] { return last_data(0x20) == Bytes{0x05, 75}; }, 2));
    EXPECT_EQ(editor->send_file(), script);
    EXPECT_EQ(slot("2").get_component<Drop_Slot>()->IR_Object_Value, "75");
    // Replies already on their way still report the old threshold; once the controller reports
    // 75 the readings ask for nothing more.
    harness.step(0.5);
    const std::size_t sent = fake.count(0x20);
    harness.step(1.0);
    EXPECT_EQ(fake.count(0x20), sent);
    EXPECT_EQ(last_data(0x20), (Bytes{0x05, 75}));
}

// The controller keeps echoing its old threshold while the user drags: the drag must hold the
// push back and send the dragged value once, on release.
TEST_F(LiveReadings, DraggingTheSliderSendsItsThresholdOnlyOnRelease) {
    connect();
    drag_to_slot("IRObject-Block@Simulator", "2");
    engine::ui::Slider& slider = *slot("2").get_component<Drop_Slot>()->IR_Object_Slider;
    ASSERT_TRUE(slider.object().active_in_hierarchy());
    // The configuration told the controller the slider's threshold; it echoes it back.
    harness.step(1.0);
    const std::size_t before = fake.count(0x20);

    const engine::Vec2 from = centre(slider.object());
    editor->pointer().move(from);
    editor->pointer().press();
    for (int step = 1; step <= 10; ++step) {
        editor->pointer().move({from.x - 3.0f * static_cast<float>(step), from.y});
        // Several live replies with the old threshold arrive meanwhile.
        harness.step(0.15);
    }
    EXPECT_TRUE(Functions::Instance->Slider_Dragging);
    EXPECT_EQ(fake.count(0x20), before);
    editor->pointer().release();
    const int dragged = static_cast<int>(std::lround(slider.value() * 100));
    ASSERT_LT(dragged, 100);
    ASSERT_TRUE(step_until([&] { return fake.count(0x20) > before; }, 2));
    EXPECT_FALSE(Functions::Instance->Slider_Dragging);
    EXPECT_EQ(last_data(0x20), (Bytes{0x05, static_cast<std::uint8_t>(dragged)}));
    EXPECT_EQ(slot("2").get_component<Drop_Slot>()->IR_Object_Value, std::to_string(dragged));
}

TEST_F(LiveReadings, PianoKeysPlayOverTheConnectedLinkWithItsAddress) {
    connect();
    SceneObject* open_tools = SceneObject::find("Open_Live_Tools", true);
    ASSERT_NE(open_tools, nullptr);
    editor->pointer().click(centre(*open_tools));
    harness.step(0.1);
    SceneObject* c5 = SceneObject::find("C5", true);
    SceneObject* d5 = SceneObject::find("D5", true);
    ASSERT_TRUE(c5 && c5->active_in_hierarchy());
    // Hovering over a key without a press plays nothing.
    editor->pointer().move(centre(*d5));
    harness.step(0.2);
    EXPECT_EQ(notes_sent(), 0u);
    // Pressed on C5 and slid onto D5 (low on the keys, below the black ones).
    const engine::Vec2 low{0, 30};
    editor->pointer().drag(centre(*c5) + low, centre(*d5) + low);
    ASSERT_TRUE(step_until([this] { return notes_sent() >= 4; }, 2));
    harness.step(0.2);
    std::vector<Bytes> notes;
    for (const auto& frame : fake.received())
        if (frame.command == 0x30) {
            EXPECT_EQ(frame.address, 2);
            notes.push_back(frame.data);
        }
    const Bytes silence(6, 0);
    EXPECT_EQ(notes, (std::vector<Bytes>{{0x02, 0x0B, 0, 0, 0, 0}, silence, {0x02, 0x4B, 0, 0, 0, 0}, silence}));
    EXPECT_FALSE(Piano_script::pressed);
}

TEST_F(LiveReadings, WhiteBalanceGoesToTheConnectedController) {
    connect();
    SceneObject::create("Balance").add_component<WhiteBalanceCommand>().Balance_Click();
    ASSERT_TRUE(step_until([this] { return fake.count(0x52) == 1; }, 2));
    EXPECT_EQ(last_data(0x52), Bytes{0xFF});
}

TEST_F(LiveReadings, ARecordedPressGivesTheBlockAWaitOfItsLengthInSecondsAndTheBlockAgain) {
    open(EditorBoard::Veka);
    Simulator_Buttons& buttons = *Simulator_Buttons::Instance;
    auto& buzzer = SceneObject::create("Buzzer");
    // Not recording: nothing is made.
    buttons.Touched_Button_Down_2();
    buttons.Touched_Button_Up(&buzzer);
    const std::size_t before = editor->canvas().get_components_in_children<Arduino_Element>(true).size();

    buttons.Recording();
    buttons.Touched_Button_Down_2();
    harness.step(1.5);
    buttons.Touched_Button_Up(&buzzer);
    editor->settle();
    std::vector<const Arduino_Element*> chain;
    for (const SceneObject* at = &editor->start(); at;) {
        const Drop_Slot* next = nullptr;
        for (Drop_Slot* s : at->get_components_in_children<Drop_Slot>(true))
            if (s->slotType == SlotType::TYPE_10 && s->Parent.get() == at) next = s;
        const SceneObject* held = next ? testing_support::EditorGestures::held(next->object()) : nullptr;
        if (held) chain.push_back(held->get_component<Arduino_Element>());
        at = held;
    }
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0]->Flowcontrol, Flowcontrols::Buzzer);
    EXPECT_EQ(chain[1]->Flowcontrol, Flowcontrols::Wait);
    EXPECT_EQ(chain[1]->DelayTime(), "1.5");
    EXPECT_EQ(chain[2]->Flowcontrol, Flowcontrols::Buzzer);
    EXPECT_EQ(editor->canvas().get_components_in_children<Arduino_Element>(true).size(), before + 3);

    // A button that records nothing.
    auto& other = SceneObject::create("Forward");
    buttons.Touched_Button_Down_2();
    buttons.Touched_Button_Up(&other);
    EXPECT_EQ(editor->canvas().get_components_in_children<Arduino_Element>(true).size(), before + 3);
}

// Polls a loopback fake once per frame.
class LoopbackPoller : public engine::Component {
public:
    FakeController* fake = nullptr;
    void on_frame() override { fake->poll(); }
};

class LiveReadingsOverWifi : public LiveReadings {
protected:
    void connect_wifi() {
        open(EditorBoard::Veka);
        board = FakeController::listen_on_loopback();
        engine::Settings::set_string(WifiTcpLink::HOST_SETTING, "127.0.0.1");
        engine::Settings::set_int(WifiTcpLink::PORT_SETTING, board->port());
        wifi = WifiTcpLink::Current();
        ASSERT_NE(wifi, nullptr);
        wifi->neighbour_table = [] { return std::string("127.0.0.1 0x1 0x2 aa:bb:cc:dd:ee:01 * wlan0\n"); };
        SceneObject::create("Board").add_component<LoopbackPoller>().fake = board.get();
        wifi->setupSocket();
        // The connect thread hands over through a flag; its wait has a deadline of real time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (wifi->Connect_Pending() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        ASSERT_TRUE(step_until([&] { return wifi->isConnected && !Inventory::Instance->Connecting_Panel->active_self(); }, 10));
    }
    void TearDown() override {
        if (wifi) wifi->Close_Connection();
    }

    std::unique_ptr<FakeController> board;
    WifiTcpLink* wifi = nullptr;
};

TEST_F(LiveReadingsOverWifi, ASliderMoveSendsTheThreshold) {
    connect_wifi();
    // The controller holds 40 on port 2 whatever it is told, so the readings push the slider's
    // first value and then stay quiet: only the move itself can send 40.
    board->answers.port_values[5] = {0x00, 0x28};
    drag_to_slot("IRObject-Block@Simulator", "2");
    ASSERT_TRUE(step_until([&] { return board->count(0x20) > 0; }, 3));
    slot("2").get_component<Drop_Slot>()->IR_Object_Slider->set_value(0.4f);
    ASSERT_TRUE(step_until([&] { return board->ir_threshold(5) == 40; }, 3));
    const auto& frames = board->received();
    const auto last = std::find_if(frames.rbegin(), frames.rend(), [](const auto& f) { return f.command == 0x20; });
    EXPECT_EQ(last->address, 1);
}

TEST_F(LiveReadingsOverWifi, ThePanelsConfigurationGoesOutAndItsReadingsComeBack) {
    connect_wifi();
    drag_to_slot("Servo180-Block@Simulator", "B");
    ASSERT_TRUE(step_until([&] { return board->configuration().size() == 14 && board->configuration()[2] == 0x07; }, 3));
    EXPECT_EQ(board->received().back().address, 1);
    board->answers.port_values[1] = {0x78};
    ASSERT_TRUE(step_until([this] { return shown("B", "Servo") == "120"; }, 5));
}

}  // namespace
