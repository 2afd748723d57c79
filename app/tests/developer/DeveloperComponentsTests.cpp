// The developer components of a developer build at work in the editor scene: the console's key
// sequence, collapse and bound; the test keys' events; the typed command and the elevated script
// (a fake sudo on PATH reads the password); the sweep of 127.0.0.x; the reachability monitor.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/BoardEditor.h"
#include "bluetooth/CloudCompile.h"
#include "bluetooth/tests/LoopbackFtpsServer.h"
#include "RealTimeWait.h"
#include "app/developer/Console.h"
#include "app/developer/InternetReachability.h"
#include "app/developer/LanManager.h"
#include "app/developer/PlayerController.h"
#include "app/developer/TestScript.h"
#include "foundation/state/EventManager.h"
#include "engine/core/EventSubscription.h"
#include "foundation/state/Functions.h"
#include "tools/DeveloperShell.h"
#include "engine/core/Paths.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/world/WheelCollider.h"

namespace {

namespace fs = std::filesystem;
using engine::ui::Key;
const std::string kRows = "Developer_Console/Console/Rows/";

class DeveloperTools : public ::testing::Test {
protected:
    void SetUp() override {
        // No sweep of these tests ever leaves this machine.
        engine::Settings::set_string(LanManager::BASE_SETTING, "127.0.0.");
        open_board_editor(harness, ui, "DORV");
        console = harness.require("Developer").get_component<Console>();
    }
    void TearDown() override {
        PhraseStore::instance().clear();
        if (!saved_path_.empty()) setenv("PATH", saved_path_.c_str(), 1);
    }
    void presses(int n) {
        for (int i = 0; i < n; ++i) ui.key(Key::BackQuote);
    }
    bool console_shown() { return harness.require("Developer_Console/Console").active_self(); }
    std::string list() { return harness.require("Developer_Console/Console/Logs").get_component<engine::ui::Text>()->text(); }
    bool run_until(const std::function<bool()>& condition) { return testing_support::frames_until(harness, condition); }
    static std::string read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A folder first on PATH with the named fake tools.
    fs::path fake_tool(const std::string& name, const std::string& script) {
        const fs::path folder = harness.root_folder() / "bin";
        fs::create_directories(folder);
        std::ofstream(folder / name) << "#!/bin/sh\n" << script << "\n";
        fs::permissions(folder / name, fs::perms::owner_all);
        if (saved_path_.empty()) {
            saved_path_ = std::getenv("PATH");
            setenv("PATH", (folder.string() + ":" + saved_path_).c_str(), 1);
        }
        return folder;
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    Console* console = nullptr;
    std::string saved_path_;
};

TEST_F(DeveloperTools, TenQuickPressesOpenTheConsoleAndOneMoreClosesIt) {
    presses(9);
    harness.step(2.1);
    presses(1);
    EXPECT_FALSE(console_shown()) << "the count starts again after a pause";
    presses(9);
    EXPECT_TRUE(console_shown());
    presses(1);
    EXPECT_FALSE(console_shown());
}

TEST_F(DeveloperTools, TheConsoleCollapsesRepeatsAndKeepsOnlyTheLatestEntries) {
    presses(10);
    console->Clear();
    for (const char* line : {"same", "same", "same", "other", "same"}) engine::Log::warning(line);
    harness.frames(1);
    EXPECT_EQ(list(), "<color=yellow>same</color>\n<color=yellow>same</color>\n<color=yellow>same</color>\n"
                      "<color=yellow>other</color>\n<color=yellow>same</color>\n");
    ui.click(kRows + "Collapse");
    EXPECT_EQ(list(), "<color=yellow>same</color>\n<color=yellow>other</color>\n<color=yellow>same</color>\n");
    for (int i = 0; i < 1500; ++i) engine::Log::info("line " + std::to_string(i));
    EXPECT_EQ(console->Logs().size(), console->max_entries);
    EXPECT_EQ(console->Logs().back().message, "line 1499");
    EXPECT_TRUE(harness.logged("line 1499")) << "the lines still reach the log they went to before";
}

TEST_F(DeveloperTools, TheTestKeysRaiseTheLinksEventsInOrder) {
    std::vector<std::string> raised;
    EventSubscriptions subscriptions;
    subscriptions.add(EventManager::OnUSB_InitialiseConnection.add([&] { raised.push_back("connect"); }));
    subscriptions.add(EventManager::OnUSB_StopHeartBeat.add([&] { raised.push_back("stop heartbeat"); }));
    subscriptions.add(EventManager::OnStartLiveReadings.add([&] { raised.push_back("start readings"); }));
    subscriptions.add(EventManager::OnStopLiveReadings.add([&] { raised.push_back("stop readings"); }));
    subscriptions.add(EventManager::OnUSB_InitialiseHeartBeat.add([&] { raised.push_back("start heartbeat"); }));
    ui.key(Key::S);
    ui.key(Key::D);
    EXPECT_EQ(raised, (std::vector<std::string>{"stop heartbeat", "start readings", "stop readings", "start heartbeat"}));
}

TEST_F(DeveloperTools, TheTypedCommandRunsThroughBashAsOneArgument) {
    presses(10);
    const fs::path made = harness.root_folder() / "made by the command";
    ui.click(kRows + "Command");
    ui.type("echo hello > '" + made.string() + "'; echo done");
    ui.click(kRows + "Run");
    ASSERT_TRUE(run_until([this] { return harness.logged("The command ended with 0"); }));
    EXPECT_EQ(read(made), "hello\n");
    EXPECT_TRUE(harness.logged("> done"));
}

TEST_F(DeveloperTools, TheElevatedScriptGetsThePasswordOnItsInputOnly) {
    const fs::path saw = harness.root_folder() / "sudo-saw";
    fake_tool("sudo", "read -r password; printf '%s|%s\\n' \"$password\" \"$*\" > '" + saw.string() + "'");
    presses(10);
    ui.click(kRows + "Elevated");
    ui.click(kRows + "Sudo_Pass/Password");
    ui.type("open sesame");
    ui.click(kRows + "Sudo_Pass/Run_Elevated");
    EXPECT_FALSE(harness.require(kRows + "Sudo_Pass").active_self());
    EXPECT_EQ(harness.require(kRows + "Sudo_Pass/Password").get_component<engine::ui::InputField>()->text(), "");
    const std::string script = read(DeveloperShell::Bash_File());
    EXPECT_EQ(script.find("sesame"), std::string::npos);
    EXPECT_NE(script.find("sudo -S python3 '"), std::string::npos) << script;
    ASSERT_TRUE(run_until([&] { return fs::exists(saw) && harness.logged("The command ended with"); }));
    EXPECT_EQ(read(saw), "open sesame|-S python3 " + (engine::Paths::streaming_assets() / "test.py").string() + "\n");
    for (const std::string& line : harness.logs()) EXPECT_EQ(line.find("sesame"), std::string::npos) << line;
    harness.step(4.1);
    EXPECT_EQ(read(DeveloperShell::Bash_File()), "\n") << "the script is emptied after 4 s";
}

TEST_F(DeveloperTools, TheSweepPingsEachAddressOfTheBaseOnceAFrame) {
    presses(10);
    ui.click(kRows + "Sweep");
    EXPECT_NE(harness.require(kRows + "Sweep_Progress").get_component<engine::ui::Text>()->text(), "");
    ASSERT_TRUE(run_until([this] { return harness.logged("Ping Sent at 127.0.0.254"); }));
    int sent = 0;
    for (const std::string& line : harness.logs()) sent += line.find("Ping Sent at 127.0.0.") != std::string::npos;
    EXPECT_EQ(sent, 255);
    for (const std::string& line : harness.logs())
        if (line.find("Ping Sent at ") != std::string::npos) EXPECT_NE(line.find("Ping Sent at 127.0.0."), std::string::npos) << line;
    harness.frames(2);
    EXPECT_EQ(harness.require(kRows + "Sweep_Progress").get_component<engine::ui::Text>()->text(), "") << "the sweep ended";
}

TEST_F(DeveloperTools, ReachabilityIsReadFromTheRouteTableAndLoggedWhenItChanges) {
    const std::string header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    EXPECT_EQ(InternetReachability::status_of_routes(header), InternetReachability::Status::NotReachable);
    EXPECT_EQ(InternetReachability::status_of_routes(header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n"),
              InternetReachability::Status::NotReachable);
    EXPECT_EQ(InternetReachability::status_of_routes(header + "eth0\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\n"),
              InternetReachability::Status::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(InternetReachability::status_of_routes(header + "eth0\t0001A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n"),
              InternetReachability::Status::NotReachable);

    InternetReachability* first = InternetReachability::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(harness.logged("Internet Connection Status changed to: "));
    auto& second = engine::SceneObject::create("Second").add_component<InternetReachability>();
    (void)second;
    harness.frames(2);
    EXPECT_EQ(harness.find("Second"), nullptr);
    EXPECT_EQ(InternetReachability::Instance, first);
}

}  // namespace

namespace {

// The wheel drive on two wheels of a model of its own: no scene of the program carries it.
TEST(PlayerDrive, KeysAndButtonsSetEachWheelsTorqueAndAReleaseStopsOnlyItsOwnDirection) {
    testing_support::EngineHarness harness;
    PlayerController* drive = nullptr;
    harness.register_scene(0, "Drive", [&drive] {
        engine::SceneObject& model = engine::SceneObject::create("Model");
        drive = &model.add_component<PlayerController>();
        drive->leftWheel = &engine::SceneObject::create("Left", &model).add_component<engine::world::WheelCollider>();
        drive->rightWheel = &engine::SceneObject::create("Right", &model).add_component<engine::world::WheelCollider>();
        drive->maxMotorTorque = 12;
    });
    harness.load(0);
    harness.frames(1);

    auto& events = engine::ui::EventSystem::current();
    events.key_down(engine::ui::Key::Q);
    harness.step(0.05);
    EXPECT_EQ(drive->speedLeft, -1);
    EXPECT_FLOAT_EQ(drive->leftWheel->motor_torque, -12);
    events.key_up(engine::ui::Key::Q);
    events.key_down(engine::ui::Key::S);
    harness.step(0.05);
    EXPECT_EQ(drive->speedLeft, 0);
    EXPECT_FLOAT_EQ(drive->rightWheel->motor_torque, 12);

    drive->Motor_1_Left(true);
    drive->Motor_1_Right(true);
    drive->Motor_1_Left(false);
    EXPECT_EQ(drive->speedLeft, +1) << "the other button of the wheel took over before this release";
    drive->Motor_1_Right(false);
    EXPECT_EQ(drive->speedLeft, 0);
}

}  // namespace

namespace {

// The upload test against a file server over TLS on loopback, with the account in the settings.
TEST(UploadTest, TheEditorsUploadTestSendsItsSketchToTheCloudCompileServer) {
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    bluetooth_test::LoopbackFtpsServer server(harness.root_folder() / "ftps", ":00000001FF\n");
    const platform::FtpClient::Account account = server.account();
    engine::Settings::set_string(CloudCompile::SERVER_SETTING, account.server);
    engine::Settings::set_string(CloudCompile::USER_SETTING, account.user);
    engine::Settings::set_string(CloudCompile::PASSWORD_SETTING, account.password);
    engine::Settings::set_string(CloudCompile::CA_FILE_SETTING, account.ca_file.string());
    open_board_editor(harness, ui, "DORV");
    const auto* upload = harness.require("Developer").get_component<TestScript>();
    const std::string name = "test_" + std::to_string(upload->randomNum) + ".ino";
    EXPECT_TRUE(fs::exists(upload->buildPath / name));
    ASSERT_TRUE(testing_support::frames_until(harness, [upload] { return !upload->_threadRunning; }));
    EXPECT_TRUE(fs::exists(server.root() / "Arduino" / "Uploaded" / name) || fs::exists(server.compiled() / (name.substr(0, name.size() - 4) + ".hex")))
        << "the sketch reached the server";
    EXPECT_TRUE(harness.logged("The upload test sent " + name));
    for (const std::string& line : harness.logs()) EXPECT_EQ(line.find(account.password), std::string::npos) << line;
    PhraseStore::instance().clear();
}

}  // namespace
