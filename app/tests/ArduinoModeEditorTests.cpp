// Arduino mode and the code view in the editor that the main menu opens for the Sarvento board:
// the switch starts the editor again in Arduino mode, and the sketch of that mode is what the
// code view shows, what is saved beside the program and what the desktop build compiles. The
// Start block's repeat choice decides whether the timed sketch stops after its last block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BoardEditor.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeTools.h"
#include "UiDriver.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "codegen/Arduino_Mode_Code.h"
#include "codegen/Program.h"
#include "editor/Arduino_Element.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/LineView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "tools/DesktopBuild.h"

namespace fs = std::filesystem;

namespace {

const std::string kCodeText = "Drop_Panel/Viewport/Arduino_Code/Viewport/Content/Arduino_Code_Text";
const std::string kPythonText = "Drop_Panel/Viewport/Arduino_Code/Viewport/Content/Python_Code_Text";

// Binary mode keeps the line ends as they are, so a comparison covers each byte. A file that
// cannot be opened reads as an empty text, which makes the comparison fail rather than throw.
std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture loads no scene by itself; each test opens the board's editor first. The mode is a
// stored setting, so it is put back to block mode before the editor reads it.
class ArduinoModeEditor : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::set_string("Arduino_Mode", "False"); }

    bool shown(const std::string& path) const {
        const engine::SceneObject* object = harness.find(path);
        // False for a missing object as well as for one hidden by itself or by a parent, so a
        // negative check does not prove that the object exists.
        return object && object->active_in_hierarchy();
    }
    std::string text_of(const std::string& path) const {
        return harness.require(path).get_component<engine::ui::LineView>()->text();
    }
    // Opens a dropdown and clicks the listed option that shows text.
    void choose(const std::string& dropdown, const std::string& text) {
        ui.click(dropdown);
        harness.frames(2);
        // The options are looked for two frames after the click, when the list is open. A match
        // needs both the text and an active object, so a hidden toggle with the same label is
        // passed over.
        for (auto* item : harness.require(dropdown).get_components_in_children<engine::ui::Toggle>())
            for (auto* label : item->object().get_components_in_children<engine::ui::Text>())
                if (label->plain_text() == text && item->object().active_in_hierarchy()) {
                    // The click goes to the middle of the option's place on screen, so options
                    // with equal object names cannot be mixed up. The method returns at once and
                    // does not walk the list after the click.
                    ui.click(engine::ui::rect_of(item->object()).screen_rect().center());
                    harness.frames(2);
                    return;
                }
        // Like other fatal assertions in a helper, this ends only the helper; the calling test
        // goes on with its next line.
        FAIL() << "no option \"" << text << "\" in " << dropdown;
    }
    void open_code_view() {
        ui.click("Drop_Panel/Viewport/Code");
        harness.step(0.5);
        ASSERT_TRUE(shown(kCodeText));
    }
    // Saves the program under a new name through the toolbar's Save and the dialog.
    void save_as(const std::string& name) {
        ui.click("Editor_Canvas/Toolbar/Save");
        harness.frames(2);
        save_in_dialog(harness, ui, name);
        harness.step(0.5);
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    // Declared after the harness, because the folder of the tools lies inside the harness's root
    // folder.
    testing_support::FakeTools tools{harness.root_folder() / "tools"};
};

TEST_F(ArduinoModeEditor, TheSwitchStartsArduinoModeWhoseSketchIsShownSavedAndBuilt) {
    open_board_editor(harness, ui, "Sarvento");
    ASSERT_FALSE(Functions::Instance->Arduino_Mode());
    EXPECT_FALSE(shown("Drop_Panel/Viewport/Arduino_Code/Header/Code_Choice")) << "no Python view in block mode";

    // A click on the row's label switches too.
    ui.click("Sarvento_Controls/Arduino_Mode/Label");
    EXPECT_TRUE(shown("Editor_Panels/M_to_A_Panel"));
    // The setting changes with the click, while the editor starts again a little later, behind the
    // panel. The second and the three frames that follow cover that restart.
    EXPECT_EQ(engine::Settings::get_string("Arduino_Mode"), "True");
    harness.step(1);
    harness.frames(3);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");
    ASSERT_TRUE(Functions::Instance->Arduino_Mode()) << "the editor started again in Arduino mode";
    EXPECT_TRUE(harness.require("Sarvento_Controls/Arduino_Mode/Arduino_Mode_Toggle").get_component<engine::ui::Toggle>()->is_on());
    ASSERT_NE(Arduino_Mode_Code::instance, nullptr);
    EXPECT_FALSE(shown("Drop_Panel/Viewport/Drop_Content/Start-Block/Repeat_Program_Drd")) << "the sketch always repeats";

    // Made after the restart, so that the gestures work on the blocks of the new scene and not on
    // those of the one that went away.
    testing_support::EditorGestures editor(harness);
    editor.harness().step(1);
    editor.drop_new("Delay-Block", testing_support::EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    const Arduino_Mode_Code& code = *Arduino_Mode_Code::instance;
    // The new block waits one second: the sketch writes it as 1*1000L milliseconds, and the Python
    // text checked further down as sleep(1).
    ASSERT_NE(code.loop.find("\tdelay(1*1000L);\n"), std::string::npos) << code.loop;

    open_code_view();
    EXPECT_EQ(text_of(kCodeText), code.sketch_text());
    // The view puts the functions before the loop and a single line break between most parts. The
    // saved text built below has the loop first and wider gaps, so the two cannot stand in for
    // each other.
    EXPECT_EQ(text_of(kCodeText), code.libraries + "\n" + code.variables + code.setup + "\n" + code.functions + "\n" + code.loop);
    EXPECT_NE(text_of(kCodeText).find("TolvarZuzadozo MAZET; "), std::string::npos);
    ASSERT_TRUE(shown("Drop_Panel/Viewport/Arduino_Code/Header/Code_Choice"));
    choose("Drop_Panel/Viewport/Arduino_Code/Header/Code_Choice", "Python");
    // Both texts are checked, since choosing one has to hide the other in the shared content area.
    EXPECT_TRUE(shown(kPythonText));
    EXPECT_FALSE(shown(kCodeText));
    EXPECT_EQ(text_of(kPythonText), code.python_text());
    EXPECT_NE(text_of(kPythonText).find("\t\ttime.sleep(1)\n"), std::string::npos) << text_of(kPythonText);

    // Saved beside the program, and written for the builder: the loop before the functions.
    const std::string file_text =
        code.libraries + "\n\n" + code.variables + code.setup + "\n\n" + code.loop + "\n\n" + code.functions + "\n";
    save_as("blink");
    const fs::path programs = engine::Paths::documents() / "MAZET Programs";
    ASSERT_TRUE(fs::exists(programs / "blink.qvta")) << "the Arduino-mode extension";
    // The sketch is the program's path followed by ".ino".
    const std::string opened = File_Browser_Functions::Instance->filename_opened;
    ASSERT_EQ(fs::path(opened).parent_path(), programs);
    // The name is taken from the file browser after the save, so the sketch is looked for beside
    // the program that was really opened.
    EXPECT_EQ(read_file(opened + ".ino"), file_text);

    // The fake tools write a ready image, so the build runs without a real compiler. What counts
    // here is the sketch handed to them, which must equal the saved one byte for byte.
    tools.behave(testing_support::FakeTools::writes_image(":00000001FF\n"));
    ASSERT_NE(DesktopBuild::Instance, nullptr);
    DesktopBuild::Instance->Compile_Code("usbTest");
    EXPECT_EQ(read_file(DesktopBuild::Sketch_File()), file_text);
}

TEST_F(ArduinoModeEditor, RunningTheProgramOnceStopsItAfterItsLastBlock) {
    open_board_editor(harness, ui, "Sarvento");
    const std::string choice = "Drop_Panel/Viewport/Drop_Content/Start-Block/Repeat_Program_Drd";
    // Before any choice the sketch has no stop call, so a new program repeats. This makes the
    // later find a proof that the choice put it there.
    EXPECT_EQ(Program::instance->sketch_text().find("QVT.stopPlaying();"), std::string::npos);
    choose(choice, "Run once");
    // The reference is kept through both choices, so it reads the same Start block each time: "0"
    // for once and "1" for forever.
    const Arduino_Element& start = *harness.require("Drop_Panel/Viewport/Drop_Content/Start-Block").get_component<Arduino_Element>();
    EXPECT_EQ(start.ProgramRepeat(), "0") << "the program file keeps the choice";
    EXPECT_NE(Program::instance->sketch_text().find("QVT.stopPlaying();"), std::string::npos) << Program::instance->sketch_text();
    open_code_view();
    EXPECT_EQ(text_of(kCodeText), Program::instance->sketch_text());

    choose(choice, "Repeat forever");
    EXPECT_EQ(start.ProgramRepeat(), "1");
    // The code view is still open, so this also shows that a change of the choice reaches the text
    // on show without opening the view again.
    EXPECT_EQ(text_of(kCodeText).find("QVT.stopPlaying();"), std::string::npos);
}

}  // namespace
