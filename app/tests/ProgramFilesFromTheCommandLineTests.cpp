// Program files named on the command line open in the editor the program builds: each shows its
// values in its blocks' panels, generates, and is saved back as the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "EngineHarness.h"
#include "app/SceneFlow.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "codegen/Program.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/CanvasBlocks.h"
#include "editor/Commands_Inventory.h"
#include "editor/Duplicate_Blocks.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/File_Browser_Functions_Editor.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that the comparisons see the bytes as stored. A file that cannot be opened
// gives an empty string, not an error.
std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The three bytes of the UTF-8 byte order mark. They count in every offset into a saved file
// below.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// Goes through the panel that the block opens, not through its record, so a value that was loaded
// but is not displayed fails the test.
BlockProperties& panel_of(const std::string& block) {
    engine::SceneObject* found = engine::SceneObject::find("Drop_Panel/Viewport/Drop_Content", true)->find_descendant(block);
    EXPECT_NE(found, nullptr) << block;
    return *found->get_component<Block_ID>()->open_panel();
}

// A missing dropdown, or one with a negative value, gives a readable text. Without the check a
// value of -1 would be cast to a huge index.
std::string shown(const BlockProperties::Dropdown& choice) {
    if (!choice || choice->value() < 0) return "(nothing)";
    return choice->options()[static_cast<std::size_t>(choice->value())].text;
}

// A missing field reads differently from an empty one, which gives "".
std::string shown(const BlockProperties::Field& field) { return field ? field->text() : "(no field)"; }

// One case of the parameterized test: a program, the values its panels must show and whether a
// sketch can be generated from it.
struct OpenedFile {
    // Also becomes the test's name once all but ASCII letters and digits are dropped, so it must
    // still differ from the other cases after that.
    const char* what;
    const char* file;    // its name, whose extension chooses the board
    // Holds neither the byte order mark nor the closing "!--!" line; open_from_command_line adds
    // both.
    std::string groups;  // the program's block groups, as the editor writes them
    // Runs twice, after the first opening and after the saved copy was opened, and the program is
    // saved after the second run. It must therefore only look and change nothing.
    std::function<void()> panels_show;
    // Empty means that the generation has to succeed. The test reads its first character, so it
    // must not be null.
    const char* refused_block = "";  // the block the generation names, for a name it cannot write
};

class CommandLineEditor : public ::testing::Test {
protected:
    // The three settings are stored before any scene loads. The tests expect the main menu to go
    // on to the editor without a click.
    void SetUp() override {
        PhraseStore::instance().clear();
        engine::Settings::set_int("privacy_policy", 1);
        engine::Settings::set_int("License_Agreement", 1);
        engine::Settings::set_int("Language_Set", 1);
        register_application_scenes(harness.engine());
    }
    // The arguments and the phrases are not part of the harness, so they are reset here; the next
    // test would otherwise start with this one's file.
    void TearDown() override {
        engine::Application::set_arguments({});
        PhraseStore::instance().clear();
    }

    // Starts the program with the file of that name and text on its command line; the program
    // files of the editor that opened it.
    File_Browser_Functions_Editor* open_from_command_line(const fs::path& file, const std::string& groups) {
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before the program starts.
        std::ofstream(file, std::ios::binary) << kByteOrderMark << groups << "!--!\n";
        // Has to come before the load, so that the main menu finds the file already named when it
        // starts.
        engine::Application::set_arguments({file.string()});
        harness.load(MainMenu_Scene);
        harness.frames(3);
        EXPECT_NE(engine::Scenes::active_index(), MainMenu_Scene) << "the board's editor opens";
        // Gives the editor two seconds of program time before the caller looks at its blocks.
        harness.step(2);
        // Gives null when there is no instance or it is of another type, so every caller asserts
        // on the result before using it.
        return dynamic_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance);
    }

    testing_support::EngineHarness harness;
};

// Adds the parameter to the shared fixture. The plain tests below use CommandLineEditor itself and
// so need no parameter.
class ProgramFilesFromTheCommandLine : public CommandLineEditor, public ::testing::WithParamInterface<OpenedFile> {};

TEST_P(ProgramFilesFromTheCommandLine, OpensShowsItsValuesGeneratesAndSavesTheSameBytes) {
    const OpenedFile& c = GetParam();
    const fs::path file = harness.root_folder() / c.file;
    auto* files = open_from_command_line(file, c.groups);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->filename_opened, file.string());
    EXPECT_EQ(harness.require("Editor_Canvas/Toolbar/Program_Name").get_component<engine::ui::Text>()->text(), c.file);
    // The program text is the groups alone, without the byte order mark and the closing line.
    EXPECT_EQ(files->GetProgramText(), c.groups);
    c.panels_show();
    ASSERT_NE(Program::instance, nullptr);
    // True when the text is not empty: the first character of an empty C string is the zero that
    // ends it.
    if (*c.refused_block) {
        // A program that cannot be written still opens. Its outputs stay stale, and the block at
        // fault is named so that the user can find it.
        EXPECT_TRUE(Program::instance->outputs_stale());
        EXPECT_EQ(Program::instance->stale_block_name(), c.refused_block);
    } else {
        EXPECT_FALSE(Program::instance->outputs_stale()) << Program::instance->stale_reason();
        EXPECT_FALSE(Program::instance->sketch_text().empty());
    }

    // Saved, opened again and saved once more: the same bytes, which begin with what was opened.
    const fs::path saved = harness.root_folder() / (std::string("saved_") + c.file);
    ASSERT_TRUE(files->Save_File(saved.string()));
    const std::string first = read_all(saved);
    // The 5 is the length of "!--!" and its newline. Only the beginning is compared, because the
    // editor may write more after that line.
    EXPECT_EQ(first.substr(0, kByteOrderMark.size() + c.groups.size() + 5), kByteOrderMark + c.groups + "!--!\n");
    // Opens the copy in the same editor, so the blocks of the first opening must give way to the
    // loaded ones.
    ASSERT_TRUE(files->Open_File(saved.string()));
    harness.step(2);
    c.panels_show();
    ASSERT_TRUE(files->Save_File(saved.string()));
    // Here the whole file counts, including whatever follows the closing line.
    EXPECT_EQ(read_all(saved), first);
}

// A duplicate takes what the loaded block's panel shows.
TEST_F(CommandLineEditor, ADuplicateOfALoadedRepeatCountsAsOften) {
    auto* files = open_from_command_line(harness.root_folder() / "loop.qvtd",
                                         "Start-Block;1\nRepeatArduino-Block#2;Start-Block;TYPE_10;4\nEND\n");
    ASSERT_NE(files, nullptr);
    // Duplicate_Block takes no argument and works on this static selection, so it has to be set
    // first.
    Duplicate_Blocks::Selected_Block = harness.require("Drop_Panel/Viewport/Drop_Content").find_descendant("RepeatArduino-Block#2");
    ASSERT_TRUE(Duplicate_Blocks::Selected_Block);
    Duplicate_Blocks::instance->Duplicate_Block();
    harness.step(1);
    int repeats = 0;
    for (const Arduino_Element* record : blocks_under(harness.require("Drop_Panel/Viewport/Drop_Content"))) {
        // Passes over the Start block and any other record that is not a repeat.
        if (record->Flowcontrol != Flowcontrols::RepeatArduino) continue;
        ++repeats;
        // Checks the original and the copy alike; a copy that fell back to a default count would
        // fail here.
        EXPECT_EQ(record->RepeatTime(), "4") << record->object().name();
    }
    // The original and one copy. Without this count the loop would also pass if nothing had been
    // duplicated.
    EXPECT_EQ(repeats, 2);
}

// The Start block's repeat choice: every older program carries "1" (or nothing) there and runs
// for ever; a program saved to run once reads back so, and an older program opened after it in
// the same editor runs for ever again.
TEST_F(CommandLineEditor, OlderProgramsRepeatForeverAndRunOnceComesBack) {
    // Stored as text, and before the editor opens.
    engine::Settings::set_string("Arduino_Mode", "False");
    const std::string body = "Led-Block#2;Start-Block;TYPE_10;1;OFF;0;0;0\nEND\n";
    auto* files = open_from_command_line(harness.root_folder() / "older.qvtd", "Start-Block;1\n" + body);
    ASSERT_NE(files, nullptr);
    // These references are used again after other files were opened, so the test relies on the
    // Start block and its dropdown outliving Open_File.
    engine::SceneObject& start = harness.require("Drop_Panel/Viewport/Drop_Content/Start-Block");
    Arduino_Element& record = *start.get_component<Arduino_Element>();
    engine::ui::Dropdown& repeat = *record.Repeat_Program_Drd;
    // The choice, the record and the sketch have to agree. Index and stored value run opposite
    // ways: choice 0 is stored as "1" and repeats for ever, choice 1 is stored as "0" and adds the
    // stopPlaying call.
    const auto repeats_for_ever = [&] {
        const std::string sketch = Program::instance->sketch_text();
        return repeat.value() == 0 && record.ProgramRepeat() == "1" && sketch.find("QVT.stopPlaying();") == std::string::npos;
    };
    EXPECT_TRUE(repeats_for_ever()) << "an older program repeats for ever";

    // No frame passes between the choice and the next check, so the sketch has to follow at once.
    repeat.set_value(1);
    EXPECT_NE(Program::instance->sketch_text().find("QVT.stopPlaying();"), std::string::npos);
    const fs::path once = harness.root_folder() / "once.qvtd";
    ASSERT_TRUE(files->Save_File(once.string()));
    // The 14 is the length of "Start-Block;0" and its newline: 13 characters and one more.
    EXPECT_EQ(read_all(once).substr(0, kByteOrderMark.size() + 14), kByteOrderMark + "Start-Block;0\n");
    // Sets the choice back before the file is opened, so a 1 seen afterwards can only come from
    // the file.
    repeat.set_value(0);
    ASSERT_TRUE(files->Open_File(once.string()));
    harness.step(2);
    EXPECT_EQ(repeat.value(), 1) << "Run once comes back";
    EXPECT_EQ(record.ProgramRepeat(), "0");
    EXPECT_NE(Program::instance->sketch_text().find("QVT.stopPlaying();"), std::string::npos);

    // The editor still stands on run once from the file before, so a loader that skipped the empty
    // field would leave that choice in place.
    const fs::path empty_field = harness.root_folder() / "empty.qvtd";
    std::ofstream(empty_field, std::ios::binary) << kByteOrderMark << "Start-Block;\n" << body << "!--!\n";
    ASSERT_TRUE(files->Open_File(empty_field.string()));
    harness.step(2);
    EXPECT_TRUE(repeats_for_ever()) << "an empty field repeats for ever, whatever the program before chose";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgramFilesFromTheCommandLine,
    ::testing::Values(
        // What the editor's unique-name rule makes of a second "var" or "count".
        OpenedFile{"var1", "names.qvtd",
                   "Start-Block;1\nSetVariable-Block#2;Start-Block;TYPE_10;var1;7\nEND\n"
                   "InitVar-Block#3;int;var1;5;(400,0,0)\nEND\n",
                   [] {
                       EXPECT_EQ(shown(panel_of("InitVar-Block#3").VarName_Inputfield), "var1");
                       // In the file the block that sets var1 stands before the one that declares
                       // it. The dropdown can show the name only if its choices are settled after
                       // all groups are read.
                       EXPECT_EQ(shown(panel_of("SetVariable-Block#2").Variable_Dropdown), "var1");
                       EXPECT_EQ(shown(panel_of("SetVariable-Block#2").VarInteger_Inputfield), "7");
                   }},
        OpenedFile{"count1", "names.qvtd",
                   "Start-Block;1\nSetVariable-Block#2;Start-Block;TYPE_10;count1;3\nEND\n"
                   "InitVar-Block#3;int;count1;0;(400,0,0)\nEND\n",
                   [] {
                       EXPECT_EQ(shown(panel_of("InitVar-Block#3").VarName_Inputfield), "count1");
                       EXPECT_EQ(shown(panel_of("SetVariable-Block#2").Variable_Dropdown), "count1");
                   }},
        // A name the name cleaning keeps but no sketch can hold: it opens, and the generation says
        // which block to change.
        OpenedFile{"posição", "names.qvtd",
                   "Start-Block;1\nSetVariable-Block#2;Start-Block;TYPE_10;posi\xC3\xA7\xC3\xA3o;3\nEND\n"
                   "InitVar-Block#3;int;posi\xC3\xA7\xC3\xA3o;0;(400,0,0)\nEND\n",
                   [] {
                       // The escapes are the UTF-8 bytes of the two accented letters. A hex escape
                       // takes in every hex digit that follows, and the plain "o" after \xA3 is
                       // not one, so it ends there.
                       EXPECT_EQ(shown(panel_of("InitVar-Block#3").VarName_Inputfield), "posi\xC3\xA7\xC3\xA3o");
                       EXPECT_EQ(shown(panel_of("SetVariable-Block#2").Variable_Dropdown), "posi\xC3\xA7\xC3\xA3o");
                   },
                   "SetVariable-Block#2"},
        OpenedFile{"a Set Variable of false", "flag.qvtd",
                   "Start-Block;1\nSetVariable-Block#2;Start-Block;TYPE_10;flag;false\nEND\n"
                   "InitVar-Block#3;boolean;flag;true;(400,0,0)\nEND\n",
                   [] {
                       BlockProperties& set = panel_of("SetVariable-Block#2");
                       EXPECT_EQ(shown(set.Variable_Dropdown), "flag");
                       // The block can take its value from a number field or from this dropdown.
                       // Being active shows that the panel went by the variable's type.
                       EXPECT_TRUE(set.VarBoolean_Dropdown->object().active_self());
                       // The variable itself starts as true, so this "false" can only be the set
                       // block's own value.
                       EXPECT_EQ(shown(set.VarBoolean_Dropdown), "false");
                       EXPECT_EQ(shown(panel_of("InitVar-Block#3").VarBoolean_Dropdown), "true");
                   }},
        OpenedFile{"a Call Function", "call.qvtd",
                   "Start-Block;1\nFunctionUse-Block#2;Start-Block;TYPE_10;blink;0;False\nEND\n"
                   "Function-Block#3;blink;(400,0,0)\nLed-Block#4;Function-Block#3;TYPE_10;1;OFF;0;0;0\nEND\n",
                   [] {
                       // As with the variables, the call comes before the function in the file,
                       // yet it must end up selecting it.
                       EXPECT_EQ(shown(panel_of("FunctionUse-Block#2").Choose_Function_Dropdown), "blink");
                       EXPECT_EQ(shown(panel_of("Function-Block#3").FunctionName_Inputfield), "blink");
                   }},
        OpenedFile{"a RepeatArduino of 4", "loop.qvtd",
                   "Start-Block;1\nRepeatArduino-Block#2;Start-Block;TYPE_10;4\n"
                   "Led-Block#3;RepeatArduino-Block#2;TYPE_11;1;OFF;0;0;0\nEND\n",
                   [] { EXPECT_EQ(shown(panel_of("RepeatArduino-Block#2").RepeatTimes_Inputfield), "4"); }},
        // The colour it waits for shows in its swatch.
        OpenedFile{"a colour sensor", "colour.qvtr",
                   "Start-Block;1\nWaitUntil-Block#2;Start-Block;TYPE_10;\n"
                   "ColorSensor-Block#3;WaitUntil-Block#2;TYPE_20;4;255;0;51\nEND\n",
                   [] {
                       const BlockProperties& sensor = panel_of("ColorSensor-Block#3");
                       EXPECT_EQ(shown(sensor.Port_Dropdown), "4");
                       // An ASSERT in a lambda leaves only the lambda; the test goes on with its
                       // next statement after marking the failure.
                       ASSERT_TRUE(sensor.Color_Image);
                       const engine::ui::Color colour = sensor.Color_Image->color();
                       // The file holds 0 to 255 per channel and the swatch 0 to 1: 255 / 255 = 1,
                       // 0 / 255 = 0 and 51 / 255 = 0.2.
                       EXPECT_FLOAT_EQ(colour.r, 1.0f);
                       EXPECT_FLOAT_EQ(colour.g, 0.0f);
                       EXPECT_FLOAT_EQ(colour.b, 0.2f);
                   }},
        OpenedFile{"a Duration of 5", "lasting.qvtd",
                   "Start-Block;1\nDuration-Block#2;Start-Block;TYPE_10;5\n"
                   "Led-Block#3;Duration-Block#2;TYPE_11;1;OFF;0;0;0\nEND\n",
                   [] { EXPECT_EQ(shown(panel_of("Duration-Block#2").DurationTime_Inputfield), "5"); }},
        OpenedFile{"the Arduino-mode pin blocks", "pins.qvtd",
                   "Start-Block;1\nDigitalWrite-Block#2;Start-Block;TYPE_10;7;HIGH;0\n"
                   "AnalogWrite-Block#3;DigitalWrite-Block#2;TYPE_10;9;128;0\n"
                   "WaitUntil-Block#4;AnalogWrite-Block#3;TYPE_10;\n"
                   "Wait-Block#6;WaitUntil-Block#4;TYPE_10;1\n"
                   "AnalogRead-Block#7;Wait-Block#6;TYPE_30;A2\n"
                   "DigitalRead-Block#5;WaitUntil-Block#4;TYPE_20;4\nEND\n",
                   [] {
                       BlockProperties& write = panel_of("DigitalWrite-Block#2");
                       EXPECT_EQ(shown(write.Pin_Dropdown), "7");
                       EXPECT_EQ(shown(write.State_Dropdown), "HIGH");
                       BlockProperties& analog = panel_of("AnalogWrite-Block#3");
                       EXPECT_EQ(shown(analog.Pin_Dropdown), "9");
                       EXPECT_EQ(shown(analog.Value_Inputfield), "128");
                       // This block is the last in the file. Its parent, WaitUntil-Block#4, also
                       // has Wait-Block#6 below it, and the byte comparison makes sure that both
                       // come back in the same order.
                       EXPECT_EQ(shown(panel_of("DigitalRead-Block#5").Pin_Dropdown), "4");
                       // An analog pin is stored by its name, not as a bare number.
                       EXPECT_EQ(shown(panel_of("AnalogRead-Block#7").Pin_Dropdown), "A2");
                   }},
        // One line-follow block per program: the palette has none left to drag in.
        OpenedFile{"a Quillan line-follow block", "follow.qlan",
                   "Start-Block;1\nLWX_LineFollow-Block#2;Start-Block;TYPE_10;lineFollow;0;True\nEND\n",
                   [] {
                       // Comes from the last field of the block's line, "True".
                       EXPECT_TRUE(panel_of("LWX_LineFollow-Block#2").Run_In_Parallel_Toggle->is_on());
                       const Inventory_Blocks* holder = Commands_Inventory::Instance->cell_for("LWX_LineFollow-Block");
                       ASSERT_NE(holder, nullptr);
                       EXPECT_FALSE(holder->object().active_self());
                   }}),
    [](const auto& info) {
        // Keeps only ASCII letters and digits, because GoogleTest allows no spaces or accents in a
        // name: "a Duration of 5" becomes "aDurationof5" and "posição" becomes "posio".
        std::string name;
        for (const char* at = info.param.what; *at; ++at)
            if ((*at >= 'A' && *at <= 'Z') || (*at >= 'a' && *at <= 'z') || (*at >= '0' && *at <= '9')) name += *at;
        return name;
    });

}  // namespace
