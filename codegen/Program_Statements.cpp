// The sketch text of one block: the library call of an output with its timing line, or the
// expression of a sensor, variable or operator, or a declaration.
#include <algorithm>
#include <string>

#include "GenerationError.h"
#include "NameRule.h"
#include "Program.h"
#include "ScriptText.h"
#include "SketchValues.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"

namespace {

using codegen::upper;
using std::to_string;

std::string port(const std::string& label) { return Functions::Return_Port_String(label); }

// Whether a block has a row of its own in the statement writer (and so obeys the written mark).
bool writes_text(Flowcontrols kind) {
    switch (kind) {
        case Flowcontrols::Led: case Flowcontrols::Motor: case Flowcontrols::Buzzer: case Flowcontrols::RGB:
        case Flowcontrols::Servo180: case Flowcontrols::Wait: case Flowcontrols::MoveForward:
        case Flowcontrols::MoveBackward: case Flowcontrols::MoveLeft: case Flowcontrols::MoveRight:
        case Flowcontrols::DigitalWrite: case Flowcontrols::AnalogWrite: case Flowcontrols::SetVariable:
        case Flowcontrols::WaitUntil: case Flowcontrols::IRObject: case Flowcontrols::SimpleTouchSensor:
        case Flowcontrols::BooleanTouchSensor: case Flowcontrols::BooleanIRSensor: case Flowcontrols::Ultrasonic:
        case Flowcontrols::Millis: case Flowcontrols::DigitalRead: case Flowcontrols::AnalogRead:
        case Flowcontrols::Variable: case Flowcontrols::LogicalOperator: case Flowcontrols::ArithmeticOperators:
        case Flowcontrols::ArithmeticCheck: case Flowcontrols::BooleanCheck: case Flowcontrols::ColorSensor:
        case Flowcontrols::ColorSensorGetValue: case Flowcontrols::Compass: case Flowcontrols::InitVar:
        case Flowcontrols::ConfigColourSensor: case Flowcontrols::Number: case Flowcontrols::Float:
            return true;
        // A kind that ends here makes Check_State return before it looks at the written mark, so
        // its mark stays as it was. A new case in Check_State needs an entry in the list above
        // too, or it is never reached.
        default:
            return false;
    }
}

// The two motors of a drive block: the parts of "X-Y", both "NULL" without a pair.
std::pair<std::string, std::string> motor_pair(const std::string& ports) {
    // The split is at the first dash: "A-B" gives "A" and "B", and "A-B-C" gives "A" and "B-C".
    // Text without a dash is taken as the first motor alone, with "NULL" as the second.
    if (ports == "NULL") return {"NULL", "NULL"};
    const auto dash = ports.find('-');
    if (dash == std::string::npos) return {ports, "NULL"};
    return {ports.substr(0, dash), ports.substr(dash + 1)};
}

// The first direction goes to the motor before the dash of the port pair, the second to the one
// after it. Opposite turns drive straight and equal turns rotate. The default takes every other
// kind, so call this for the four drive kinds only.
std::pair<const char*, const char*> drive_directions(Flowcontrols kind) {
    switch (kind) {
        case Flowcontrols::MoveForward: return {"CLOCKWISE", "ANTICLOCKWISE"};
        case Flowcontrols::MoveBackward: return {"ANTICLOCKWISE", "CLOCKWISE"};
        case Flowcontrols::MoveLeft: return {"CLOCKWISE", "CLOCKWISE"};
        default: return {"ANTICLOCKWISE", "ANTICLOCKWISE"};  // MoveRight
    }
}

// The first declaration doubles as the key by which add_reading knows that the whole group is
// already present, so it must differ between readings. The names must also match those in the call
// and in the expressions that use them.
const Program::Reading kColourReading{{"uint8_t red_val;\n", "uint8_t green_val;\n", "uint8_t blue_val;\n\n"},
                                      "QVT.getRGB(&red_val,&green_val,&blue_val);\n"};
const Program::Reading kCompassReading{{"int16_t yaw_val;\n", "int16_t pitch_val;\n", "int16_t roll_val;\n"},
                                       "QVT.getGyroYPR(&yaw_val,&pitch_val,&roll_val);\n"};

}  // namespace

void Program::emit(std::string_view text) { temp_writer.append(text, writer_); }

void Program::emit(std::initializer_list<std::string_view> pieces) { temp_writer.append(pieces, writer_); }

// The block is listed while its mark is still clear, so the test must come before the assignment.
// Check_State clears a mark without taking the block off the list, so a block marked again can be
// listed twice, which does no harm because clear_marks only sets false.
void Program::set_mark(Arduino_Element& e) {
    if (!e.written) marked_.emplace_back(&e);
    e.written = true;
}

void Program::clear_marks() {
    // Marks outlive the pass until the next one, and a load may destroy their blocks meanwhile.
    for (const auto& e : marked_)
        if (e) e->written = false;
    marked_.clear();
}

// Gives a half-open range of positions in walked_.entries(), adding the block to the outline first
// if it is not there yet. Equal ends mean that the slot exists but is empty, which callers take as
// the sign to use the block's own value.
std::pair<std::uint32_t, std::uint32_t> Program::slot_run(Arduino_Element& e, SlotType type) {
    const codegen::BlockOutline::Entry* entry = walked_.find(e);
    if (!entry) entry = walked_.add_block(e.object());
    const codegen::BlockOutline::Slot* slot = entry ? walked_.slot_of(*entry, type) : nullptr;
    // A block that could not be outlined and an outline without this slot both end in the same
    // error; neither is treated as an empty slot.
    if (!slot)
        throw GenerationError(e.object().name(),
                              "its template has no slot of type " + to_string(static_cast<int>(type)));
    return {slot->begin, slot->end};
}

// Copies the record pointers out of the outline, so the caller can write the blocks without
// holding on to positions in entries().
std::vector<Arduino_Element*> Program::slot_blocks(Arduino_Element& e, SlotType type) {
    const auto [begin, end] = slot_run(e, type);
    std::vector<Arduino_Element*> blocks;
    blocks.reserve(end - begin);
    for (std::uint32_t i = begin; i < end; ++i) blocks.push_back(walked_.entries()[i].record);
    return blocks;
}

// Writes plainValue unchecked when the slot is empty, so callers check it first, as write_value
// does. Otherwise the blocks in the slot are written one after another. Their position is handed
// over as group_count, which matters only to kinds that declare a timing variable.
void Program::WriteMultifieldValue(Arduino_Element& host, SlotType slot, const std::string& plainValue) {
    const auto [begin, end] = slot_run(host, slot);
    if (begin == end) {
        emit(plainValue);
        return;
    }
    // By position: the run stays where it is while its blocks are written.
    for (std::uint32_t i = begin; i < end; ++i) Check_State(*walked_.entries()[i].record, static_cast<int>(i - begin));
}

void Program::write_value(Arduino_Element& e, SlotType slot, const std::string& own, Form form, const char* what) {
    // The block's own text is written only when no block in the slot stands for it.
    const auto [begin, end] = slot_run(e, slot);
    // The own value is checked only when it will really be written, so an unusable leftover value
    // does not stop a block whose slot is filled. The result of the check is dropped here;
    // WriteMultifieldValue emits own itself.
    if (begin == end) {
        if (form == Form::Number) codegen::checked_number(e, own, what);
        else codegen::checked_word(e, own, what);
    }
    WriteMultifieldValue(e, slot, own);
}

// Like write_value, but it also marks each block it has written, so that the next Check_State on
// that operand writes nothing and clears the mark.
void Program::write_operand(Arduino_Element& e, SlotType slot, const std::string& own) {
    const auto [begin, end] = slot_run(e, slot);
    if (begin == end) {
        emit(codegen::checked_word(e, own, "the value"));
        return;
    }
    for (std::uint32_t i = begin; i < end; ++i) {
        Arduino_Element& operand = *walked_.entries()[i].record;
        Check_State(operand, static_cast<int>(i - begin));
        // The mark has to follow the writing: set earlier, it would make Check_State skip the
        // operand and clear the mark again.
        set_mark(operand);
    }
}

// Declares the end time of one output in milliseconds. With group_count 2, delay 1 and duration 3
// the line reads "unsigned long var2 =((1 * 1000L)+(3 * 1000L));". The name is kept in
// after_group_vars, and group_count must differ between outputs declared in the same scope or the
// names would collide.
void Program::write_timing(Arduino_Element& e, int group_count, SlotType delay, SlotType duration) {
    const std::string var = "var" + to_string(group_count);
    emit({TAB, "unsigned long ", var, " =(("});
    write_value(e, delay, e.IdleTime(), Form::Number, "the delay");
    emit(" * 1000L)+(");
    // A switched-on output without a duration holds its step (2147483 s is the longest that fits).
    std::string held = e.DurationTime();
    // 2147483 * 1000 is 2147483000, just under the signed 32-bit limit of 2147483647, while
    // 2147484 would pass it. Only the exact text "0" is replaced, and only in the timing line: the
    // library call still gets the block's own duration. A block in the duration slot takes
    // precedence over this value.
    if (held == "0" && english(e.State()) != "OFF") held = "2147483";
    write_value(e, duration, held, Form::Number, "the duration");
    emit(" * 1000L));\n");
    after_group_vars.push_back(var);
}

// Finishes a call that the caller has opened: it adds the delay and duration in milliseconds, then
// the closing bracket and semicolon. It begins with a comma, so the caller must stop right after
// its last argument.
void Program::write_output_call(Arduino_Element& e, std::string_view head, SlotType delay, SlotType duration) {
    emit(head);
    emit(",(");
    write_value(e, delay, e.IdleTime(), Form::Number, "the delay");
    emit(" * 1000L),(");
    write_value(e, duration, e.DurationTime(), Form::Number, "the duration");
    emit(" * 1000L));\n");
}

// Writes one setMotor call for each motor of the pair, then a single timing line, since both
// motors share the block's delay and duration.
void Program::write_drive(Arduino_Element& e, int group_count) {
    const auto [x, y] = motor_pair(e.Motorport());
    // Any state whose English text contains "ON" counts as on; everything else brakes both motors.
    const bool on = english(e.State()).find("ON") != std::string::npos;
    const auto [dx, dy] = on ? drive_directions(e.Flowcontrol) : std::pair<const char*, const char*>{"BRAKE", "BRAKE"};
    for (const auto& [motor, direction] : {std::pair{x, dx}, std::pair{y, dy}}) {
        emit({TAB, "QVT.setMotor(", port(motor), ",", direction, ","});
        // The speed, delay and duration slots are read anew for each motor, so the blocks in them
        // pass through Check_State once per call.
        write_value(e, SlotType::TYPE_30, e.MotorSpeed(), Form::Number, "the speed");
        write_output_call(e, "", SlotType::TYPE_31, SlotType::TYPE_32);
    }
    write_timing(e, group_count, SlotType::TYPE_31, SlotType::TYPE_32);
}

// Writes one block by its kind. Outputs give full lines and declare a variable numbered by
// group_count; sensors, variables and operators give bare expressions that a host block embeds.
// Some kinds also add to the setup or variables section of the sketch, apart from the text they
// emit.
void Program::Check_State(Arduino_Element& e, int group_count) {
    const Flowcontrols kind = e.Flowcontrol;
    if (!writes_text(kind)) return;
    // A mark is good for one skip: it is cleared here, so the call after this one writes the block
    // again.
    if (e.written) {
        e.written = false;
        return;
    }
    switch (kind) {
        case Flowcontrols::Led: {
            std::string state = upper(e.State());
            // The word NULL stands for no state and is kept away from english().
            if (state != "NULL") state = english(state);
            emit({TAB, "QVT.setLed(", port(e.Ledport()), ",", Functions::Return_Led_State_String(state)});
            write_output_call(e, "", SlotType::TYPE_30, SlotType::TYPE_31);
            return write_timing(e, group_count, SlotType::TYPE_30, SlotType::TYPE_31);
        }
        case Flowcontrols::Motor: {
            std::string direction = upper(e.MotorStage());
            if (direction != "NULL") direction = english(direction);
            // The direction goes into the sketch as a bare constant, so only these three words may
            // pass. The refusal is given the text as the block stores it, not the translated form.
            if (!codegen::one_of(direction, {"CLOCKWISE", "ANTICLOCKWISE", "BRAKE"})) codegen::refuse_value(e, "the direction", e.MotorStage());
            emit({TAB, "QVT.setMotor(", port(e.Motorport()), ",", direction, ","});
            write_value(e, SlotType::TYPE_30, e.MotorSpeed(), Form::Number, "the speed");
            write_output_call(e, "", SlotType::TYPE_31, SlotType::TYPE_32);
            return write_timing(e, group_count, SlotType::TYPE_31, SlotType::TYPE_32);
        }
        case Flowcontrols::Buzzer:
            emit({TAB, "QVT.setBuzzer("});
            // No comma follows the frequency because write_output_call starts with one.
            write_value(e, SlotType::TYPE_30, e.BuzzerFrequency(), Form::Number, "the frequency");
            write_output_call(e, "", SlotType::TYPE_31, SlotType::TYPE_32);
            return write_timing(e, group_count, SlotType::TYPE_31, SlotType::TYPE_32);
        case Flowcontrols::RGB:
            emit({TAB, "QVT.setRGB("});
            write_value(e, SlotType::TYPE_30, e.Red(), Form::Number, "red");
            emit(",");
            write_value(e, SlotType::TYPE_31, e.Green(), Form::Number, "green");
            emit(",");
            write_value(e, SlotType::TYPE_32, e.Blue(), Form::Number, "blue");
            // The three colours take up slots 30 to 32, so delay and duration sit in 33 and 34
            // here, not in 31 and 32 as for the motor, buzzer and servo.
            write_output_call(e, "", SlotType::TYPE_33, SlotType::TYPE_34);
            return write_timing(e, group_count, SlotType::TYPE_33, SlotType::TYPE_34);
        case Flowcontrols::Servo180:
            emit({TAB, "QVT.setServo180(", port(e.ServoPort180()), ","});
            write_value(e, SlotType::TYPE_30, e.ServoAngle180(), Form::Number, "the angle");
            write_output_call(e, "", SlotType::TYPE_31, SlotType::TYPE_32);
            return write_timing(e, group_count, SlotType::TYPE_31, SlotType::TYPE_32);
        case Flowcontrols::Wait: {
            // A wait has no library call, only a timing variable with a single term: a waiting
            // time of 2 in group 0 gives "unsigned long var0 =((2 * 1000L));". It joins
            // after_group_vars just as the outputs' variables do.
            const std::string var = "var" + to_string(group_count);
            emit({TAB, "unsigned long ", var, " =(("});
            write_value(e, SlotType::TYPE_30, e.DelayTime(), Form::Number, "the waiting time");
            emit(" * 1000L));\n");
            after_group_vars.push_back(var);
            return;
        }
        case Flowcontrols::MoveForward:
        case Flowcontrols::MoveBackward:
        case Flowcontrols::MoveLeft:
        case Flowcontrols::MoveRight: return write_drive(e, group_count);
        case Flowcontrols::DigitalWrite: {
            const std::string p = codegen::checked_pin(e, e.DigitalWritePin());
            // The pin mode goes to the setup section, while the write itself goes to the block's
            // text.
            add_pin_mode(e, p, ",OUTPUT);\n");
            const std::string level = upper(e.DigitalWriteState());
            if (!codegen::one_of(level, {"HIGH", "LOW"})) codegen::refuse_value(e, "the level", e.DigitalWriteState());
            return emit({TAB, "digitalWrite(", p, ",", level, ");\n"});
        }
        case Flowcontrols::AnalogWrite: {
            const std::string p = codegen::checked_pin(e, e.AnalogWritePin());
            add_pin_mode(e, p, ",OUTPUT);\n");
            emit({TAB, "analogWrite(", p, ","});
            write_value(e, SlotType::TYPE_30, e.AnalogWriteValue(), Form::Number, "the value");
            return emit(");\n");
        }
        case Flowcontrols::SetVariable: {
            const std::string& name = e.VariableNameSet();
            // An empty name or "--" means that no variable is chosen, so the assignment is
            // replaced by an empty line.
            if (name.empty() || name == "--") return emit("\n");
            emit({TAB, codegen::checked_name(e, name, "the variable"), " = "});
            // The value is checked as a word, not as a number, unlike the output settings.
            write_value(e, SlotType::TYPE_30, e.VariableValue(), Form::Word, "the value");
            return emit(";\n");
        }
        case Flowcontrols::WaitUntil: {
            // The sketch spins in an empty loop until the condition holds.
            emit({TAB, "while(!("});
            const std::vector<Arduino_Element*> condition = slot_blocks(e, SlotType::TYPE_20);
            // Without a condition the line becomes "while(!(false)){}", which keeps the loop valid
            // C++ but never lets the sketch go on.
            if (condition.empty()) emit("false");
            for (std::size_t i = 0; i < condition.size(); ++i) Check_State(*condition[i], static_cast<int>(i));
            return emit(")){}\n");
        }
        // From here on, the sensor, number, variable and operator cases write no indent, semicolon
        // or line end, because their text lands inside the statement of a host block.
        case Flowcontrols::IRObject: return emit({"QVT.getIR(", port(e.IRObjectPort()), ")"});
        case Flowcontrols::SimpleTouchSensor: return emit({"QVT.getTouch(", port(e.TouchPort()), ")"});
        case Flowcontrols::BooleanTouchSensor:
            return emit({"QVT.getTouch(", port(e.TouchPort()), ") == ", codegen::checked_word(e, e.TouchvValue(), "the value")});
        case Flowcontrols::BooleanIRSensor:
            return emit({"QVT.getIR(", port(e.IRObjectPort()), ") == ", codegen::checked_word(e, e.IRObjectValue(), "the value")});
        case Flowcontrols::Ultrasonic: return emit("QVT.getUltrasonic()");
        case Flowcontrols::Millis: return emit("millis()");
        case Flowcontrols::DigitalRead: {
            const std::string p = codegen::checked_pin(e, e.DigitalReadPin());
            add_pin_mode(e, p, ",INPUT);\n");
            return emit({"digitalRead(", p, ")"});
        }
        case Flowcontrols::AnalogRead: {
            const std::string p = codegen::checked_pin(e, e.AnalogReadPin());
            add_pin_mode(e, p, ",INPUT);\n");
            return emit({"analogRead(", p, ")"});
        }
        case Flowcontrols::Number: return emit(codegen::checked_number(e, e.InputFieldNumber(), "the number"));
        case Flowcontrols::Float: return emit(codegen::checked_number(e, e.InputFieldFloat(), "the number"));
        case Flowcontrols::Variable: {
            const std::string& name = e.VariableNameSet();
            // An unchosen variable is written as "true", so that the expression around it is still
            // complete.
            return emit(name.empty() || name == "--" ? "true" : codegen::checked_name(e, name, "the variable"));
        }
        case Flowcontrols::LogicalOperator:
        case Flowcontrols::ArithmeticOperators:
        case Flowcontrols::ArithmeticCheck:
        case Flowcontrols::BooleanCheck: return write_compound(e);
        case Flowcontrols::ColorSensor: return write_colour_test(e);
        case Flowcontrols::ColorSensorGetValue: {
            const std::string& channel = e.ColorSensorSpecificValue();
            // The three known channels map to the variables that kColourReading declares; any
            // other text has to pass the word check.
            emit(channel == "red" ? "red_val" : channel == "green" ? "green_val" : channel == "blue" ? "blue_val"
                                                                                                : codegen::checked_word(e, channel, "the colour"));
            return add_reading(e, kColourReading);
        }
        case Flowcontrols::Compass:
            // Only the yaw is used as the value, yet all three variables are declared, because the
            // one call fills them together.
            emit("yaw_val");
            return add_reading(e, kCompassReading);
        case Flowcontrols::InitVar: return write_declaration(e);
        // Adds nothing to the block's own text; its single effect is the line in setup.
        case Flowcontrols::ConfigColourSensor: return sketch_.setup.append("\tQVT.setWhiteBalance();\n", &e);
        default: return;
    }
}

void Program::write_compound(Arduino_Element& e) {
    const std::string& word = e.LogicalOperator();
    // AND and OR become their C++ signs, and any other operator is handed on as stored. The left
    // and right values that come back are used only where the matching slot is empty.
    const auto [op, left, right] = codegen::compound_parts(e, word == "AND" ? "&&" : word == "OR" ? "||" : word);
    // The brackets keep the grouping of nested operators: a sum inside a product is still added
    // first.
    emit("(");
    write_operand(e, SlotType::TYPE_20, left);
    emit({" ", op, " "});
    write_operand(e, SlotType::TYPE_21, right);
    emit(")");
}

void Program::write_colour_test(Arduino_Element& e) {
    // The colour the block was given, stored with it by the colour picker as whole numbers.
    auto channel = [&](const std::string& text, const char* name) {
        const auto value = codegen::whole_number(text);
        // Text that is no whole number and values outside 0 to 255 are refused, which keeps the
        // narrowing to int below within range.
        if (!value || *value < 0 || *value > 255) codegen::refuse_value(e, std::string("the ") + name + " value", text);
        return static_cast<int>(*value);
    };
    const int c[] = {channel(e.ColorSensorRedValue(), "red"), channel(e.ColorSensorGreenValue(), "green"),
                     channel(e.ColorSensorBlueValue(), "blue")};
    const char* names[] = {"red_val", "green_val", "blue_val"};
    std::string text = "(";
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text += ") && (";
        // Each channel may differ by 20 either way, cut to the range of a uint8_t. A stored red of
        // 10 gives "red_val >= 0 && red_val <= 30", and 250 gives a range of 230 to 255. Every
        // channel gets its own pair of brackets, opened before the loop or by the separator and
        // closed by the next separator or the final emit.
        text += std::string(names[i]) + " >= " + to_string(std::max(c[i] - 20, 0)) + " && " + names[i] +
                " <= " + to_string(std::min(c[i] + 20, 255));
    }
    emit({text, ")"});
    add_reading(e, kColourReading);
}

// Adds a sensor's variables and its reading call once, however many blocks use them; the first
// declaration stands for the whole group in the search.
void Program::add_reading(Arduino_Element& e, const Reading& reading) {
    if (std::find(variables_added.begin(), variables_added.end(), reading.declarations[0]) != variables_added.end())
        return;
    for (const char* declaration : reading.declarations) {
        variables_added.emplace_back(declaration);
        sketch_.variables.append(declaration, &e);
    }
    // The reading opens the body of the function being written, before its first indented line.
    codegen::SketchText& body = Depth_Functions[static_cast<std::size_t>(depth_)];
    // Inserting at the tab itself leaves whatever precedes the first indented line above the call.
    const std::size_t tab = body.text().find('\t');
    if (tab != std::string::npos) body.insert_line(tab, reading.call, &e);
}

// Writes nothing at the block's place: a first declaration goes to the variables section, so int,
// n and 5 give "int n = 5;". All three checks come before any list is changed.
void Program::write_declaration(Arduino_Element& e) {
    const std::string& name = codegen::checked_name(e, e.VariableNameSet(), "the variable");
    const std::string& type = e.VariableTypeSet();
    if (!codegen::one_of(type, {"int", "long", "float", "double", "bool", "boolean", "byte"})) codegen::refuse_value(e, "the type", type);
    const std::string initial = codegen::checked_word(e, e.VariableInitialValue(), "the first value");
    if (std::find(variables_added.begin(), variables_added.end(), name) == variables_added.end()) {
        variables_added.push_back(name);
        // The name, type and first value of a variable share one index across these three lists,
        // so they must always grow and shrink together.
        variable_name_arr.push_back(name);
        variable_type_arr.push_back(type);
        variable_initval_arr.push_back(initial);
        sketch_.variables.append(type + " " + name + " = " + initial + ";\n\n", &e);
        return;
    }
    // Declared again: the last declaration's type and value count, at the end of the lists.
    const auto at = std::find(variable_name_arr.begin(), variable_name_arr.end(), name) - variable_name_arr.begin();
    // A name that variables_added knows but the name list lacks gives an index equal to the size,
    // where erasing would be undefined.
    if (static_cast<std::size_t>(at) < variable_name_arr.size()) {
        variable_name_arr.erase(variable_name_arr.begin() + at);
        variable_type_arr.erase(variable_type_arr.begin() + at);
        variable_initval_arr.erase(variable_initval_arr.begin() + at);
    }
    // With names a, b and c, declaring a again removes index 0 and leaves the order b, c, a.
    variable_name_arr.push_back(name);
    variable_type_arr.push_back(type);
    variable_initval_arr.push_back(initial);
}

// The first use of a pin settles its mode: a later call for the same pin adds nothing, whatever
// its ending. Pins are compared as text, and ending supplies the mode together with the close of
// the statement.
void Program::add_pin_mode(const Arduino_Element& e, const std::string& p, const char* ending) {
    if (std::find(pins.begin(), pins.end(), p) != pins.end()) return;
    pins.push_back(p);
    sketch_.setup.append("\tpinMode(" + p + ending, &e);
}
