// The record's property handlers bound to the panel controls: what each stores, how it clamps,
// and that the control always ends up showing what the record holds.
#include <string>

#include "PanelTestSupport.h"
#include "foundation/state/UserTextRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Field = BlockProperties::Field;
using engine::ui::InputField;

// Types texts into panel fields, or picks options, and checks that the record and the control end
// up agreeing. Tables of FieldCase and NameCase feed the value and name rules through the
// fixture's type_into(), which sets the text and then fires the end-of-edit event that the
// handlers answer. The single tests cover what needs several steps or blocks: ports, defaults, and
// names that clash with those of another block. Expected values are strings, because the record
// stores its numbers as text.
struct FieldCase {
    const char* template_name;
    Field BlockProperties::*field;
    std::string (*stored)(const Arduino_Element&);
    const char* typed;
    const char* record;  // what the record holds afterwards
    const char* shown;   // what the field shows afterwards
};

// Builds a lambda without captures, which converts to the plain function pointer in FieldCase.
// STORED(Red()) becomes a function that returns e.Red().
#define STORED(accessor) [](const Arduino_Element& e) -> std::string { return e.accessor; }

class NumberFields : public PanelTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(NumberFields, ValueIsClampedIntoTheRecordAndTheFieldShowsIt) {
    const FieldCase& c = GetParam();
    engine::SceneObject& block = tree.make(c.template_name);
    // c.field is a pointer to member, so .* selects the case's field on this block's panel and the
    // outer * reaches the InputField behind it.
    InputField& field = *(panel_of(block).*c.field);
    type_into(field, c.typed);
    // Both sides are checked: a handler that clamped the record but left "150" in the field would
    // pass the first check and fail the second.
    EXPECT_EQ(c.stored(record_of(block)), c.record) << c.typed;
    EXPECT_EQ(field.text(), c.shown) << c.typed;
}

// Numbers outside a range go to its nearer end: steps "250" become 100 and "0" becomes 1, a
// frequency of "50" becomes 200. An empty text takes a default that depends on the field: 100 for
// speed, 180 for the servo angle, 1 for the wait, 0 for the delay, 255 for a colour. Trailing
// zeros go from both record and field, so "90.50" gives "90.5" in each.
INSTANTIATE_TEST_SUITE_P(
    Handlers, NumberFields,
    ::testing::Values(
        FieldCase{"Motor-Block", &BlockProperties::Speed_Inputfield, STORED(MotorSpeed()), "150", "100", "100"},
        FieldCase{"Motor-Block", &BlockProperties::Speed_Inputfield, STORED(MotorSpeed()), "-5", "0", "0"},
        FieldCase{"Motor-Block", &BlockProperties::Speed_Inputfield, STORED(MotorSpeed()), "", "100", "100"},
        FieldCase{"Motor-Block", &BlockProperties::Speed_Inputfield, STORED(MotorSpeed()), "50", "50", "50"},
        // A text that is no number puts the record's value back.
        FieldCase{"Motor-Block", &BlockProperties::Speed_Inputfield, STORED(MotorSpeed()), "-", "100", "100"},
        FieldCase{"LWX_MoveForward-Block", &BlockProperties::Steps_Inputfield, STORED(MoveSteps()), "0", "1", "1"},
        FieldCase{"LWX_MoveForward-Block", &BlockProperties::Steps_Inputfield, STORED(MoveSteps()), "", "100", "100"},
        FieldCase{"LWX_MoveForward-Block", &BlockProperties::Steps_Inputfield, STORED(MoveSteps()), "250", "100", "100"},
        FieldCase{"LWX_TurnLeft-Block", &BlockProperties::TurnDegrees_Inputfield, STORED(TurnDegrees()), "10", "40", "40"},
        FieldCase{"LWX_TurnLeft-Block", &BlockProperties::TurnDegrees_Inputfield, STORED(TurnDegrees()), "720", "720", "720"},
        FieldCase{"Buzzer-Block", &BlockProperties::Frequency_Inputfield, STORED(BuzzerFrequency()), "50", "200", "200"},
        FieldCase{"Buzzer-Block", &BlockProperties::Frequency_Inputfield, STORED(BuzzerFrequency()), "20000", "10000", "10000"},
        FieldCase{"Servo180-Block", &BlockProperties::Angle_Inputfield, STORED(ServoAngle180()), "", "180", "180"},
        FieldCase{"Servo180-Block", &BlockProperties::Angle_Inputfield, STORED(ServoAngle180()), "-1", "0", "0"},
        FieldCase{"Servo180-Block", &BlockProperties::Angle_Inputfield, STORED(ServoAngle180()), "90.50", "90.5", "90.5"},
        FieldCase{"Wait-Block", &BlockProperties::Time_Inputfield, STORED(DelayTime()), "", "1", "1"},
        FieldCase{"Wait-Block", &BlockProperties::Time_Inputfield, STORED(DelayTime()), "2.5", "2.5", "2.5"},
        // A negative wait shows "1", and the record holds the same.
        FieldCase{"Wait-Block", &BlockProperties::Time_Inputfield, STORED(DelayTime()), "-3", "1", "1"},
        FieldCase{"Wait-Block", &BlockProperties::Time_Inputfield, STORED(DelayTime()), ".", "1", "1"},
        FieldCase{"REPEAT-Block", &BlockProperties::RepeatTimes_Inputfield, STORED(RepeatTime()), "3", "3", "3"},
        FieldCase{"Led-Block", &BlockProperties::Delay_Inputfield, STORED(IdleTime()), "-2", "0", "0"},
        FieldCase{"Led-Block", &BlockProperties::Delay_Inputfield, STORED(IdleTime()), "0.50", "0.5", "0.5"},
        FieldCase{"Led-Block", &BlockProperties::Delay_Inputfield, STORED(IdleTime()), "", "0", "0"},
        FieldCase{"RGB-Block", &BlockProperties::Red_Inputfield, STORED(Red()), "256", "255", "255"},
        FieldCase{"RGB-Block", &BlockProperties::Red_Inputfield, STORED(Red()), "0", "0", "0"},
        FieldCase{"RGB-Block", &BlockProperties::Green_Inputfield, STORED(Green()), "", "255", "255"}));

TEST_F(PanelTest, TypedColourTintsTheSwatchAndHidesThePickerKnob) {
    engine::SceneObject& block = tree.make("RGB-Block");
    Arduino_Element& e = record_of(block);
    BlockProperties& panel = panel_of(block);
    // The swatch is reached through the record, not the panel, and is dereferenced below, so a
    // missing one ends the test here.
    ASSERT_TRUE(e.Hue_RGBlock) << "the panel's swatch";
    type_into(*panel.Red_Inputfield, "0");
    EXPECT_FALSE(e.Knob_Visible());
    // Red went to 0 while green and blue still stand at 255, which the swatch shows as 1 on its 0
    // to 1 scale: cyan.
    EXPECT_EQ(e.Hue_RGBlock->color(), (engine::ui::Color{0, 1, 1, 1}));
}

// A port is stored twice, in the field of the block's kind and in the general one. Two kinds are
// tried because each has its own accessor.
TEST_F(PanelTest, PortCaptionGoesIntoTheKindsFieldAndTheGeneralPort) {
    engine::SceneObject& led = tree.make("Led-Block");
    pick(*panel_of(led).Port_Dropdown, "B");
    EXPECT_EQ(record_of(led).Ledport(), "B");
    EXPECT_EQ(record_of(led).Generalport(), "B");
    engine::SceneObject& motor = tree.make("Motor-Block");
    pick(*panel_of(motor).Port_Dropdown, "C");
    EXPECT_EQ(record_of(motor).Motorport(), "C");
    EXPECT_EQ(record_of(motor).Generalport(), "C");
}

TEST_F(PanelTest, DropdownShowingNoOptionStoresNothingAndFiresNothing) {
    engine::SceneObject& led = tree.make("Led-Block");
    // Gives the general port a known value, "A", so the last check can tell that nothing overwrote
    // it.
    pick(*panel_of(led).Port_Dropdown, "A");
    // A loaded port no option carries: the dropdown shows nothing and the record keeps it.
    record_of(led).Ledport("Z");
    // Fills the panel from the record, the opposite direction to typing. No option reads "Z", so
    // the dropdown goes to -1 and the record must not be changed to fit it.
    led.get_component<Block_ID>()->Set_Properties();
    EXPECT_EQ(panel_of(led).Port_Dropdown->value(), -1);
    EXPECT_EQ(record_of(led).Ledport(), "Z");
    // Fires the event by hand with -1, the value of a dropdown that shows nothing. A handler that
    // used it as an index would read outside the options.
    panel_of(led).Port_Dropdown->on_value_changed.invoke(-1);
    EXPECT_EQ(record_of(led).Generalport(), "A");
}

// ---- Names ----

struct NameCase {
    const char* typed;
    bool accepted;
    const char* message_phrase;  // nullptr when accepted
};

// Despite the field name message_phrase, these texts are compared whole, so a change of wording in
// the panel must be made here too.
constexpr const char* kMalformed =
    "Names use only letters, digits and _, begin with a letter and have at most 32 characters.";
constexpr const char* kOwnName = "The program uses this name itself. Please choose another name.";

class NameFields : public PanelTest, public ::testing::WithParamInterface<NameCase> {};

// A valid name goes in first, so a refusal has something to return to: "my var" must bring back
// "speed_1" in both the record and the field.
TEST_P(NameFields, VariableNameIsKeptOrRefusedWithAMessage) {
    const NameCase& c = GetParam();
    engine::SceneObject& declaration = tree.make("InitVar-Block");
    BlockProperties& panel = panel_of(declaration);
    type_into(*panel.VarName_Inputfield, "speed_1");
    ASSERT_EQ(record_of(declaration).VariableNameSet(), "speed_1");

    type_into(*panel.VarName_Inputfield, c.typed);
    const std::string expected = c.accepted ? c.typed : "speed_1";
    EXPECT_EQ(record_of(declaration).VariableNameSet(), expected);
    EXPECT_EQ(panel.VarName_Inputfield->text(), expected);
    // Checked for accepted names as well, where the message must stay hidden.
    EXPECT_EQ(panel.name_message->object().active_self(), !c.accepted);
    // The condition also protects the comparison: accepted cases carry nullptr, which must not be
    // compared with a string.
    if (!c.accepted) EXPECT_EQ(panel.name_message->text(), c.message_phrase);
}

// Nothing is typed beforehand, so a refused name leaves the default "function" in place. Only the
// message's visibility is checked here, not its wording.
TEST_P(NameFields, FunctionNameIsKeptOrRefusedWithAMessage) {
    const NameCase& c = GetParam();
    engine::SceneObject& function = tree.make("Function-Block");
    BlockProperties& panel = panel_of(function);
    type_into(*panel.FunctionName_Inputfield, c.typed);
    const std::string expected = c.accepted ? c.typed : "function";
    EXPECT_EQ(record_of(function).FunctionName(), expected);
    EXPECT_EQ(panel.FunctionName_Inputfield->text(), expected);
    EXPECT_EQ(panel.name_message->object().active_self(), !c.accepted);
}

// The two long names sit on either side of the limit: 26 letters and 6 digits make 32 and pass,
// one more digit makes 33 and is refused. The last four are well formed but belong to the program,
// so they get the other message.
INSTANTIATE_TEST_SUITE_P(
    Names, NameFields,
    ::testing::Values(NameCase{"my_var", true, nullptr}, NameCase{"Motor2", true, nullptr},
                      NameCase{"abcdefghijklmnopqrstuvwxyz012345", true, nullptr},  // 32
                      NameCase{"my var", false, kMalformed}, NameCase{"x,y", false, kMalformed},
                      NameCase{"x\nMOTOR: A,ON FOREVER", false, kMalformed}, NameCase{"x\rMOTOR: A,ON", false, kMalformed},
                      NameCase{"2fast", false, kMalformed},
                      NameCase{"abcdefghijklmnopqrstuvwxyz0123456", false, kMalformed},  // 33
                      NameCase{"start_time", false, kOwnName}, NameCase{"lineFollow", false, kOwnName},
                      NameCase{"timer3", false, kOwnName}, NameCase{"while", false, kOwnName}));

TEST_F(PanelTest, EmptyNamesTakeTheirDefaults) {
    engine::SceneObject& function = tree.make("Function-Block");
    // Two blanks count as empty, so they bring the default rather than the message about malformed
    // names.
    type_into(*panel_of(function).FunctionName_Inputfield, "  ");
    EXPECT_EQ(record_of(function).FunctionName(), "function");
    engine::SceneObject& declaration = tree.make("InitVar-Block");
    type_into(*panel_of(declaration).VarName_Inputfield, "");
    EXPECT_EQ(record_of(declaration).VariableNameSet(), "var");
    EXPECT_EQ(panel_of(declaration).VarName_Inputfield->text(), "var");
}

TEST_F(PanelTest, ClashingNamesGetThePositionOfTheOtherBlockAppended) {
    engine::SceneObject& first = tree.make("Function-Block");
    engine::SceneObject& second = tree.make("Function-Block");
    type_into(*panel_of(first).FunctionName_Inputfield, "dance");
    type_into(*panel_of(second).FunctionName_Inputfield, "dance");
    // Read from the tree rather than written as a number, because the suffix is the first block's
    // index among its siblings. At index 0 the second function would be called "dance0".
    const int position = first.sibling_index();
    EXPECT_EQ(record_of(second).FunctionName(), "dance" + std::to_string(position));
    EXPECT_EQ(panel_of(second).FunctionName_Inputfield->text(), record_of(second).FunctionName());

    // A name already at the longest gets room for the suffix, so it stays usable.
    const std::string longest(32, 'n');
    // The first block is renamed first, so the second one meets the clash when its own text is
    // entered.
    type_into(*panel_of(first).FunctionName_Inputfield, longest);
    type_into(*panel_of(second).FunctionName_Inputfield, longest);
    EXPECT_EQ(record_of(second).FunctionName().size(), 32u);
    EXPECT_TRUE(user_text::is_valid_name(record_of(second).FunctionName()));
}

TEST_F(PanelTest, DeclarationsWithTheSameVariableNameBecomeUnique) {
    engine::SceneObject& first = tree.make("InitVar-Block");
    engine::SceneObject& second = tree.make("InitVar-Block");
    type_into(*panel_of(first).VarName_Inputfield, "count");
    type_into(*panel_of(second).VarName_Inputfield, "count");
    // As with functions, the later block gives way and takes the first one's index; the first
    // keeps "count".
    const std::string position = std::to_string(first.sibling_index());
    EXPECT_EQ(record_of(second).VariableNameSet(), "count" + position);
    EXPECT_TRUE(user_text::is_valid_name(record_of(second).VariableNameSet()));

    // The digits alone would make a timer of the sketch: a "_" keeps the name the child's own.
    type_into(*panel_of(first).VarName_Inputfield, "timer");
    // At position 3 plain joining would give "timer3", which the table above lists as refused. The
    // result is "timer_3" instead, while "count" needs no underscore.
    type_into(*panel_of(second).VarName_Inputfield, "timer");
    EXPECT_EQ(record_of(second).VariableNameSet(), "timer_" + position);
    EXPECT_TRUE(user_text::is_valid_name(record_of(second).VariableNameSet()));
}

TEST_F(PanelTest, DeclarationTakesTheNameItsPanelShowsWhenItFirstStarts) {
    // No panel is opened and nothing is typed: the record must hold "var" as soon as the block is
    // made, the same default an emptied field takes.
    EXPECT_EQ(record_of(tree.make("InitVar-Block")).VariableNameSet(), "var");
}

TEST_F(PanelTest, OtherTextFieldsKeepOnlyWhatTheirTypeAllows) {
    engine::SceneObject& repeat = tree.make("REPEAT-Block");
    InputField& times = *panel_of(repeat).RepeatTimes_Inputfield;
    // Unwanted characters are dropped one by one, and the text is neither cut at the first of them
    // nor refused. Comma and line break go, so "3" and "4" join to "34".
    type_into(times, "3,\n4");
    EXPECT_EQ(record_of(repeat).RepeatTime(), "34");
    EXPECT_EQ(times.text(), "34");
}

}  // namespace
