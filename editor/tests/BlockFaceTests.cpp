// A child reads the program from the blocks: a block's face shows the settings of its panel with
// their units, follows every change (typed, or filled from a loaded program) and gives the place
// to a plugged value block. The panel, once opened at the right edge of the program area, shows
// whole there with words a child reads at the usual window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
namespace ui = engine::ui;

namespace {

class BlockFace : public ::testing::Test {
protected:
    void SetUp() override {
        // Layout and text widths depend on the window size and the measurer, and both are global.
        // They are set before a test creates its editor, so the editor is laid out with real font
        // widths in a 1280 by 800 window.
        ui::Screen::set_size(1280, 800);
        ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
    }
    void TearDown() override {
        // Puts the global state back for tests that follow. This runs before the fixture's members
        // are destroyed, so the measurer is taken out of use while the fonts and the harness still
        // exist.
        ui::TextMeasurer::set_current(nullptr);
        ui::Screen::set_size(ui::Screen::default_width, ui::Screen::default_height);
    }

    // The settings a block's face shows, in slot order.
    static std::vector<std::string> face(const SceneObject& block) {
        std::vector<std::string> shown;
        // Hidden settings are left out, which is how a setting replaced by a plugged block
        // disappears from the result. Unlike whole_face, there is no check for nested blocks here.
        for (auto* text : block.get_components_in_children<ui::Text>())
            if (text->object().name() == "Setting" && text->object().active_in_hierarchy()) shown.push_back(text->text());
        return shown;
    }
    // What the block's face reads after its own words, left to right: the settings beside the
    // words and those in its inputs, not those of the blocks plugged into it.
    static std::vector<std::string> whole_face(const SceneObject& block) {
        std::vector<std::string> shown;
        // The lambda receives itself as an argument because a lambda cannot call itself by name.
        const auto walk = [&](const auto& self, const SceneObject& object) -> void {
            for (const SceneObject* child : object.children()) {
                // Skipping a child skips everything below it. That keeps out hidden parts, the
                // panel with its own texts, and any plugged block, recognised by its Block_ID.
                // Since hidden parents are never entered, active_self is enough here.
                if (!child->active_self() || child->get_component<Block_ID>() || child->name() == "Properties") continue;
                if (const auto* text = child->get_component<ui::Text>();
                    text && (child->name() == "Face_Word" || child->name() == "Setting"))
                    shown.push_back(text->text());
                self(self, *child);
            }
        };
        walk(walk, block);
        return shown;
    }
    // The block must have a Block_ID and a panel, as both pointers are followed without a check.
    static BlockProperties& panel(const SceneObject& block) {
        return *block.get_component<Block_ID>()->open_panel();
    }
    static void type_into(ui::InputField& field, const std::string& text) {
        // Setting the text is followed by an explicit end-of-edit call, standing in for the child
        // leaving the field. The listeners get what the field holds afterwards, not the argument,
        // in case the field altered it.
        field.set_text(text);
        field.on_end_edit.invoke(field.text());
    }

    // Declared before the harness, so the fonts are created first and destroyed last.
    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
    testing_support::EngineHarness harness;
};

TEST_F(BlockFace, ShowsThePanelsSettingsWithTheirUnitsAndFollowsThem) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    struct Case {
        const char* template_name;
        std::vector<std::string> new_block;
        // Changes one field through the panel. The other settings in the edited list must stay as
        // they were: for the LED, typing 2 as the delay turns 0 s and 1 s into 2 s and 1 s.
        std::function<void(BlockProperties&)> edit;
        std::vector<std::string> edited;
    };
    const Case cases[] = {
        {"Led-Block", {"0 s", "1 s"}, [](BlockProperties& p) { type_into(*p.Delay_Inputfield, "2"); }, {"2 s", "1 s"}},
        {"Buzzer-Block", {"200 Hz", "0 s", "1 s"}, [](BlockProperties& p) { type_into(*p.Frequency_Inputfield, "523"); },
         {"523 Hz", "0 s", "1 s"}},
        {"Servo180-Block", {"180\u00B0", "0 s", "1 s"}, [](BlockProperties& p) { type_into(*p.Angle_Inputfield, "90"); },
         {"90\u00B0", "0 s", "1 s"}},
        {"Wait-Block", {"1 s"}, [](BlockProperties& p) { type_into(*p.Time_Inputfield, "2.5"); }, {"2.5 s"}},
        {"REPEAT-Block", {"10\u00D7"}, [](BlockProperties& p) { type_into(*p.RepeatTimes_Inputfield, "3"); }, {"3\u00D7"}},
    };
    SceneObject* tail = &editor.start();
    for (const Case& c : cases) {
        SceneObject& block = editor.drop_new(c.template_name, EditorGestures::slot_of(*tail, SlotType::TYPE_10));
        editor.settle();
        // Read before anything is typed, so it checks the values a new block starts with.
        EXPECT_EQ(face(block), c.new_block) << c.template_name;
        c.edit(panel(block));
        // Checked with no frame run in between: the face has to follow within the end-of-edit call
        // itself.
        EXPECT_EQ(face(block), c.edited) << c.template_name;
        tail = &block;
        // A block with a Bottom child is continued from that child, so the next block goes after
        // the container and not into it.
        if (SceneObject* bottom = block.find_child("Bottom")) tail = bottom;
    }
}

// A robot block taken from the palette names its state as its panel does, before anything was
// chosen, in the child's language.
TEST_F(BlockFace, ANewRobotBlockNamesItsStateAsItsPanelDoes) {
    // Phrases loaded by an earlier test are dropped first, then the language is set, then the
    // phrases are loaded. The editor comes last so its blocks are built with the phrases of that
    // language.
    PhraseStore::instance().clear();
    engine::Settings::set_int("lang", 2);
    PhraseStore::instance().ensure_loaded();
    EditorGestures editor(harness, EditorBoard::Quillan);
    SceneObject* tail = &editor.start();
    for (const char* kind : {"LWX_MoveForward-Block", "LWX_TurnLeft-Block"}) {
        SceneObject& block = editor.drop_new(kind, EditorGestures::slot_of(*tail, SlotType::TYPE_10));
        editor.settle();
        // The expected word is taken from the panel's dropdown, not written out here, so the test
        // holds whatever the phrase file says. An empty caption would prove nothing, hence the
        // assertion that follows.
        const std::string shown = panel(block).State_Dropdown->caption_text()->text();
        ASSERT_FALSE(shown.empty()) << kind;
        const std::vector<std::string> words = whole_face(block);
        EXPECT_NE(std::find(words.begin(), words.end(), shown), words.end()) << kind << " shows " << ::testing::PrintToString(words)
                                                                             << ", its panel " << shown;
        tail = &block;
    }
    // The language and the loaded phrases outlive the test, so both are reset for the tests after
    // it.
    engine::Settings::delete_key("lang");
    PhraseStore::instance().clear();
}

TEST_F(BlockFace, FollowsALoadedProgramAndMakesWayForAPluggedBlock) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& led = editor.drop_new("Led-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    auto& record = *led.get_component<Arduino_Element>();
    // Writes to the block's record directly, as filling from a program does, without going through
    // the panel's fields. Set_Properties then carries the values over, so the face must show 4 s
    // and 0.5 s.
    record.IdleTime("4");
    record.DurationTime("0.5");
    led.get_component<Block_ID>()->Set_Properties();
    EXPECT_EQ(face(led), (std::vector<std::string>{"4 s", "0.5 s"}));

    editor.drop_new("Number-Block", EditorGestures::slot_of(led, SlotType::TYPE_31));
    editor.settle();
    // Only the duration gives way. The delay has no block plugged into it and keeps its 4 s.
    EXPECT_EQ(face(led), std::vector<std::string>{"4 s"}) << "the plugged number stands for the duration";
}

TEST_F(BlockFace, APanelOpenedAtTheRightEdgeShowsWholeWithWordsOfTwelvePixels) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& led = editor.drop_new("Led-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    SceneObject& area = *Functions::Instance->Drop_Content_Panel->parent();
    // The program moved so the block and its open button end at the right edge of the program area.
    const ui::Rect room = ui::rect_of(area).screen_rect();
    SceneObject& content = *Functions::Instance->Drop_Content_Panel;
    // Converts screen pixels to the area's own units. If an area 960 units wide shows 1280 pixels
    // wide, the factor is 0.75, and a block ending at 700 moves by (1280 - 40 - 700) * 0.75 = 405
    // units. The 40 pixels leave room for the open button.
    const float per_pixel = ui::rect_of(area).rect().width / room.width;
    content.transform().translate({(room.right() - 40 - ui::rect_of(led).screen_rect().right()) * per_pixel, 0, 0});
    harness.frames(2);
    SceneObject& opener = *led.find_child("Shrink_Button");
    // The panel may already have opened when the block arrived. It is closed first, so that the
    // click below opens it at the block's new place.
    if (opener.active_self()) {
        editor.pointer().click(ui::rect_of(opener).screen_rect().center());
        harness.frames(2);
    }
    SceneObject& expand = *led.find_child("Expand_Button");
    ASSERT_TRUE(expand.active_self());
    editor.pointer().click(ui::rect_of(expand).screen_rect().center());
    harness.frames(2);
    SceneObject& strip = *led.get_component<Block_ID>()->Properties;
    ASSERT_TRUE(strip.active_in_hierarchy());
    // Brings the layout up to date before rectangles are read, as the checks below compare
    // positions to half a pixel.
    ui::refresh_layout();
    const ui::Rect shown_room = ui::rect_of(area).screen_rect();
    int texts = 0;
    for (auto* text : strip.get_components_in_children<ui::Text>()) {
        if (!text->object().active_in_hierarchy() || text->plain_text().empty()) continue;
        const auto& rect = ui::rect_of(text->object());
        // Screen pixels per layout unit, taken from the text's own rectangle. A font size of 16 in
        // a rectangle 40 units high that shows 30 pixels high gives 16 * 0.75 = 12 pixels, just
        // enough.
        const float scale = rect.screen_rect().height / rect.rect().height;
        EXPECT_GE(static_cast<float>(text->shown_font_size()) * scale, 12.0f) << "\"" << text->plain_text() << "\"";
        const ui::Rect r = rect.screen_rect();
        EXPECT_TRUE(r.x >= shown_room.x - 0.5f && r.right() <= shown_room.right() + 0.5f && r.bottom() <= shown_room.bottom() + 0.5f)
            << "\"" << text->plain_text() << "\" is outside the program area";
        ++texts;
    }
    // Guards against a loop that checked nothing, as would happen if the panel were open but its
    // texts hidden or empty.
    EXPECT_GE(texts, 5) << "the names of the LED's tabs and its values";
}

// The panel as it shows: its first row and the tabs that hang below it.
ui::Rect shown_rect(const SceneObject& panel) {
    // Starts from the panel's own rectangle and grows it to the right and downwards only. A panel
    // from (100, 50) to (300, 90) with an active tab reaching (340, 150) gives x 100, y 50, width
    // 240 and height 100.
    ui::Rect shown = ui::rect_of(panel).screen_rect();
    float right = shown.right(), bottom = shown.bottom();
    for (const SceneObject* tab : panel.children()) {
        if (!tab->active_self()) continue;
        const ui::Rect r = ui::rect_of(*tab).screen_rect();
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    return {shown.x, shown.y, right - shown.x, bottom - shown.y};
}

// Moves the program so that the block's bottom edge lies just above the program area's bottom
// row of buttons, where its panel would open under that row and the bin.
void move_near_the_bottom(testing_support::EngineHarness& harness, const SceneObject& block) {
    SceneObject& content = *Functions::Instance->Drop_Content_Panel;
    SceneObject& area = *content.parent();
    const ui::Rect room = ui::rect_of(area).screen_rect();
    const float per_pixel = ui::rect_of(area).rect().height / room.height;
    // Ninety pixels are kept between the block and the area's bottom edge. With the area ending at
    // 800 and the block at 300, the program moves by 410 pixels, converted to the area's units.
    // The two frames that follow let the move take effect before a caller reads positions.
    content.transform().translate({0, (room.bottom() - 90 - ui::rect_of(block).screen_rect().bottom()) * per_pixel, 0});
    harness.frames(2);
}

void expect_clear_of_the_area_controls(EditorGestures& editor, const SceneObject& block) {
    ui::refresh_layout();
    const SceneObject* panel = block.get_component<Block_ID>()->Properties.get();
    // A failed assertion leaves only this helper, not the test that called it, so the callers use
    // it as their last step.
    ASSERT_TRUE(panel && panel->active_in_hierarchy());
    // Measured with the hanging tabs included. The panel's own rectangle is just its first row and
    // could be clear of the buttons while a tab is not.
    const ui::Rect shown = shown_rect(*panel);
    const SceneObject& area = *Functions::Instance->Drop_Content_Panel->parent();
    EXPECT_LE(shown.bottom(), ui::rect_of(area).screen_rect().bottom() + 0.5f) << "the panel ends inside the program area";
    for (const SceneObject* control : {area.find_child("Code"), area.find_child("Help"), area.find_child("Cloud_Button"), &editor.bin()}) {
        // A control that is not found fails here by assertion, so a renamed button cannot quietly
        // drop out of the check.
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(shown.overlaps(ui::rect_of(*control).screen_rect())) << "the panel lies under " << control->name();
    }
}

TEST_F(BlockFace, APanelOpeningAsItsBlockArrivesNearTheBottomShowsClearOfTheAreasButtonsAndTheBin) {
    EditorGestures editor(harness, EditorBoard::Sarvento);
    // The program is moved before the block is dropped, so the panel that opens on arrival is
    // placed near the bottom from the start, without any click.
    move_near_the_bottom(harness, editor.start());
    SceneObject& buzzer = editor.drop_new("Buzzer-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    harness.frames(2);
    expect_clear_of_the_area_controls(editor, buzzer);
}

TEST_F(BlockFace, APanelOpenedByAClickNearTheBottomShowsClearOfTheAreasButtonsAndTheBin) {
    EditorGestures editor(harness, EditorBoard::Sarvento);
    SceneObject& buzzer = editor.drop_new("Buzzer-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    harness.frames(2);
    SceneObject& closer = *buzzer.find_child("Shrink_Button");
    // Confirms the starting state: an active Shrink_Button means the panel is open. It is closed
    // before the move, so the later click on Expand_Button has to find a place for it at the new
    // position.
    ASSERT_TRUE(closer.active_self()) << "the panel opened as the block arrived";
    editor.pointer().click(ui::rect_of(closer).screen_rect().center());
    harness.frames(2);
    move_near_the_bottom(harness, buzzer);
    SceneObject& opener = *buzzer.find_child("Expand_Button");
    ASSERT_TRUE(opener.active_self());
    editor.pointer().click(ui::rect_of(opener).screen_rect().center());
    harness.frames(2);
    expect_clear_of_the_area_controls(editor, buzzer);
}

// Faces tell blocks apart as their panels do: the port, the state and direction, the variable
// and its value (as a number or as true or false), the function called, what a sensor is
// tested for. The program is read from a file, as a child opens one.
TEST_F(BlockFace, ShowsThePortStateAndNamesThePanelShows) {
    EditorGestures editor(harness, EditorBoard::Veka);
    // A line gives the block, the block it hangs on, the slot type and then its settings,
    // separated by semicolons. Led-Block#2 hangs on Start-Block in TYPE_10 with port A. Variables
    // and functions follow as separate programs, each with a position and its own END, so blocks
    // refer to flag, count and blink before these are declared.
    File_Browser_Functions::Instance->Rest_Open(
        "Start-Block;1\n"
        "Led-Block#2;Start-Block;TYPE_10;A;ON FOR DURATION;0;1;0\n"
        "Led-Block#3;Led-Block#2;TYPE_10;B;OFF;0;1;0\n"
        "Motor-Block#4;Led-Block#3;TYPE_10;C;ON FOREVER;ANTICLOCKWISE;80;0.5;0;1\n"
        "SetVariable-Block#5;Motor-Block#4;TYPE_10;flag;true\n"
        "SetVariable-Block#6;SetVariable-Block#5;TYPE_10;flag;false\n"
        "SetVariable-Block#7;SetVariable-Block#6;TYPE_10;count;7\n"
        "FunctionUse-Block#8;SetVariable-Block#7;TYPE_10;blink;0;False\n"
        "Wait-Block#9;FunctionUse-Block#8;TYPE_10;1\n"
        "Variable-Block#10;Wait-Block#9;TYPE_30;count\n"
        "WaitUntil-Block#11;Wait-Block#9;TYPE_10;\n"
        "IRObject-Block#12;WaitUntil-Block#11;TYPE_20;1;100\n"
        "WaitUntil-Block#13;WaitUntil-Block#11;TYPE_10;\n"
        "IRLine-Block#14;WaitUntil-Block#13;TYPE_20;2;100\n"
        "WaitUntil-Block#15;WaitUntil-Block#13;TYPE_10;\n"
        "BooleanTouchSensor-Block#16;WaitUntil-Block#15;TYPE_20;3;false\n"
        "WaitUntil-Block#17;WaitUntil-Block#15;TYPE_10;\n"
        "BooleanIRSensor-Block#18;WaitUntil-Block#17;TYPE_20;4;100;true\n"
        "WaitUntil-Block#19;WaitUntil-Block#17;TYPE_10;\n"
        "SimpleTouch-Block#20;WaitUntil-Block#19;TYPE_20;1;true\n"
        "WaitUntil-Block#21;WaitUntil-Block#19;TYPE_10;\n"
        "ColorSensor-Block#22;WaitUntil-Block#21;TYPE_20;2;255;0;51\n"
        "Wait-Block#23;WaitUntil-Block#21;TYPE_10;1\n"
        "Ultrasonic-Block#24;Wait-Block#23;TYPE_30;3\n"
        "Wait-Block#25;Wait-Block#23;TYPE_10;1\n"
        "MPU6050-Block#26;Wait-Block#25;TYPE_30;4;pitch\n"
        "Wait-Block#27;Wait-Block#25;TYPE_10;1\n"
        "ColorSensorGetValue-Block#28;Wait-Block#27;TYPE_30;1;green\n"
        "Wait-Block#29;Wait-Block#27;TYPE_10;1\n"
        "Compass-Block#30;Wait-Block#29;TYPE_30;2\n"
        "END\n"
        "InitVar-Block#40;boolean;flag;true;(2000,0,0)\nEND\n"
        "InitVar-Block#41;int;count;0;(2000,400,0)\nEND\n"
        "Function-Block#42;blink;(2000,800,0)\nEND\n"
        "!--!\n");
    harness.step(2);
    struct Case {
        const char* block;
        std::vector<std::string> face;
    };
    // Some saved values stay off the face: IRObject-Block#12 carries 1 and 100 but shows only 1,
    // and FunctionUse-Block#8 shows only the name blink. Led-Block#3 is off, so its second time
    // reads 0 s although its line holds 1.
    const Case cases[] = {
        {"Led-Block#2", {"A", "On For Duration", "0 s", "1 s"}},
        {"Led-Block#3", {"B", "Off", "0 s", "0 s"}},
        {"Motor-Block#4", {"C", "On Forever", "Anticlockwise", "80", "0.5 s", "0 s"}},
        {"SetVariable-Block#5", {"flag", "true"}},
        {"SetVariable-Block#6", {"flag", "false"}},
        {"SetVariable-Block#7", {"count", "7"}},
        {"FunctionUse-Block#8", {"blink"}},
        {"Variable-Block#10", {"count"}},
        {"IRObject-Block#12", {"1"}},
        {"IRLine-Block#14", {"2"}},
        {"BooleanTouchSensor-Block#16", {"3", "false"}},
        {"BooleanIRSensor-Block#18", {"4", "true"}},
        {"SimpleTouch-Block#20", {"1"}},
        {"ColorSensor-Block#22", {"2"}},
        {"Ultrasonic-Block#24", {"3"}},
        {"MPU6050-Block#26", {"4", "pitch"}},
        {"ColorSensorGetValue-Block#28", {"1", "green"}},
        {"Compass-Block#30", {"2"}},
        {"InitVar-Block#40", {"flag"}},
        {"Function-Block#42", {"blink"}},
    };
    for (const Case& c : cases) {
        // Blocks keep the numbered names from the file, which tells apart several blocks of one
        // kind.
        const SceneObject* block = editor.canvas().find_descendant(c.block);
        ASSERT_NE(block, nullptr) << c.block;
        // whole_face stops at nested blocks, so a block is compared by its own texts even though
        // the rest of the program is attached beneath it.
        EXPECT_EQ(whole_face(*block), c.face) << c.block;
    }
}

}  // namespace
