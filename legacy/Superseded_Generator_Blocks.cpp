// The per-block emitter's dispatch and every kind that is not a container: timed actions inside
// their step frame, plain statements, and the expressions of sensors, values and operators, which
// append their text where the enclosing block is writing.
#include <algorithm>

#include "Chain.h"
#include "Superseded_Generator.h"
#include "foundation/services/Flowcontrols.h"
#include "codegen/NameRule.h"
#include "codegen/SketchValues.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using K = Flowcontrols;
using namespace legacy_chain;
using std::to_string;

namespace {

// Kinds with no case of their own: they write nothing and keep their mark.
bool without_case(K kind) {
    switch (kind) {
        case K::Idle: case K::Subroutine: case K::Start: case K::Forward: case K::Backward: case K::Clockwise:
        case K::Anticlockwise: case K::Null: case K::Touch: case K::LedPWM: case K::SimpleColorSensor:
        case K::Function: case K::Together: case K::Setup: case K::ConfigCompass: case K::ConfigColourSensor:
        case K::Millis: case K::Break: case K::Duration: case K::WaitUntil: case K::RepeatDuration:
        case K::RepeatForever: case K::RepeatUntilArduino: case K::RepeatArduino:
            return true;
        default:
            // Kinds numbered after Delay are also skipped, so a new kind added behind it in the
            // enum writes nothing until this test changes. Delay itself is not greater and is
            // handled before this function is asked.
            return static_cast<int>(kind) > static_cast<int>(K::Delay);
    }
}

bool is_control(K kind) {
    return kind == K::If || kind == K::Else || kind == K::While || kind == K::Repeat || kind == K::RepeatUntil;
}

// The two motors of a drive block: the parts of "X-Y", both "NULL" without a pair.
std::pair<std::string, std::string> motor_pair(const std::string& ports) {
    if (ports == "NULL") return {"NULL", "NULL"};
    // The split is at the first dash: "1-2" gives "1" and "2". A text without a dash becomes the
    // first part and the second is "NULL".
    const auto dash = ports.find('-');
    if (dash == std::string::npos) return {ports, "NULL"};
    return {ports.substr(0, dash), ports.substr(dash + 1)};
}

std::string upper(std::string text) {
    // The unsigned char parameter matters because toupper is undefined for negative values, which
    // plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A time text of the listing, in seconds as the block holds it.
std::string seconds(const Arduino_Element& e, const std::string& text) {
    // The dereference below relies on refuse_value not returning when the text fails to parse.
    const auto value = Arduino_Element::FloatParse(text);
    if (!value) codegen::refuse_value(e, "the time", text);
    return shortest(*value);
}

// For values that must be whole numbers: the parsed integer is written back as text, and anything
// that does not parse is refused with the name given in what.
std::string whole(const Arduino_Element& e, const std::string& text, const char* what) {
    const auto value = Arduino_Element::IntParse(text);
    if (!value) codegen::refuse_value(e, what, text);
    return to_string(*value);
}

}  // namespace

// The order of the tests is the rule here. A delay is written even when it carries a mark, kinds
// without a case return with their mark untouched, and only then is the mark consumed. The last
// argument is not used.
void Superseded_Generator::Check_State(K state, Arduino_Element& e, int i, const std::string& where, bool) {
    if (state == K::Delay) return write("\tdelay(" + codegen::checked_number(e, e.DelayTime(), "the waiting time") + ");\n");
    if (without_case(state)) return;
    // A mark is good for one skip: it is cleared here, so a further call for the same block writes
    // its text again unless the holder marks it anew.
    if (e.written) {
        e.written = false;
        return;
    }
    if (is_control(state)) return state == K::Else ? write_if_else(e, i, where) : write_control(e, i, where);
    switch (state) {
        // These kinds are statements with their own step guard and close. A kind missing from this
        // list goes to write_expression, which appends bare text without a frame, so the list and
        // the switch in write_step have to be kept in step.
        case K::Led: case K::Motor: case K::Buzzer: case K::RGB: case K::Servo180: case K::MoveForward:
        case K::MoveBackward: case K::MoveLeft: case K::MoveRight: case K::Wait: case K::DigitalWrite:
        case K::AnalogWrite: case K::SetVariable: case K::FunctionsUse: case K::Servo360: case K::Stop:
            return write_step(e, where);
        default:
            return write_expression(e, where);
    }
}

// A block in a container with Control_Level 1 gets two tabs. Outside a container tab keeps its
// present value, which is why reset_indent clears it first.
void Superseded_Generator::apply_container_indent(const Arduino_Element& e) {
    if (const Arduino_Element* c = container_of(e)) tab = repeated("\t", c->Control_Level + 1);
}

void Superseded_Generator::reset_indent(const Arduino_Element& e) {
    tab.clear();
    apply_container_indent(e);
}

// The block's own text is checked only when the slot is empty, since otherwise it does not reach
// the sketch here. The check serves to refuse a bad value; what is written is the text as given.
void Superseded_Generator::field(Arduino_Element& e, SlotType slot, const std::string& text, int mark, Form form,
                                 const char* what, const std::string& where) {
    const std::vector<Arduino_Element*> blocks = slot_blocks(e, slot);
    if (blocks.empty()) {
        if (form == Form::Number) codegen::checked_number(e, text, what);
        else codegen::checked_word(e, text, what);
    }
    WriteMultifieldValue(blocks, text, where, mark);
}

// Delay and duration sit in different slots from kind to kind, such as 30 and 31 for a LED but 33
// and 34 for RGB, so the caller names the same pair here as in timed_arguments.
void Superseded_Generator::total_time(Arduino_Element& e, SlotType delay, SlotType duration, const std::string& where) {
    Setup_Total_Time_Variable(e, slot_blocks(e, delay), e.IdleTime(), slot_blocks(e, duration), e.DurationTime(), where);
}

// Starts with the percent sign, so the listing text before it has to end with the speed.
std::string Superseded_Generator::timing_tail(const Arduino_Element& e) {
    return " %, DELAY: " + seconds(e, e.IdleTime()) + " (s), DURATION: " + seconds(e, e.DurationTime()) + " (s), " +
           e.PreviousType() + " PREVIOUS\n";
}

// "(" delay " * 1000),(" duration " * 1000));\n", from the two slots.
void Superseded_Generator::timed_arguments(Arduino_Element& e, SlotType delay, SlotType duration,
                                           const std::string& duration_text, const std::string& where) {
    // The leading comma ends the argument the caller has just written. A delay of 1.5 and a
    // duration of 2 give ",(1.5 * 1000),(2 * 1000));", which turns seconds into milliseconds in
    // the sketch.
    write(",(");
    // Mark 0 in both fields leaves the slot blocks unmarked, so they can be written again for a
    // second motor and are still unmarked when the total time is set up from the same slots.
    field(e, delay, e.IdleTime(), 0, Form::Number, "the delay", where);
    write(" * 1000),(");
    field(e, duration, duration_text, 0, Form::Number, "the duration", where);
    write(" * 1000));\n");
}

// Each action runs through one sequence: indentation, serial start, step variable, opening guard,
// the action's own lines, closing guard. The step variable is set up before the guard, and an
// early return must come before the guard is opened, or its close would be lacking.
void Superseded_Generator::write_step(Arduino_Element& e, const std::string& where) {
    const K kind = e.Flowcontrol;
    // With no variable chosen there is nothing to assign, so a blank line is written and no step
    // is set up.
    if (kind == K::SetVariable && (e.VariableNameSet().empty() || e.VariableNameSet() == "--")) return write("\n");
    // Only these kinds set the indentation from their container; a buzzer, RGB, wait or stop block
    // writes with whatever tab holds at the time.
    switch (kind) {
        case K::Led: case K::Motor: case K::Servo180: case K::MoveForward: case K::MoveBackward: case K::MoveLeft:
        case K::MoveRight: case K::DigitalWrite: case K::AnalogWrite: case K::FunctionsUse: case K::Servo360:
            apply_container_indent(e);
            break;
        case K::SetVariable: reset_indent(e); break;
        default: break;
    }
    // A call without a function name still brings in the serial start lines but gets no step frame
    // and no text in the loop.
    if (kind == K::FunctionsUse && e.FunctionUseName().empty()) return serial_start();
    serial_start();
    Setup_Step_Variable(e);
    Setup_Previous_First(e);
    // A copy, because an operator block plugged into one of the slots resets tab while the fields
    // are being written.
    const std::string t = tab;
    switch (kind) {
        case K::Led: {
            // Translated to upper-case English before the comparison with "OFF"; the listing
            // further down shows the block's own word instead.
            const std::string state = words.english_upper(e.State());
            write(t + "\t\tQVT.setLed(" + Return_Port_String(e.Ledport()) + "," + Return_Led_State_String(state));
            timed_arguments(e, SlotType::TYPE_30, SlotType::TYPE_31, e.DurationTime(), where);
            listing("LED - PORT: " + e.Ledport() + ", STATE: " + upper(e.State()) + ", DELAY: " + seconds(e, e.IdleTime()) +
                    " (s), DURATION: " + seconds(e, e.DurationTime()) + " (s), " + e.PreviousType() + " PREVIOUS\n");
            total_time(e, SlotType::TYPE_30, SlotType::TYPE_31, where);
            break;
        }
        case K::Motor: {
            const std::string direction = words.english_upper(e.MotorStage());
            // The direction goes into the sketch as a bare identifier, so only these three words
            // may pass. The refusal reports the text the block holds, not the translated one.
            if (!codegen::one_of(direction, {"CLOCKWISE", "ANTICLOCKWISE", "BRAKE"}))
                codegen::refuse_value(e, "the direction", e.MotorStage());
            write(t + "\t\tQVT.setMotor(" + Return_Port_String(e.Motorport()) + "," + direction + ",");
            // The speed appears once in the call, so its blocks are marked at once and the next
            // visit to them writes nothing.
            field(e, SlotType::TYPE_30, e.MotorSpeed(), 1, Form::Number, "the speed", where);
            timed_arguments(e, SlotType::TYPE_31, SlotType::TYPE_32, e.DurationTime(), where);
            // The listing reads the block's own speed and times even when blocks fill the slots,
            // so those texts must parse in either case.
            listing("MOTOR - PORT: " + e.Motorport() + ", DIRECTION: " + upper(e.MotorStage()) + ", SPEED: " +
                    whole(e, e.MotorSpeed(), "the speed") + timing_tail(e));
            total_time(e, SlotType::TYPE_31, SlotType::TYPE_32, where);
            break;
        }
        case K::Buzzer: {
            // Taken once and used for both the call and the total time, so the tone and the time
            // reserved for it cannot differ.
            const std::string duration = duration_text(e);
            write(t + "\t\tQVT.setBuzzer(");
            field(e, SlotType::TYPE_30, e.BuzzerFrequency(), 1, Form::Number, "the frequency", where);
            timed_arguments(e, SlotType::TYPE_31, SlotType::TYPE_32, duration, where);
            Setup_Total_Time_Variable(e, slot_blocks(e, SlotType::TYPE_31), e.IdleTime(), slot_blocks(e, SlotType::TYPE_32),
                                      duration, where);
            break;
        }
        case K::RGB:
            // The three colours use slots 30 to 32 with mark 1, and the times follow in 33 and 34.
            // The commas between the colours are written here; timed_arguments brings the one
            // after blue.
            write(t + "\t\tQVT.setRGB(");
            field(e, SlotType::TYPE_30, e.Red(), 1, Form::Number, "red", where);
            write(",");
            field(e, SlotType::TYPE_31, e.Green(), 1, Form::Number, "green", where);
            write(",");
            field(e, SlotType::TYPE_32, e.Blue(), 1, Form::Number, "blue", where);
            timed_arguments(e, SlotType::TYPE_33, SlotType::TYPE_34, e.DurationTime(), where);
            total_time(e, SlotType::TYPE_33, SlotType::TYPE_34, where);
            break;
        case K::Servo180:
            // Both servo kinds share this registry, and Servo360 uses a port's place in it as an
            // argument, so the order in which ports first appear affects the sketch.
            if (!registered(servo, e.ServoPort180())) servo.push_back(e.ServoPort180());
            write(t + "\t\tQVT.setServo180(" + Return_Port_String(e.ServoPort180()) + ",");
            field(e, SlotType::TYPE_30, e.ServoAngle180(), 1, Form::Number, "the angle", where);
            timed_arguments(e, SlotType::TYPE_31, SlotType::TYPE_32, e.DurationTime(), where);
            total_time(e, SlotType::TYPE_31, SlotType::TYPE_32, where);
            break;
        case K::MoveForward: case K::MoveBackward: case K::MoveLeft: case K::MoveRight:
            write_move(e, where);
            break;
        case K::Wait:
            // A wait makes no call on the board. Its length only enters the total time, with a
            // delay fixed at "0", and its own DelayTime must be a valid number even when a block
            // fills the slot.
            Setup_Total_Time_Variable(e, {}, "0", slot_blocks(e, SlotType::TYPE_30),
                                      codegen::checked_number(e, e.DelayTime(), "the waiting time"), where);
            break;
        case K::DigitalWrite: {
            const std::string pin = codegen::checked_pin(e, e.DigitalWritePin());
            const std::string level = upper(e.DigitalWriteState());
            if (!codegen::one_of(level, {"HIGH", "LOW"})) codegen::refuse_value(e, "the level", e.DigitalWriteState());
            // The mode text carries the end of the statement, so pin 13 gives
            // "pinMode(13,OUTPUT);" in setup. The level is checked first, so a refused block
            // registers no pin.
            register_pin(pin, ",OUTPUT);");
            write(t + "\t\tdigitalWrite(" + pin + "," + level + ");\n");
            break;
        }
        case K::AnalogWrite: {
            const std::string pin = codegen::checked_pin(e, e.AnalogWritePin());
            register_pin(pin, ",OUTPUT);");
            // The call is split around the value so that a plugged block can append its expression
            // between the comma and the closing bracket.
            write(t + "\t\tanalogWrite(" + pin + ",");
            field(e, SlotType::TYPE_30, e.AnalogWriteValue(), 1, Form::Number, "the value", where);
            write(");\n");
            break;
        }
        case K::SetVariable: {
            // The name becomes an identifier in the sketch, so it is checked before the assignment
            // is begun. The value is checked as a word rather than a number, since a variable need
            // not hold a number.
            const std::string& name = codegen::checked_name(e, e.VariableNameSet(), "the variable");
            write(t + "\t" + name + " = ");
            // An empty value would leave "x = ;", which does not compile.
            field(e, SlotType::TYPE_30, e.VariableValue().empty() ? "0" : e.VariableValue(), 1, Form::Word, "the value", where);
            write(";\n");
            break;
        }
        case K::FunctionsUse:
            // The function receives the address of the step variable, so it can advance the
            // caller's chain itself, then this block's step number and whether a block follows.
            // With step1, step 2 and a block below, the arguments are (&step1,2,true).
            write(t + "\t\t" + codegen::checked_name(e, e.FunctionUseName(), "the function") + " (&" +
                  step_variable(e) + "," + to_string(e.step_count) + "," + (e.my_Child ? "true" : "false") + ");\n");
            break;
        case K::Servo360: {
            const std::string port = e.Servo360Port();
            if (!registered(servo, port)) servo.push_back(port);
            // The port was added just above if it was new, so the search always finds it. With
            // "P1" and "P2" registered in that order, "P2" is passed as 1.
            const auto index = std::find(servo.begin(), servo.end(), port) - servo.begin();
            const std::string stage = upper(e.Servo360Stage());
            // The text is only upper-cased here, not translated, so the block has to hold one of
            // these words already.
            if (!codegen::one_of(stage, {"CLOCKWISE", "ANTICLOCKWISE", "NULL"}))
                codegen::refuse_value(e, "the direction", e.Servo360Stage());
            // Speed, delay and duration come from the block's own fields; no slot is read for this
            // kind.
            write(t + "\t\tQVT.setServo360(" + to_string(index) + "," + stage + "," +
                  whole(e, e.Servo360Speed(), "the speed") + "," + codegen::checked_number(e, e.IdleTime(), "the delay") +
                  "," + codegen::checked_number(e, e.DurationTime(), "the duration") + ");\n");
            break;
        }
        case K::Stop: write(t + "\t\tQVT.stopPlaying();\n"); break;
        default: break;
    }
    // Closes the step that Setup_Previous_First opened. The two arguments say that this is not the
    // last child of a container and that there is no loop count.
    Setup_Previous_Second(e, false, 0);
    added_Serial_Begin = true;
    // An operator in the value slot may have left tab at its own container's depth, so it is set
    // again for the block that follows.
    if (kind == K::SetVariable) reset_indent(e);
}

// A drive block becomes two setMotor calls with the same speed and times, one for each half of the
// port pair, followed by one listing line and one total time for both.
void Superseded_Generator::write_move(Arduino_Element& e, const std::string& where) {
    const auto [port0, port1] = motor_pair(e.Motorport());
    // Any translated state that contains "ON" drives the motors; every other text sends BRAKE to
    // both, with the speed and times still written.
    const bool on = words.english_upper(e.State()).find("ON") != std::string::npos;
    struct Motor {
        const std::string* port;
        const char* direction;
    };
    // Forward runs the first port clockwise and the second anticlockwise. Backward swaps the ports
    // and so reverses each motor, while left and right give both motors the same direction. The
    // pointers refer to the two port texts above, which live until the function ends.
    std::pair<Motor, Motor> motors{{&port0, "CLOCKWISE"}, {&port1, "ANTICLOCKWISE"}};
    std::string title = "MOVE FORWARD -  PORT: " + e.Motorport() + " ,SPEED: ";
    switch (e.Flowcontrol) {
        case K::MoveBackward:
            motors = {{&port1, "CLOCKWISE"}, {&port0, "ANTICLOCKWISE"}};
            title = "MOVE BACKWARDS -  PORT: " + e.Motorport() + " ,SPEED: ";
            break;
        case K::MoveLeft:
            motors = {{&port1, "ANTICLOCKWISE"}, {&port0, "ANTICLOCKWISE"}};
            title = "MOVE LEFT -  PORT: " + e.Motorport() + ", SPEED: ";
            break;
        case K::MoveRight:
            motors = {{&port1, "CLOCKWISE"}, {&port0, "CLOCKWISE"}};
            title = "MOVE RIGHT -  PORT: " + e.Motorport() + ", SPEED: ";
            break;
        default: break;
    }
    // The speed slot is written twice. The first motor uses mark 0 so that the second can write
    // the same blocks again, and the second uses 1 so that their next visit writes nothing.
    int speed_mark = 0;
    for (const Motor& motor : {motors.first, motors.second}) {
        write(tab + "\t\tQVT.setMotor(" + Return_Port_String(*motor.port) + "," + (on ? motor.direction : "BRAKE") + ",");
        field(e, SlotType::TYPE_30, e.MotorSpeed(), speed_mark++, Form::Number, "the speed", where);
        timed_arguments(e, SlotType::TYPE_31, SlotType::TYPE_32, e.DurationTime(), where);
    }
    listing(title + e.MotorSpeed() + timing_tail(e));
    total_time(e, SlotType::TYPE_31, SlotType::TYPE_32, where);
}

// The first use of a pin decides its mode: a pin registered with INPUT keeps it when a later block
// asks for OUTPUT, because the second call returns at once.
void Superseded_Generator::register_pin(const std::string& pin, const char* mode) {
    if (registered(pins, pin)) return;
    pins.push_back(pin);
    setup += "\n\tpinMode(" + pin + mode;
}

// Name, type and initial value are three parallel lists, so a variable that is merely used gets
// blank entries to keep the indexes equal. An initialising block that comes later replaces them.
void Superseded_Generator::register_variable(const std::string& name) {
    if (registered(variables_added, name)) return;
    variables_added.push_back(name);
    variable_name_arr.push_back(name);
    variable_type_arr.emplace_back();
    variable_initval_arr.emplace_back();
}

// The last initialisation of a name wins: its earlier entry is taken out of all three lists and
// the new one goes to the end, so the lists follow the order of the latest initialisations.
void Superseded_Generator::record_initial_variable(const Arduino_Element& e) {
    const std::string& name = codegen::checked_name(e, e.VariableNameSet(), "the variable");
    if (registered(variables_added, name)) {
        const auto at = std::find(variable_name_arr.begin(), variable_name_arr.end(), name);
        // A registered name need not be in variable_name_arr, since the colour and compass
        // readings put their declaration lines into variables_added alone.
        if (at != variable_name_arr.end()) {
            // The index is taken before the erase, which invalidates the iterator, and is then
            // used to remove the matching type and initial value.
            const auto k = at - variable_name_arr.begin();
            variable_name_arr.erase(at);
            if (static_cast<std::size_t>(k) < variable_type_arr.size()) variable_type_arr.erase(variable_type_arr.begin() + k);
            if (static_cast<std::size_t>(k) < variable_initval_arr.size())
                variable_initval_arr.erase(variable_initval_arr.begin() + k);
        }
    } else {
        variables_added.push_back(name);
    }
    variable_name_arr.push_back(name);
    variable_type_arr.push_back(e.VariableTypeSet());
    variable_initval_arr.push_back(e.VariableInitialValue());
}

void Superseded_Generator::colour_cache() {
    // The three lines are added together, so finding the first one proves that all are there. The
    // search text must stay identical to the first entry of the list below.
    if (registered(variables_added, "uint8_t red_val;\n")) return;
    for (const char* line : {"uint8_t red_val;\n", "uint8_t green_val;\n", "uint8_t blue_val;\n\n"}) {
        variables_added.push_back(line);
        variables += line;
    }
    // Put at the very front so that the reading comes before every use in the loop. This shifts
    // all existing pieces by one, so an index or iterator into temp_writer must not be kept across
    // the call.
    temp_writer.insert(temp_writer.begin(), "\tQVT.getRGB(&red_val,&green_val,&blue_val);\n");
}

void Superseded_Generator::compass_cache() {
    if (registered(variables_added, "int16_t yaw_val;\n")) return;
    for (const char* line : {"int16_t yaw_val;\n", "int16_t pitch_val;\n", "int16_t roll_val;\n"}) {
        variables_added.push_back(line);
        variables += line;
    }
    // Also inserted at the front, so whichever cached reading is requested last is the first one
    // in the loop.
    temp_writer.insert(temp_writer.begin(), "\tQVT.getGyroYPR(&yaw_val,&pitch_val,&roll_val);\n");
}

// Builds one test per colour part and joins them with &&, so all three have to match. A red part
// of 100 gives "(red_val > 90 && red_val < 110)", which accepts readings from 91 to 109.
std::string Superseded_Generator::colour_window(const Arduino_Element& e) {
    // The swatch's colour as the block keeps it, each part 0 to 255.
    const char* names[] = {"red_val", "green_val", "blue_val"};
    const char* colours[] = {"the red value", "the green value", "the blue value"};
    const std::string* parts[] = {&e.ColorSensorRedValue(), &e.ColorSensorGreenValue(), &e.ColorSensorBlueValue()};
    std::string window;
    for (int k = 0; k < 3; ++k) {
        const auto c = Arduino_Element::IntParse(*parts[k]);
        // Each part must be a whole number within the range of the uint8_t it is compared with;
        // the refusal names the colour that failed.
        if (!c || *c < 0 || *c > 255) codegen::refuse_value(e, colours[k], *parts[k]);
        const int low = std::max(*c - 10, 0), high = std::min(*c + 10, 255);
        if (k > 0) window += " && ";
        window += std::string("(") + names[k] + " > " + to_string(low) + " && " + names[k] + " < " + to_string(high) + ")";
    }
    return window;
}

void Superseded_Generator::write_two_operands(Arduino_Element& e, const std::string& where) {
    // An operand written before this one may belong to another depth, so the indentation is
    // derived afresh from this block's container.
    reset_indent(e);
    const std::string& op_text = legacy_chain::operator_text(e);
    // Supplies the block's own left and right texts, each used only when its slot is empty, and
    // the operator as C++ writes it. The listing shows op_text, the operator as the block words
    // it.
    const codegen::CompoundParts parts = codegen::compound_parts(e, cpp_operator(op_text));
    // The outer brackets keep a nested operation whole: 2 + 3 plugged into the left side of a
    // multiplication stays one operand.
    write("(");
    const std::vector<Arduino_Element*> left = slot_blocks(e, SlotType::TYPE_20);
    if (left.empty()) {
        write(codegen::checked_word(e, parts.left, "the value") + " ");
        listing(" " + parts.left + " ");
    } else {
        // For a plugged a + b the run is the operator, a, b. The operator writes all three, and
        // the calls for a and b then only clear their marks.
        for (std::size_t k = 0; k < left.size(); ++k) {
            Check_State(left[k]->Flowcontrol, *left[k], static_cast<int>(k), where, false);
            // Marked again after every call, so that an outer operator or field that holds the
            // same blocks in its own run does not write them a second time.
            left[k]->written = true;
        }
    }
    write(" " + parts.op + " ");
    listing(" " + op_text + " ");
    const std::vector<Arduino_Element*> right = slot_blocks(e, SlotType::TYPE_21);
    if (right.empty()) {
        const std::string value = codegen::checked_word(e, parts.right, "the value");
        write(e.Flowcontrol == K::ArithmeticOperators ? " " + value : value + " ");
        listing(" " + parts.right + " ");
    } else {
        // The right side follows the same rule as the left and must come after the operator text,
        // because the pieces are joined in the order they are written.
        for (std::size_t k = 0; k < right.size(); ++k) {
            Check_State(right[k]->Flowcontrol, *right[k], static_cast<int>(k), where, false);
            right[k]->written = true;
        }
    }
    write(")");
}

// Appends a bare expression with no line end, because the text lands in the middle of a statement
// that the holder has begun and will finish.
void Superseded_Generator::write_expression(Arduino_Element& e, const std::string& where) {
    switch (e.Flowcontrol) {
        // These leave before serial_start: an operator relies on its operand blocks to request it,
        // and an initialising block requests it itself and writes nothing into the loop.
        case K::LogicalOperator: case K::Check: case K::BooleanCheck: case K::ArithmeticOperators: case K::ArithmeticCheck:
            return write_two_operands(e, where);
        case K::InitVar:
            reset_indent(e);
            serial_start();
            return record_initial_variable(e);
        default: break;
    }
    serial_start();
    switch (e.Flowcontrol) {
        case K::IRLine: return write("QVT.getIR(" + Return_Port_String(e.IRLinePort()) + ")");
        case K::IRObject:
            write("QVT.getIR(" + Return_Port_String(e.IRObjectPort()) + ")");
            return listing(" IR SENSOR - PORT: " + e.IRObjectPort());
        case K::ColorSensor:
            // Declares the three readings and places the call that fills them ahead of the loop's
            // text, so the names in the window exist by the time they are tested.
            colour_cache();
            return write(colour_window(e));
        case K::DigitalRead: case K::AnalogRead: {
            apply_container_indent(e);
            const bool digital = e.Flowcontrol == K::DigitalRead;
            // The pin is checked before it enters setup. Pin 7 on a digital read gives
            // "pinMode(7,INPUT);" there and "digitalRead(7)" in the expression.
            const std::string pin = codegen::checked_pin(e, digital ? e.DigitalReadPin() : e.AnalogReadPin());
            register_pin(pin, ",INPUT);");
            return write((digital ? "digitalRead(" : "analogRead(") + pin + ")");
        }
        case K::Number: case K::Float: {
            // Written wherever it is plugged: an empty argument would not compile.
            const std::string& text = e.Flowcontrol == K::Number ? e.InputFieldNumber() : e.InputFieldFloat();
            write(codegen::checked_number(e, text, "the number"));
            return listing(" " + text + " ");
        }
        case K::Boolean:
            write(codegen::checked_word(e, e.BooleanDropDown(), "the value"));
            return listing(" " + upper(e.BooleanDropDown()) + " ");
        case K::SimpleTouchSensor:
            engine::Log::debug("BooleanTouchSensor");
            write("QVT.getTouch(" + Return_Port_String(e.TouchPort()) + ") ");
            return listing(" TOUCH SENSOR - PORT: " + e.TouchPort());
        case K::Variable: {
            const std::string& name = e.VariableNameSet();
            // Without a chosen variable the word true keeps the enclosing condition or assignment
            // complete, and nothing is registered.
            if (name.empty()) return write("true");
            // Only the registry lists are filled; the variables text is not touched, and the type
            // stays blank unless an initialising block supplies it.
            register_variable(codegen::checked_name(e, name, "the variable"));
            return write(name);
        }
        case K::Ultrasonic: return write("QVT.getUltrasonic()");
        case K::MPU6050: {
            const std::string n = number(e);
            const std::string& orientation = e.MPU6050Orientation();
            // The orientation becomes the start of a variable name, so it has to be one of the
            // three that are declared: with number 4, pitch gives pitch4.
            if (!codegen::one_of(orientation, {"yaw", "pitch", "roll"})) codegen::refuse_value(e, "the orientation", orientation);
            variables += "int16_t yaw" + n + ";\n" + "int16_t pitch" + n + ";\n" + "int16_t roll" + n + ";\n\n";
            temp_writer.insert(temp_writer.begin(), "\tQVT.getGyroYPR(&yaw" + n + ",&pitch" + n + ",&roll" + n + ");\n");
            return write(orientation + n);
        }
        case K::ColorSensorGetValue: {
            colour_cache();
            const std::string& channel = e.ColorSensorSpecificValue();
            // The three known channels map to the cached readings, so red gives red_val. Any other
            // text is written as it stands once it passes as a word.
            if (channel == "red" || channel == "green" || channel == "blue") return write(channel + "_val");
            return write(codegen::checked_word(e, channel, "the colour"));
        }
        case K::Compass:
            compass_cache();
            return write("yaw_val");
        case K::BooleanTouchSensor:
            engine::Log::debug("BooleanTouchSensor");
            return write("QVT.getTouch(" + Return_Port_String(e.TouchPort()) + ") == " +
                         codegen::checked_word(e, e.TouchvValue(), "the value"));
        case K::BooleanIRSensor:
            return write("QVT.getIR(" + Return_Port_String(e.IRObjectPort()) + ") == " +
                         codegen::checked_word(e, e.IRObjectValue(), "the value"));
        default: return;
    }
}
