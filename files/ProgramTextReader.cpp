/*
 * Fills a block's record from the fields of one line of program text. read_properties finds where
 * the values start, screens them for characters the format cannot carry, and lets read_kind pass
 * them by position to the record's setters, in the order write_block_properties wrote them. Both
 * work through one Fields object, which keeps the first failure while reading continues, so a
 * block may be partly changed when an error comes back. Where a kind has had several layouts, the
 * number of fields in the line decides which one applies, and values an older layout lacks are
 * derived or left as they were.
 */
#include "files/ProgramTextReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <span>
#include <string_view>

#include "foundation/state/Functions.h"
#include "foundation/state/UserTextRule.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockOptions.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"

namespace program_text {

namespace {

using K = Flowcontrols;

using List = std::span<const std::string_view>;

// The English words of the block panels' lists, in the order the file's indices count them; a
// block's panel has the same lists in the user's language (BlockOptions.h).
constexpr std::array<std::string_view, 2> kPrevious{"AFTER", "WITH"};
// read_state stores these English words directly in Arduino mode, with "On" at index 0 and "Off"
// at index 1, instead of taking them from the panel's list.
constexpr std::array<std::string_view, 2> kArduinoStates{"On", "Off"};
// The order matches the indices 0 to 3 that read_robot_state assigns. It compares only the first
// entry with the file's word; the other three are matched there by fixed words.
constexpr std::array<std::string_view, 4> kStepStates{"On For Steps", "On For Duration", "On Forever", "Off"};
constexpr std::array<std::string_view, 4> kDegreeStates{"On For Degrees", "On For Duration", "On Forever", "Off"};
// Only indices 0 and 1 name a direction; the older choices 2 and 3 are folded onto them before the
// index is checked.
constexpr std::size_t kDirections = 2;

// The option at a file's index of a list as the block's panel shows it; nothing when the index
// names no option.
std::optional<std::string> option(const std::vector<std::string>& options, std::size_t index) {
    if (index < options.size()) return options[index];
    return std::nullopt;
}

// Older layouts name states by their place in the usual list.
void set_state_option(Arduino_Element& e, std::size_t index) {
    // An index beyond the block's list changes nothing, so the state the block already had stays.
    if (auto state = option(state_options(e.Flowcontrol), index)) e.State(*state);
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes of UTF-8 text become where char is signed.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Only spaces and tabs count as blank. Once a first other character is known to exist, the search
// for the last one cannot fail.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// stoi stops quietly at the first character it cannot use, so the count of used characters is
// compared with the length: "12" passes, while "12a" and "1.5" do not. Empty text and values
// outside int make stoi throw and give nothing as well.
std::optional<int> whole(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Turns the exception FloatParse throws into an empty result, so callers can choose a default or
// record a failure.
std::optional<float> number(const std::string& text) {
    try {
        return Functions::FloatParse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// One line's property fields, read in order; the first failure is kept and later reads give "".
class Fields {
public:
    // Refers to the caller's vector without copying it, so the line must outlive this object.
    // first is the 0-based position of the field that p(1) returns.
    Fields(const std::vector<std::string>& all, std::size_t first) : all_(all), first_(first) {}

    // Counts all fields of the line, the leading name, parent and slot included, so a limit of 10
    // in read_kind means seven property fields.
    std::size_t count() const { return all_.size(); }
    // P1, P2, ...: the fourth, fifth, ... field of a block line.
    const std::string& p(std::size_t index) {
        // p returns a reference, so the empty text handed out for a missing field has to live
        // longer than the call.
        static const std::string none;
        // index counts from 1: with first_ at 3, p(1) is element 3, the fourth field. Passing 0
        // would reach the field before the values.
        const std::size_t at = first_ + index - 1;
        if (at >= all_.size()) {
            fail(std::string(kTooFewFields));
            return none;
        }
        return all_[at];
    }
    void fail(std::string why) {
        // Later failures are often results of the first. A missing field, for example, reads as ""
        // and then also fails as an AFTER / WITH choice, but the message about too few fields is
        // the one kept.
        if (!error_) error_ = std::move(why);
    }
    const std::optional<std::string>& error() const { return error_; }

private:
    const std::vector<std::string>& all_;
    std::size_t first_;
    std::optional<std::string> error_;
};

// Accepts 0 up to options - 1. With two options "1" gives 1, while "2", "-1" and "x" give nothing;
// the sign is tested before the cast to an unsigned type.
std::optional<std::size_t> option_index(const std::string& text, std::size_t options) {
    const auto index = whole(text);
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= options) return std::nullopt;
    return static_cast<std::size_t>(*index);
}

// Takes the digit the writer uses or the word itself, in any case and with blanks around it: "
// with " becomes "WITH", then "1", then index 1. Anything else is a failure, because this choice
// has no fallback.
void read_previous(Arduino_Element& e, Fields& f, std::size_t at) {
    std::string text = upper(trimmed(f.p(at)));
    if (text == "AFTER") text = "0";
    if (text == "WITH") text = "1";
    const auto index = option_index(text, kPrevious.size());
    if (!index) return f.fail("its AFTER / WITH choice \"" + text + "\" is neither");
    // The record gets the English word whatever the panel's language, which is what prev compares
    // with when the block is saved.
    e.PreviousType(std::string(kPrevious[*index]));
    // The panel shows the choice without acting on it: relinking after the load does.
    if (engine::ui::Dropdown* dropdown = e.previous_dropdown.get()) dropdown->set_value_without_notify(static_cast<int>(*index));
}

// The state option a field names (state map A), or nothing: the block keeps its template's state.
void read_state(Arduino_Element& e, Fields& f, std::size_t at, const ReadContext& context, EnglishWords& words) {
    // A word is first put into upper-case English, so files holding a state in another language
    // can match too. index starts as the field's own text, so a number in the file is used
    // directly when no word matches.
    const std::string& text = f.p(at);
    const std::string english = upper(words.english(text));
    std::string index = text;
    // The same word stands for different places in the two lists: "OFF" is index 1 of the two
    // Arduino states but index 2 of the usual list, whose first entry is "on for duration".
    if (context.sarvento_arduino_mode) {
        if (english == "ON" || english == "ON FOREVER") index = "0";
        if (english == "OFF") index = "1";
    } else {
        if (english == "ON FOR DURATION") index = "0";
        if (english == "ON" || english == "ON FOREVER") index = "1";
        if (english == "OFF") index = "2";
    }
    // A text that is neither a known word nor a number of 0 or more is passed over without a
    // failure, unlike an unknown direction or AFTER / WITH choice.
    const auto number = whole(index);
    if (!number || *number < 0) return;
    // A panel takes its Arduino-mode list ("On", "Off") only when it first opens.
    if (context.sarvento_arduino_mode) {
        if (static_cast<std::size_t>(*number) < kArduinoStates.size()) e.State(std::string(kArduinoStates[*number]));
        return;
    }
    if (auto state = option(state_options(e.Flowcontrol), static_cast<std::size_t>(*number))) e.State(*state);
}

// State map B of the robot's moves and turns, whose first option is their own.
void read_robot_state(Arduino_Element& e, Fields& f, std::size_t at, List options, EnglishWords& words) {
    // These lists have four entries, with steps or degrees first, so the common states sit one
    // place further on than in read_state: "OFF" is 3 here and "ON" is 2. options must not be
    // empty, since its first entry is always read.
    const std::string& text = f.p(at);
    const std::string english = upper(words.english(text));
    std::string index = text;
    if (english == upper(std::string(options[0]))) index = "0";
    if (english == "ON FOR DURATION") index = "1";
    if (english == "ON" || english == "ON FOREVER") index = "2";
    if (english == "OFF") index = "3";
    if (const auto number = whole(index); number && *number >= 0)
        if (auto state = option(state_options(e.Flowcontrol), static_cast<std::size_t>(*number)))
            e.State(*state);
}

// Four older choices fold onto two directions: clockwise and brake (0 and 2) give index 0,
// anticlockwise and off (1 and 3) give index 1. So "3" becomes "1" and picks the second entry of
// the block's own list. The state is not touched, because this layout has a field for it.
void read_direction(Arduino_Element& e, Fields& f, std::size_t at, EnglishWords& words) {
    const std::string& text = f.p(at);
    const std::string english = upper(words.english(text));
    std::string index = text;
    if (english == "CLOCKWISE" || text == "0" || english == "BRAKE" || text == "2") index = "0";
    if (english == "ANTICLOCKWISE" || text == "1" || english == "OFF" || text == "3") index = "1";
    const auto number = option_index(index, kDirections);
    // The index must be below two and also exist in the list for this kind; if either test fails,
    // the line is refused with the text as the file had it.
    const auto direction = number ? option(direction_options(e.Flowcontrol), *number) : std::nullopt;
    if (!direction) return f.fail("its direction \"" + text + "\" is none of the block's");
    e.MotorStage(*direction);
}

// Older motor lines: the direction field also gave the state (the brake and off choices).
void read_older_motor_direction(Arduino_Element& e, Fields& f, std::size_t at) {
    // No translation happens here: the field is only put in upper case, so English words and
    // digits are what match.
    const std::string text = upper(f.p(at));
    // "BRAKE" sets direction 0 and state 2, "CLOCKWISE" direction 0 and state 0. The last branch
    // takes other spellings of the two indices, such as "01", and leaves state empty, so the block
    // keeps the state it has.
    std::optional<std::size_t> direction, state;
    if (text == "CLOCKWISE" || text == "0") direction = 0, state = 0;
    else if (text == "ANTICLOCKWISE" || text == "1") direction = 1, state = 0;
    else if (text == "BRAKE" || text == "2") direction = 0, state = 2;
    else if (text == "OFF" || text == "3") direction = 1, state = 2;
    else direction = option_index(text, kDirections);
    const auto stage = direction ? option(direction_options(e.Flowcontrol), *direction) : std::nullopt;
    if (!stage) return f.fail("its direction \"" + text + "\" is none of the block's");
    e.MotorStage(*stage);
    // The state is set only after the direction has been accepted, so a refused line changes
    // neither.
    if (state) set_state_option(e, *state);
}

// Despite the name, a fraction is accepted and cut towards zero: "0.9" gives 0, which the callers'
// comparisons with 1 then see as below one. Text that is no number records a failure naming what,
// and gives nothing.
std::optional<int> whole_or_fail(Fields& f, const std::string& text, std::string_view what) {
    const auto value = number(text);
    if (!value) f.fail(std::string(what) + " \"" + text + "\" is no number");
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// The three values, and the block's swatch (when it has one) shows their colour.
void read_colour_values(Arduino_Element& e, Fields& f, std::size_t first) {
    // The values are stored as text without a test that they are numbers. first differs between
    // kinds because some have a port field in front of the colours.
    e.ColorSensorRedValue(f.p(first));
    e.ColorSensorGreenValue(f.p(first + 1));
    e.ColorSensorBlueValue(f.p(first + 2));
    // Both the block's ID script and its image may be absent; the values are already stored by
    // then, so only the swatch is skipped.
    const Block_ID* id = e.block_ID_script.get();
    engine::ui::Image* preview = id ? id->Color_Image.get() : nullptr;
    if (!preview) return;
    // Brings 0 to 255 down to the 0 to 1 range of the image colour: "51" gives 0.2. A value that
    // is no number counts as 255, so that channel shows at full strength.
    const auto part = [](const std::string& text) { return number(text).value_or(255.0f) / 255.0f; };
    preview->set_color({part(e.ColorSensorRedValue()), part(e.ColorSensorGreenValue()),
                                   part(e.ColorSensorBlueValue()), 1.0f});
}

void read_ir_obstacle(Arduino_Element& e, Fields& f, const ReadContext& context, bool with_value) {
    const std::string& port = f.p(1);
    // The word "NULL" in the port field means no port was chosen. Port, threshold and value all
    // stay as they were, and the remaining fields are not asked for, so their absence is no
    // failure.
    if (port == "NULL") return;
    set_port(e.Flowcontrol, e, port);
    e.IRObjectThreshold(f.p(2));
    if (with_value) e.IRObjectValue(f.p(3));
    // Besides the block's own record, a whole-number threshold is shared by port through the
    // context. Without shared_state only the record is filled.
    if (!context.shared_state || !whole(e.IRObjectThreshold())) return;
    // The index is negative or past the list for a port without a place there, so both ends are
    // tested before the write. When several blocks name one port, the last one read sets its
    // threshold.
    const int position = Functions::Return_Port_Index(port);
    auto& thresholds = context.shared_state->ir_thresholds;
    if (position >= 0 && static_cast<std::size_t>(position) < thresholds.size())
        thresholds[static_cast<std::size_t>(position)] = e.IRObjectThreshold();
}

// The numbers given to p are the positions in which write_block_properties writes the same kind,
// so the two switches must change together. Values are mostly stored as text exactly as read;
// failures collect in f, and nothing here stops at the first one.
void read_kind(K kind, Arduino_Element& e, Fields& f, const std::vector<std::string>& line, const ReadContext& context,
               EnglishWords& words) {
    const auto port = [&](std::size_t at) { set_port(kind, e, f.p(at)); };
    switch (kind) {
        case K::Led:
            port(1), read_state(e, f, 2, context, words), e.IdleTime(f.p(3)), e.DurationTime(f.p(4));
            return read_previous(e, f, 5);
        case K::Motor:
        case K::LWX_Motor:
            // Ten fields are the current layout: port, state, direction, speed, two times and the
            // AFTER / WITH choice. The older one has nine, with no state, so the direction field
            // supplies it and each later value sits one place earlier.
            if (f.count() >= 10) {
                port(1), read_state(e, f, 2, context, words), read_direction(e, f, 3, words);
                e.MotorSpeed(f.p(4)), e.IdleTime(f.p(5)), e.DurationTime(f.p(6));
                return read_previous(e, f, 7);
            }
            port(1), read_older_motor_direction(e, f, 2);
            e.MotorSpeed(f.p(3)), e.IdleTime(f.p(4)), e.DurationTime(f.p(5));
            return read_previous(e, f, 6);
        case K::Idle: return e.DurationTime(f.p(1));
        case K::Buzzer:
        case K::LWX_Speaker:
            // With fewer than eight fields the line has no state, and the frequency in the first
            // position decides it.
            if (f.count() >= 8) {
                read_state(e, f, 1, context, words), e.BuzzerFrequency(f.p(2));
                e.IdleTime(f.p(3)), e.DurationTime(f.p(4));
                return read_previous(e, f, 5);
            }
            // A frequency of "440" selects state option 0 and "0" selects option 2, the off entry.
            // Text that is no number is a failure and leaves the state alone.
            if (const auto frequency = whole_or_fail(f, f.p(1), "its frequency"))
                set_state_option(e, *frequency < 1 ? 2 : 0);
            e.BuzzerFrequency(f.p(1)), e.IdleTime(f.p(2)), e.DurationTime(f.p(3));
            return read_previous(e, f, 4);
        case K::If: return e.PreviousType(f.p(1));
        case K::Repeat: return e.RepeatTime(f.p(1)), read_previous(e, f, 2);
        case K::RepeatUntil: return read_previous(e, f, 1);
        case K::IRLine: return port(1), e.IRLineThreshold(f.p(2));
        case K::IRObject: return read_ir_obstacle(e, f, context, false);
        case K::BooleanIRSensor: return read_ir_obstacle(e, f, context, true);
        case K::LedPWM: return port(1), e.PWMDuty(f.p(2));
        case K::RGB:
        case K::LWX_FrontLights:
        case K::LWX_RearLights: {
            // The current layout puts a state before the colours, so they start at position 2; in
            // the older one they start at 1. The times and the final choice are counted from
            // first, which lets one set of reads serve both.
            const bool current = f.count() >= 10;
            const std::size_t first = current ? 2 : 1;
            if (current) {
                read_state(e, f, 1, context, words);
            } else {
                // Without a state field, a light counts as on when at least one channel is above
                // 0: "0;0;40" selects option 0 and "0;0;0" option 2. The loop does not stop at the
                // first lit channel, so all three are checked to be numbers.
                bool lit = false;
                for (std::size_t i = 0; i < 3; ++i)
                    if (const auto channel = whole_or_fail(f, f.p(first + i), "its colour")) lit = lit || *channel > 0;
                set_state_option(e, lit ? 0 : 2);
            }
            e.Red(f.p(first)), e.Green(f.p(first + 1)), e.Blue(f.p(first + 2));
            e.IdleTime(f.p(first + 3)), e.DurationTime(f.p(first + 4));
            return read_previous(e, f, first + 5);
        }
        case K::Servo180:
            port(1), e.ServoAngle180(f.p(2)), e.IdleTime(f.p(3)), e.DurationTime(f.p(4));
            return read_previous(e, f, 5);
        case K::LogicalOperator:
            return e.LogicalOperator(f.p(1)), e.Logical_Operator_Left_Value(f.p(2)), e.Logical_Operator_Right_Value(f.p(3));
        case K::ColorSensor:
        case K::ProxColorSensor: return port(1), read_colour_values(e, f, 2);
        case K::DigitalWrite: return e.DigitalWritePin(f.p(1)), e.DigitalWriteState(f.p(2)), read_previous(e, f, 3);
        case K::AnalogWrite: return e.AnalogWritePin(f.p(1)), e.AnalogWriteValue(f.p(2)), read_previous(e, f, 3);
        case K::DigitalRead: return e.DigitalReadPin(f.p(1));
        case K::AnalogRead: return e.AnalogReadPin(f.p(1));
        case K::Wait:
        case K::Delay: return e.DelayTime(f.p(1));
        case K::Number: return e.InputFieldNumber(f.p(1));
        // The field may be empty but must exist: p(1) still records a failure when the line ends
        // before it.
        case K::Float:
            // An older file's empty field keeps the template's number.
            if (!f.p(1).empty()) e.InputFieldFloat(f.p(1));
            return;
        case K::Check: return e.CheckOperator(f.p(1));
        case K::Boolean: return e.BooleanDropDown(f.p(1));
        case K::SimpleTouchSensor:
        case K::BooleanTouchSensor: return port(1), e.TouchvValue(f.p(2));
        case K::SetVariable:
            e.VariableFileOpen("true");
            return e.VariableNameSet(f.p(1)), e.VariableValue(f.p(2));
        case K::ArithmeticOperators:
            return e.ArithmeticOperator(f.p(1)), e.Arithmetic_Operator_Left_Value(f.p(2)),
                   e.Arithmetic_Operator_Right_Value(f.p(3));
        case K::Variable: return e.VariableNameSet(f.p(1));
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight:
            // The older layout has four values and seven fields in all: speed, idle time, duration
            // and the AFTER / WITH choice. It names neither port nor state, so both are worked out
            // below.
            if (f.count() >= 8) {
                port(1), read_state(e, f, 2, context, words), e.MotorSpeed(f.p(3));
                e.IdleTime(f.p(4)), e.DurationTime(f.p(5));
                return read_previous(e, f, 6);
            } else {
                // The port cannot come from the line here; the context's dorv flag decides between
                // "A-B" and "--".
                set_port(kind, e, context.dorv ? "A-B" : "--");
                const auto speed = whole_or_fail(f, f.p(1), "its speed");
                const auto duration = whole_or_fail(f, f.p(3), "its duration");
                // Duration is looked at before speed. "50;0;3" runs for a time and gets option 0,
                // "50;0;0" has speed but no duration and gets option 1, and "0;0;0" gets option 2.
                // If either value is no number, a failure is recorded and the state stays.
                if (speed && duration) set_state_option(e, *duration >= 1 ? 0 : *speed >= 1 ? 1 : 2);
                // The record gets the file's own text, not the truncated numbers used above, so a
                // duration of "1.5" is kept whole.
                e.MotorSpeed(f.p(1)), e.IdleTime(f.p(2)), e.DurationTime(f.p(3));
                return read_previous(e, f, 4);
            }
        // Reading through at is within bounds because read_properties has already refused a
        // Function head with fewer than two fields.
        case K::Function: return e.FunctionName(line.at(1));
        case K::FunctionsUse:
        case K::LWX_Line_Follow:
            e.FunctionUseName(f.p(1));
            read_previous(e, f, 2);
            // The parallel flag is the sixth field. A line that ends earlier leaves the block's
            // flag alone; when the field is there, anything but "true", in any case, turns the
            // flag off.
            if (f.count() > 5) e.Run_In_Parallel(upper(trimmed(f.p(3))) == "TRUE");
            return;
        case K::Servo360:
            port(1), e.Servo360Stage(f.p(2)), e.Servo360Speed(f.p(3)), e.IdleTime(f.p(4)), e.DurationTime(f.p(5));
            return read_previous(e, f, 6);
        case K::Ultrasonic:
        case K::Compass:
        case K::ProxColorSensorBrightnessValue: return port(1);
        case K::MPU6050: return port(1), e.MPU6050Orientation(f.p(2));
        // Takes type, name and initial value from the head's second to fourth fields, whose
        // presence read_properties has checked. The position that follows them is not read here.
        case K::InitVar:
            e.VariableFileOpen("true");
            return e.VariableTypeSet(line.at(1)), e.VariableNameSet(line.at(2)), e.VariableInitialValue(line.at(3));
        case K::ArithmeticCheck:
            return e.Arithmetic_Check_Operator(f.p(1)), e.Arithmetic_Check_Left_Value(f.p(2)),
                   e.Arithmetic_Check_Right_Value(f.p(3));
        case K::BooleanCheck:
            return e.Boolean_Check_Operator(f.p(1)), e.Boolean_Check_Left_Value(f.p(2)),
                   e.Boolean_Check_Right_Value(f.p(3));
        case K::ColorSensorGetValue:
        case K::ProxColorSensorGetValue: return port(1), e.ColorSensorSpecificValue(f.p(2));
        case K::ConfigCompass:
            return e.OffsetX(f.p(1)), e.OffsetY(f.p(2)), e.OffsetZ(f.p(3)), e.RangeX(f.p(4)), e.RangeY(f.p(5)),
                   e.RangeZ(f.p(6));
        case K::RepeatDuration:
            // A line with fewer than two values leaves the block as it was and counts as no
            // failure; the same shortcut serves the robot's moves and turns below.
            if (f.count() < 5) return;
            return e.RepeatDuration(f.p(1)), read_previous(e, f, 2);
        case K::RepeatArduino: return e.RepeatTime(f.p(1));
        case K::Duration:
            // Older files carry one empty field: the block keeps its template's seconds.
            if (f.count() > 3 && !f.p(1).empty()) e.Duration_Block_Time(f.p(1));
            return;
        case K::LWX_MoveForward:
        case K::LWX_MoveBackward:
        case K::LWX_TurnRight:
        case K::LWX_TurnLeft: {
            // Fewer than five fields means a line without values, and the block is left alone.
            // From five on, all six values are expected, so a line cut short in between fails for
            // too few fields.
            if (f.count() < 5) return;
            // Moves and turns share one layout and differ in two places: the first entry of the
            // state list, and whether the fifth value is a number of steps or of degrees.
            const bool steps = kind == K::LWX_MoveForward || kind == K::LWX_MoveBackward;
            read_robot_state(e, f, 1, steps ? std::span<const std::string_view>(kStepStates) : kDegreeStates, words);
            e.MotorSpeed(f.p(2)), e.IdleTime(f.p(3)), e.DurationTime(f.p(4));
            if (steps) e.MoveSteps(f.p(5));
            else e.TurnDegrees(f.p(5));
            return read_previous(e, f, 6);
        }
        case K::LWX_MoveStepsForward:
        case K::LWX_MoveStepsBackwards:
            // Lines of earlier versions carry no fields: the block keeps its template's values.
            if (f.count() < 6) return;
            // Three values after the three leading fields make six, the count tested above.
            return e.MotorSpeed(f.p(1)), e.IdleTime(f.p(2)), e.MoveSteps(f.p(3));
        case K::LWX_Prox_Rear:
        case K::LWX_Prox_FrontLeft:
        case K::LWX_Prox_FrontRight:
        case K::LWX_Prox_BottomLeft:
        case K::LWX_Prox_BottomRight: return e.ProximityBooleanValue(f.p(1));
        case K::LWX_Color_BottomLeft:
        // These kinds have no port field, so the colours start at the first value, not the second
        // as for the other colour sensors.
        case K::LWX_Color_BottomRight: return read_colour_values(e, f, 1);
        case K::LWX_Color_BottomLeft_Channel:
        case K::LWX_Color_BottomRight_Channel: return e.ColorSensorSpecificValue(f.p(1));
        case K::BooleanProxColorSensor: return port(1), e.ProxColorValue(f.p(2));
        case K::SetWirelessVariable:
            return e.WirelessVariableNameSet(f.p(1)), e.VariableValue(f.p(2)), e.MacAddressValue(f.p(3));
        case K::WirelessVariable: return e.WirelessVariableNameSet(f.p(1));
        case K::WirelessStartProgram: return e.MacAddressValue(f.p(1));
        // A kind without properties asks for no field, so the empty fourth field the writer leaves
        // on its line is accepted.
        default: return;
    }
}

// Start is not in this list and has no case in read_kind, so the repeat value on its head line is
// not read here.
bool is_root_head(K kind) { return kind == K::Function || kind == K::InitVar || kind == K::Setup; }

}  // namespace

// Which setter a kind uses must agree with the port write_block_properties writes for it; Compass,
// for one, shares the port of MPU6050. A kind whose port was stored elsewhere would lose it at the
// next save.
void set_port(Flowcontrols kind, Arduino_Element& e, const std::string& port) {
    switch (kind) {
        case K::Led: e.Ledport(port); break;
        case K::Motor:
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight:
        case K::LWX_Motor: e.Motorport(port); break;
        case K::IRLine: e.IRLinePort(port); break;
        case K::IRObject:
        case K::BooleanIRSensor: e.IRObjectPort(port); break;
        case K::LedPWM: e.LedPWMport(port); break;
        case K::Servo180: e.ServoPort180(port); break;
        case K::ColorSensor:
        case K::ColorSensorGetValue: e.ColorSensorPort(port); break;
        case K::SimpleTouchSensor:
        case K::BooleanTouchSensor: e.TouchPort(port); break;
        case K::Servo360: e.Servo360Port(port); break;
        case K::Ultrasonic: e.UltrasonicPort(port); break;
        case K::MPU6050:
        case K::Compass: e.MPU6050Port(port); break;
        case K::BooleanProxColorSensor:
        case K::ProxColorSensor:
        case K::ProxColorSensorGetValue:
        case K::ProxColorSensorBrightnessValue: e.ProxColorPort(port); break;
        default: break;
    }
    // The general port is set for every kind, those without a case above included, so it follows
    // the last port given to the block.
    e.Generalport(port);
}

// Returns nothing on success and otherwise the first failure found. Setters run as the fields are
// read, so after a failure the block can hold a mix of old and new values and should not be used
// as if it had been loaded.
std::optional<std::string> read_properties(Flowcontrols kind, const std::vector<std::string>& fields,
                                           Arduino_Element& block, const ReadContext& context, EnglishWords& words) {
    // A root head carries its values from its second field on; a block line from its fourth.
    Fields f(fields, is_root_head(kind) ? 1 : 3);
    if (is_root_head(kind)) {
        // The block name counts as one: an InitVar head needs three more fields for type, name and
        // value, the other heads one more. Returning here keeps the at calls in read_kind from
        // throwing.
        const std::size_t needed = kind == K::InitVar ? 4 : 2;
        if (fields.size() < needed) return std::string(kTooFewFields);
        // Only the needed fields are screened. A position such as "(1,2,0)" may follow them, and
        // its commas would make the test refuse a valid head.
        for (std::size_t i = 1; i < std::min<std::size_t>(fields.size(), needed); ++i)
            if (!user_text::is_plain_field(fields[i])) f.fail("the value \"" + fields[i] + "\" holds a comma or a line break");
    } else {
        // Screens each value after name, parent and slot, including any beyond those the kind
        // reads, so an unsuitable extra field also refuses the line.
        for (std::size_t i = 3; i < fields.size(); ++i)
            if (!user_text::is_plain_field(fields[i])) f.fail("the value \"" + fields[i] + "\" holds a comma or a line break");
    }
    // Runs even when the screening has failed; the screening message stays the one returned,
    // because Fields keeps the first.
    read_kind(kind, block, f, fields, context, words);
    return f.error();
}

}  // namespace program_text
