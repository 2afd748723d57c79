// The controller firmware update through a fake nrfutil: what the panel shows for each way the
// tool can end, the progress bar following the streamed bytes, the recovery sweep port by port,
// and the packages it downloads from a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>

#include "EngineHarness.h"
#include "FakeFlashTool.h"
#include "HttpTestServer.h"
#include "PtyPair.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "StoredZip.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"
#include "tools/DFU_Update.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeFlashTool;

// Scene, fake tool, pseudo-terminal port and package shared by the update tests. DFU_Update is
// given its panels by pointer, while the tests look views up by name, so the object names built in
// SetUp are part of what is checked.
class DfuUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& panel = engine::SceneObject::create("Update_Panel");
        // The order counts: child 0 (Updating) receives the progress bar below and child 2
        // (Failed) the failure text, both fetched by index.
        for (const char* name : {"Updating", "Done", "Failed", "Tool_Missing"}) engine::SceneObject::create(name, &panel);
        auto& bar = panel.child(0).add_component<TolvarCommon::ProgressBarUI>();
        fill = &engine::SceneObject::create("Fill", &panel.child(0)).add_component<engine::ui::Image>();
        bar.sliderImage = fill;
        auto& recovery = engine::SceneObject::create("Recovery_Panel");
        for (const char* name : {"Recovery_Instructions", "Please_Wait_Panel", "Updating_Panel", "Recovery_Error_Panel",
                                 "Recovery_Tool_Missing", "Recovery_Done_Panel", "No_Devices_Found_Panel"})
            engine::SceneObject::create(name, &recovery);
        dfu = &engine::SceneObject::create("DFU_Update").add_component<DFU_Update>();
        dfu->Update_Panel = &panel;
        dfu->Progress = &bar;
        dfu->Failure_Text = &engine::SceneObject::create("Failure", &panel.child(2)).add_component<engine::ui::Text>();
        dfu->Recovery_Panel = &recovery;
        // Points the component at the fake tool's script, so an nrfutil installed on the machine
        // plays no part.
        engine::Settings::set_string(DFU_Update::kToolSetting, tool.path().string());
        package = harness.root_folder() / "fw.zip";
        // The length is chosen for the arithmetic: with 1000 bytes, a streamed length of 250 is a
        // quarter of the package and two of 500 are the whole.
        std::ofstream(package, std::ios::binary) << std::string(1000, 'z');
        harness.frames(1);
    }

    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : harness.logs()) std::cerr << line << "\n";
    }

    // Frames of no length until the condition holds or 20 s of real time have passed: a real
    // process is waited for without the virtual clock running ahead of it towards its time-out.
    bool run_until(const std::function<bool()>& condition) {
        // The deadline is in real time because frames of length zero would leave a virtual one
        // forever out of reach. The condition is tested first, so one that already holds returns
        // true without running a frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.frame(0);
        }
        return true;
    }

    // Starts the tool: it runs after the bootloader's 3 s.
    void start() {
        // The slave side of a pseudo-terminal counts as a serial device, which an ordinary file in
        // its place does not; Perform_DFU_Update checks this before it launches anything.
        dfu->_port_name = board.slave_path();
        dfu->zip_file_path = package.string();
        dfu->Perform_DFU_Update();
        // A tenth of a second past the 3 s wait, so the launch has been reached when this returns
        // and Tool_Running can be waited on.
        harness.step(3.1);
    }

    // Joins the names of the active direct children with commas, in child order. Comparing the
    // result with a single name therefore also proves that the other views are hidden: with two
    // views open it would be "Updating,Done", with none it would be empty.
    std::string shown(const char* panel) const {
        std::string views;
        engine::SceneObject& object = harness.require(panel);
        for (std::size_t i = 0; i < object.child_count(); ++i)
            if (object.child(i).active_self()) views += (views.empty() ? "" : ",") + object.child(i).name();
        return views;
    }

    // Runs the update flow's tool run to its end.
    void update() {
        // A failed ASSERT in here leaves this helper but not the test that called it. When the
        // tool could not be launched, Tool_Running is already false and the wait ends at once.
        start();
        ASSERT_TRUE(run_until([&] { return !dfu->Tool_Running(); }));
    }

    // One progress line as the tool writes it, on the error stream. Offset and checksum stay zero
    // in each line, so the share shown has to come from adding up the lengths.
    static std::string streamed(int bytes) {
        return FakeFlashTool::prints_error("Streaming Data: len:" + std::to_string(bytes) + " offset:0 crc:0x00000000");
    }

    // Must stay the first member: the tool's initializer below asks it for the root folder, and
    // members are built in order of declaration and destroyed in reverse.
    testing_support::EngineHarness harness;
    FakeFlashTool tool{harness.root_folder() / "tools", "nrfutil"};
    testing_support::PtyPair board;
    fs::path package;
    DFU_Update* dfu = nullptr;
    engine::ui::Image* fill = nullptr;
};

// Two lines of 500 add up to the 1000 bytes of the package, which is why the bar must end at
// exactly 1.0. The final line comes on standard output and the rest on the error stream, so both
// have to be read.
TEST_F(DfuUpdateTest, TheToolRunsFromItsArgumentsAndItsSuccessNeedsTheLineAndStatusZero) {
    tool.behave(FakeFlashTool::prints_error("Selecting Object: type:2") + streamed(500) + streamed(500) +
                FakeFlashTool::prints("Device programmed."));
    update();
    EXPECT_EQ(shown("Update_Panel"), "Done");
    EXPECT_EQ(tool.arguments(), DFU_Update::Tool_Arguments(package.string(), board.slave_path()));
    // The folder the run worked in must be gone once the tool has ended, after a success here and
    // after each failure in the next test.
    EXPECT_FALSE(fs::exists(DFU_Update::Work_Folder()));
    EXPECT_FLOAT_EQ(fill->fill_amount(), 1.0f);
}

TEST_F(DfuUpdateTest, EveryOtherEndIsAFailureThatOffersTheUpdateAgain) {
    const struct {
        const char* name;
        std::string behaviour;
    } cases[] = {
        {"success line but an error status", FakeFlashTool::prints("Device programmed.") + FakeFlashTool::exits(1)},
        {"status zero without the success line", FakeFlashTool::prints_error("Selecting Object: type:2") + streamed(400)},
        {"fails part-way", FakeFlashTool::prints_error("Selecting Object: type:2") + streamed(400) +
                               FakeFlashTool::prints_error("Writing to serial port failed") + FakeFlashTool::exits(1)},
        {"fails before streaming", FakeFlashTool::prints_error("Failed to open the package")},
        {"crashes", FakeFlashTool::prints_error("Selecting Object: type:2") + FakeFlashTool::crashes()},
        {"prints garbage", FakeFlashTool::prints("\x01\x02 garbage (%") + FakeFlashTool::prints_error("Streaming Data: len:zz")},
    };
    // The cases share one fixture, so each update starts from the Failed view left by the one
    // before it, as a user's next attempt would.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tool.behave(c.behaviour);
        update();
        EXPECT_EQ(shown("Update_Panel"), "Failed");
        EXPECT_FALSE(fs::exists(DFU_Update::Work_Folder()));
    }
    // The offer again runs the same port and package.
    tool.behave(FakeFlashTool::prints("Device programmed."));
    // The cases above have already run the tool, so the retry is measured as a difference from
    // this count.
    const int runs = tool.runs();
    // Neither the port nor the package is set again; Retry has to use those of the last attempt,
    // after the same 3 s wait.
    dfu->Retry();
    harness.step(3.1);
    ASSERT_TRUE(run_until([&] { return !dfu->Tool_Running(); }));
    EXPECT_EQ(tool.runs(), runs + 1);
    EXPECT_EQ(shown("Update_Panel"), "Done");
}

TEST_F(DfuUpdateTest, AToolSilentForAMinuteIsEndedAndTheUpdateFails) {
    tool.behave(FakeFlashTool::prints_error("Selecting Object: type:2") + FakeFlashTool::hangs());
    start();
    // The tool's last output must have been read before virtual time is moved. Otherwise the
    // silence could be counted from an earlier moment and the check one second before the limit
    // would depend on how fast the process started.
    ASSERT_TRUE(run_until([&] { return dfu->type_2_selected; }));
    // One second short of the limit the tool must still be running; the two seconds stepped next
    // carry the silence one second past it.
    harness.step(DFU_Update::kSilenceLimit - 1);
    EXPECT_TRUE(dfu->Tool_Running());
    harness.step(2);
    // Ending a real process takes real time, so its end is waited for and not expected straight
    // after the step.
    ASSERT_TRUE(run_until([&] { return !dfu->Tool_Running(); }));
    EXPECT_EQ(shown("Update_Panel"), "Failed");
}

TEST_F(DfuUpdateTest, AMissingToolSaysWhichToInstallAndNothingRuns) {
    // Replaces the setting made in SetUp with a path where no file exists. The fake tool itself
    // stays in place, so its run count can show that it was not used as a substitute.
    engine::Settings::set_string(DFU_Update::kToolSetting, (harness.root_folder() / "nowhere" / "nrfutil").string());
    update();
    EXPECT_EQ(shown("Update_Panel"), "Tool_Missing");
    EXPECT_EQ(tool.runs(), 0);
}

TEST_F(DfuUpdateTest, AStreamedShareMovesTheBarAndNeverPassesAHundred) {
    // The tool hangs after its line so that the bar can be read in the middle of a run: 250 of
    // 1000 bytes is 0.25.
    tool.behave(FakeFlashTool::prints_error("Selecting Object: type:2") + streamed(250) + FakeFlashTool::hangs());
    start();
    ASSERT_TRUE(run_until([&] { return dfu->percentage > 0; }));
    EXPECT_FLOAT_EQ(fill->fill_amount(), 0.25f);
    // Hands the line straight to the output handler, without a process. A length of 5000 is
    // already five times the package, so the percentage has to be capped at 100.
    dfu->_StreamerProcess_ErrorDataReceived("Streaming Data: len:5000 offset:250");
    EXPECT_EQ(dfu->percentage, 100);
}

TEST_F(DfuUpdateTest, ThePortMustBeASerialDevice) {
    // An ordinary file that exists, so the refusal must rest on the kind of file and not on a
    // missing path.
    dfu->_port_name = package.string();
    dfu->zip_file_path = package.string();
    dfu->Perform_DFU_Update();
    // Read before any frame has run: the refusal is shown by the call itself. The 4 s stepped
    // afterwards outlast the 3 s launch wait and prove that no launch was left pending.
    EXPECT_EQ(shown("Update_Panel"), "Failed");
    harness.step(4);
    EXPECT_EQ(tool.runs(), 0);
}

// Adds what the recovery sweep needs on top of the update scene: a Manager that names the board, a
// server for the packages and a second port to move on to.
class DfuRecoveryTest : public DfuUpdateTest {
protected:
    void SetUp() override {
        // The base builds the scene and dfu, and it has to be called by hand because this override
        // replaces it.
        DfuUpdateTest::SetUp();
        hub = &engine::SceneObject::create("Manager").add_component<Manager>();
        // Selects the board whose name appears as "dorv" in the package addresses that the tests
        // serve.
        hub->_isDorv = true;
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        // Two ports separated by a semicolon; the tests expect the first to be tried before the
        // second.
        engine::Settings::set_string("serial_ports_extra", board.slave_path() + ";" + second.slave_path());
        // A real archive whose manifest names the two files beside it, since a recovery package is
        // checked before it is flashed. The 2000 bytes of app.bin make up most of it, so cutting
        // the archive in half ends inside that file.
        const std::vector<std::uint8_t> zip = testing_support::zip_of(
            {{"manifest.json", R"({"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}})"},
             {"app.bin", std::string(2000, 'a')},
             {"app.dat", "init"}});
        package_body = std::string(zip.begin(), zip.end());
        harness.frames(1);
    }

    // The clock stands while the tool runs, so a real process is never outrun towards its time-out.
    bool sweep_until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The waits between ports need virtual time, so the clock advances by a sixtieth of a
            // second whenever no tool is running.
            harness.frame(dfu->Tool_Running() ? 0 : 1.0 / 60.0);
        }
        return true;
    }

    testing_support::HttpTestServer server;
    testing_support::PtyPair second;
    Manager* hub = nullptr;
    std::string package_body;
};

TEST_F(DfuRecoveryTest, APortWithoutABootloaderIsLeftForTheNextWhereTheBoardIsRestored) {
    server.answer("/tolvarzuzadozo/firmware/dorv/fw.zip", 200, package_body);
    server.answer("/tolvarzuzadozo/firmware_REV_B/dorv/fw.zip", 200, package_body);
    // The fake answers by its arguments: a command line containing the second port gets a full
    // success, any other gets the missing ping response and status 1. Two runs in total then mean
    // one for each port.
    tool.behave("case \"$*\" in\n*" + second.slave_path() + "*)\n" + FakeFlashTool::prints_error("Selecting Object: type:2") +
                streamed(800) + FakeFlashTool::prints("Device programmed.") + ";;\n*)\n" +
                FakeFlashTool::prints_error("no ping response after opening COM port") + FakeFlashTool::exits(1) + ";;\nesac\n");
    dfu->Start_Recovery();
    ASSERT_TRUE(sweep_until([&] { return shown("Recovery_Panel") == "Recovery_Done_Panel"; }));
    EXPECT_EQ(tool.runs(), 2);
    EXPECT_EQ(tool.arguments(), DFU_Update::Tool_Arguments((Manager::Firmware_Folder() / "fw.zip").string(), second.slave_path()));
}

TEST_F(DfuRecoveryTest, APackageThatDidNotArriveSoundFlashesNothing) {
    // An archive keeps its directory at the end, so the first half has none and cannot be opened.
    // The other package is whole, which shows that one unsound package is enough to stop the
    // flash.
    server.answer("/tolvarzuzadozo/firmware/dorv/fw.zip", 200, package_body.substr(0, package_body.size() / 2));
    server.answer("/tolvarzuzadozo/firmware_REV_B/dorv/fw.zip", 200, package_body);
    dfu->Start_Recovery();
    ASSERT_TRUE(sweep_until([&] { return shown("Recovery_Panel") == "Recovery_Error_Panel"; }));
    engine::Settings::set_string(version_check::SERVER_SETTING, "");
    dfu->Start_Recovery();
    harness.step(5);
    EXPECT_EQ(shown("Recovery_Panel"), "Recovery_Error_Panel");
    EXPECT_EQ(tool.runs(), 0);
}

// A board found in its bootloader whose flash fails part-way: the error view, and no word of a
// missing tool; without the tool the recovery names it.
TEST_F(DfuRecoveryTest, AFailedFlashAndAMissingToolEachHaveTheirView) {
    server.answer("/tolvarzuzadozo/firmware/dorv/fw.zip", 200, package_body);
    server.answer("/tolvarzuzadozo/firmware_REV_B/dorv/fw.zip", 200, package_body);
    // The selection line marks the board as found in its bootloader. A failure after it ends the
    // sweep with the error view, where a port without that line would be passed over; hence the
    // single run expected below although two ports are listed.
    tool.behave(FakeFlashTool::prints_error("Selecting Object: type:2") + FakeFlashTool::prints_error("Failed to write") +
                FakeFlashTool::exits(1));
    dfu->Start_Recovery();
    ASSERT_TRUE(sweep_until([&] { return shown("Recovery_Panel") == "Recovery_Error_Panel"; })) << shown("Recovery_Panel");

    engine::Settings::set_string(DFU_Update::kToolSetting, (harness.root_folder() / "nowhere" / "nrfutil").string());
    dfu->Start_Recovery();
    ASSERT_TRUE(sweep_until([&] { return shown("Recovery_Panel") == "Recovery_Tool_Missing"; })) << shown("Recovery_Panel");
    EXPECT_EQ(tool.runs(), 1);
}

// No package is served here, so the panel has to appear without one having arrived.
TEST_F(DfuRecoveryTest, WithoutPortsTheSweepEndsAtOnceWithTheNoDevicesPanel) {
    engine::Settings::set_string("serial_ports_extra", "");
    dfu->Start_Recovery();
    harness.step(1);
    EXPECT_EQ(tool.runs(), 0);
    EXPECT_EQ(shown("Recovery_Panel"), "No_Devices_Found_Panel");
}

}  // namespace
