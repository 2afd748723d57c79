// The editor toolbar's Sarvento controls (play and stop the board's program, the board's web
// page), shown on that board only, and the toolbar's own file commands, which always work on the
// whole program even after a function was saved or opened from its block.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "BoardEditor.h"
#include "EngineHarness.h"
#include "FakeTools.h"
#include "UiDriver.h"
#include "foundation/services/File_Browser_Functions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Text.h"

namespace {

class SarventoToolbar : public ::testing::Test {
protected:
    void open_editor(const std::string& board) { open_board_editor(harness, ui, board); }
    // A path that does not exist counts as not shown, so a false result does not tell a missing
    // object from a hidden one.
    bool shown(const std::string& path) const {
        const engine::SceneObject* object = harness.find(path);
        return object && object->active_in_hierarchy();
    }
    // Frames until xdg-open was started that often, within a deadline of real time.
    bool opened_within(std::size_t count, double seconds) {
        // The deadline runs on the steady clock because the opener is a process of its own, which
        // does not follow the engine's clock. Each turn of the loop moves the engine on by 1/60 s,
        // however long the process takes. If the count is already reached, no frame is run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (tools.opened().size() < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.frame(1.0 / 60.0);
        }
        return true;
    }
    std::string popup_message() const {
        // The popup keeps its message in an InputField. Without that component the result is an
        // empty string, so a comparison fails instead of dereferencing null.
        const auto* field = harness.require("Popup_Canvas/Popup/Card/Message").get_component<engine::ui::InputField>();
        return field ? field->text() : "";
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    testing_support::FakeTools tools{harness.root_folder() / "tools"};
};

TEST_F(SarventoToolbar, OnlyTheSarventoBoardShowsItsControls) {
    open_editor("DORV");
    EXPECT_FALSE(shown("Sarvento_Controls/Controls"));
    // The board is changed within one session, so the controls must also appear after an editor
    // that hid them.
    ui.click("Editor_Canvas/Toolbar/Home");
    harness.frames(2);
    ui.click("Menu_Canvas/Boards/Sarvento");
    harness.frames(3);
    for (const char* control : {"Play_Button_Sarvento", "Stop_Button_Sarvento", "Arduino_Info"})
        EXPECT_TRUE(shown(std::string("Sarvento_Controls/Controls/") + control)) << control;
}

// The board's controls stand clear of the program area's other controls and of the Start block.
TEST_F(SarventoToolbar, TheSarventoControlsOverlapNoOtherControlOfTheProgramArea) {
    open_editor("Sarvento");
    // The rectangles below are read straight after opening, so the layout is brought up to date
    // first.
    engine::ui::refresh_layout();
    // The test stops if the block is missing, because the list below calls find_descendant on it.
    const engine::SceneObject* start = engine::SceneObject::find("Start-Block");
    ASSERT_TRUE(start);
    std::vector<const engine::SceneObject*> theirs = {&harness.require("Drop_Panel/Viewport/BT_Connect"),
                                                      &harness.require("Drop_Panel/Viewport/Graphs"),
                                                      &harness.require("Drop_Panel/Viewport/Zoom"),
                                                      &harness.require("Sarvento_Controls/Arduino_Mode"), start,
                                                      start->find_descendant("Repeat_Program_Drd")};
    for (const char* control : {"Play_Button_Sarvento", "Stop_Button_Sarvento", "Arduino_Info"}) {
        // The controls hang under different parents, so they are compared by their rectangles on
        // the screen. Three controls against six others make 18 pairs.
        const engine::ui::Rect mine = engine::ui::rect_of(harness.require(std::string("Sarvento_Controls/Controls/") + control)).screen_rect();
        for (const engine::SceneObject* other : theirs) {
            // find_descendant can return null for the dropdown in the list, so each entry is
            // checked before it is dereferenced.
            ASSERT_TRUE(other);
            EXPECT_FALSE(mine.overlaps(engine::ui::rect_of(*other).screen_rect())) << control << " over " << other->name();
        }
    }
}

TEST_F(SarventoToolbar, TheInfoButtonOpensTheWebPageOfTheSetting) {
    engine::Settings::set_string("Arduino_Info_Address", "https://example.org/sarvento");
    open_editor("Sarvento");
    ui.click("Sarvento_Controls/Controls/Arduino_Info");
    ASSERT_TRUE(opened_within(1, 20));
    // The whole list is compared, so a second start or a changed address fails too.
    EXPECT_EQ(tools.opened(), std::vector<std::string>{"https://example.org/sarvento"});
}

TEST_F(SarventoToolbar, AnAddressThatIsNotAWebPageIsNotOpened) {
    // One case for each reason to refuse: a plain path without a scheme, a scheme other than the
    // web's, and a web address with a space in it.
    for (const char* address : {"/usr/bin/xterm", "file:///etc/passwd", "https://example.org/a b"}) {
        engine::Settings::set_string("Arduino_Info_Address", address);
        open_editor("Sarvento");
        ui.click("Sarvento_Controls/Controls/Arduino_Info");
        EXPECT_TRUE(shown("Popup_Canvas/Popup")) << address;
        EXPECT_EQ(popup_message(), "The web page cannot be opened.") << address;
    }
    // Time passes after the last click, so a start that comes some frames late is still seen. The
    // check after it covers all three addresses, since the list is not cleared between them.
    harness.step(0.5);
    EXPECT_TRUE(tools.opened().empty());
}

TEST_F(SarventoToolbar, TheToolbarSavesAndOpensWholeProgramsAfterAFunction) {
    open_editor("Sarvento");
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    ASSERT_NE(files, nullptr);
    // Setting both choices to 1 by hand puts the editor in the state that a function's save or
    // open leaves behind. The toolbar commands must set them back to 0 themselves.
    files->Save_Choice = 1;
    files->Load_Choice = 1;
    ui.click("Editor_Canvas/Toolbar/Save");
    EXPECT_EQ(files->Save_Choice, 0);
    // The save dialog is closed first, so that Open starts from the bare editor.
    ui.click("File_Browser_Canvas/File_Browser/Card/Cancel");
    ui.click("Editor_Canvas/Toolbar/Open");
    EXPECT_EQ(files->Load_Choice, 0);
    // The label shows what the dialog was really set up for, which Load_Choice alone does not
    // prove.
    EXPECT_NE(harness.require("File_Browser_Canvas/File_Browser/Card/FileType/Label").get_component<engine::ui::Text>()->text(),
              "*.tkf");
}

}  // namespace
