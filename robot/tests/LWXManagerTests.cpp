// The robot link hub on its own: replies in, events out, the live-reading poll on the virtual
// clock, write data for the threshold and record controls, and the online firmware check.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "EngineHarness.h"
#include "FakeRobot.h"
#include "HttpTestServer.h"
#include "RobotBytes.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/Helper.h"
#include "link/VersionCheck.h"
#include "robot/LWXManager.h"

namespace {

using robot_test::bytes;
using testing_support::FakeRobot;

// Runs the hub without a link. Replies are put in by raising the event for received data, and what
// the hub asks for or writes is picked up by listeners on its events. Time passes only as the
// harness steps it, so polling periods can be counted exactly.
class RobotHub : public ::testing::Test {
protected:
    void SetUp() override {
        // Dataset's state is static and outlives a test, so it is put back before the hub loads
        // and again in TearDown.
        robot_test::reset_robot_state();
        engine::Settings::set_string(version_check::SERVER_SETTING, "");
        harness.register_scene(1, "LWX_Hub", [] { engine::SceneObject::create("LWXManager").add_component<LWXManager>(); });
        harness.load(1);
        harness.frames(1);
        hub = LWXManager::instance;
        subscriptions.add(EventManager::OnAskForLiveReadings.add([this] { ++asked; }));
        subscriptions.add(EventManager::OnWhoAmI_Received.add([this] { ++who_am_i; }));
        subscriptions.add(EventManager::OnFWUpdateExists.add([this] { ++update_exists; }));
        subscriptions.add(EventManager::OnLiveDataWrite.add([this](const std::vector<std::uint8_t>& b) { written = b; }));
    }
    void TearDown() override { robot_test::reset_robot_state(); }

    void receive(const std::vector<std::uint8_t>& piece) { EventManager::Raise_OnDataRetrieved(piece); }
    // Builds the 24 content bytes: model, hardware version and the two firmware versions, then the
    // name padded with zeros to fill the other 20. The hardware version goes into the content and
    // also into the reply around it, so both agree.
    std::vector<std::uint8_t> who_am_i_reply(std::uint8_t hardware_version = 2) const {
        FakeRobot::Answers robot;
        std::vector<std::uint8_t> content = {robot.hardware_model, hardware_version, robot.firmware_esp32, robot.firmware_stm32};
        const std::string name = "Quillan";
        content.insert(content.end(), name.begin(), name.end());
        content.resize(24, 0);
        return FakeRobot::reply('?', content, hardware_version, robot.firmware_esp32);
    }
    // Requests made in the next seconds of the virtual clock.
    int asks_during(double seconds) {
        // Works on the difference, so requests made before, such as those during connect(), do not
        // count.
        const int before = asked;
        harness.step(seconds);
        return asked - before;
    }
    // Sets the status by hand, as no link does it here, and does so before the event so that
    // listeners already find the robot connected. The 0.6 s is a little more than one slow period.
    void connect() {
        Dataset::connectionStatus = Connection_Status::USB_CONNECTED;
        EventManager::Raise_OnDeviceConnected();
        harness.step(0.6);
    }

    // Frames of 5 ms, so the fast period of 50 ms is ten frames.
    testing_support::EngineHarness harness{0.005};
    // Belongs to the scene; it is set once the scene has loaded and run a frame.
    LWXManager* hub = nullptr;
    EventSubscriptions subscriptions;
    int asked = 0, who_am_i = 0, update_exists = 0;
    // Holds the last write. Empty means none since the last reset, which a plain vector could not
    // tell from an empty write.
    std::optional<std::vector<std::uint8_t>> written;
};

// The reset state has both versions at 1, so 2 and 9 can only come from the reply;
// FIRMWARE_VERSION takes the ESP32's number, and the STM32's stays in the record.
TEST_F(RobotHub, AWhoAmIReplyNamesTheRobotAndTakesItsVersions) {
    receive(who_am_i_reply());
    EXPECT_EQ(who_am_i, 1);
    EXPECT_EQ(Dataset::HARDWARE_VERSION, 2);
    EXPECT_EQ(Dataset::FIRMWARE_VERSION, 9);
    EXPECT_EQ(Dataset::who_am_i_data.Firmware_Version_STM32, 3);
    // The name field's zero bytes read as the character with code 1, as the robot's texts do.
    EXPECT_EQ(Dataset::Device_Nickname, "Quillan" + std::string(13, '\x01'));
    EventManager::Raise_OnDeviceDisconnected();
    EXPECT_EQ(Dataset::who_am_i_data.Hardware_Model, 0);
}

// No event is raised, yet the version is taken over: 0 replaces the 1 of the reset state.
TEST_F(RobotHub, AWhoAmIWithHardwareVersionZeroIsNotAnIdentification) {
    receive(who_am_i_reply(0));
    EXPECT_EQ(who_am_i, 0);
    EXPECT_EQ(Dataset::HARDWARE_VERSION, 0);
}

TEST_F(RobotHub, TheManualStepsReplyAndTheAcknowledgementBecomeEvents) {
    int steps = 0, acknowledged = 0;
    auto a = EventManager::ManualStepsAndDegreesReceived.add([&] { ++steps; });
    auto b = EventManager::OnDataOrProgramSentSuccessfully.add([&] { ++acknowledged; });
    // Two digits each: 14 for the movement, 18 for the rotation. Neither this reply nor the
    // acknowledgement has brackets around it.
    receive(bytes("MS1418"));
    receive(bytes("OK"));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(acknowledged, 1);
    EXPECT_EQ(Dataset::MANUAL_STEPS_MOVEMENT, 14);
    EXPECT_EQ(Dataset::MANUAL_STEPS_ROTATE, 18);
}

TEST_F(RobotHub, ThePollRunsAtTheSlowPeriodAndTheFastOneWhileAProgramPlays) {
    connect();
    EXPECT_TRUE(hub->LiveReadingsRunning());
    // 2 s at a period of 0.5 s is 4 requests; one more or less is allowed, as the window may open
    // anywhere within a period.
    EXPECT_NEAR(asks_during(2.0), 4, 1);
    // Pressing play alone switches to the fast period, before the program is reported as running;
    // 1 s at 0.05 s then makes 20 requests.
    hub->OnPlayVYNProgramPressed();
    EXPECT_FLOAT_EQ(Dataset::LIVE_READINGS_TIMER, 0.05f);
    EXPECT_NEAR(asks_during(1.0), 20, 2);
    Dataset::VYN_PROGRAM_IS_RUNNING(true);
    // The change from running to not running is what brings the slow period back.
    Dataset::VYN_PROGRAM_IS_RUNNING(false);
    EXPECT_FLOAT_EQ(Dataset::LIVE_READINGS_TIMER, 0.5f);
    EXPECT_NEAR(asks_during(2.0), 4, 1);
}

// The end of a program would normally restore 0.5 s, but with the panel open it stays at 0.05 s
// until CloseSimulator.
TEST_F(RobotHub, TheOpenSimulatorPanelKeepsTheFastPeriod) {
    connect();
    hub->OpenSimulator();
    Dataset::VYN_PROGRAM_IS_RUNNING(true);
    Dataset::VYN_PROGRAM_IS_RUNNING(false);
    EXPECT_FLOAT_EQ(Dataset::LIVE_READINGS_TIMER, 0.05f);
    hub->CloseSimulator();
    EXPECT_FLOAT_EQ(Dataset::LIVE_READINGS_TIMER, 0.5f);
}

TEST_F(RobotHub, APollStoppedForAWriteRestartsOnceAndOnlyIfItRan) {
    // A stop that found no poll must leave nothing for the restart to bring back, or a write would
    // start polling on an unconnected robot.
    hub->CheckIfLiveReadingsRunningAndStopThemForRestart();
    hub->RestartLiveReadings();
    EXPECT_FALSE(hub->LiveReadingsRunning()) << "it was not running";
    connect();
    hub->CheckIfLiveReadingsRunningAndStopThemForRestart();
    EXPECT_EQ(asks_during(2.0), 0);
    const int before = asked;
    hub->RestartLiveReadings();
    // The second restart must not add a second poll, which would double the count to 8.
    hub->RestartLiveReadings();
    // Requests fall at 0, 0.5, 1.0 and 1.5 s; stopping at 1.9 s keeps the one at 2.0 s out of the
    // count.
    harness.step(1.9);
    EXPECT_EQ(asked - before, 4) << "one poll, asking at once and every 0.5 s";
    EventManager::Raise_OnDeviceDisconnected();
    EXPECT_FALSE(hub->LiveReadingsRunning());
}

// The index selected in the Inventory decides which byte is written, index + 1, and the option
// decides the value: index 1 with option 1 puts 60 into byte 2. Option 5 writes 0.
TEST_F(RobotHub, ThresholdAndRecordControlsSendTheirWriteData) {
    struct Case {
        int index, option;
        std::size_t byte;
        std::uint8_t value;
    };
    const Case cases[] = {{0, 0, 1, 30}, {1, 1, 2, 60}, {2, 2, 3, 95}, {2, 5, 3, 0}};
    // The hub takes the selected index from the Inventory, so one has to exist and have run a
    // frame before the first case.
    engine::SceneObject::create("Inventory").add_component<Inventory>();
    harness.frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index * 10 + c.option);
        Inventory::Instance->IRSensitivityIndex(c.index);
        // Emptied so that the check below sees this case's write and not the one before.
        written.reset();
        hub->SetIRThresholds(c.option);
        ASSERT_TRUE(written);
        EXPECT_EQ((*written)[c.byte], c.value);
    }
    hub->SetRecordMode(true);
    EXPECT_EQ((*written)[24], 1);
}

// ReceiveProgram pauses the poll while the robot answers. The poll has to come back in both
// outcomes: shortly after a reply, or once the timeout has run out without one.
TEST_F(RobotHub, AManualProgramReplyIsHandedOnAndARobotThatSendsNoneEndsTheWait) {
    int received = 0;
    auto subscription = EventManager::OnManualProgram_Received.add([&] { ++received; });
    connect();
    hub->ReceiveProgram();
    EXPECT_FALSE(hub->LiveReadingsRunning());
    harness.step(1.6);
    receive(FakeRobot::reply('M', bytes("FORWARD,1\n"), 2, 9));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Helper::ManualProgramReceivedText, "FORWARD,1\n");
    harness.step(1.1);
    EXPECT_TRUE(hub->LiveReadingsRunning());

    hub->ReceiveProgram();
    // The wait lasts 1.5 s and then the timeout; the extra 0.1 s steps past its end.
    harness.step(1.5 + LWXManager::RECEIVE_PROGRAM_TIMEOUT + 0.1);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(hub->LiveReadingsRunning()) << "the poll comes back when nothing came";
}

// Adds a loopback server to the hub's fixture. A who-am-I reply sets off the check, so the tests
// start it with receive() and then wait in frames_until.
class RobotFirmwareCheck : public RobotHub {
protected:
    // Frames until the condition holds; the server answers on its own thread, so the deadline is
    // the wall clock's.
    bool frames_until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) harness.frame(1.0 / 60.0);
        // Asked again after the loop, so a condition met by the last frame before the deadline is
        // not reported as a timeout.
        return condition();
    }
    testing_support::HttpTestServer server;
};

TEST_F(RobotFirmwareCheck, NewerFirmwareOfEitherProcessorIsAnnounced) {
    engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
    struct Case {
        int status;
        const char* body;
        bool announced;
    };
    // The robot runs ESP32 firmware 9 and STM32 firmware 3.
    const Case cases[] = {{200, "10;3", true}, {200, "9;3\n", false}, {200, "9;4", true}, {200, "8;2", false},
                          {200, "nine;3", false}, {404, "10;3", false}};
    // The body gives the ESP32's number, then the STM32's. 9;4 is announced for the second alone,
    // and 8;2 is older in both. A part that is no number, or an error status, announces nothing
    // even where the other figures would be read as newer or equal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.answer(LWXManager::FIRMWARE_VERSION_PATH, c.status, c.body);
        update_exists = 0;
        // Taken before the reply goes in, so a line logged during receive() counts and lines of
        // earlier cases do not.
        const std::size_t logs = harness.logs().size();
        receive(who_am_i_reply());
        // Every outcome of the check is logged.
        ASSERT_TRUE(frames_until([&] {
            for (std::size_t i = logs; i < harness.logs().size(); ++i)
                if (harness.logs()[i].find("robot firmware") != std::string::npos) return true;
            return false;
        }));
        // Reached only after an outcome was logged, so a zero here means the check decided against
        // it, not that it was still waiting.
        EXPECT_EQ(update_exists > 0, c.announced);
    }
}

// The server offers 99;99, far above 9 and 3, so any fetch made despite the empty setting would
// raise the event.
TEST_F(RobotFirmwareCheck, WithNoServerSetNothingIsFetched) {
    server.answer(LWXManager::FIRMWARE_VERSION_PATH, 200, "99;99");
    receive(who_am_i_reply());
    harness.frames(60);
    EXPECT_EQ(update_exists, 0);
    EXPECT_TRUE(harness.logged("No firmware server is set"));
}

}  // namespace
