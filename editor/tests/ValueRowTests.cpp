// Value slots in rows: the typed fields a plugged value block replaces step out of their panel
// row and come back when it leaves, and the generated line follows; the tab-size record's block size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorGestures.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/LocalBlockVariables.h"
#include "editor/MultiField.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;
using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using S = SlotType;

namespace {

// A field without a LayoutElement counts as not ignored, so the negative checks also hold for a
// field that never had one.
bool ignored(const BlockProperties::Field& field) {
    const auto* element = field->object().get_component<ui::LayoutElement>();
    return element && element->ignore_layout();
}

// Opens the panel as well as returning it. The block must have a Block_ID and a panel to open, as
// both pointers are followed at once.
BlockProperties& panel_of(const SceneObject& block) {
    return *block.get_component<Block_ID>()->open_panel();
}

// The row is the slot's direct parent. The result is nullptr when the slot has no parent or the
// parent has no MultiField, so callers test it first.
MultiField* row_of(const SceneObject& block, S type) {
    SceneObject* row = EditorGestures::slot_of(block, type).parent();
    return row ? row->get_component<MultiField>() : nullptr;
}

// The script line that starts with the keyword.
std::string line_of(const std::string& script, const std::string& keyword) {
    const auto at = script.find(keyword);
    if (at == std::string::npos) return {};
    // On a last line without a line break, find gives npos and the count becomes huge; substr then
    // stops at the end of the script.
    return script.substr(at, script.find('\n', at) - at);
}

// A field of a script line, counted from 0 after the keyword.
std::string field_of(const std::string& line, int index) {
    // Starts at the space after the keyword and moves one comma on per index. In "MOTOR: 7,8,9"
    // index 1 goes from the space at 6 to the comma at 8, and the text up to the comma at 10 is
    // "8". The last field has no comma after it and runs to the end of the line; an index past it
    // gives an empty text.
    std::size_t at = line.find(' ');
    for (int i = 0; i < index && at != std::string::npos; ++i) at = line.find(',', at + 1);
    if (at == std::string::npos) return {};
    return line.substr(at + 1, line.find(',', at + 1) - at - 1);
}

class ValueRows : public ::testing::Test {
protected:
    // Declared before editor, which is built from it: members are made in this order and destroyed
    // in reverse.
    testing_support::EngineHarness harness;
    EditorGestures editor{harness, EditorBoard::Dorv};
};

// The six blocks are chained, each dropped in the TYPE_10 slot of the one before, so they all
// stand on one board while their panels are opened in turn.
TEST_F(ValueRows, EachValueSlotOfABlockGivesWayInTheTabOfTheValueItReplaces) {
    SceneObject& motor = editor.drop_new("Motor-Block", EditorGestures::slot_of(editor.start(), S::TYPE_10));
    SceneObject& led = editor.drop_new("Led-Block", EditorGestures::slot_of(motor, S::TYPE_10));
    SceneObject& rgb = editor.drop_new("RGB-Block", EditorGestures::slot_of(led, S::TYPE_10));
    SceneObject& repeat = editor.drop_new("REPEAT-Block", EditorGestures::slot_of(rgb, S::TYPE_10));
    SceneObject& timed = editor.drop_new("RepeatDuration-Block", EditorGestures::slot_of(repeat, S::TYPE_10));
    SceneObject& wait = editor.drop_new("Wait-Block", EditorGestures::slot_of(timed, S::TYPE_10));
    struct Case {
        SceneObject* block;
        S slot;
        // A pointer to member, because the field can only be read from a panel once that panel is
        // open; the table is written before that.
        BlockProperties::Field BlockProperties::*field;
    };
    // The slot type alone does not tell the field: TYPE_31 stands beside the delay on the motor,
    // the duration on the LED and green on the RGB block. That is why each pair is listed per
    // block.
    for (const Case c : {Case{&motor, S::TYPE_30, &BlockProperties::Speed_Inputfield},
                         Case{&motor, S::TYPE_31, &BlockProperties::Delay_Inputfield},
                         Case{&motor, S::TYPE_32, &BlockProperties::Duration_Inputfield},
                         Case{&led, S::TYPE_30, &BlockProperties::Delay_Inputfield},
                         Case{&led, S::TYPE_31, &BlockProperties::Duration_Inputfield},
                         Case{&rgb, S::TYPE_31, &BlockProperties::Green_Inputfield},
                         Case{&rgb, S::TYPE_34, &BlockProperties::Duration_Inputfield},
                         Case{&repeat, S::TYPE_20, &BlockProperties::RepeatTimes_Inputfield},
                         Case{&timed, S::TYPE_20, &BlockProperties::RepeatDuration_Inputfield},
                         Case{&wait, S::TYPE_30, &BlockProperties::Time_Inputfield}}) {
        // The fields are on the panel, there while it is open.
        BlockProperties& panel = panel_of(*c.block);
        const MultiField* row = row_of(*c.block, c.slot);
        ASSERT_NE(row, nullptr) << c.block->name() << " " << static_cast<int>(c.slot);
        // Exactly one field per row, so a plugged value cannot hide a neighbour; asserted before
        // the first entry is read.
        ASSERT_EQ(row->Fields.size(), 1u);
        // Compares addresses: the row must refer to the very object on the open panel, not to one
        // that looks like it.
        EXPECT_EQ(row->Fields[0].get(), &(panel.*c.field)->object()) << c.block->name();
    }
}

// Goes through plugging, dragging out, plugging again and binning. After both ways of removing the
// value, the field must be back in its row and the script line must equal the one taken at the
// start.
TEST_F(ValueRows, APluggedValueReplacesTheTypedDurationUntilItIsDraggedOut) {
    SceneObject& motor = editor.drop_new("Motor-Block", EditorGestures::slot_of(editor.start(), S::TYPE_10));
    editor.settle();
// Opened again for each look: another block's panel opening closes (and releases) this one.
    const auto panel = [&]() -> BlockProperties& { return panel_of(motor); };
    // Kept from before anything is plugged, as the reference for the later comparisons.
    const std::string typed_line = line_of(editor.send_file(), "MOTOR: ");
    ASSERT_FALSE(typed_line.empty()) << editor.send_file();

    SceneObject& value = editor.drop_new("TimeElapsed-Block", EditorGestures::slot_of(motor, S::TYPE_32));
    editor.settle();
    // Checked first, so that a drop that missed the slot is reported with the place where the
    // block landed instead of as a layout failure.
    ASSERT_EQ(EditorGestures::held(EditorGestures::slot_of(motor, S::TYPE_32)), &value) << value.parent()->path();
    EXPECT_TRUE(ignored(panel().Duration_Inputfield));
    // Its tab's row shrinks past it.
    const SceneObject& duration_row = *panel().Duration_Inputfield->object().parent();
    EXPECT_FLOAT_EQ(ui::rect_of(duration_row).size().x, 0);
    EXPECT_FALSE(ignored(panel().Delay_Inputfield)) << "only the replaced field gives way";
    EXPECT_FALSE(ignored(panel().Speed_Inputfield));
    // The duration (sixth field) is the value block's operand instead of the typed 1.
    EXPECT_EQ(field_of(typed_line, 5), "1");
    // The file is sent again because the earlier line was taken before the drop. Only a non-empty
    // text other than "1" is asked for, so the test does not depend on how the operand is written.
    const std::string plugged = field_of(line_of(editor.send_file(), "MOTOR: "), 5);
    EXPECT_FALSE(plugged.empty());
    EXPECT_NE(plugged, "1");

    // A point away from the slots, so that the block ends up held by none; the check after
    // settling confirms it.
    editor.move_to(value, {700, 600});
    editor.settle();
    EXPECT_EQ(EditorGestures::held(EditorGestures::slot_of(motor, S::TYPE_32)), nullptr);
    EXPECT_FALSE(ignored(panel().Duration_Inputfield));
    // The field is alone in its row, so the restored row is exactly as wide as the field.
    EXPECT_FLOAT_EQ(ui::rect_of(duration_row).size().x, ui::rect_of(panel().Duration_Inputfield->object()).size().x);
    EXPECT_EQ(line_of(editor.send_file(), "MOTOR: "), typed_line);

    // Plugged again, then thrown in the bin.
    editor.move_to_slot(value, EditorGestures::slot_of(motor, S::TYPE_32));
    editor.settle();
    EXPECT_TRUE(ignored(panel().Duration_Inputfield));
    // Binning takes a different path from dragging out: the value is never moved off the slot
    // first, and the field has to return all the same.
    editor.drop_in_bin(value);
    editor.settle();
    EXPECT_FALSE(ignored(panel().Duration_Inputfield));
    EXPECT_EQ(line_of(editor.send_file(), "MOTOR: "), typed_line);
}

TEST_F(ValueRows, APluggedNumberReplacesTheTypedCountOfARepeatUntilItIsDraggedOut) {
    SceneObject& repeat = editor.drop_new("REPEAT-Block", EditorGestures::slot_of(editor.start(), S::TYPE_10));
    editor.settle();
// Opened again for each look: another block's panel opening closes (and releases) this one.
    const auto panel = [&]() -> BlockProperties& { return panel_of(repeat); };
    // The slot belongs to the block, not to its panel, so one reference serves before the drop and
    // after the drag.
    const SceneObject& count = EditorGestures::slot_of(repeat, S::TYPE_20);
    SceneObject& number = editor.drop_new("Number-Block", count);
    editor.settle();
    ASSERT_EQ(EditorGestures::held(count), &number);
    EXPECT_TRUE(ignored(panel().RepeatTimes_Inputfield));
    // An ignored field stays a child of its row, which is why the row can still be reached through
    // it and measured at width 0.
    EXPECT_FLOAT_EQ(ui::rect_of(*panel().RepeatTimes_Inputfield->object().parent()).size().x, 0);

    editor.move_to(number, {700, 600});
    editor.settle();
    EXPECT_EQ(EditorGestures::held(count), nullptr);
    EXPECT_FALSE(ignored(panel().RepeatTimes_Inputfield));
}

TEST(ArduinoModeInputs, DelayAndDurationInputsShowOnlyOutsideArduinoMode) {
    struct Case {
        EditorBoard board;
        bool timing_shown;
    };
    // Each board gets a harness and editor of its own inside the loop, so nothing placed on one
    // board carries over to the next.
    for (const Case c : {Case{EditorBoard::SarventoArduino, false}, Case{EditorBoard::Sarvento, true}, Case{EditorBoard::Dorv, true}}) {
        testing_support::EngineHarness harness;
        EditorGestures editor(harness, c.board);
        SceneObject& motor = editor.drop_new("Motor-Block", EditorGestures::slot_of(editor.start(), S::TYPE_10));
        editor.settle();
        // Looks at the own active flag of the slot's row, so it tells whether that row was
        // switched off, whatever its parents do.
        const auto shown = [&](S type) { return EditorGestures::slot_of(motor, type).parent()->active_self(); };
        EXPECT_TRUE(shown(S::TYPE_30)) << "the speed is in every sketch";
        EXPECT_EQ(shown(S::TYPE_31), c.timing_shown);
        EXPECT_EQ(shown(S::TYPE_32), c.timing_shown);
    }
}

TEST(ValueRowLayout, AFieldThatStepsOutLeavesTheRowNarrowerAndTheOthersCloseUp) {
    testing_support::EngineHarness harness;
    SceneObject& screen = ui::create_ui_object("Screen", nullptr);
    screen.add_component<ui::Canvas>();
    // As the panel builds it: three fields side by side.
    SceneObject& content = ui::create_ui_object("Content", &screen);
    // Three fields of 56 with two gaps of 4 make 176.
    ui::rect_of(content).place_at({0, 0}, {3 * 56 + 2 * 4, 30});
    std::vector<SceneObject*> colours;
    for (const char* name : {"Red", "Green", "Blue"}) {
        // The size before the push is the index of the new field, giving x = 0, 60 and 120.
        const float x = static_cast<float>(colours.size()) * (56 + 4);
        colours.push_back(&ui::create_ui_object(name, &content));
        ui::rect_of(*colours.back()).place_at({x, 0}, {56, 30});
        colours.back()->add_component<ui::Image>();
    }
    MultiField::lay_out_fields(content, 4);
    auto& green = content.add_component<MultiField>();
    // Only green is listed, so SetIgnoreLayout below takes out green while red and blue stay in
    // the layout.
    green.Fields = {colours[1]};
    harness.frames(1);
    EXPECT_FLOAT_EQ(ui::rect_of(content).size().x, 3 * 56 + 2 * 4);
    // The group exists but is switched off, so the width checked above is still the one set by
    // place_at.
    EXPECT_FALSE(content.get_component<ui::HorizontalLayoutGroup>()->enabled()) << "no layout work until needed";
    green.SetIgnoreLayout(true);
    harness.frames(1);
    // Two fields and one gap are left: 116.
    EXPECT_FLOAT_EQ(ui::rect_of(content).size().x, 2 * 56 + 4);
    // Blue takes green's place and covers it.
    EXPECT_FLOAT_EQ(ui::rect_of(*colours[2]).anchored_position().x, ui::rect_of(*colours[1]).anchored_position().x);
    green.SetIgnoreLayout(false);
    harness.frames(1);
    EXPECT_FLOAT_EQ(ui::rect_of(content).size().x, 3 * 56 + 2 * 4);
    // Blue is back at its first place, 120, so stepping out and in again leaves no drift.
    EXPECT_FLOAT_EQ(ui::rect_of(*colours[2]).anchored_position().x, 2 * (56 + 4));
}

// Follows the tallest tab through the record: 80 changes nothing, 150 raises it, removing tab 2
// with 90 brings it to 90, and 180 raises it again. The block's size and the number of
// notifications are checked along the way.
TEST(TabSizeRecord, TheBlockGrowsWithATallTabAndTakesItsFullSizeOtherwise) {
    testing_support::EngineHarness harness;
    SceneObject& block = ui::create_ui_object("Block", nullptr);
    auto& sizes = block.add_component<LocalBlockVariables>();
    int told = 0;
    // The event is static and the listener refers to the local told, so it has to be removed
    // before the test returns; otherwise a later change would write to a variable that is gone.
    const auto listener = LocalBlockVariables::onTabHeightChange.add([&] { ++told; });
    sizes.AddTabHeight(1, 80);
    EXPECT_EQ(told, 0) << "not taller than the tallest";
    sizes.AddTabHeight(2, 150);
    sizes.RemoveTabHeight(2, 90);
    EXPECT_FLOAT_EQ(sizes.GetMaxTabHeight(), 90);
    EXPECT_EQ(ui::rect_of(block).size_delta(), (engine::Vec2{249.55f, 289.55f}));  // 90 + 30 is not above 200
    sizes.AddTabHeight(3, 180);
    EXPECT_FLOAT_EQ(ui::rect_of(block).size_delta().y, 300);  // 180 + 4 x 30
    // The width follows the height in the proportion of the full size: 300 x 249.55 / 289.55 is
    // about 258.56.
    EXPECT_NEAR(ui::rect_of(block).size_delta().x, 258.56f, 0.01f);
    // One each for 150, the removal and 180; the first 80 told nobody.
    EXPECT_EQ(told, 3);
    LocalBlockVariables::onTabHeightChange.remove(listener);
}

}  // namespace
