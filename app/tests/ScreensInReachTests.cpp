// Every screen the program shows, walked as a child meets it and judged by the screen check
// (testing/ScreenCheck.h): each edition's editor with no board and with the fake controller
// connected over USB, each pop-up and panel opened in turn and closed again by Escape, each
// message strip alone and with another at once, every message the strips show in each language,
// the simulator window, and the robot scene with the fake robot connected.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BoardEditor.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeController.h"
#include "FakeControllerPoller.h"
#include "FakeRobot.h"
#include "PtyPair.h"
#include "ScreenCheck.h"
#include "UiDriver.h"
#include "robot/Dataset.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "editor/SlotType.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "files/backend/ErrorMessageHandling.h"
#include "files/backend/Helper.h"
#include "link/LinkMessage.h"
#include "link/RecordedProgram.h"
#include "link/UsbSerialLink.h"
#include "robot/SerialPortManager.h"
#include "testing/Screenshot.h"

namespace {

using engine::SceneObject;
using testing_support::FakeController;
using TolvarBackend::RequestFailure;

// A board of the main menu, what its fake controller answers and the editor's stored mode.
struct Edition {
    const char* name;
    const char* board;
    FakeController::Answers (*answers)();
    bool arduino_mode = false;
};

const Edition kEditions[] = {{"DORV", "DORV", &FakeController::zorvino},
                             {"VEKA", "VEKA", &FakeController::veka},
                             {"KALMO", "KALMO", &FakeController::zorvino},
                             {"Blue DORV", "Blue DORV", &FakeController::zorvino},
                             {"Sarvento", "Sarvento", &FakeController::sarvento},
                             {"Sarvento in Arduino mode", "Sarvento", &FakeController::sarvento, true}};

// A pop-up: the controls a child presses to open it, one after the other (those not shown in an
// edition leave the pop-up out there), and what shows while it is open. A modal one takes every
// press while it is open; the others are views beside the program that must show whole.
struct PopUp {
    const char* name;
    std::vector<std::string> presses;
    std::string shown;
    bool modal = true;
};

const std::string kCard = "Editor_Panels/Settings_Panel/Card/";
const std::string kHelp = "Drop_Panel/Viewport/Help/";

// What every editor offers, board or no board.
const std::vector<PopUp> kEditorPopUps = {
    {"settings", {"Editor_Canvas/Toolbar/Settings"}, "Editor_Panels/Settings_Panel"},
    {"language list", {"Editor_Canvas/Toolbar/Settings", kCard + "Languages_Drd"}, kCard + "Languages_Drd/Dropdown List"},
    {"motor directions", {"Editor_Canvas/Toolbar/Settings", "Editor_Panels/Settings_Panel/Robot_Setup/Motor_Directions"},
     "Editor_Panels/Motor_Calibration_Panel"},
    {"compass calibration", {"Editor_Canvas/Toolbar/Settings", "Editor_Panels/Settings_Panel/Robot_Setup/Compass"},
     "Editor_Panels/Compass_Calibration_Panel"},
    {"about", {kHelp + "About"}, "Help_Panels/About_Panel"},
    {"report", {kHelp + "Report"}, "Help_Panels/Report_Panel"},
    {"lessons", {kHelp + "Lessons"}, "Help_Panels/Curriculum_Panel"},
    {"book list", {kHelp + "Lessons", "Help_Panels/Curriculum_Panel/Card/Book_Title"},
     "Help_Panels/Curriculum_Panel/Card/Book_Title/Dropdown List"},
    {"cloud menu", {"Drop_Panel/Viewport/Cloud_Button"}, "Cloud_Panels/Cloud_Menu"},
    {"login", {"Drop_Panel/Viewport/Cloud_Button", "Cloud_Panels/Cloud_Menu/Login_Button"}, "Cloud_Panels/LoginPanel"},
    {"sign-up",
     {"Drop_Panel/Viewport/Cloud_Button", "Cloud_Panels/Cloud_Menu/Login_Button", "Cloud_Panels/LoginPanel/Card/SignUp"},
     "Cloud_Panels/SignUpPanel"},
    {"code view", {"Drop_Panel/Viewport/Code"}, "Drop_Panel/Viewport/Arduino_Code", false},
    {"code choice list", {"Drop_Panel/Viewport/Code", "Drop_Panel/Viewport/Arduino_Code/Header/Code_Choice"},
     "Drop_Panel/Viewport/Arduino_Code/Header/Code_Choice/Dropdown List"},
    {"data log", {"Drop_Panel/Viewport/Graphs"}, "Data_Log_Canvas/Data_Log_Panel"},
    {"open dialog", {"Editor_Canvas/Toolbar/Open"}, "File_Browser_Canvas/File_Browser"},
    {"save dialog", {"Editor_Canvas/Toolbar/Save"}, "File_Browser_Canvas/File_Browser"},
    {"repeat list", {"Drop_Panel/Viewport/Drop_Content/Start-Block/Repeat_Program_Drd"},
     "Drop_Panel/Viewport/Drop_Content/Start-Block/Repeat_Program_Drd/Dropdown List"},
    {"Bluetooth", {"Drop_Panel/Viewport/BT_Connect"}, "Editor_Bluetooth/BT_Scan_Panel"},
};

// What a connected board adds.
const std::vector<PopUp> kConnectedPopUps = {
    {"keypad", {"Drop_Panel/Viewport/Board_Controls/GamePad_Button"}, "Editor_Panels/Keypad_Panel"},
    {"gamepad ports list",
     {"Drop_Panel/Viewport/Board_Controls/GamePad_Button", "Editor_Panels/Keypad_Panel/GamePad/GamePad_Ports_Combination"},
     "Editor_Panels/Keypad_Panel/GamePad/GamePad_Ports_Combination/Dropdown List"},
    {"record warning", {"Drop_Panel/Viewport/Board_Controls/GamePad_Button", "Editor_Panels/Keypad_Panel/Record"},
     "Editor_Panels/Record_Warning_Panel"},
    {"receive", {"Drop_Panel/Viewport/Board_Controls/Receive"}, "Editor_Panels/Receive_panel"},
    {"compass calibration", {"Editor_Canvas/Toolbar/Settings", "Editor_Panels/Settings_Panel/Robot_Setup/Compass"},
     "Editor_Panels/Compass_Calibration_Panel"},
};

const PopUp& pop_up_named(const std::string& name) {
    for (const PopUp& pop_up : kEditorPopUps)
        if (pop_up.name == name) return pop_up;
    throw std::logic_error("no pop-up " + name);
}

// Shown: active, and a sliding panel slid open.
bool shown(const SceneObject* object) {
    if (!object || !object->active_in_hierarchy()) return false;
    const auto* slide = object->get_component<engine::ui::PanelAnimator>();
    return !slide || !slide->has_slide() || slide->get_bool("Open");
}

// Lets a fake robot on a pty answer once per frame, before the link reads.
class RobotPoller : public engine::Component {
public:
    testing_support::FakeRobot* robot = nullptr;
    void on_frame() override { robot->poll(); }
};

class ScreensInReach : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::Screen::set_size(1280, 800);
        engine::ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
    }
    void TearDown() override {
        Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
        engine::ui::TextMeasurer::set_current(nullptr);
        engine::ui::Screen::set_size(engine::ui::Screen::default_width, engine::ui::Screen::default_height);
    }

    // The board's editor from the main menu, its only serial port the fake controller's.
    void open(const Edition& edition) {
        engine::Settings::set_string("Arduino_Mode", edition.arduino_mode ? "true" : "false");
        open_board_editor(harness, ui, edition.board);
        pty = std::make_unique<testing_support::PtyPair>();
        fake = std::make_unique<FakeController>(*pty);
        fake->answers = edition.answers();
        UsbSerialLink* usb = UsbSerialLink::Current();
        ASSERT_NE(usb, nullptr);
        usb->list_ports = [port = pty->slave_path()] { return std::vector<std::string>{port}; };
        auto& poller = SceneObject::create("Fake").add_component<testing_support::FakeControllerPoller>();
        poller.pty = pty.get();
        poller.fake = fake.get();
    }

    bool connect() {
        ui.click("Editor_Canvas/Toolbar/Connect");
        return harness.step_until([] { return Functions::Instance->isConnected_USB() && !Inventory::Instance->Connecting_Panel->active_self(); }, 10);
    }

    // The scene's message strips.
    static std::vector<const SceneObject*> strips() {
        std::vector<const SceneObject*> found;
        if (Panel_Animation::Instance && Panel_Animation::Instance->error_message_Panel)
            found.push_back(&Panel_Animation::Instance->error_message_Panel->object());
        for (const char* name : {"Account_Message", "Error_Messages_Handling"})
            if (const SceneObject* strip = SceneObject::find(name, true)) found.push_back(strip);
        return found;
    }

    // The screen as it stands after half a second; written as a PNG into ZZ_SCREENSHOT_DIR when set.
    testing_support::ScreenFaults judge(const std::string& where, std::vector<const SceneObject*> whole = {}) {
        harness.step(0.5);
        for (const SceneObject* strip : strips()) whole.push_back(strip);
        const auto found = testing_support::screen_faults(whole);
        EXPECT_TRUE(testing_support::screen_is_usable(where, whole));
        if (const char* folder = std::getenv("ZZ_SCREENSHOT_DIR"))
            testing_support::screenshot(std::filesystem::path(folder) / (where + " " + std::to_string(engine::ui::Screen::width()) + "x" +
                                                                         std::to_string(engine::ui::Screen::height()) + ".png"));
        return found;
    }

    // Opens each pop-up the way a child does, judges the screen, and closes it with Escape.
    void walk(const std::string& screen, const std::vector<PopUp>& pop_ups) {
        for (const PopUp& pop_up : pop_ups) {
            bool offered = true;
            for (const std::string& press : pop_up.presses) {
                const SceneObject* control = harness.find(press);
                offered = offered && shown(control);
                if (!offered) break;
                ui.click(press);
                harness.step(0.3);
            }
            if (!offered) {
                close_all();
                continue;
            }
            const std::string where = screen + " with the " + pop_up.name + " open";
            const SceneObject* open = harness.find(pop_up.shown);
            EXPECT_TRUE(shown(open)) << where;
            const auto found = judge(where, pop_up.modal ? std::vector<const SceneObject*>{} : std::vector{open});
            if (pop_up.modal) EXPECT_TRUE(takes_every_press(found.modal, open)) << where << ": presses beside it reach the screen under it";
            ui.key(engine::ui::Key::Escape);
            harness.step(0.3);
            EXPECT_FALSE(shown(harness.find(pop_up.shown))) << where << ": Escape leaves it open";
            close_all();
        }
    }

    // The modal panel found is the pop-up, its own shade or the blocker under its list.
    static bool takes_every_press(const SceneObject* modal, const SceneObject* open) {
        if (!modal || !open) return false;
        const bool bare = modal->child_count() == 0;
        return open == modal || open->is_child_of(*modal) || (bare && modal->parent() && open->is_child_of(*modal->parent()));
    }

    // The panel a failed build slides up, as the build shows it: its message, then open.
    void show_build_error(const std::string& text) {
        SceneObject& panel = harness.require("Canvas_Panel_Messages/Error_Messages_Handling");
        panel.child(1).get_component<engine::ui::Text>()->set_text(text);
        panel.set_active(true);
        Functions::Play_Open_Panel(*panel.get_component<engine::ui::PanelAnimator>());
    }

    ErrorMessageHandling& account_strip() {
        return *harness.require("Cloud_Panels/Account_Message").get_component<ErrorMessageHandling>();
    }

    // Escape until nothing is left open (a pop-up opened from another).
    void close_all() {
        for (int i = 0; i < 3; ++i) {
            ui.key(engine::ui::Key::Escape);
            harness.frames(2);
        }
    }

    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    std::unique_ptr<testing_support::PtyPair> pty;
    std::unique_ptr<FakeController> fake;
};

// An edition's editor in a window of a shape.
struct WalkCase {
    Edition edition;
    int width, height;
};

class EditionWalk : public ScreensInReach, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(EditionWalk, TheEditorWithEachPopUpAndMessage) {
    const Edition& edition = GetParam().edition;
    engine::ui::Screen::set_size(GetParam().width, GetParam().height);
    const std::string editor = std::string(edition.name) + " editor";
    open(edition);
    judge(editor);
    walk(editor, kEditorPopUps);

    // A message that comes while a dialog is open shows above it.
    ui.click("Editor_Canvas/Toolbar/Open");
    harness.step(0.3);
    Panel_Animation::Instance->Set_Error_Message_Text("The board was disconnected.");
    judge(editor + " with a message over the open dialog");
    close_all();

    // A board that does not answer: the search, then what it says.
    const auto answers = fake->answers;
    fake->answers.name.reset();
    ui.click("Editor_Canvas/Toolbar/Connect");
    judge(editor + " looking for the board");
    harness.step(10);
    judge(editor + " finding no board");
    close_all();
    fake->answers = answers;

    ASSERT_TRUE(connect());
    judge(editor + " connected");
    walk(editor + " connected", kConnectedPopUps);

    // Each message strip in turn, and two at once (messages of two senders): the longest message
    // the editor's strip shows, the account strip, a failed build's message and the strip of a
    // board that goes away.
    Panel_Animation::Instance->Set_Error_Message_Text(
        "The board did not answer. Check that it is switched on and that its cable is plugged in.");
    judge(editor + " with a long message");
    account_strip().ShowMessage("Login Error :: No cloud server is set.");
    judge(editor + " with a message and the account's message");
    Panel_Animation::Play_Close_Panel(*Panel_Animation::Instance->error_message_Panel);
    judge(editor + " with the account's message");
    harness.step(5);
    show_build_error("sketch.ino:12:5: error: 'QVT' was not declared in this scope; the library is missing from the builder");
    judge(editor + " with a build error");
    link_message::show(link_message::wifi_no_board);
    account_strip().ShowMessage("Login Error :: No cloud server is set.");
    judge(editor + " with a build error and two messages");
    ui.key(engine::ui::Key::Escape);
    harness.step(0.5);
    EXPECT_FALSE(shown(harness.find("Canvas_Panel_Messages/Error_Messages_Handling"))) << editor << ": Escape leaves the build error open";
    fake->hang_up();
    harness.step_until([] { return !Functions::Instance->isConnected_USB(); }, 10);
    judge(editor + " with its board unplugged");
}

std::vector<WalkCase> walk_cases() {
    std::vector<WalkCase> cases;
    for (const Edition& edition : kEditions)
        for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{2560, 1080}}) cases.push_back({edition, width, height});
    return cases;
}

std::string walk_name(const ::testing::TestParamInfo<WalkCase>& info) {
    std::string name = info.param.edition.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionWalk, ::testing::ValuesIn(walk_cases()), walk_name);

// Every message a strip shows, in a language, in a window of a shape.
struct MessageCase {
    int language;
    int width, height;
};

class MessageWalk : public ScreensInReach, public ::testing::WithParamInterface<MessageCase> {};

// What the editor's strip says, by the phrase names its senders give: the link's messages, the
// refusals of a program recorded on the board, the data log's and the device log's, the
// simulator's and the board's screen check.
const char* const kLinkMessages[] = {link_message::resend,          link_message::empty_program,   link_message::stale_program,
                                     link_message::not_built,       link_message::reconnect,       link_message::lost_while_sending,
                                     link_message::no_answer,       link_message::board_lost,      link_message::wifi_board_lost,
                                     link_message::wrong_network,   link_message::wifi_no_board,   link_message::usb_no_board,
                                     link_message::wifi_no_answer};
const recorded_program::Refusal kRefusals[] = {recorded_program::Refusal::TooShort, recorded_program::Refusal::Ragged,
                                               recorded_program::Refusal::NoMoves};
const char* const kOtherMessages[] = {
    "The data log could not be saved. Check that the disk has free space, then press Save again.",
    "The data log was saved as Saved_data.csv in the program's data folder, but no program could open it.",
    "Connect the controller with its USB cable to download its log.",
    "The controller stopped sending its log. Check the cable, then try again.",
    "The controller's log was shorter than expected. The complete rows were saved.",
    "The controller sent no complete row of its log.",
    "Sim_No_Example",
    "Screen update exists",
};
// What the account strip says: a login's failure of each kind.
const RequestFailure::Kind kFailures[] = {RequestFailure::Kind::NoServer,     RequestFailure::Kind::AddressRefused,
                                          RequestFailure::Kind::Network,      RequestFailure::Kind::SessionEnded,
                                          RequestFailure::Kind::Server,       RequestFailure::Kind::Malformed};

TEST_P(MessageWalk, EveryMessageReadsWhole) {
    engine::Settings::set_int("lang", GetParam().language);
    engine::ui::Screen::set_size(GetParam().width, GetParam().height);
    open(kEditions[0]);
    const std::string editor = "DORV editor in language " + std::to_string(GetParam().language);
    auto& panels = *Panel_Animation::Instance;
    for (const char* phrase : kLinkMessages) {
        link_message::show(phrase, "Set Variable#12");
        judge(editor + " saying " + phrase);
    }
    for (recorded_program::Refusal refusal : kRefusals) {
        panels.Set_Error_Message_Text(recorded_program::english_of(refusal), recorded_program::phrase_of(refusal));
        judge(editor + " saying " + recorded_program::phrase_of(refusal));
    }
    for (const char* phrase : kOtherMessages) {
        panels.Set_Error_Message_Text(phrase, phrase);
        judge(editor + " saying " + std::string(phrase).substr(0, 24));
    }
    Panel_Animation::Play_Close_Panel(*panels.error_message_Panel);
    for (RequestFailure::Kind kind : kFailures) {
        const std::string message = "Login Error :: " + RequestFailure{kind, ""}.message();
        account_strip().ShowMessage(message);
        judge(editor + " with the account saying " + message.substr(0, 40));
    }
    // A sign-up the server refuses for several reasons, one line each, as the server words them.
    account_strip().ShowMessage(
        "Login Error :: The email has already been taken.\nThe password must be at least 8 characters.\n"
        "The password confirmation does not match.\nThe name may not be greater than 20 characters.\n");
    judge(editor + " with the account giving a sign-up's reasons");
}

std::vector<MessageCase> message_cases() {
    std::vector<MessageCase> cases;
    for (int language : {0, 1, 2})
        for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{2560, 1080}}) cases.push_back({language, width, height});
    return cases;
}

std::string message_case_name(const ::testing::TestParamInfo<MessageCase>& info) {
    static const char* const languages[] = {"English", "Portuguese", "Spanish"};
    return std::string(languages[info.param.language]) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageWalk, ::testing::ValuesIn(message_cases()), message_case_name);

TEST_F(ScreensInReach, TheSimulatorWindowOverTheEditor) {
    open(kEditions[0]);
    ui.click("Simulator_Canvas/Simulator_Window/SlideTab/SlideUpIcon");
    harness.step(1);
    judge("DORV editor with the simulator", {harness.find("Simulator_Canvas/Simulator_Window")});
    walk("DORV editor with the simulator", {pop_up_named("settings"), pop_up_named("about"), pop_up_named("login")});
}

TEST_F(ScreensInReach, TheRobotSceneWithItsRobotConnected) {
    testing_support::PtyPair line;
    testing_support::FakeRobot robot{line};
    open_board_scene(harness, ui, "Quillan robot");
    ASSERT_NE(SerialPortManager::instance, nullptr);
    const std::string port = line.slave_path();
    SerialPortManager::instance->list_ports = [port] { return std::vector<std::string>{port}; };
    SceneObject::create("Robot").add_component<RobotPoller>().robot = &robot;
    judge("robot scene");
    Functions::Instance->USBConnect();
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::USB_CONNECTED; }, 10));
    harness.step(1);
    judge("robot scene connected");
    walk("robot scene connected", kEditorPopUps);
}

}  // namespace
