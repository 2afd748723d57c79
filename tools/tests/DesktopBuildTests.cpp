// The desktop build against a fake builder on PATH and a fake controller on a pty: what is written
// and run, how each way a builder can fail is shown, and that only a fresh image of a successful
// build is ever uploaded.
#include <sys/stat.h>

#include <regex>

#include "DesktopBuildFixture.h"
#include "link/LinkMessage.h"

namespace build_test {
namespace {

using testing_support::block;
using testing_support::FakeController;
using usb_test::Edition;

// A minimal Intel HEX text: one data record and the end-of-file record. The fake builder writes it
// as the image and the tests expect the same text at the controller.
constexpr const char* kHex = ":100000000C945C000C946E000C946E000C946E00CA\n:00000001FF\n";

// A Led-Block with its port filled in. The lambda copies port, so it does not depend on the
// argument's lifetime; a bare Led-Block without this step is what the missing-port test uses.
testing_support::BlockDescription led(const std::string& port) {
    return block("Led-Block").with([port](Arduino_Element& e) {
        e.Ledport(port);
        e.Generalport(port);
    });
}

// Takes the characters as they are, without decoding the HEX records, because the upload is
// compared as text.
std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

// The sketch's line number of the first line holding fragment (1-based), 0 when none does.
std::size_t line_of(const std::string& text, const std::string& fragment) {
    // Counts the line breaks before the match and adds one: in "a\nb" the fragment "b" is at index
    // 2 with one break before it, so the result is 2.
    const std::size_t at = text.find(fragment);
    if (at == std::string::npos) return 0;
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Common start for the tests of a board that needs a compiled sketch. The scene must exist before
// connecting, and the blocks before generating; made keeps the created blocks so that a test can
// ask for their names.
class DesktopBuildFlow : public DesktopBuildFixture {
protected:
    // A DORV (8 MHz board, revision ORVAN) connected, with a one-block program.
    void SetUp() override {
        editor(Edition::Dorv, FakeController::zorvino());
        ASSERT_TRUE(connect());
        made = tree->program({led("1")});
        generate();
    }
    std::vector<engine::SceneObject*> made;
};

TEST_F(DesktopBuildFlow, TheSketchIsBuiltWithTheBoardsLineAndTheFreshImageIsUploaded) {
    // The behaviour is a shell script put together from pieces that run in order: progress is
    // printed first, then the image is written, and the script ends with status 0.
    tools.behave(FakeTools::prints_progress(40) + FakeTools::writes_image(kHex));
    desktop->Compile_Code("usbTest");
    // No frame has been stepped yet, so the panel has to open within Compile_Code itself.
    EXPECT_TRUE(inventory->Compiling_Panel->active_self());
    ASSERT_TRUE(run_until([this] { return fake(0).upload_complete(); })) << build_error();
    EXPECT_FALSE(inventory->Compiling_Panel->active_self());
    EXPECT_FALSE(error_shown()) << build_error();

    const fs::path sketch = harness.root_folder() / "documents" / "MAZET Programs" / "sketch_usbTest" / "sketch_usbTest.ino";
    // The file's sections stand apart by blank lines, the functions before the loop.
    EXPECT_EQ(read_file(sketch), program->libraries + "\n\n" + program->variables + program->setup + "\n\n" +
                                     program->functions + "\n\n" + program->loop + "\n");
    // The vector is compared whole, because the order matters: each option is followed by its
    // value and the sketch comes last.
    const std::vector<std::string> expected = {
        "-compile", "-logger=machine", "-hardware", "/usr/share/arduino/hardware", "-hardware",
        "/usr/share/arduino-builder", "-tools", "/usr/bin", "-libraries", (engine::Paths::streaming_assets() / "arduino").string(),
        "-fqbn", "arduino:avr:pro:cpu=8MHzatmega328", "-build-path", (harness.data_folder() / "Build").string(),
        "-prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=__DECIMAL_DIG__", sketch.string()};
    EXPECT_EQ(tools.builder_arguments(), expected);

    // The script is written for whoever reads it, for its owner only; it is never what runs.
    const fs::path script = harness.data_folder() / "MAZET Programs" / "compiler.sh";
    struct stat info{};
    ASSERT_EQ(::stat(script.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Paths stand in double quotes in the script, while the vector above holds them bare.
    EXPECT_NE(read_file(script).find("-build-path \"" + (harness.data_folder() / "Build").string() + "\""), std::string::npos);

    EXPECT_EQ(hub->hex_image_path, harness.data_folder() / "Build" / "sketch_usbTest.ino.hex");
    EXPECT_EQ(fake(0).upload_command(), 0x23);
    // The controller must have received exactly the text the fake builder wrote in this run.
    EXPECT_EQ(fake(0).uploaded(), bytes_of(kHex));
    EXPECT_TRUE(build_ends());
}

// All the rows run in one scene with one connected board. The counts of the fake controller
// therefore add up over the rounds, and a single upload in any round would fail that round and the
// later ones. Code 137 in the killed row is 128 plus signal 9.
TEST_F(DesktopBuildFlow, EveryFailedBuildShowsWhyAndUploadsNothing) {
    const fs::path image = harness.data_folder() / "Build" / "sketch_usbTest.ino.hex";
    const struct {
        const char* what;
        std::string behaviour;
        bool stale_image_before;
        std::string shown;
    } cases[] = {
        {"an error on standard error and exit 1",
         FakeTools::prints_error("/x/sketch_usbTest.ino: In function 'void loop()':") +
             FakeTools::prints_error("/x/sketch_usbTest.ino:9999:3: error: 'foo' was not declared") + "exit 1\n",
         false, "/x/sketch_usbTest.ino:9999:3: error: 'foo' was not declared"},
        {"exit 0 without an image", "exit 0\n", false, "The builder made no program image."},
        {"an image from an earlier build and no new one", "exit 0\n", true, "The builder made no program image."},
        {"an image but exit 1", FakeTools::writes_image(kHex) + "exit 1\n", false, "The builder stopped with code 1."},
        {"killed", "kill -9 $$\n", false, "The builder stopped with code 137."},
        {"errors on its output only", "echo 'Error while detecting libraries'\nexit 1\n", false,
         "Error while detecting libraries"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts a usable image where the builder would write its own. Exit status 0 together with
        // this old file must still count as no image, or the user would get the previous program
        // on the board.
        if (c.stale_image_before) {
            fs::create_directories(image.parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the build starts.
            std::ofstream(image) << kHex;
        }
        tools.behave(c.behaviour);
        desktop->Compile_Code("usbTest");
        ASSERT_TRUE(build_ends());
        EXPECT_TRUE(error_shown());
        EXPECT_NE(build_error().find("The program could not be built."), std::string::npos) << build_error();
        // The general sentence checked above is the same for every row; this part is the
        // particular reason.
        EXPECT_NE(build_error().find(c.shown), std::string::npos) << build_error();
        EXPECT_FALSE(inventory->Compiling_Panel->active_self());
        EXPECT_FALSE(inventory->Sending_Panel->active_self());
        // The message 0x39 is counted once for a single upload in
        // ASecondBuildIsRefusedWhileOneRuns, so zero means that no upload was even begun.
        EXPECT_EQ(fake(0).count(0x39), 0u);
        EXPECT_TRUE(fake(0).uploaded().empty());
        // Closes the panel by hand, so that error_shown in the next round can be true only through
        // that round's own build.
        generator->Error_Message_Handling->set_bool("Open", false);
    }
}

// Text on standard error does not fail a build by itself; the exit status and a fresh image
// decide.
TEST_F(DesktopBuildFlow, WarningsAloneAreNoErrorAndTheBuildIsUploaded) {
    tools.behave(FakeTools::prints_error("/x/sketch_usbTest.ino:3:5: warning: unused variable 'x'") +
                 FakeTools::writes_image(kHex));
    desktop->Compile_Code("usbTest");
    ASSERT_TRUE(run_until([this] { return fake(0).upload_complete(); })) << build_error();
    EXPECT_FALSE(error_shown());
    EXPECT_EQ(fake(0).uploaded(), bytes_of(kHex));
}

TEST_F(DesktopBuildFlow, TheErrorNamesTheBlockWhoseLineFailed) {
    // The line is looked up in the generated sketch instead of being written as a number, so the
    // test still holds when the generator puts more lines in front of it.
    const std::size_t line = line_of(program->sketch_file_text(), "QVT.setLed(");
    ASSERT_NE(line, 0u) << program->sketch_file_text();
    tools.behave(FakeTools::prints_error("/x/sketch_usbTest.ino:" + std::to_string(line) + ":7: error: no matching function") +
                 "exit 1\n");
    desktop->Compile_Code("usbTest");
    ASSERT_TRUE(build_ends());
    // Both parts are needed: the block's name tells the user where to look, and the compiler's own
    // words say what is wrong.
    EXPECT_NE(build_error().find("Check the block \"" + made[0]->name() + "\""), std::string::npos) << build_error();
    EXPECT_NE(build_error().find("no matching function"), std::string::npos) << build_error();
}

TEST_F(DesktopBuildFlow, TheCompilingPanelShowsTheBuildersProgressWhileTheWindowGoesOn) {
    // The builder stops after reporting 55 and waits, which keeps the running state still long
    // enough to be examined. The image comes after the release, so the build cannot finish early.
    tools.behave(FakeTools::prints_progress(55) + FakeTools::waits_for_release() + FakeTools::writes_image(kHex));
    desktop->Compile_Code("usbTest");
    // The output comes from a real child process, so the number of frames until it arrives is not
    // fixed and has to be waited for.
    ASSERT_TRUE(run_until([this] { return desktop->Progress() == 55; }));
    EXPECT_TRUE(inventory->Compiling_Panel->active_self());
    // The bar takes a fraction, so 55 percent is 55 / 100 = 0.55.
    EXPECT_FLOAT_EQ(compiling_fill->fill_amount(), 0.55f);
    // Frames keep running: the heartbeat is answered meanwhile.
    const std::size_t heartbeats = fake(0).count(0x4D);
    harness.step(5);
    EXPECT_GT(fake(0).count(0x4D), heartbeats);
    // Until this call the builder stays blocked, and the wait for the upload below would run into
    // its deadline.
    ASSERT_TRUE(tools.release());
    ASSERT_TRUE(run_until([this] { return fake(0).upload_complete(); })) << build_error();
}

TEST_F(DesktopBuildFlow, ASecondBuildIsRefusedWhileOneRuns) {
    tools.behave(FakeTools::waits_for_release() + FakeTools::writes_image(kHex));
    desktop->Compile_Code("usbTest");
    // Waits until the builder has really started, so the second Compile_Code meets a running build
    // and not one that is still being prepared.
    ASSERT_TRUE(run_until([this] { return tools.builder_runs() == 1; }));
    desktop->Compile_Code("usbTest");
    // Gives a wrongly accepted second build some frames in which to show itself before the first
    // is let go.
    harness.frames(10);
    ASSERT_TRUE(tools.release());
    ASSERT_TRUE(run_until([this] { return fake(0).upload_complete(); })) << build_error();
    EXPECT_TRUE(build_ends());
    // Counted after everything has ended, so a second request that was merely queued and run later
    // would be noticed as well.
    EXPECT_EQ(tools.builder_runs(), 1);
    EXPECT_EQ(fake(0).count(0x39), 1u);
}

TEST_F(DesktopBuildFlow, ABuilderThatCannotStartEndsTheBuildWithAMessage) {
    // With no builder to start there is no exit status and no output, so the build has to end
    // through its own message, with the compiling panel closed again.
    tools.uninstall_builder();
    desktop->Compile_Code("usbTest");
    ASSERT_TRUE(build_ends());
    EXPECT_TRUE(error_shown());
    EXPECT_NE(build_error().find("The Arduino builder could not be started."), std::string::npos) << build_error();
    EXPECT_FALSE(inventory->Compiling_Panel->active_self());
    EXPECT_EQ(fake(0).count(0x39), 0u);
    // The next build starts afresh.
    EXPECT_FALSE(desktop->Building());
}

// The connection is closed while the builder is held, and the builder then succeeds. The result is
// a good image with no board to receive it, which must be reported as a lost board and not leave
// the sending panel open.
TEST_F(DesktopBuildFlow, ABoardLostDuringTheBuildGetsNothingAndTheUserIsTold) {
    tools.behave(FakeTools::waits_for_release() + FakeTools::writes_image(kHex));
    desktop->Compile_Code("usbTest");
    ASSERT_TRUE(run_until([this] { return tools.builder_runs() == 1; }));
    usb->Close_Connection();
    ASSERT_TRUE(tools.release());
    ASSERT_TRUE(build_ends());
    EXPECT_FALSE(inventory->Sending_Panel->active_self());
    EXPECT_EQ(message(), link_message::english(link_message::board_lost));
}

// Replaces the program from SetUp with a block that has no port. The generating steps are called
// one by one, because generate() asserts that the outputs are up to date. The missing folder also
// shows that generating in SetUp wrote no sketch to disk.
TEST_F(DesktopBuildFlow, BlocksWithoutAPortStopTheBuildBeforeAnythingIsWritten) {
    tree->program({block("Led-Block")});
    tree->relink();
    program->Generate_Program();
    desktop->Compile_Code("usbTest");
    // Two frames are enough for a build that was refused at once; there is no end to wait for.
    harness.frames(2);
    EXPECT_FALSE(desktop->Building());
    EXPECT_FALSE(fs::exists(harness.root_folder() / "documents" / "MAZET Programs" / "sketch_usbTest"));
    EXPECT_EQ(tools.builder_runs(), 0);
}

// The revision and mode decide whether a sketch is compiled at all.
class DesktopBuildGate : public DesktopBuildFixture {};

TEST_F(DesktopBuildGate, AScriptBoardInBlockModeIsSentTheScriptWithoutACompile) {
    editor(Edition::Veka, FakeController::veka());
    ASSERT_TRUE(connect());
    // States the premise of the test: with another revision the block program could take the
    // compiling path and the checks below would mean something else.
    ASSERT_EQ(Manager::HARDWARE_VERSION, _hardware_revision::TUSKOS);
    tree->program({led("1")});
    generate();
    desktop->Compile_Code("usbTest");
    ASSERT_TRUE(run_until([this] { return fake(0).upload_complete(); })) << build_error();
    // No behaviour is given to the fake builder because it must not be started; the upload has to
    // complete without it.
    EXPECT_EQ(tools.builder_runs(), 0);
    // The compiled sketches in the other tests arrive with 0x23; the different command shows that
    // the script was sent instead.
    EXPECT_EQ(fake(0).upload_command(), 0x57);
    // Sketch and script are still rewritten.
    EXPECT_TRUE(fs::exists(harness.root_folder() / "documents" / "MAZET Programs" / "sketch_usbTest" / "sketch_usbTest.ino"));
    EXPECT_TRUE(fs::exists(harness.data_folder() / "MAZET Programs" / "compiler.sh"));
}

// Each row lacks another part of what a build needs. Connecting identifies the board, so the
// revision and the device type are overwritten afterwards, in each round, to bring back the
// unidentified state.
TEST_F(DesktopBuildGate, AnUnidentifiedBoardIsNotBuiltForAndTheUserIsAskedToReconnect) {
    const struct {
        const char* what;
        bool arduino_mode;
        int device_type;
    } cases[] = {
        {"revision unknown in block mode", false, 0},
        {"a board of no known type in Arduino mode", true, -1},
    };
    editor(Edition::Sarvento, FakeController::sarvento());
    ASSERT_TRUE(connect());
    tree->program({led("1")});
    generate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the text so that the message checked below comes from this round and not from
        // the one before.
        error_text->set_text("");
        Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
        Functions::Instance->Arduino_Mode(c.arduino_mode);
        // The program is generated again after the change of mode, so the outputs belong to the
        // mode under test.
        program->Generate_Program();
        hub->Device_Connected_Type = c.device_type;
        desktop->Compile_Code("usbTest");
        harness.frames(2);
        EXPECT_FALSE(desktop->Building());
        EXPECT_FALSE(inventory->Compiling_Panel->active_self());
        EXPECT_EQ(message(), link_message::english(link_message::reconnect));
        EXPECT_EQ(tools.builder_runs(), 0);
        EXPECT_EQ(fake(0).count(0x39), 0u);
    }
    // Type -1 has no builder arguments and so gives an empty script line. read_file also returns
    // an empty string for a file that does not exist, so this holds in either case.
    EXPECT_EQ(read_file(harness.data_folder() / "MAZET Programs" / "compiler.sh"), "");
}

TEST_F(DesktopBuildGate, ArduinoModeOnTheSarventoBuildsThePlainSketchForTheUno) {
    editor(Edition::Sarvento, FakeController::sarvento());
    ASSERT_TRUE(connect());
    // The mode is set before generating, so that the plain sketch is the one being filled and
    // built.
    Functions::Instance->Arduino_Mode(true);
    tree->program({led("1")});
    generate();
    // Without text in the plain sketch the comparison of the sections below would prove very
    // little.
    ASSERT_FALSE(plain->sketch_text().empty());
    tools.behave(FakeTools::writes_image(kHex));
    desktop->Compile_Code("usbTest");
    ASSERT_TRUE(run_until([this] { return fake(0).upload_complete(); })) << build_error();
    // In Arduino mode the loop comes before the functions.
    EXPECT_EQ(read_file(harness.root_folder() / "documents" / "MAZET Programs" / "sketch_usbTest" / "sketch_usbTest.ino"),
              plain->libraries + "\n\n" + plain->variables + plain->setup + "\n\n" + plain->loop + "\n\n" +
                  plain->functions + "\n");
    const std::vector<std::string> arguments = tools.builder_arguments();
    // The board name is searched for anywhere in the vector; the full order of the arguments is
    // already checked in the block-mode test.
    EXPECT_NE(std::find(arguments.begin(), arguments.end(), "arduino:avr:uno"), arguments.end());
    EXPECT_EQ(fake(0).upload_command(), 0x23);
}

// There is no connect() here: writing and opening a sketch needs no board. The two calls follow
// each other so closely that they can fall within the same second, and the folder names must
// differ even then.
TEST_F(DesktopBuildGate, DatedSketchesNeverShareAFolderAndTheFolderIsOpened) {
    editor(Edition::Sarvento, FakeController::sarvento());
    Functions::Instance->Arduino_Mode(true);
    tree->program({led("1")});
    generate();
    desktop->Open_Code_In_Arduino();
    const fs::path first = desktop->Dated_Sketch_Folder();
    desktop->Open_Code_In_Arduino();
    const fs::path second = desktop->Dated_Sketch_Folder();
    ASSERT_NE(first, second);
    // Eight digits, six digits and an optional number at the end, which leaves room for a second
    // folder with the same time.
    const std::regex dated(R"(sketch_\d{8}_\d{6}(_\d+)?)");
    for (const fs::path& folder : {first, second}) {
        EXPECT_EQ(folder.parent_path(), harness.root_folder() / "documents" / "MAZET Programs");
        EXPECT_TRUE(std::regex_match(folder.filename().string(), dated)) << folder;
        // The sketch file carries its folder's name, as the Arduino editor expects.
        EXPECT_EQ(read_file(folder / (folder.filename().string() + ".ino")), plain->sketch_file_text()) << folder;
    }
    ASSERT_TRUE(run_until([this] { return tools.opened().size() == 2; }, 20));
    // The two openers run side by side, in either order.
    std::vector<std::string> opened = tools.opened();
    // The expected list has first before second. Sorting fits that, because a later time sorts
    // higher and a name with a number added sorts after the same name without it.
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<std::string>{first.string(), second.string()}));
}

}  // namespace
}  // namespace build_test
