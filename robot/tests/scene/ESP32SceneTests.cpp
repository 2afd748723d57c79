// The editor scene as main builds it for an ESP32 edition, with a fake ESP32 controller on a pty
// among a silent port and a board of the controller link: the probe before the controller link,
// identification, the port panel's components written to the controller, its live data beside
// the slots, a program sent from the editor, and the controller unplugged or falling silent.
// Time moves only on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "FakeController.h"
#include "FakeESP32Controller.h"
#include "PtyPair.h"
#include "SceneLinkHelpers.h"
#include "testing/Screenshot.h"
#include "robot/Dataset.h"
#include "foundation/services/ESP32Manager.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "codegen/ScriptFiles.h"
#include "editor/Drop_Slot.h"
#include "editor/SlotType.h"
#include "engine/core/Component.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "link/UsbSerialLink.h"
#include "robot/ESP32SerialPortCommunication.h"
#include "engine/ui/Slider.h"
#include "sim/NewIRLiveReadings.h"
#include "sim/tests/PortPanelFixture.h"

namespace {

using scene_link_test::Peers;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeController;
using testing_support::FakeESP32Controller;
using testing_support::PtyPair;

std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path) {
    const std::string text = scene_link_test::file_text(path);
    return {text.begin(), text.end()};
}

bool holds(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

class ESP32Scene : public port_panel_test::PortPanel {
protected:
    void TearDown() override {
        editor.reset();
        Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
        Dataset::ESP32ControllerConnected = false;
        engine::Settings::set_string("serial_ports_extra", "");
    }

    // The VEKA editor with these ptys as the only serial ports, in this order.
    void open_with(const std::vector<PtyPair*>& ports) {
        std::vector<std::string> names;
        for (PtyPair* pty : ports) names.push_back(pty->slave_path());
        open(EditorBoard::Veka);
        // The machine's own serial ports are not the test's: only the ptys are tried.
        ESP32SerialPortCommunication::instance->list_ports = [names] { return names; };
        UsbSerialLink::Current()->list_ports = [names] { return names; };
        peers = &engine::SceneObject::create("Peers").add_component<Peers>();
    }
    void answer_with(FakeESP32Controller& fake) {
        peers->polls.push_back([&fake] { return fake.poll(); });
    }
    bool connect() {
        Functions::Instance->USBConnect();
        return harness.step_until([] { return Dataset::ESP32ControllerConnected && Dataset::connectionStatus == Connection_Status::USB_CONNECTED; },
                                  10);
    }
    void build_program() { scene_link_test::build_program(*editor, "Led-Block", "Buzzer-Block"); }
    std::vector<std::string> chain() const { return editor->chain_under_start(); }
    bool sending_panel_shown() const { return Inventory::Instance->Sending_Panel->active_self(); }
    // The reading widget beside a slot, and the text of its view of that name (empty when hidden).
    engine::SceneObject& widget(const std::string& label) const { return *slot(label).get_component<Drop_Slot>()->sensor_reading_slot; }
    std::string shown(const std::string& label, const std::string& view) const {
        engine::SceneObject& w = widget(label);
        engine::SceneObject* v = w.find_child(view);
        if (!w.active_self() || !v || !v->active_self()) return "";
        return v->find_child("Value")->get_component<engine::ui::Text>()->text();
    }

    Peers* peers = nullptr;
};

TEST_F(ESP32Scene, TheProbeFindsTheControllerAmongASilentPortAndABoardOfTheControllerLink) {
    PtyPair silent, board_line, esp32_line;
    FakeController board(board_line);
    FakeESP32Controller esp32(esp32_line);
    open_with({&silent, &board_line, &esp32_line});
    peers->polls.push_back([&board] { return board.poll(); });
    answer_with(esp32);
    drag_to_slot("Led-Block@Simulator", "A");
    drag_to_slot("SimpleTouch-Block@Simulator", "B");

    ASSERT_TRUE(connect());
    EXPECT_EQ(Dataset::portConnected, esp32_line.slave_path());
    EXPECT_TRUE(Functions::Instance->isConnected_USB());
    EXPECT_EQ(esp32.count("REQWHO"), 1u);
    const esp32_who_am_i_data& who = ESP32Manager::instance->ESP32WhoAmIData;
    EXPECT_EQ(who.deviceType, ESP32DeviceType::VEKA);
    EXPECT_EQ(who.deviceName, "Classroom 3");
    EXPECT_EQ(who.firmwareSubVersion, 10);
    // Each port tried was asked who it is and told to stop its replies before it was closed.
    const std::vector<std::uint8_t> asked = silent.read_master();
    EXPECT_TRUE(holds(asked, "[[[<< WCREQWHO>>]]]\n"));
    EXPECT_TRUE(holds(asked, "[[[<< WCREPEND>>]]]\n"));
    EXPECT_FALSE(harness.logged("NO MORE PORTS TO CHECK")) << "the controller link's sweep does not start";
    EXPECT_TRUE(Inventory::Instance->USB_send_Button->active_self());
    EXPECT_TRUE(Inventory::Instance->Disconnect_Button->active_self());

    // The panel's components go to the controller at once, the live data is asked for 1 s later.
    harness.step(1.2);
    ASSERT_GE(esp32.write_data_frames(), 1u);
    EXPECT_EQ(esp32.write_data()[10 + 10 * 4], 2) << "an LED on port A (the controller's port 4)";
    EXPECT_EQ(esp32.write_data()[10 + 10 * 5], 1) << "a touch sensor on port B (port 5)";
    EXPECT_TRUE(esp32.streaming());
}

TEST_F(ESP32Scene, WithNoESP32ControllerTheBoardIsConnectedByTheControllerLink) {
    PtyPair silent, board_line;
    FakeController board(board_line);
    open_with({&silent, &board_line});
    peers->polls.push_back([&board] { return board.poll(); });
    Functions::Instance->USBConnect();
    // The controller link opens each port on a worker thread, so the deadline is the wall clock's.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Functions::Instance->isConnected_USB() && std::chrono::steady_clock::now() < deadline) harness.frame(1.0 / 60.0);
    ASSERT_TRUE(Functions::Instance->isConnected_USB());
    EXPECT_TRUE(harness.logged("NO MORE PORTS TO CHECK"));
    EXPECT_FALSE(Dataset::ESP32ControllerConnected);
    EXPECT_FALSE(ESP32SerialPortCommunication::instance->PortOpen());
}

TEST_F(ESP32Scene, AnAnswerAfterTheWindowIsNotTakenAndASecondWhoAmIChangesNothing) {
    PtyPair late_line, esp32_line;
    FakeESP32Controller late(late_line), esp32(esp32_line);
    // The request goes out 1 s after the port opened and the window closes 1.5 s later.
    late.faults.answer_after_polls = 100;
    open_with({&late_line, &esp32_line});
    answer_with(late);
    answer_with(esp32);
    ASSERT_TRUE(connect());
    EXPECT_EQ(Dataset::portConnected, esp32_line.slave_path()) << "the late port was closed before its answer";
    EXPECT_EQ(late.count("REPEND"), 1u);

    EventManager::Raise_OnWhoAmIReceived();
    EXPECT_EQ(Dataset::portConnected, esp32_line.slave_path());
    EXPECT_TRUE(ESP32SerialPortCommunication::instance->Connected());
}

TEST_F(ESP32Scene, LiveDataIsShownBesideTheSlots) {
    PtyPair esp32_line;
    FakeESP32Controller esp32(esp32_line);
    open_with({&esp32_line});
    answer_with(esp32);
    drag_to_slot("Led-Block@Simulator", "A");
    drag_to_slot("SimpleTouch-Block@Simulator", "B");
    drag_to_slot("Ultrasonic-Block@Simulator", "1");
    esp32.answers.port_state[4] = 1;
    ASSERT_TRUE(connect());
    harness.step(2);
    EXPECT_EQ(shown("A", "LED"), "ON");
    EXPECT_EQ(shown("B", "Touch"), "FALSE");
    EXPECT_TRUE(widget("1").find_child("Distance")->active_self()) << "a distance sensor shows without a value";
    EXPECT_EQ(shown("1", "Distance"), "");
    EXPECT_FALSE(widget("C").active_self()) << "an empty port shows nothing";
    // What the child sees: the editor connected, the readings beside the slots (kept for a look by hand).
    EXPECT_TRUE(testing_support::screenshot(std::filesystem::path(::testing::TempDir()) / "esp32-connected.png"));

    esp32.answers.port_state[4] = 0;
    esp32.answers.port_state[5] = 1;
    harness.step(0.5);
    EXPECT_EQ(shown("A", "LED"), "OFF");
    EXPECT_EQ(shown("B", "Touch"), "TRUE");
}

TEST_F(ESP32Scene, DamagedAndSplitFramesLoseNoLaterFrame) {
    PtyPair esp32_line;
    FakeESP32Controller esp32(esp32_line);
    esp32.faults.garbage_between_frames = true;
    esp32.faults.split_into = 40;
    open_with({&esp32_line});
    answer_with(esp32);
    drag_to_slot("Led-Block@Simulator", "A");
    esp32.answers.port_state[4] = 1;
    ASSERT_TRUE(connect());
    int analysed = 0;
    auto subscription = EventManager::OnLiveDataAnalyzedESP32.add([&] { ++analysed; });
    harness.step(2);
    esp32.faults.unclosed_next_frame = true;
    harness.step(2);
    EXPECT_TRUE(harness.logged("An ESP32 frame is dropped"));
    EXPECT_GE(analysed, 8);
    EXPECT_EQ(shown("A", "LED"), "ON");
}

TEST_F(ESP32Scene, AProgramSentFromTheEditorArrivesByteForByte) {
    PtyPair esp32_line;
    FakeESP32Controller esp32(esp32_line);
    open_with({&esp32_line});
    answer_with(esp32);
    build_program();
    ASSERT_TRUE(connect());
    harness.step(1);
    editor->pointer().click("Editor_Canvas/Toolbar/Send");
    EXPECT_TRUE(sending_panel_shown());
    ASSERT_TRUE(harness.step_until([&] { return !esp32.programs().empty(); }, 1));
    const std::vector<std::uint8_t> script = file_bytes(codegen::ScriptFiles::send_file());
    EXPECT_FALSE(script.empty());
    EXPECT_EQ(esp32.programs().front(), script);
    EXPECT_EQ(esp32.last_frame_bytes(), Dataset::ESP32CreateVYNProgramPacket(codegen::ScriptFiles::send_file()));
    // The panel closes after its short animation; no sketch is built for the controller.
    harness.step(1.1);
    EXPECT_FALSE(sending_panel_shown());
    EXPECT_FALSE(Inventory::Instance->Compiling_Panel->active_self());
    EXPECT_FALSE(harness.logged("Link message"));
}

TEST_F(ESP32Scene, AControllerUnpluggedWhileSendingIsSaidAndAReconnectSendsTheSameProgram) {
    PtyPair first_line, second_line;
    FakeESP32Controller unplugged(first_line), plugged_again(second_line);
    unplugged.faults.hang_up_on_program = true;
    open_with({&first_line, &second_line});
    answer_with(unplugged);
    answer_with(plugged_again);
    build_program();
    const std::vector<std::string> program = chain();
    ASSERT_EQ(program.size(), 2u);
    ASSERT_TRUE(connect());
    EXPECT_EQ(Dataset::portConnected, first_line.slave_path());
    harness.step(1);

    editor->pointer().click("Editor_Canvas/Toolbar/Send");
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::NOT_CONNECTED; }, 2));
    harness.step(0.3);
    EXPECT_FALSE(sending_panel_shown());
    EXPECT_NE(shown_message().find("unplugged"), std::string::npos) << shown_message();
    EXPECT_FALSE(Functions::Instance->isConnected_USB());
    EXPECT_TRUE(Inventory::Instance->USB_connect_Button->active_self());
    EXPECT_EQ(chain(), program) << "the blocks stay on the canvas";

    ASSERT_TRUE(connect());
    EXPECT_EQ(Dataset::portConnected, second_line.slave_path());
    harness.step(1);
    editor->pointer().click("Editor_Canvas/Toolbar/Send");
    ASSERT_TRUE(harness.step_until([&] { return !plugged_again.programs().empty(); }, 1));
    EXPECT_EQ(plugged_again.programs().front(), file_bytes(codegen::ScriptFiles::send_file()));
    EXPECT_EQ(chain(), program);
}

// A controller unplugged in the middle of a live-data frame leaves the frame's first bytes
// behind; the next controller's who-am-I must not be read as their end.
TEST_F(ESP32Scene, AFrameCutOffByAnUnplugDoesNotHideTheNextControllersAnswer) {
    PtyPair first_line, second_line;
    FakeESP32Controller first(first_line), second(second_line);
    second.answers.name = "Classroom 4";
    second.answers.separator = '\0';  // a byte the application never reads
    open_with({&first_line, &second_line});
    answer_with(first);
    answer_with(second);
    ASSERT_TRUE(connect());
    EXPECT_EQ(Dataset::portConnected, first_line.slave_path());
    harness.step(1.5);
    ASSERT_TRUE(first.streaming());
    // Fewer bytes than the live-data frame's 93 less the who-am-I's own.
    first.faults.unplug_after_bytes = 20;
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::NOT_CONNECTED; }, 2));
    // One press of Connect finds the second controller, within its answer window.
    editor->pointer().click("Editor_Canvas/Toolbar/Connect");
    ASSERT_TRUE(harness.step_until([] { return Dataset::ESP32ControllerConnected; }, 3 * ESP32SerialPortCommunication::ANSWER_WINDOW));
    EXPECT_EQ(Dataset::portConnected, second_line.slave_path());
    EXPECT_EQ(ESP32Manager::instance->ESP32WhoAmIData.deviceName, "Classroom 4");
}

// A DORV controller in the VEKA editor is no controller of this editor, as a board of another
// edition is none: no light, no firmware offer, and the child is told which board it is for.
TEST_F(ESP32Scene, AControllerOfAnotherEditionIsNotConnectedAndNamed) {
    PtyPair esp32_line;
    FakeESP32Controller dorv(esp32_line);
    dorv.answers.edition = "DV";
    open_with({&esp32_line});
    answer_with(dorv);
    int who_am_i = 0;
    auto subscription = EventManager::OnWhoAmI_Received.add([&] { ++who_am_i; });
    editor->pointer().click("Editor_Canvas/Toolbar/Connect");
    ASSERT_TRUE(harness.step_until([&] { return dorv.count("REQWHO") == 1 && dorv.count("REPEND") == 1; }, 3));
    harness.step(0.5);
    EXPECT_FALSE(Dataset::ESP32ControllerConnected);
    EXPECT_EQ(who_am_i, 0) << "neither the link nor the firmware check takes it";
    EXPECT_FALSE(Inventory::Instance->USB_GreenOn->object().active_self());
    EXPECT_NE(shown_message().find("\"DORV\""), std::string::npos) << shown_message();
}

TEST_F(ESP32Scene, AControllerThatFallsSilentEndsTheLinkWithAMessage) {
    PtyPair esp32_line;
    FakeESP32Controller esp32(esp32_line);
    open_with({&esp32_line});
    answer_with(esp32);
    ASSERT_TRUE(connect());
    harness.step(2);
    ASSERT_TRUE(esp32.streaming());
    esp32.faults.stop_live_data = true;
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::NOT_CONNECTED; },
                                   ESP32SerialPortCommunication::SILENCE_LIMIT + 1.5));
    EXPECT_NE(shown_message().find("stopped answering"), std::string::npos) << shown_message();
    EXPECT_FALSE(ESP32SerialPortCommunication::instance->PortOpen());
    EXPECT_FALSE(Functions::Instance->isConnected_USB());
}

TEST_F(ESP32Scene, TheIRSensitivityGoesToTheControllerAndFollowsWhatItReports) {
    PtyPair esp32_line;
    FakeESP32Controller esp32(esp32_line);
    open_with({&esp32_line});
    answer_with(esp32);
    drag_to_slot("IRObject-Block@Simulator", "A");
    ASSERT_TRUE(connect());
    harness.step(1.5);
    auto* control = slot("A").find_child("ESP32_IR")->get_component<NewIRLiveReadings>();
    ASSERT_TRUE(control->object().active_self());
    EXPECT_EQ(control->portID, 4);
    constexpr std::size_t sensitivity = 11 + 10 * 4;  // data byte 0 of port 4 in the write data
    EXPECT_EQ(esp32.write_data()[sensitivity], 60) << "a controller that reported no level hears the control's";

    control->SensitivitySlider->set_value(3);
    harness.step(0.3);
    EXPECT_EQ(esp32.write_data()[sensitivity], 100);
    EXPECT_EQ(control->SensitivityText->text(), "HIGH");

    // A controller that reports 60 while the control shows high moves it to medium and hears 60 back.
    ESP32Manager::instance->ESP32ReadLiveData.RJPorts[4].dataFromDevice[1] = 60;
    EventManager::Raise_OnLiveDataAnalyzedESP32();
    EXPECT_EQ(control->SensitivitySlider->value(), 2);
    harness.step(0.3);
    EXPECT_EQ(esp32.write_data()[sensitivity], 60);
    EXPECT_FALSE(slot("A").find_child("IR")->active_self()) << "the cable boards' threshold slider gives way";
    EXPECT_FALSE(slot("A").find_child("Calibrate")->active_self()) << "and their calibration, where the control stands";

    // Without the controller the cable boards' controls of the IR sensor come back.
    Functions::Instance->Disconnect();
    harness.step(0.2);
    EXPECT_FALSE(control->object().active_self());
    EXPECT_TRUE(slot("A").find_child("IR")->active_self());
    EXPECT_TRUE(slot("A").find_child("Calibrate")->active_self());
}

TEST_F(ESP32Scene, TheUpdatePagesFollowTheFlashingInOrder) {
    PtyPair esp32_line;
    FakeESP32Controller esp32(esp32_line);
    open_with({&esp32_line});
    answer_with(esp32);
    ASSERT_TRUE(connect());
    harness.step(1.5);
    const Inventory& registry = *Inventory::Instance;
    auto shown_page = [&registry]() -> std::string {
        for (const engine::SceneObject* page : {registry.LWX_FW_UpdateExists.get(), registry.LWX_FW_UpdateBegin.get(),
                                                registry.LWX_FW_UpdateRunning.get(), registry.LWX_FW_UpdateFinished.get()})
            if (page->active_self()) return page->name();
        return "";
    };
    EventManager::Raise_OnESP32FWUpdateExists();
    EXPECT_TRUE(registry.LWX_FW_UpdatePanel->active_self()) << "a desktop system offers the update on its own panel";
    EXPECT_EQ(shown_page(), "Update_Exists");

    int begun = 0;
    auto subscription = EventManager::OnESP32FWUpdateBegin.add([&] { ++begun; });
    editor->pointer().click("Editor_Panels/ESP32_FW_Update_Panel/Update_Exists/Update");
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(shown_page(), "Update_Begin");
    harness.step(0.2);
    EXPECT_FALSE(esp32.streaming()) << "the controller stops its live data before it is flashed";

    EventManager::Raise_OnESP32FWUpdateRunning();
    EXPECT_EQ(shown_page(), "Update_Running");
    EventManager::Raise_OnESP32FWUpdatePercentageChanged(42);
    EXPECT_EQ(registry.LWX_FW_Update_PercentageSlider->value(), 42);
    EXPECT_EQ(registry.LWX_FW_Update_PercentageSlider->object().child(0).get_component<engine::ui::Text>()->text(), "42%");
    EventManager::Raise_OnESP32FWUpdateFinished();
    EXPECT_EQ(shown_page(), "Update_Finished");
}

TEST_F(ESP32Scene, TheReceiveActionAsksForTheStoredProgramWhoseReplyIsOnlyLogged) {
    PtyPair esp32_line;
    FakeESP32Controller esp32(esp32_line);
    esp32.answers.stored_program = "M:1\nL:2\n";
    open_with({&esp32_line});
    answer_with(esp32);
    build_program();
    const std::vector<std::string> program = chain();
    ASSERT_TRUE(connect());
    harness.step(1.5);
    Functions::Instance->Receive_Program();
    harness.step(0.2);
    EXPECT_FALSE(esp32.streaming()) << "the live data stops first";
    harness.step(1.2);
    EXPECT_EQ(esp32.count("REQP"), 1u);
    EXPECT_TRUE(harness.logged("Program from device received - go analyse it"));
    EXPECT_EQ(chain(), program);
}

}  // namespace
