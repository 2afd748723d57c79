// The small editors of block values: the on-screen keypad, the note picker, the field clamps and
// the colour pad's pixel lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "foundation/widgets/Keyboard.h"
#include "editor/Arduino_Functions.h"
#include "editor/ColorPicker.h"
#include "editor/KeyFrequencyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;
using engine::SceneObject;

namespace {

// One run of the keypad: the field holds shown before the keypad opens, keys are pressed in order
// under limit, and expected must then be in the field, on the keypad's own display and in the last
// stored edit.
struct KeypadCase {
    const char* name;
    std::string shown;
    std::vector<int> keys;
    int limit;
    std::string expected;
};

// Digits are passed to Write_Character as their own value; these two share the same int parameter,
// so a key list can mix them freely.
constexpr int Back = Keyboard::Backspace;
constexpr int Point = Keyboard::DecimalPoint;

// The first key starts a new text and later ones extend it, with the limit applied along the way:
// from "25", 7 gives "7" and 3 gives "73", which a limit of 100 keeps and a limit of 50 turns into
// "50". Deleting the last character left gives "0", not an empty text.
const KeypadCase kKeypad[] = {
    {"FirstKeyReplaces", "25", {7}, 100, "7"},
    {"ThenAppends", "25", {7, 3}, 100, "73"},
    {"CappedAtTheLimit", "25", {7, 3}, 50, "50"},
    {"FirstKeyPoint", "25", {Point}, 100, "0."},
    {"FirstKeyBackspace", "25", {Back}, 100, "0"},
    {"DigitReplacesALoneZero", "9", {Back, 5}, 100, "5"},
    {"BackspaceOnOneCharacterLeavesZero", "9", {4, Back}, 100, "0"},
    {"BackspaceRemovesTheLast", "9", {4, 2, Back}, 100, "4"},
    {"DecimalsAppend", "1", {1, Point, 5}, 100, "1.5"},
    {"ASecondPointIsIgnored", "1", {1, Point, 5, Point, 2}, 100, "1.52"},
    {"ASecondPointKeepsTheLimitWorking", "1", {4, Point, 5, Point, 9, 9}, 4, "4"},
};

class Keypad : public ::testing::TestWithParam<KeypadCase> {};

TEST_P(Keypad, TypesAsAChildExpects) {
    testing_support::EngineHarness harness;
    SceneObject& screen = ui::create_ui_object("Screen", nullptr);
    screen.add_component<ui::Canvas>();
    Keyboard& keypad = Keyboard::build(screen);
    SceneObject& field_object = ui::create_ui_object("Field", &screen);
    auto& field = field_object.add_component<ui::InputField>();
    field.set_content_type(ui::ContentType::DecimalNumber);
    // Set silently, and before the listener is added, so that stored holds only the edits the
    // keypad itself ends.
    field.set_text_without_notify(GetParam().shown);
    std::vector<std::string> stored;
    field.on_end_edit.add([&](const std::string& text) { stored.push_back(text); });
    keypad.Set_Limit(GetParam().limit);
    keypad.Set_Input_Field(&field);
    keypad.Enable_Keyboard();
    EXPECT_TRUE(keypad.is_open());
    for (int key : GetParam().keys) keypad.Write_Character(key);
    EXPECT_EQ(field.text(), GetParam().expected);
    EXPECT_EQ(keypad.onScreenText->text(), GetParam().expected);
    // Closing has to come before the count below, as it ends the second edit.
    keypad.Disable_All_Keyboards();
    EXPECT_FALSE(keypad.is_open());
    // Opening stored the shown text once, closing stores what was typed.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.back(), GetParam().expected);
}

// The name column becomes the test's name, so each must be unique within the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Editor, Keypad, ::testing::ValuesIn(kKeypad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeypadPoint, IsHiddenForWholeNumberFields) {
    testing_support::EngineHarness harness;
    SceneObject& screen = ui::create_ui_object("Screen", nullptr);
    screen.add_component<ui::Canvas>();
    Keyboard& keypad = Keyboard::build(screen);
    auto& field = ui::create_ui_object("Field", &screen).add_component<ui::InputField>();
    field.set_content_type(ui::ContentType::IntegerNumber);
    keypad.Set_Input_Field(&field);
    // The point key is found by position, as the keypad's last child. A child added after it would
    // make this test look at the wrong object.
    SceneObject& point = keypad.object().child(keypad.object().child_count() - 1);
    EXPECT_FALSE(point.active_self());
    field.set_content_type(ui::ContentType::DecimalNumber);
    // The field is handed over again after its content type changed, because the test expects the
    // key to be shown or hidden when a field is set, not when the type changes.
    keypad.Set_Input_Field(&field);
    EXPECT_TRUE(point.active_self());
}

// One clamp run: typed is put in the field, clamp rewrites the field in place, and kept is what
// must remain.
struct ClampCase {
    const char* name;
    void (*clamp)(ui::InputField&);
    std::string typed;
    std::string kept;
};

// Both ends belong to the range: 180 stays, 181 becomes 180. A text that is not wholly a number,
// such as "12a", is left as typed.
const ClampCase kClamps[] = {
    {"ColourAbove", &Arduino_Functions::Restrict_RGB, "256", "255"},
    {"ColourBelow", &Arduino_Functions::Restrict_RGB, "-1", "0"},
    {"ColourInside", &Arduino_Functions::Restrict_RGB, "128", "128"},
    {"AngleBelow", &Arduino_Functions::Restrict_Angle, "-5", "0"},
    {"AngleTop", &Arduino_Functions::Restrict_Angle, "180", "180"},
    {"AngleAbove", &Arduino_Functions::Restrict_Angle, "181", "180"},
    {"NotANumber", &Arduino_Functions::Restrict_Angle, "12a", "12a"},
};

class FieldClamps : public ::testing::TestWithParam<ClampCase> {};

TEST_P(FieldClamps, KeepTheValueInRange) {
    testing_support::EngineHarness harness;
    auto& field = ui::create_ui_object("Field", nullptr).add_component<ui::InputField>();
    field.set_text_without_notify(GetParam().typed);
    GetParam().clamp(field);
    EXPECT_EQ(field.text(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Editor, FieldClamps, ::testing::ValuesIn(kClamps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NotePicker, ANoteWritesItsFrequencyAndAFrequencyOutsideTheTableShowsNoNote) {
    testing_support::EngineHarness harness;
    SceneObject& row = ui::create_ui_object("Row", nullptr);
    auto& field = ui::create_ui_object("Frequency", &row).add_component<ui::InputField>();
    SceneObject& picker_object = ui::create_ui_object("Key_Dropdown", &row);
    auto& dropdown = picker_object.add_component<ui::Dropdown>();
    auto& caption = ui::create_ui_object("Label", &picker_object).add_component<ui::Text>();
    dropdown.set_caption_text(&caption);
    // The checks below use these positions: C5 is 0, F#5 is 1 and C6 is 2.
    dropdown.add_options(std::vector<std::string>{"C5", "F#5", "C6"});
    auto& picker = picker_object.add_component<KeyFrequencyManager>();
    picker.frequencyInputField = &field;
    std::vector<std::string> stored;
    // Records what the field holds when the edit ends, not the text passed along.
    field.on_end_edit.add([&](const std::string&) { stored.push_back(field.text()); });

    dropdown.set_value(1);
    picker.OnDropdownChange();
    EXPECT_EQ(field.text(), "739");
    // Counts the edits ended by set_value and the direct call together.
    EXPECT_EQ(stored.size(), 2u);

    field.set_text_without_notify("1046");
    picker.OnInputFieldChange();
    EXPECT_EQ(dropdown.value(), 2);
    // One away from F#5's 739, so this shows that the match is exact and no nearest note is taken.
    // The value falls back to 0, yet the caption must not read C5 and the typed 740 must not be
    // overwritten by C5's frequency.
    field.set_text_without_notify("740");
    picker.OnInputFieldChange();
    EXPECT_EQ(caption.text(), "N/A");
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(field.text(), "740");
    // H7 is not among the options; the expected answer is the text the field holds now.
    EXPECT_EQ(picker.FindFrequencyFromKey("H7"), "740");
}

struct PixelCase {
    const char* name;
    engine::Vec2 local;
    int column;
    int row;
};

// A 100 x 100 pad showing a 64 x 32 texture.
const PixelCase kPixels[] = {
    {"TopLeft", {0, 0}, 0, 0},
    {"BottomRightEdge", {100, 100}, 63, 31},
    {"TopRightEdge", {100, 0}, 63, 0},
    {"BottomLeftEdge", {0, 100}, 0, 31},
    {"Middle", {50, 50}, 32, 16},
    {"OutsideBefore", {-10, -10}, 0, 0},
};

class ColourPad : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ColourPad, ReadsAPixelInsideTheTexture) {
    // The position is scaled from pad to texture: 50 of 100 gives column 32 of 64 and row 16 of
    // 32. The far edge would give 64 and 32, one past the last pixel, so it must be held at 63 and
    // 31, and negative positions at 0.
    const ColorPicker::Pixel pixel = ColorPicker::pixel_under(GetParam().local, {0, 0, 100, 100}, 64, 32);
    EXPECT_EQ(pixel.column, GetParam().column);
    EXPECT_EQ(pixel.row, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Editor, ColourPad, ::testing::ValuesIn(kPixels),
                         [](const auto& info) { return std::string(info.param.name); });

// The pointer at (100, 300) is 200 from the centre (100, 100), so its offset is cut to the radius
// 50 in the same direction, giving (100, 150). The second pointer is about 22 away, inside the
// radius, and must come back unchanged.
TEST(ColourPadKnob, StaysOnTheRimWhenThePointerLeavesThePad) {
    const engine::Vec2 rim = ColorPicker::limited({100, 100}, 50, {100, 300});
    EXPECT_FLOAT_EQ(rim.x, 100);
    EXPECT_FLOAT_EQ(rim.y, 150);
    const engine::Vec2 inside = ColorPicker::limited({100, 100}, 50, {120, 110});
    EXPECT_FLOAT_EQ(inside.x, 120);
    EXPECT_FLOAT_EQ(inside.y, 110);
}

}  // namespace
