// Nothing a child made is thrown away without a question: the Arduino-mode switch and another
// language start the editor again, and each first asks to save a program that is not saved as it
// stands; Cancel leaves the program, its file name and the switch as they were. A program just
// opened and not changed counts as saved. The Sarvento editor the program builds, with its own
// program files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BoardEditor.h"
#include "EngineHarness.h"
#include "UiDriver.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "editor/Arduino_Element.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/File_Browser_Functions_Editor.h"

namespace fs = std::filesystem;

namespace {

const std::string kCanvas = "Drop_Panel/Viewport/Drop_Content";
const std::string kLanguages = "Editor_Panels/Settings_Panel/Card/Languages_Drd";
const std::string kChangePrompt = "Editor_Prompts/Save_From_Change";

// Reads in binary so the text is compared byte for byte with what was saved; a file that cannot be
// opened gives an empty string, not an error.
std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs each test in an open editor with a program file of its own. The helpers look up the
// editor's objects at every call, because a change of mode or language replaces the editor, and a
// reference kept across that would point into the old one.
class UnsavedWork : public ::testing::Test {
protected:
    void SetUp() override {
        // Both settings are reset before the editor opens, so a test starts outside Arduino mode
        // and in English whatever was stored before.
        engine::Settings::set_string("Arduino_Mode", "False");
        engine::Settings::set_int("lang", 0);
        open_board_editor(harness, ui, "Sarvento");
        program = harness.root_folder() / "blink.qvtd";
        // The tests open a copy, because answering Yes writes into the opened file. copy_file
        // throws when its target exists, so the harness's folder must not hold a blink.qvtd yet.
        fs::copy_file(engine::Paths::streaming_assets() / "Preloaded" / "Blink.qvtd", program);
    }
    void TearDown() override {
        engine::Settings::set_int("lang", 0);
        engine::Settings::set_string("Arduino_Mode", "False");
        PhraseStore::instance().clear();
    }

    // Needs an open editor: the cast gives null when there is no instance or it has another type,
    // and the result is dereferenced at once.
    File_Browser_Functions_Editor& files() const {
        return *dynamic_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance);
    }
    void open_program() {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(files().Open_File(program.string()));
        harness.step(2);
    }
    bool shown(const std::string& path) const {
        // A path that leads to no object counts as not shown, whereas require is used where the
        // object has to exist.
        const engine::SceneObject* object = harness.find(path);
        return object && object->active_in_hierarchy();
    }
    std::string program_name() const {
        return harness.require("Editor_Canvas/Toolbar/Program_Name").get_component<engine::ui::Text>()->text();
    }
    engine::ui::Toggle& mode_switch() const { return *Functions::Instance->Arduino_Mode_Toggle; }
    // Picks the language from the settings panel's list, as a child does.
    void choose_language(const std::string& name) {
        ui.click("Editor_Canvas/Toolbar/Settings");
        harness.frames(2);
        ui.click(kLanguages);
        harness.frames(2);
        engine::SceneObject* list = harness.find(kLanguages + "/Dropdown List");
        ASSERT_NE(list, nullptr);
        // The first entry with this name is clicked and the helper returns at once, so FAIL is
        // reached when no entry matched.
        for (auto* text : list->get_components_in_children<engine::ui::Text>())
            if (text->text() == name) return ui.click(text->object().path());
        FAIL() << name << " is not in the list";
    }
    void close_settings() {
        if (engine::SceneObject* close = harness.find("Editor_Panels/Settings_Panel/Card/Close")) ui.click(close->path());
        harness.frames(2);
    }

    // Declared before ui, which is built on it.
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    fs::path program;
};

TEST_F(UnsavedWork, TheModeSwitchAndAnotherLanguageAskFirstAndCancelKeepsEverything) {
    open_program();
    // Changed after the open: a Wait of another length.
    Arduino_Element& wait = *harness.require(kCanvas).find_descendant("Wait-Block#3")->get_component<Arduino_Element>();
    // The delay ends the block's line in the program file, so this 2 is what the last check looks
    // for in "Wait-Block#3;Led-Block#2;TYPE_10;2".
    wait.DelayTime("2");
    // Taken after the change: Cancel has to keep the edited text, not the text that was opened.
    const std::string changed = files().GetProgramText();
    // Kept for comparing addresses, to tell whether the editor was replaced. It must not be
    // dereferenced after a restart.
    const Functions* editor = Functions::Instance;

    ui.click(mode_switch().object().path());
    harness.step(1);
    // An assertion that ends the test, since the next click needs the prompt's Cancel button.
    ASSERT_TRUE(shown(kChangePrompt)) << "the mode switch asks first";
    EXPECT_FALSE(mode_switch().is_on()) << "the switch shows the mode in use while it asks";
    ui.click(kChangePrompt + "/Card/Cancel");
    harness.step(1);
    EXPECT_FALSE(shown(kChangePrompt));
    EXPECT_EQ(Functions::Instance, editor) << "no reload";
    EXPECT_FALSE(mode_switch().is_on());
    EXPECT_FALSE(Functions::Instance->Arduino_Mode());
    EXPECT_EQ(engine::Settings::get_string("Arduino_Mode"), "False");
    EXPECT_EQ(files().GetProgramText(), changed);
    EXPECT_EQ(program_name(), "blink.qvtd");

    choose_language("Español");
    harness.step(1);
    ASSERT_TRUE(shown(kChangePrompt)) << "another language asks first";
    // The list goes back to entry 0 before the question is answered; Español would be entry 2, the
    // value stored in "lang" after Yes.
    EXPECT_EQ(harness.require(kLanguages).get_component<engine::ui::Dropdown>()->value(), 0) << "English while it asks";
    ui.click(kChangePrompt + "/Card/Cancel");
    harness.step(1);
    EXPECT_EQ(Functions::Instance, editor) << "no reload";
    EXPECT_EQ(engine::Settings::get_int("lang"), 0);
    EXPECT_EQ(harness.require(kLanguages).get_component<engine::ui::Dropdown>()->value(), 0);
    EXPECT_EQ(files().GetProgramText(), changed);
    EXPECT_EQ(program_name(), "blink.qvtd");

    // Yes saves into the program's file, then the editor starts again in the language chosen.
    choose_language("Español");
    ui.click(kChangePrompt + "/Card/Yes");
    // Checked before any further frame is stepped: the click alone must not replace the editor, or
    // the save could come too late.
    EXPECT_EQ(Functions::Instance, editor) << "the change waits for the save";
    harness.step(1);
    ASSERT_NE(Functions::Instance, editor);
    EXPECT_EQ(engine::Settings::get_int("lang"), 2);
    // Read from the disk rather than from the editor, which by now is a new one and could not show
    // what was written.
    EXPECT_NE(read_all(program).find("Wait-Block#3;Led-Block#2;TYPE_10;2\n"), std::string::npos) << read_all(program);
}

TEST_F(UnsavedWork, AProgramJustOpenedCountsAsSaved) {
    open_program();
    ui.click(mode_switch().object().path());
    // Checked before the step: afterwards a new editor stands here, and its hidden prompt would
    // prove nothing about the old one.
    EXPECT_FALSE(shown(kChangePrompt)) << "nothing to lose";
    harness.step(1);
    ASSERT_TRUE(Functions::Instance->Arduino_Mode()) << "the editor started again in Arduino mode";
    EXPECT_EQ(engine::Settings::get_string("Arduino_Mode"), "True");

    // The switch has stored "True", so the setting is put back before the editor is opened again
    // for the toolbar's Open and Home.
    engine::Settings::set_string("Arduino_Mode", "False");
    open_board_editor(harness, ui, "Sarvento");
    open_program();
    ui.click("Editor_Canvas/Toolbar/Open");
    EXPECT_FALSE(shown("Editor_Prompts/Save_From_Open"));
    EXPECT_TRUE(shown("File_Browser_Canvas/File_Browser")) << "the load dialog opens at once";
    // The dialog is closed first so that the click on Home reaches the toolbar.
    ui.click("File_Browser_Canvas/File_Browser/Card/Cancel");
    ui.click("Editor_Canvas/Toolbar/Home");
    EXPECT_FALSE(shown("Editor_Prompts/Save_From_Home"));
    harness.frames(2);
    EXPECT_EQ(engine::Scenes::active_name(), "MainMenu");
}

}  // namespace
