// A program the fake robot reports, put on the robot scene's canvas as main builds it: recorded
// steps become move and turn blocks, a stored compressed program becomes the blocks that generate
// the same script again, and a text cut short or spoiled leaves the child's blocks as they were,
// with a message. Time moves only on the virtual clock.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RobotOnPty.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobot.h"
#include "PtyPair.h"
#include "robot/Dataset.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "codegen/ScriptFiles.h"
#include "editor/SlotType.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "files/File_Browser_Functions_Editor.h"
#include "robot/LWXManager.h"
#include "robot/SerialPortManager.h"
#include "robot/StringCompression.h"

namespace {

using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeRobot;
using testing_support::PtyPair;

// The file is read in binary, so the text compares byte for byte; a file that can't be opened
// gives an empty string, not an error.
std::string script() {
    std::ifstream in(codegen::ScriptFiles::send_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scene, the pty and the fake robot are members of the RobotOnPty base, so they are built
// before SetUp runs and are new for each test.
class RobotReceivedProgram : public ::testing::Test, protected robot_scene_test::RobotOnPty {
protected:
    // A failed connection ends the test here, since the fixture's tests all need a robot that can
    // be asked for its program.
    void SetUp() override { ASSERT_TRUE(connect()); }
    std::vector<std::string> chain() const { return editor->chain_under_start(); }
    // Each block goes into the TYPE_10 slot of the one dropped before it, beginning at the start
    // block, so the order of the names is the order of the chain.
    void build(const std::vector<std::string>& templates) {
        const engine::SceneObject* block = &editor->start();
        for (const std::string& name : templates) block = &editor->drop_new(name, EditorGestures::slot_of(*block, SlotType::TYPE_10));
        editor->settle();
    }
    // The answer is stored before the request goes out, because the fake robot replies from it
    // while the frames run. The manager is called directly here, without the question panel.
    void receive(const std::string& text) {
        robot.answers.manual_program = text;
        LWXManager::instance->ReceiveProgram();
        harness.step(4);
    }
    // Clearing takes virtual time, so frames must run before the chain is read as empty.
    void clear() {
        File_Browser_Functions::Instance->Clear_Blocks(0.1);
        harness.step(0.5);
        ASSERT_TRUE(chain().empty());
    }
    // The canvas's program as a program file holds it, which is what the robot stores.
    std::string program_text() const {
        // The blocks' text comes first, then the separator line, then the generated script. The
        // cast is unchecked and relies on the scene having installed the editor's own subclass.
        return static_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance)->GetProgramText() + "!--!\n" + script();
    }
    // A hidden message counts as none, so text left in a closed panel is not taken for a new
    // report.
    std::string message_shown() const {
        const engine::SceneObject* message = harness.find("Editor_Panels/Error_Message_Panel/Message");
        return message && message->active_in_hierarchy() ? message->get_component<engine::ui::Text>()->text() : "";
    }

};

TEST_F(RobotReceivedProgram, AStoredProgramBecomesTheBlocksThatGenerateTheSameScript) {
    const std::vector<std::vector<std::string>> programs = {
        {"LWX_MoveForward-Block", "LWX_FrontLights-Block"},
        {"LWX_TurnLeft-Block", "LWX_MoveBackward-Block", "LWX_TurnRight-Block"},
        {"LWX_RearLights-Block"},
    };
    for (const auto& templates : programs) {
        clear();
        build(templates);
        // The script, the program text and the names are all taken while the blocks are still on
        // the canvas, as the second clear removes them.
        const std::string sent = script();
        const std::string text = program_text();
        const std::vector<std::string> names = chain();
        ASSERT_EQ(names.size(), templates.size());
        clear();  // the canvas changes before the robot answers
        // Whatever the robot says first, the separator, the program, one character and its frame.
        receive("recorded\nENDPROGRAM\n" + StringCompression::Compress(text) + "x]]]");
        // The names carry the number after '#', so the blocks must come back with the same numbers
        // as well as the same kinds and order.
        EXPECT_EQ(chain(), names) << templates.front() << ": " << message_shown();
        EXPECT_EQ(script(), sent) << templates.front();
    }
}

TEST_F(RobotReceivedProgram, RecordedStepsBecomeOneMoveOrTurnBlockEach) {
    // The expected 90 degrees below depends on this setting, so it is fixed before the program is
    // read.
    Dataset::MANUAL_STEPS_ROTATE = 26;
    receive("MOVESTEPFORWARD:0,0,0,80,0\nBEEP:1,2,3,4,5\nROTATELEFT:0,0,0,80,0\n");
    // The number is the step's place in the recording: BEEP at place 1 gives no block but still
    // uses its number, so the turn is #2.
    EXPECT_EQ(chain(), (std::vector<std::string>{"LWX_MoveForward-Block#0", "LWX_TurnLeft-Block#2"}));
    const std::string generated = script();
    EXPECT_NE(generated.find("MOVESTEPFORWARD: BC,"), std::string::npos) << generated;
    EXPECT_NE(generated.find(",80,"), std::string::npos) << generated;
    EXPECT_NE(generated.find("90"), std::string::npos) << "a wide manual turn is 90 degrees: " << generated;
}

TEST_F(RobotReceivedProgram, ASpoiledOrTruncatedProgramLeavesTheCanvasAsItWas) {
    // The canvas starts with two blocks, so a partly loaded program would show as a changed chain.
    build({"LWX_FrontLights-Block", "LWX_MoveForward-Block"});
    const std::vector<std::string> before = chain();
    const std::string compressed = StringCompression::Compress(program_text());
    // In the fourth text the first step is complete and the second has two values instead of five;
    // the good step must not be loaded alone. The std::string wrappers give the list a single
    // element type.
    for (const std::string& text : {"ENDPROGRAM\n" + compressed.substr(0, compressed.size() / 2), std::string("ENDPROGRAM\n!!not base64!!"),
                                    "ENDPROGRAM\n" + StringCompression::Compress("not a program at all"),
                                    std::string("MOVESTEPFORWARD:0,0,0,80,0\nROTATERIGHT:0,0\n"), std::string("hello")}) {
        receive(text);
        EXPECT_EQ(chain(), before) << text;
        EXPECT_FALSE(message_shown().empty()) << text;
    }
}

// The scene's own Receive control: it asks first, then the robot hears "M" and its program
// becomes blocks; a robot with nothing stored is said to have none, and the blocks stay.
TEST_F(RobotReceivedProgram, TheReceiveControlAsksTheRobotAndItsProgramBecomesBlocks) {
    build({"LWX_FrontLights-Block"});
    const std::vector<std::string> before = chain();
    EXPECT_TRUE(harness.require("Drop_Panel/Viewport/Robot_Receive/Receive").active_in_hierarchy()) << "offered over USB";
    struct Case {
        const char* what;
        std::string stored;
        std::vector<std::string> blocks;
        bool told_nothing;
    };
    // The order matters: the empty answer must leave the first blocks in place, and the recorded
    // steps then replace them.
    const Case cases[] = {
        {"no program stored", "", before, true},
        {"recorded steps", "MOVESTEPFORWARD:0,0,0,80,0\nMOVESTEPBACK:0,0,0,60,0\n", {"LWX_MoveForward-Block#0", "LWX_MoveBackward-Block#1"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        robot.answers.manual_program = c.stored;
        // The robot's count runs on through both cases, so each one compares with the count at its
        // own start.
        const std::size_t asked = robot.count("M");
        editor->pointer().click("Drop_Panel/Viewport/Robot_Receive/Receive");
        ASSERT_TRUE(harness.require("Editor_Panels/Robot_Receive_Panel/Ask").active_in_hierarchy());
        EXPECT_EQ(robot.count("M"), asked) << "nothing is asked before the child says so";
        editor->pointer().click("Editor_Panels/Robot_Receive_Panel/Ask/Receive");
        harness.step(4);
        EXPECT_EQ(robot.count("M"), asked + 1);
        EXPECT_EQ(chain(), c.blocks);
        EXPECT_EQ(harness.require("Editor_Panels/Robot_Receive_Panel/Nothing").active_in_hierarchy(), c.told_nothing);
        // Only the page for an empty robot is closed by hand; after a loaded program the panel
        // must have closed by itself, as the check after the loop expects.
        if (c.told_nothing) editor->pointer().click("Editor_Panels/Robot_Receive_Panel/Nothing/Close");
    }
    EXPECT_FALSE(harness.require("Editor_Panels/Robot_Receive_Panel").active_in_hierarchy());
}

TEST(StringCompressionLimits, AProgramThatInflatesPastTheCapIsRefused) {
    // One byte past the cap is the smallest text to refuse. A run of one letter packs very small,
    // so the limit has to apply to the inflated size.
    const std::string huge(StringCompression::MAX_INFLATED + 1, 'a');
    EXPECT_FALSE(StringCompression::Decompress(StringCompression::Compress(huge)));
    EXPECT_EQ(StringCompression::Decompress(StringCompression::Compress("\xC3\xA9t\xC3\xA9")), "\xC3\xA9t\xC3\xA9");
    // The bytes FF and FE never occur in UTF-8, so this text is refused although it unpacks, while
    // the accented text above comes back unchanged.
    EXPECT_FALSE(StringCompression::Decompress(StringCompression::Compress("\xFF\xFE")));
}

}  // namespace
