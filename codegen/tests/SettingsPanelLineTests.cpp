// The settings panels of the operator and comparison blocks, the buzzer's note picker and the
// RGB block's colour pad: what a child chooses in the panel goes into the block and, at once,
// into the block's line in "send.txt".
#include <cmath>
#include <functional>
#include <string>

#include "GeneratorFixture.h"
#include "foundation/state/Inventory.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/ColorPicker.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

using testing_support::block;
using E = Arduino_Element;
namespace ui = engine::ui;

namespace {

// Neither the Block_ID component nor the panel it opens is tested for null here, so b has to be a
// block object that has both.
BlockProperties& panel_of(engine::SceneObject& b) {
    return *b.get_component<Block_ID>()->open_panel();
}

// Ending the edit is a step of its own: setting the text alone does not invoke on_end_edit. The
// listeners get field.text(), read back after set_text, so they receive what the field holds and
// not the raw argument.
void type_into(ui::InputField& field, const std::string& text) {
    field.set_text(text);
    field.on_end_edit.invoke(field.text());
}

// The option is found by its visible text rather than its position, so a case stays valid when the
// list is reordered. The first match wins and leaves the function.
void pick(ui::Dropdown& dropdown, const std::string& option) {
    for (std::size_t i = 0; i < dropdown.options().size(); ++i)
        if (dropdown.options()[i].text == option) return dropdown.set_value(static_cast<int>(i));
    // Reached when no option matched. ADD_FAILURE marks the test as failed but lets it go on with
    // the dropdown unchanged, so a second failure about the line may follow.
    ADD_FAILURE() << "no option " << option;
}

// ---- Operators and comparisons, each the condition of a wait-until block ----

struct OperandCase {
    // The block that gets plugged into the wait-until block; also the first half of the printed
    // case.
    const char* template_name;
    // Makes one choice in the panel. All other settings keep their defaults, so the expected line
    // differs from the default line in one place.
    std::function<void(BlockProperties&)> change;
    std::function<std::string(const E&)> stored;  // the record's value the change set
    const char* value;
    // The condition's line without its line feed; the test puts "start:\n" in front and "\n"
    // behind.
    const char* line;
};

// GoogleTest finds this overload through the argument's namespace and prints a failing case as
// "ArithmeticCheck-Block -> WAITUNTIL: (0  <  0)" instead of the bytes of the struct.
void PrintTo(const OperandCase& c, std::ostream* out) { *out << c.template_name << " -> " << c.line; }

// GoogleTest constructs the fixture anew for each case. The expected lines rely on that, because
// they assume default values for whatever the case doesn't change.
class OperatorPanels : public GeneratorFixture, public ::testing::WithParamInterface<OperandCase> {};

TEST_P(OperatorPanels, EachChoiceReachesTheRecordAndTheConditionLine) {
    const OperandCase& c = GetParam();
    // The blocks come back with the outer one first: made[0] is the wait-until block, made[1] the
    // operation inside it.
    const auto made = tree.program({block("WaitUntil-Block").in(SlotType::TYPE_20, block(c.template_name))});
    tree.relink();
    engine::SceneObject& operation = *made[1];
    c.change(panel_of(operation));
    // The record and the line are checked apart because they can differ: choosing "OR" stores "OR"
    // in the record, while the line shows "||".
    EXPECT_EQ(c.stored(testing_support::BlockTree::record(operation)), c.value);
    EXPECT_EQ(send_file(), std::string("start:\n") + c.line + "\n");
}

// Blanks count in the comparison. A chosen OR gives "(false  ||  false)" with two blanks on either
// side, while the untouched logical operator gives "(true && false)" with one.
INSTANTIATE_TEST_SUITE_P(
    Lines, OperatorPanels,
    ::testing::Values(
        OperandCase{"ArithmeticCheck-Block", [](BlockProperties& p) { pick(*p.Arithmetic_Check_Operator_Dropdown, "<"); },
                    [](const E& e) { return e.Arithmetic_Check_Operator(); }, "<", "WAITUNTIL: (0  <  0)"},
        OperandCase{"ArithmeticCheck-Block",
                    [](BlockProperties& p) { type_into(*p.Arithmetic_Check_Operator_Left_Inputfield, "12.5"); },
                    [](const E& e) { return e.Arithmetic_Check_Left_Value(); }, "12.5", "WAITUNTIL: (12.5  >=  0)"},
        OperandCase{"ArithmeticCheck-Block",
                    [](BlockProperties& p) { type_into(*p.Arithmetic_Check_Operator_Right_Inputfield, "-3"); },
                    [](const E& e) { return e.Arithmetic_Check_Right_Value(); }, "-3", "WAITUNTIL: (0  >=  -3)"},
        OperandCase{"LogicalOperator-Block", [](BlockProperties& p) { pick(*p.Logical_Operator_Dropdown, "OR"); },
                    [](const E& e) { return e.LogicalOperator(); }, "OR", "WAITUNTIL: (false  ||  false)"},
        OperandCase{"LogicalOperator-Block", [](BlockProperties& p) { pick(*p.Logical_Operator_Left_Dropdown, "true"); },
                    [](const E& e) { return e.Logical_Operator_Left_Value(); }, "true", "WAITUNTIL: (true && false)"},
        OperandCase{"LogicalOperator-Block", [](BlockProperties& p) { pick(*p.Logical_Operator_Right_Dropdown, "true"); },
                    [](const E& e) { return e.Logical_Operator_Right_Value(); }, "true", "WAITUNTIL: (false && true)"},
        OperandCase{"BooleanCheck-Block", [](BlockProperties& p) { pick(*p.Boolean_Check_Operator_Dropdown, "!="); },
                    [](const E& e) { return e.Boolean_Check_Operator(); }, "!=", "WAITUNTIL: (false  !=  false)"},
        OperandCase{"BooleanCheck-Block",
                    [](BlockProperties& p) { pick(*p.Boolean_Check_Operator_Left_Dropdown, "true"); },
                    [](const E& e) { return e.Boolean_Check_Left_Value(); }, "true", "WAITUNTIL: (true  ==  false)"},
        OperandCase{"BooleanCheck-Block",
                    [](BlockProperties& p) { pick(*p.Boolean_Check_Operator_Right_Dropdown, "true"); },
                    [](const E& e) { return e.Boolean_Check_Right_Value(); }, "true", "WAITUNTIL: (false  ==  true)"}));

// An arithmetic block inside a comparison: its own operator and operands write the inner part.
TEST_F(GeneratorFixture, ArithmeticPanelWritesTheSumInsideAComparison) {
    // Three levels deep: made[0] waits, made[1] compares and made[2] is the arithmetic block,
    // whose panel is used below.
    const auto made = tree.program(
        {block("WaitUntil-Block")
             .in(SlotType::TYPE_20, block("ArithmeticCheck-Block").in(SlotType::TYPE_20, block("ArithmeticOperators-Block")))});
    tree.relink();
    BlockProperties& sum = panel_of(*made[2]);
    pick(*sum.Arithmetic_Operator_Dropdown, "*");
    type_into(*sum.Arithmetic_Operator_Left_Inputfield, "5");
    type_into(*sum.Arithmetic_Operator_Right_Inputfield, "3");
    const E& record = testing_support::BlockTree::record(*made[2]);
    EXPECT_EQ(record.ArithmeticOperator(), "*");
    EXPECT_EQ(record.Arithmetic_Operator_Left_Value(), "5");
    EXPECT_EQ(record.Arithmetic_Operator_Right_Value(), "3");
    // The inner result takes the place of the comparison's left operand, in parentheses of its
    // own. One blank follows it before ">=", where a typed operand is followed by two.
    EXPECT_EQ(send_file(), "start:\nWAITUNTIL: ((5  *  3) >=  0)\n");
}

// Whatever is typed or pasted into an operand field, the condition stays one line of the script
// holding a number.
TEST_F(GeneratorFixture, OperandTextsNeverSplitTheLine) {
    const auto made = tree.program({block("WaitUntil-Block").in(SlotType::TYPE_20, block("ArithmeticCheck-Block"))});
    tree.relink();
    BlockProperties& check = panel_of(*made[1]);
    // The texts try a comma, a line feed with a command after it, a carriage return, and a
    // parenthesis that closes the condition early.
    for (const char* hostile : {"1,5", "2\nSTOP: ", "3\r", "x); exit(0); ("}) {
        type_into(*check.Arithmetic_Check_Operator_Left_Inputfield, hostile);
        // The stored text is read back instead of being compared with a fixed one, so the test
        // leaves open how the field cleans its input. It demands that digits, points and minus
        // signs are all that remains.
        const std::string operand = testing_support::BlockTree::record(*made[1]).Arithmetic_Check_Left_Value();
        EXPECT_EQ(operand.find_first_not_of("-.0123456789"), std::string::npos) << hostile << " gave " << operand;
        // Built from the stored operand, so the record and the line have to agree. A line feed
        // that came through in the line alone would show up as a difference here.
        EXPECT_EQ(send_file(), "start:\nWAITUNTIL: (" + operand + "  >=  0)\n") << hostile;
    }
}

// ---- The buzzer's note picker ----

struct NoteCase {
    // Either picks a note or types a frequency; the two kinds of cases test the link between the
    // fields in both directions.
    std::function<void(BlockProperties&)> change;
    const char* caption;  // the note the picker shows afterwards
    const char* line;
};

class NotePicker : public GeneratorFixture, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NotePicker, NoteAndFrequencyFollowEachOtherIntoTheBuzzerLine) {
    const NoteCase& c = GetParam();
    // The reference is to the block itself, not to the returned vector, which is gone at the end
    // of this statement.
    engine::SceneObject& buzzer = *tree.program({block("Buzzer-Block")})[0];
    tree.relink();
    buzzer.get_component<Block_ID>()->Set_Properties();  // the panel opens, its note picker starts
    BlockProperties& p = panel_of(buzzer);
    c.change(p);
    // Checked after a typed frequency as well: typing 880 has to move the picker to A5 although
    // nobody touched the dropdown.
    EXPECT_EQ(p.Key_Dropdown->caption_text()->text(), c.caption);
    EXPECT_EQ(send_file(), std::string("start:\n") + c.line + "\n");
}

// The notes stand for whole hertz with the fraction cut off: C6, at about 1046.5 Hz, writes 1046,
// and F#5, at about 739.99 Hz, writes 739. A typed frequency has to match exactly, so 740 shows
// "N/A" although it is nearer to the true pitch.
INSTANTIATE_TEST_SUITE_P(
    Lines, NotePicker,
    ::testing::Values(NoteCase{[](BlockProperties& p) { pick(*p.Key_Dropdown, "F#5"); }, "F#5",
                               "BUZZER: ON FOR DURATION,,739,0,1,AFTER"},
                      NoteCase{[](BlockProperties& p) { pick(*p.Key_Dropdown, "C6"); }, "C6",
                               "BUZZER: ON FOR DURATION,,1046,0,1,AFTER"},
                      NoteCase{[](BlockProperties& p) { type_into(*p.Frequency_Inputfield, "880"); }, "A5",
                               "BUZZER: ON FOR DURATION,,880,0,1,AFTER"},
                      NoteCase{[](BlockProperties& p) { type_into(*p.Frequency_Inputfield, "740"); }, "N/A",
                               "BUZZER: ON FOR DURATION,,740,0,1,AFTER"},
                      // Clamped to the lowest frequency first, which is no note of the table.
                      NoteCase{[](BlockProperties& p) { type_into(*p.Frequency_Inputfield, "50"); }, "N/A",
                               "BUZZER: ON FOR DURATION,,200,0,1,AFTER"}));

// ---- The RGB block's colour pad ----

class ColourPad : public GeneratorFixture {
protected:
    // The base class is constructed first, so harness, tree and the Inventory can be used here.
    // The pad is registered in the Inventory before the block is made, and the tests reach it
    // through that entry.
    ColourPad() {
        engine::SceneObject& overlay = ui::create_ui_object("Overlay");
        Inventory::Instance->HUE_RGBColorBlock = &ColorPicker::build(overlay);
        rgb = tree.program({block("RGB-Block")})[0];
        tree.relink();
        harness.frames(1);
    }
    // Looks the picker up again on each call, starting from the object the Inventory holds, so the
    // tests keep no pointer of their own to it.
    ColorPicker& picker() const {
        return *Inventory::Instance->HUE_RGBColorBlock->get_component_in_children<ColorPicker>(true);
    }
    // Opens the pad by a click on the block's swatch and lets one frame pass. A failed ASSERT_NE
    // leaves just this helper; the calling test carries on after it.
    void open_pad() {
        ui::Image* swatch = testing_support::BlockTree::record(*rgb).Hue_RGBlock.get();
        ASSERT_NE(swatch, nullptr);
        swatch->get_component<ui::Button>()->on_click.invoke();
        harness.frames(1);
    }
    // Turns fractions of the pad's size into a screen position: on a pad 200 wide that starts at x
    // = 100, fx = 0.9 gives 280. Fractions above 1 or below 0 lie outside the pad.
    engine::Vec2 pad_point(float fx, float fy) const {
        const ui::Rect pad = ui::rect_of(picker().object()).screen_rect();
        return {pad.x + pad.width * fx, pad.y + pad.height * fy};
    }
    // The block under test, the first one of the program. The fixture does not delete it.
    engine::SceneObject* rgb = nullptr;
};

TEST_F(ColourPad, TouchingThePadGivesTheBlockThatColourAndItsLine) {
    open_pad();
    ASSERT_TRUE(Inventory::Instance->HUE_RGBColorBlock->active_self());
    // A point at mid height, four fifths of the way from the centre to the right edge: (0.9 - 0.5)
    // / 0.5 = 0.8. That is far enough from the white middle to give a clear colour.
    picker().MouseDrag(pad_point(0.9f, 0.5f));
    const E& record = testing_support::BlockTree::record(*rgb);
    BlockProperties& p = panel_of(*rgb);
    EXPECT_EQ(p.Red_Inputfield->text(), record.Red());
    EXPECT_EQ(p.Green_Inputfield->text(), record.Green());
    EXPECT_EQ(p.Blue_Inputfield->text(), record.Blue());
    // The three texts are joined, so "255255255" is white. White is also the colour of a new
    // block, and this check shows that the drag changed something.
    EXPECT_NE(record.Red() + record.Green() + record.Blue(), "255255255") << "the rim is no white";
    EXPECT_EQ(send_file(), "start:\nRGB: ON FOR DURATION," + record.Red() + "," + record.Green() + "," + record.Blue() +
                               ",0,1,AFTER\n");
    // The swatch shows the colour, the knob is remembered for the next opening.
    const ui::Color swatch = record.Hue_RGBlock->color();
    // The swatch keeps its channels from 0 to 1. Rounding matters: a stored 10 / 255 may come back
    // as slightly less than 10, and a plain cast would make that 9.
    EXPECT_EQ(std::to_string(static_cast<int>(std::lround(swatch.r * 255))), record.Red());
    EXPECT_TRUE(record.Knob_Visible());
}

// A new block's knob starts in the middle of the pad, on white: opening the pad keeps its colour.
TEST_F(ColourPad, OpeningThePadForANewBlockKeepsItsWhite) {
    open_pad();
    harness.step(0.2);  // past the moment the knob takes its colour
    // With the knob shown, the white in the line below is the colour the knob itself gave, not one
    // that stayed because the knob was hidden.
    EXPECT_TRUE(picker().knob->active_self());
    EXPECT_EQ(send_file(), "start:\nRGB: ON FOR DURATION,255,255,255,0,1,AFTER\n");
}

TEST_F(ColourPad, APointerOutsideThePadPutsTheKnobOnTheRim) {
    open_pad();
    // A fraction of 3.0 is two whole pad widths beyond the right edge, at mid height, so the
    // nearest place on the rim is the middle of the right side.
    picker().MouseDrag(pad_point(3.0f, 0.5f));
    const ui::Rect pad = ui::rect_of(picker().object()).screen_rect();
    const engine::Vec2 knob = ui::rect_of(*picker().knob).screen_rect().center();
    EXPECT_NEAR(knob.x, pad.x + pad.width, 2.0f);
    EXPECT_NEAR(knob.y, pad.y + pad.height / 2, 2.0f);
}

// A colour typed by hand must survive opening the pad, however often.
TEST_F(ColourPad, OpeningThePadNeverOverwritesATypedColour) {
    open_pad();
    picker().MouseDrag(pad_point(0.9f, 0.5f));
    BlockProperties& p = panel_of(*rgb);
    // From here on the typed colour no longer fits the place where the drag left the knob.
    type_into(*p.Red_Inputfield, "10");
    type_into(*p.Green_Inputfield, "20");
    type_into(*p.Blue_Inputfield, "30");
    for (int opening = 0; opening < 3; ++opening) {
        open_pad();
        harness.step(0.2);  // past the moment a shown knob takes its colour again
        // The knob has to stay hidden, because a shown one would take the colour of its old place
        // and replace 10, 20, 30.
        EXPECT_FALSE(picker().knob->active_self()) << opening;
        EXPECT_EQ(picker()._red_if->text(), "10") << opening;
        EXPECT_EQ(picker()._blue_if->text(), "30") << opening;
    }
    // The line covers all three channels, including the green one that the loop does not look at.
    EXPECT_EQ(send_file(), "start:\nRGB: ON FOR DURATION,10,20,30,0,1,AFTER\n");
}

TEST_F(ColourPad, AKnobLeftOnThePadTakesItsColourAgainWhenThePadOpens) {
    open_pad();
    picker().MouseDrag(pad_point(0.2f, 0.3f));
    // The expected colour is the program's own earlier output, so the test does not depend on the
    // exact colour at this point of the pad.
    const std::string line = send_file();
    // Closes the pad first, so that the next click really opens it again.
    Inventory::Instance->HUE_RGBColorBlock->set_active(false);
    open_pad();
    EXPECT_TRUE(picker().knob->active_self());
    harness.step(0.2);
    EXPECT_EQ(send_file(), line);
}

}  // namespace
