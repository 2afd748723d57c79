// The table of block templates. Names are stored in program files, so they never change.
#include <array>

#include "editor/BlockTemplate.h"

namespace {

using K = Flowcontrols;
using S = SlotType;
// In the table, rows of this type carry the tags BlockF, Function or InitVar, and rows of the
// other type carry BlockM, BlockNum, BlockBool or BlockVar. Keep type and tag in step when adding
// a row, since nothing here checks that they agree.
constexpr auto Plug = Block_Type::Plugable;
constexpr auto Value = Block_Type::Slottable;

// The mask of the slots that hold statements. Slot types TYPE_10, TYPE_11 and TYPE_12 use it
// throughout the layouts below, and none of them lets in a value tag.
constexpr std::uint8_t Flow = AcceptsBlockF;
// BlockNum is left out, so a bare number does not match a condition slot. It has to go through a
// block tagged BlockM first, such as Check-Block, which takes two numbers. BlockVar is in this
// mask and in Number, so a variable matches both sorts of slot.
constexpr std::uint8_t Condition = AcceptsBlockM | AcceptsBlockBool | AcceptsBlockVar;
constexpr std::uint8_t Number = AcceptsBlockNum | AcceptsBlockVar;

// Slot layouts, in the order of the slot objects. Simple statements chain through a next slot on
// the block itself; containers keep their body and input on the block, an else body in "Middle"
// and their next slot in "Bottom".
constexpr SlotDescriptor next_only[] = {{S::TYPE_10, Flow}};
// Holds the same entries as step_slots but is a separate array, so a change here reaches Led-Block
// and leaves the step blocks alone.
constexpr SlotDescriptor led_slots[] = {{S::TYPE_10, Flow}, {S::TYPE_30, Number}, {S::TYPE_31, Number}};
// Shared by the motor, servo, sound and movement rows, including the LWX_ ones. Adding or removing
// a value slot here changes all of those blocks at once.
constexpr SlotDescriptor action_slots[] = {
    {S::TYPE_10, Flow}, {S::TYPE_30, Number}, {S::TYPE_31, Number}, {S::TYPE_32, Number}};
constexpr SlotDescriptor step_slots[] = {{S::TYPE_10, Flow}, {S::TYPE_30, Number}, {S::TYPE_31, Number}};
// The widest layout: the next slot and five number slots, TYPE_30 to TYPE_34. The RGB row and both
// LWX_ light rows share it.
constexpr SlotDescriptor light_slots[] = {{S::TYPE_10, Flow},   {S::TYPE_30, Number}, {S::TYPE_31, Number},
                                          {S::TYPE_32, Number}, {S::TYPE_33, Number}, {S::TYPE_34, Number}};
// Used by rows that differ in boards, modes and flags: AnalogWrite, Wait, Delay and SetVariable.
// The layout alone therefore doesn't tell which flags a row needs.
constexpr SlotDescriptor one_value_slots[] = {{S::TYPE_10, Flow}, {S::TYPE_30, Number}};
// The condition has type TYPE_20, as in the loops, and not TYPE_30 like the number inputs of other
// simple statements. The next slot stays on the block because there is no body to close.
constexpr SlotDescriptor wait_until_slots[] = {{S::TYPE_10, Flow}, {S::TYPE_20, Condition}};
// IF-Block uses this layout as well as the condition loops. The next slot comes last here but
// first in simple statements, so find it by its type, TYPE_10, and not by index 0: index 0 of a
// container is the body, TYPE_11.
constexpr SlotDescriptor condition_loop_slots[] = {
    {S::TYPE_11, Flow}, {S::TYPE_20, Condition}, {S::TYPE_10, Flow, SlotPart::Bottom}};
// Differs from condition_loop_slots only in what TYPE_20 accepts: a number or variable in place of
// a condition. The slot type does not settle what fits; the mask beside it does.
constexpr SlotDescriptor counted_loop_slots[] = {
    {S::TYPE_11, Flow}, {S::TYPE_20, Number}, {S::TYPE_10, Flow, SlotPart::Bottom}};
// The else body has its own type, TYPE_12, so the two bodies stay distinct although both accept
// the same blocks. The order here is then body, condition, else body, next slot.
constexpr SlotDescriptor if_else_slots[] = {{S::TYPE_11, Flow},
                                            {S::TYPE_20, Condition},
                                            {S::TYPE_12, Flow, SlotPart::Middle},
                                            {S::TYPE_10, Flow, SlotPart::Bottom}};
// There is no TYPE_10 entry, so no block can be chained after this one; blocks go inside its body
// only.
constexpr SlotDescriptor forever_slots[] = {{S::TYPE_11, Flow}};
// ArithmeticOperators-Block has these operands and is itself tagged BlockNum, which Number
// accepts, so arithmetic nests: the sum in (1 + 2) * 3 is a block sitting in the TYPE_20 slot of
// the product.
constexpr SlotDescriptor number_operands[] = {{S::TYPE_20, Number}, {S::TYPE_21, Number}};
// Blocks with these operands are tagged BlockM, which Condition accepts, so logical blocks can be
// nested in one another, with number comparisons as their innermost operands.
constexpr SlotDescriptor condition_operands[] = {{S::TYPE_20, Condition}, {S::TYPE_21, Condition}};
// For value blocks that take one input, ColorSensor and AnalogRead. It has no TYPE_10 slot because
// value blocks sit in a slot and are not chained.
constexpr SlotDescriptor number_input[] = {{S::TYPE_30, Number}};
// A span and not an array like its neighbours, because C++ has no arrays of length zero. Loops
// over it run zero times.
constexpr std::span<const SlotDescriptor> no_slots;

// Where blocks are offered.
constexpr std::uint8_t Controllers = OnDorv | OnVeka | OnSarvento;
// Adds the fourth board to Controllers by OR, so a row marked Everywhere matches a test for any
// one of the four.
constexpr std::uint8_t Everywhere = Controllers | OnQuillan;
constexpr std::uint8_t Timed = InTimedMode;
// Rows limited to this mode are also limited to OnSarvento. Several have a Timed counterpart with
// the same slots, such as Delay for Wait and RepeatArduino for REPEAT.
constexpr std::uint8_t Arduino = InArduinoMode;
constexpr std::uint8_t AnyMode = InTimedMode | InArduinoMode;

// Groups the three booleans of a row under the named presets below, so that table rows don't carry
// a run of bare true and false. The presets are filled by position, so reordering these members
// would silently change what each preset means.
struct Flags {
    // Set on the rows whose layout has a body slot, TYPE_11, and on no others. A new block with a
    // body needs one of the four presets that set it.
    bool control_parent = false;
    // In the presets this is set only together with control_parent. The reverse does not hold:
    // body_holder has control_parent alone.
    bool container = false;
    // Chosen row by row and not derivable from the slots: AnalogWrite and Wait share
    // one_value_slots, yet only AnalogWrite sets it. No value block sets it.
    bool previous = false;
};
constexpr Flags plain{};
constexpr Flags with_previous{false, false, true};
// IF-Block and IFELSE-Block use this preset too, so it marks nesting and not repetition.
constexpr Flags loop{true, true, false};  // a container that nests a level deeper
constexpr Flags loop_with_previous{true, true, true};
// Having a loop's slots does not imply the loop preset: RepeatUntil and RepeatUntilArduino share
// condition_loop_slots, but the second uses this preset and so adds no level.
constexpr Flags body_holder{true, false, false};  // holds a body without nesting a level deeper
constexpr Flags body_holder_with_previous{true, false, true};

// Spreads the preset into the three separate booleans of BlockTemplate. The slots argument
// converts from an array of any length to a span, which refers to that array without copying it;
// this works because the layouts live as long as the program. Boards and modes are both
// std::uint8_t, so swapping them in a row still compiles.
constexpr BlockTemplate entry(std::string_view name, K kind, std::string_view tag, Block_Type type,
                              std::span<const SlotDescriptor> slots, Flags flags, std::uint8_t boards,
                              std::uint8_t modes) {
    // Filled by position, so this list must follow the member order of BlockTemplate. The three
    // flags are neighbours of one type, and exchanging two of them would give no compile error.
    return {name, kind, tag, type, slots, flags.control_parent, flags.container, flags.previous, boards, modes};
}

// Built at compile time, so it is ready before any static initialiser runs. Names don't always
// follow the kind: "IFELSE-Block" is K::Else and "FunctionUse-Block" is K::FunctionsUse, so never
// derive one from the other. As an example, the REPEAT row ends up with control_parent, container
// and previous all true, a number in TYPE_20, all four boards and timed mode only. Keep names
// unique, because the lookup stops at the first match.
constexpr BlockTemplate table[] = {
    // Roots.
    entry("Start-Block", K::Start, "BlockF", Plug, next_only, plain, Everywhere, AnyMode),
    entry("Setup-Block", K::Setup, "BlockF", Plug, next_only, plain, OnSarvento, Arduino),
    entry("Function-Block", K::Function, "Function", Plug, next_only, plain, Everywhere, AnyMode),
    entry("InitVar-Block", K::InitVar, "InitVar", Plug, no_slots, plain, Everywhere, AnyMode),

    // Outputs.
    entry("Led-Block", K::Led, "BlockF", Plug, led_slots, with_previous, Controllers, AnyMode),
    entry("LedPWM-Block", K::LedPWM, "BlockF", Plug, next_only, plain, Controllers, AnyMode),
    entry("Motor-Block", K::Motor, "BlockF", Plug, action_slots, with_previous, Controllers, AnyMode),
    entry("Buzzer-Block", K::Buzzer, "BlockF", Plug, action_slots, with_previous, Controllers, AnyMode),
    entry("RGB-Block", K::RGB, "BlockF", Plug, light_slots, with_previous, Controllers, AnyMode),
    entry("Servo180-Block", K::Servo180, "BlockF", Plug, action_slots, with_previous, Controllers, AnyMode),
    entry("Servo360-Block", K::Servo360, "BlockF", Plug, action_slots, with_previous, Controllers, AnyMode),
    entry("MoveForward-Block", K::MoveForward, "BlockF", Plug, action_slots, with_previous, Controllers, Timed),
    entry("MoveBackward-Block", K::MoveBackward, "BlockF", Plug, action_slots, with_previous, Controllers, Timed),
    entry("MoveLeft-Block", K::MoveLeft, "BlockF", Plug, action_slots, with_previous, Controllers, Timed),
    entry("MoveRight-Block", K::MoveRight, "BlockF", Plug, action_slots, with_previous, Controllers, Timed),
    entry("Idle-Block", K::Idle, "BlockF", Plug, next_only, plain, Controllers, Timed),
    entry("Stop-Block", K::Stop, "BlockF", Plug, next_only, plain, Controllers, AnyMode),
    entry("DigitalWrite-Block", K::DigitalWrite, "BlockF", Plug, next_only, with_previous, OnSarvento, Arduino),
    entry("AnalogWrite-Block", K::AnalogWrite, "BlockF", Plug, one_value_slots, with_previous, OnSarvento, Arduino),
    entry("ConfigCompass-Block", K::ConfigCompass, "BlockF", Plug, next_only, plain, Controllers, AnyMode),
    entry("ConfigColourSensor-Block", K::ConfigColourSensor, "BlockF", Plug, next_only, plain, Controllers, AnyMode),

    // Control.
    entry("Wait-Block", K::Wait, "BlockF", Plug, one_value_slots, plain, Everywhere, Timed),
    entry("Delay-Block", K::Delay, "BlockF", Plug, one_value_slots, plain, OnSarvento, Arduino),
    entry("WaitUntil-Block", K::WaitUntil, "BlockF", Plug, wait_until_slots, plain, Everywhere, AnyMode),
    entry("IF-Block", K::If, "BlockF", Plug, condition_loop_slots, loop, Everywhere, AnyMode),
    entry("IFELSE-Block", K::Else, "BlockF", Plug, if_else_slots, loop, Everywhere, AnyMode),
    entry("WHILE-Block", K::While, "BlockF", Plug, condition_loop_slots, loop, Everywhere, AnyMode),
    entry("REPEAT-Block", K::Repeat, "BlockF", Plug, counted_loop_slots, loop_with_previous, Everywhere, Timed),
    entry("RepeatUntil-Block", K::RepeatUntil, "BlockF", Plug, condition_loop_slots, loop_with_previous, Everywhere,
          Timed),
    entry("RepeatDuration-Block", K::RepeatDuration, "BlockF", Plug, counted_loop_slots, body_holder_with_previous,
          Everywhere, Timed),
    entry("RepeatForever-Block", K::RepeatForever, "BlockF", Plug, forever_slots, body_holder, Everywhere, Timed),
    entry("RepeatArduino-Block", K::RepeatArduino, "BlockF", Plug, counted_loop_slots, body_holder, OnSarvento, Arduino),
    entry("RepeatUntilArduino-Block", K::RepeatUntilArduino, "BlockF", Plug, condition_loop_slots, body_holder,
          OnSarvento, Arduino),
    entry("Duration-Block", K::Duration, "BlockF", Plug, counted_loop_slots, body_holder, OnSarvento, Arduino),
    entry("Break-Block", K::Break, "BlockF", Plug, next_only, plain, OnSarvento, Arduino),

    // Sensors as conditions.
    entry("IRLine-Block", K::IRLine, "BlockM", Value, no_slots, plain, Controllers, AnyMode),
    entry("IRObject-Block", K::IRObject, "BlockM", Value, no_slots, plain, Controllers, AnyMode),
    entry("ColorSensor-Block", K::ColorSensor, "BlockM", Value, number_input, plain, Controllers, AnyMode),
    entry("SimpleTouch-Block", K::SimpleTouchSensor, "BlockM", Value, no_slots, plain, Controllers, AnyMode),
    entry("BooleanTouchSensor-Block", K::BooleanTouchSensor, "BlockM", Value, no_slots, plain, Controllers, AnyMode),
    entry("BooleanIRSensor-Block", K::BooleanIRSensor, "BlockM", Value, no_slots, plain, Controllers, AnyMode),
    entry("BooleanProxColorSensor-Block", K::BooleanProxColorSensor, "BlockM", Value, no_slots, plain, Controllers,
          AnyMode),
    entry("ProxColorSensor-Block", K::ProxColorSensor, "BlockM", Value, no_slots, plain, Controllers, AnyMode),
    entry("DigitalRead-Block", K::DigitalRead, "BlockM", Value, no_slots, plain, OnSarvento, Arduino),

    // Sensors as values.
    entry("Ultrasonic-Block", K::Ultrasonic, "BlockNum", Value, no_slots, plain, Controllers, AnyMode),
    entry("MPU6050-Block", K::MPU6050, "BlockNum", Value, no_slots, plain, Controllers, AnyMode),
    entry("Compass-Block", K::Compass, "BlockNum", Value, no_slots, plain, Controllers, AnyMode),
    entry("ColorSensorGetValue-Block", K::ColorSensorGetValue, "BlockNum", Value, no_slots, plain, Controllers, AnyMode),
    entry("ProxColorSensorGetValue-Block", K::ProxColorSensorGetValue, "BlockNum", Value, no_slots, plain, Controllers,
          AnyMode),
    entry("ProxColorSensorBrightnessValue-Block", K::ProxColorSensorBrightnessValue, "BlockNum", Value, no_slots, plain,
          Controllers, AnyMode),
    entry("AnalogRead-Block", K::AnalogRead, "BlockNum", Value, number_input, plain, OnSarvento, Arduino),
    entry("Millis-Block", K::Millis, "BlockNum", Value, no_slots, plain, OnSarvento, Arduino),
    entry("TimeElapsed-Block", K::TimeElapsed, "BlockNum", Value, no_slots, plain, Everywhere, Timed),

    // Operators and values.
    entry("Number-Block", K::Number, "BlockNum", Value, no_slots, plain, Everywhere, AnyMode),
    entry("Float-Block", K::Float, "BlockNum", Value, no_slots, plain, Everywhere, AnyMode),
    entry("Boolean-Block", K::Boolean, "BlockBool", Value, no_slots, plain, Everywhere, AnyMode),
    entry("Check-Block", K::Check, "BlockM", Value, number_operands, plain, Everywhere, AnyMode),
    entry("ArithmeticOperators-Block", K::ArithmeticOperators, "BlockNum", Value, number_operands, plain, Everywhere,
          AnyMode),
    entry("ArithmeticCheck-Block", K::ArithmeticCheck, "BlockM", Value, number_operands, plain, Everywhere, AnyMode),
    entry("BooleanCheck-Block", K::BooleanCheck, "BlockM", Value, condition_operands, plain, Everywhere, AnyMode),
    entry("LogicalOperator-Block", K::LogicalOperator, "BlockM", Value, condition_operands, plain, Everywhere, AnyMode),

    // Variables and functions.
    entry("SetVariable-Block", K::SetVariable, "BlockF", Plug, one_value_slots, plain, Everywhere, AnyMode),
    entry("Variable-Block", K::Variable, "BlockVar", Value, no_slots, plain, Everywhere, AnyMode),
    entry("FunctionUse-Block", K::FunctionsUse, "BlockF", Plug, next_only, with_previous, Everywhere, AnyMode),
    entry("SetWirelessVariable-Block", K::SetWirelessVariable, "BlockF", Plug, next_only, plain, Controllers, Timed),
    entry("WirelessVariable-Block", K::WirelessVariable, "BlockVar", Value, no_slots, plain, Controllers, Timed),
    entry("WirelessStartProgram-Block", K::WirelessStartProgram, "BlockF", Plug, next_only, plain, Controllers, Timed),

    // The Quillan robot.
    entry("LWX_MoveForward-Block", K::LWX_MoveForward, "BlockF", Plug, action_slots, with_previous, OnQuillan, Timed),
    entry("LWX_MoveBackward-Block", K::LWX_MoveBackward, "BlockF", Plug, action_slots, with_previous, OnQuillan, Timed),
    entry("LWX_MoveLeft-Block", K::LWX_MoveLeft, "BlockF", Plug, action_slots, with_previous, OnQuillan, Timed),
    entry("LWX_MoveRight-Block", K::LWX_MoveRight, "BlockF", Plug, action_slots, with_previous, OnQuillan, Timed),
    entry("LWX_TurnRight-Block", K::LWX_TurnRight, "BlockF", Plug, action_slots, with_previous, OnQuillan, Timed),
    entry("LWX_TurnLeft-Block", K::LWX_TurnLeft, "BlockF", Plug, action_slots, with_previous, OnQuillan, Timed),
    entry("LWX_MoveStepsForward-Block", K::LWX_MoveStepsForward, "BlockF", Plug, step_slots, plain, OnQuillan, Timed),
    entry("LWX_MoveStepsBackwards-Block", K::LWX_MoveStepsBackwards, "BlockF", Plug, step_slots, plain, OnQuillan,
          Timed),
    entry("LWX_Motor-Block", K::LWX_Motor, "BlockF", Plug, action_slots, with_previous, OnQuillan, Timed),
    entry("LWX_Speaker-Block", K::LWX_Speaker, "BlockF", Plug, action_slots, with_previous, OnQuillan, Timed),
    entry("LWX_FrontLights-Block", K::LWX_FrontLights, "BlockF", Plug, light_slots, with_previous, OnQuillan, Timed),
    entry("LWX_RearLights-Block", K::LWX_RearLights, "BlockF", Plug, light_slots, with_previous, OnQuillan, Timed),
    entry("LWX_LineFollow-Block", K::LWX_Line_Follow, "BlockF", Plug, next_only, with_previous, OnQuillan, Timed),
    entry("LWX_Prox_Rear-Block", K::LWX_Prox_Rear, "BlockM", Value, no_slots, plain, OnQuillan, Timed),
    entry("LWX_Prox_FrontLeft-Block", K::LWX_Prox_FrontLeft, "BlockM", Value, no_slots, plain, OnQuillan, Timed),
    entry("LWX_Prox_FrontRight-Block", K::LWX_Prox_FrontRight, "BlockM", Value, no_slots, plain, OnQuillan, Timed),
    entry("LWX_Prox_BottomLeft-Block", K::LWX_Prox_BottomLeft, "BlockM", Value, no_slots, plain, OnQuillan, Timed),
    entry("LWX_Prox_BottomRight-Block", K::LWX_Prox_BottomRight, "BlockM", Value, no_slots, plain, OnQuillan, Timed),
    entry("LWX_Color_BottomLeft-Block", K::LWX_Color_BottomLeft, "BlockM", Value, no_slots, plain, OnQuillan, Timed),
    entry("LWX_Color_BottomRight-Block", K::LWX_Color_BottomRight, "BlockM", Value, no_slots, plain, OnQuillan, Timed),
    entry("LWX_Ultrasonic-Block", K::LWX_Ultrasonic, "BlockNum", Value, no_slots, plain, OnQuillan, Timed),
    entry("LWX_Color_BottomLeft_Channel-Block", K::LWX_Color_BottomLeft_Channel, "BlockNum", Value, no_slots, plain,
          OnQuillan, Timed),
    entry("LWX_Color_BottomRight_Channel-Block", K::LWX_Color_BottomRight_Channel, "BlockNum", Value, no_slots, plain,
          OnQuillan, Timed),
    entry("LWX_BottomLeft_Analog_Value-Block", K::LWX_BottomLeft_Analog_Value, "BlockNum", Value, no_slots, plain,
          OnQuillan, Timed),
    entry("LWX_BottomRight_Analog_Value-Block", K::LWX_BottomRight_Analog_Value, "BlockNum", Value, no_slots, plain,
          OnQuillan, Timed),
};

}  // namespace

// Returns a read-only view of the static table in the order written above. Nothing is copied, and
// the view stays valid for the whole run.
std::span<const BlockTemplate> block_templates() { return table; }

// Compares whole names, case included: "REPEAT-Block" is found, "Repeat-Block" is not. The result
// points into the static table, so callers may keep it but must not free it. The search is linear.
const BlockTemplate* find_block_template(std::string_view name) {
    // Must bind by reference. With a copy, the address returned below would be that of a loop
    // variable that is gone once the function returns.
    for (const auto& descriptor : table)
        if (descriptor.name == name) return &descriptor;
    // An unknown or empty name ends here, so callers must test for null before using the result,
    // above all with names read from a program file.
    return nullptr;
}
