// What each statement and container block writes in Arduino mode: a blocking call on MAZET or a
// plain Arduino call in the sketch, and its line in the Python view one level deeper.
#include <algorithm>
#include <string>

#include "Arduino_Mode_Code.h"
#include "Generate_Arduino_Code.h"
#include "GenerationError.h"
#include "NameRule.h"
#include "ScriptText.h"
#include "SketchValues.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"

namespace {

using codegen::upper;
using std::to_string;
using K = Flowcontrols;

std::string port(const std::string& label) { return Functions::Return_Port_String(label); }

// Texts read as whole numbers before anything of the block is written.
void whole(const Arduino_Element& e, const std::string& text, const char* what) {
    if (!codegen::whole_number(text)) codegen::refuse_value(e, what, text);
}

// Check_State asks this before anything else, so a kind not listed here is passed over with its
// written mark untouched. A new kind has to be added here and also to the switch in Check_State if
// it is a container or a value; otherwise it goes to write_statement, which writes nothing for
// kinds it does not know.
bool has_text(K kind) {
    switch (kind) {
        case K::Led: case K::Motor: case K::Buzzer: case K::RGB: case K::Servo180: case K::DigitalWrite:
        case K::AnalogWrite: case K::MoveForward: case K::MoveBackward: case K::MoveLeft: case K::MoveRight:
        case K::ConfigColourSensor: case K::Delay: case K::FunctionsUse: case K::SetVariable: case K::InitVar:
        case K::Break: case K::If: case K::Else: case K::While: case K::WaitUntil: case K::RepeatUntilArduino:
        case K::RepeatArduino: case K::Duration: case K::SimpleTouchSensor: case K::Ultrasonic:
        case K::BooleanTouchSensor: case K::BooleanIRSensor: case K::DigitalRead: case K::AnalogRead:
        case K::Compass: case K::ColorSensorGetValue: case K::ColorSensor: case K::Millis: case K::Variable:
        case K::LogicalOperator: case K::ArithmeticOperators: case K::ArithmeticCheck: case K::BooleanCheck:
        case K::Number: case K::Float:
            return true;
        default:
            return false;
    }
}

bool is_move(K kind) {
    return kind == K::MoveForward || kind == K::MoveBackward || kind == K::MoveLeft || kind == K::MoveRight;
}

// The two motors of a drive block: the parts of "X-Y", both "NULL" without a pair.
std::pair<std::string, std::string> motor_pair(const std::string& ports) {
    // "X-Y" gives {"X", "Y"} and a lone "X" gives {"X", "NULL"}. The split is at the first dash,
    // so "X-Y-Z" gives {"X", "Y-Z"}.
    if (ports == "NULL") return {"NULL", "NULL"};
    const auto dash = ports.find('-');
    if (dash == std::string::npos) return {ports, "NULL"};
    return {ports.substr(0, dash), ports.substr(dash + 1)};
}

// The first direction is for the first motor of the pair. Straight moves give the two motors
// opposite directions, turns give both the same one. Any other kind would be treated as MoveRight,
// so callers pass move kinds only.
std::pair<const char*, const char*> move_directions(K kind) {
    switch (kind) {
        case K::MoveForward: return {"ANTICLOCKWISE", "CLOCKWISE"};
        case K::MoveBackward: return {"CLOCKWISE", "ANTICLOCKWISE"};
        case K::MoveLeft: return {"CLOCKWISE", "CLOCKWISE"};
        default: return {"ANTICLOCKWISE", "ANTICLOCKWISE"};  // MoveRight
    }
}

}  // namespace

// The one way into the writers for statements, containers and values alike. Containers and value
// slots call it again for the blocks inside them, so the nesting of the blocks becomes recursion
// here.
void Arduino_Mode_Code::Check_State(Arduino_Element& e) {
    if (!has_text(e.Flowcontrol)) return;
    // The skip uses up the mark. A container writes its body block and marks it; when a depth then
    // lists the same block, that visit writes nothing and only takes the mark off.
    if (e.written) {
        e.written = false;
        return;
    }
    // Remembers the writer from before this block and puts it back on return or on a throw. Thus
    // the closing brace after a body is credited to the container again and not to the last block
    // inside it.
    struct Credit {
        const Arduino_Element*& writer;
        const Arduino_Element* outer;
        ~Credit() { writer = outer; }
    } credit{writer_, writer_};
    writer_ = &e;
    switch (e.Flowcontrol) {
        case K::If: case K::Else: case K::While: case K::WaitUntil: case K::RepeatUntilArduino:
        case K::RepeatArduino: case K::Duration:
            return write_container(e);
        case K::SimpleTouchSensor: case K::Ultrasonic: case K::BooleanTouchSensor: case K::BooleanIRSensor:
        case K::DigitalRead: case K::AnalogRead: case K::Compass: case K::ColorSensorGetValue: case K::ColorSensor:
        case K::Millis: case K::Variable: case K::LogicalOperator: case K::ArithmeticOperators:
        case K::ArithmeticCheck: case K::BooleanCheck: case K::Number: case K::Float:
            return write_value_block(e);
        default:
            return write_statement(e);
    }
}

// Most cases write the opening of the call into both buffers, let value() fill in the argument,
// and then close the call, so the order of the sk and py calls is the order of the text.
void Arduino_Mode_Code::write_statement(Arduino_Element& e) {
    // The view's loop body sits inside "while True:", so its lines need one tab more than the
    // sketch's. For setup and functions Return_String_From_Array_PY takes that tab off again.
    const std::string t = TAB, t1 = TAB + "\t";
    // The on/off choice of the block's state: its second option is "Off".
    const int state_index = english(upper(e.State())) == "OFF" ? 1 : 0;
    switch (e.Flowcontrol) {
        case K::Led: {
            std::string state = upper(e.State());
            // "NULL" is passed on as it is and not looked up as a word.
            if (state != "NULL") state = english(state);
            sk(t + "MAZET.setLed(" + port(e.Ledport()) + "," + Functions::Return_Led_State_String(state) + ");\n");
            py(t1 + "MAZET.led('" + upper(e.Ledport()));
            // Anything that does not translate to "OFF" is shown as on.
            return py(state_index == 0 ? "', 'ON')\n" : "', 'OFF')\n");
        }
        case K::Motor: {
            // The speed text must be a whole number even when the motor is off or a block is
            // plugged into the slot.
            whole(e, e.MotorSpeed(), "the speed");
            // The direction is written into C++ as a bare word, so after translation it has to be
            // one of the three names below; "NULL" is refused as well.
            std::string direction = upper(e.MotorStage());
            if (direction != "NULL") direction = english(direction);
            if (direction != "CLOCKWISE" && direction != "ANTICLOCKWISE" && direction != "BRAKE")
                codegen::refuse_value(e, "the direction", e.MotorStage());
            const std::string motor = upper(e.Motorport());
            sk(t + "MAZET.setMotor(" + port(motor) + ", " + direction + ", ");
            // Off keeps the chosen direction and sets the speed to 0, for example "CLOCKWISE,
            // 0);". The speed slot is not written.
            if (state_index == 1) {
                sk("0);\n");
                return py(t1 + "MAZET.motor('" + motor + "', 'OFF')\n");
            }
            py(t1 + "MAZET.motor('" + motor + "', 'ON', '" + direction + "', ");
            value(e, SlotType::TYPE_30, e.MotorSpeed(), Form::Number, "the speed");
            sk(");\n");
            return py(")\n");
        }
        case K::Buzzer:
            // When the buzzer is off, neither the frequency text nor a block plugged there is
            // looked at.
            if (state_index == 1) {
                sk(t + "MAZET.setBuzzer(0);\n");
                return py(t1 + "MAZET.buzzer('OFF')\n");
            }
            sk(t + "MAZET.setBuzzer(");
            py(t1 + "MAZET.buzzer('ON', ");
            value(e, SlotType::TYPE_30, e.BuzzerFrequency(), Form::Number, "the frequency");
            sk(");\n");
            return py(")\n");
        case K::RGB: {
            // The three colour texts are checked before the state, so a bad one is refused even
            // when the light is off.
            whole(e, e.Red(), "red");
            whole(e, e.Green(), "green");
            whole(e, e.Blue(), "blue");
            if (state_index == 1) {
                sk(t + "MAZET.setRGB(0, 0, 0);\n");
                return py(t1 + "MAZET.rgb_led('OFF');\n");
            }
            sk(t + "MAZET.setRGB(");
            py(t1 + "MAZET.rgb_led('ON', ");
            // Red, green and blue have the slots TYPE_30, TYPE_31 and TYPE_32, in the order of the
            // arguments of setRGB.
            value(e, SlotType::TYPE_30, e.Red(), Form::Number, "red");
            sk(", ");
            py(", ");
            value(e, SlotType::TYPE_31, e.Green(), Form::Number, "green");
            sk(", ");
            py(", ");
            value(e, SlotType::TYPE_32, e.Blue(), Form::Number, "blue");
            sk(");\n");
            return py(")\n");
        }
        case K::Servo180: return write_servo(e);
        case K::MoveForward: case K::MoveBackward: case K::MoveLeft: case K::MoveRight: return write_move(e);
        case K::DigitalWrite: {
            const std::string p = codegen::checked_pin(e, e.DigitalWritePin());
            const std::string level = upper(e.DigitalWriteState());
            // The level is written as a bare word into the sketch, so nothing but these two may
            // pass.
            if (level != "HIGH" && level != "LOW") codegen::refuse_value(e, "the level", e.DigitalWriteState());
            add_pin_mode(e, p, ",OUTPUT);\n");
            sk(t + "digitalWrite(" + p + "," + level + ");\n");
            return py(t1 + "MAZET.digital_write('" + p + "', '" + level + "');\n");
        }
        case K::AnalogWrite: {
            // The pin is checked first because it goes into two places, the pinMode line in setup
            // and the call itself.
            const std::string p = codegen::checked_pin(e, e.AnalogWritePin());
            add_pin_mode(e, p, ",OUTPUT);\n");
            sk(t + "analogWrite(" + p + ",");
            py(t1 + "MAZET.analog_write('" + p + "', ");
            value(e, SlotType::TYPE_30, e.AnalogWriteValue(), Form::Number, "the value");
            sk(");\n");
            return py(")\n");
        }
        case K::ConfigColourSensor:
            sk(t + "MAZET.setWhiteBalance();\n");
            return py(t1 + "MAZET.set_white_balance()\n");
        case K::Delay:
            // The slot holds seconds. The sketch multiplies them for delay(), while time.sleep
            // takes them as they are: "2" gives delay(2*1000L) and time.sleep(2).
            sk(t + "delay(");
            py(t1 + "time.sleep(");
            value(e, SlotType::TYPE_30, e.DelayTime(), Form::Number, "the waiting time");
            // Long arithmetic: on the board an int holds only 32 seconds of milliseconds.
            sk("*1000L);\n");
            return py(")\n");
        case K::FunctionsUse: {
            const std::string& name = e.FunctionUseName();
            // A call block without a name writes nothing; a name that is there must pass the name
            // check, as it becomes an identifier in both texts.
            if (name.empty()) return;
            codegen::checked_name(e, name, "the function");
            sk(t + name + " ();\n");
            return py(t1 + name + "()\n");
        }
        case K::SetVariable: {
            const std::string& name = e.VariableNameSet();
            // An empty name or "--" leaves just a blank line in both texts.
            if (name.empty() || name == "--") {
                sk("\n");
                return py("\n");
            }
            codegen::checked_name(e, name, "the variable");
            sk(t + name + " = ");
            py(t1 + name + " = ");
            // An empty value is written as 0. The form is Word and not Number, so a plain word can
            // be assigned too.
            value(e, SlotType::TYPE_30, e.VariableValue().empty() ? "0" : e.VariableValue(), Form::Word, "the value");
            sk(";\n");
            return py("\n");
        }
        case K::InitVar: return declare_variable(e);
        case K::Break: return sk(t + "break;\n");
        default: return;
    }
}

// Writes a servo in one of two ways: a port goes through MAZET.setServo180, while a label
// containing "pin" gets its own object from the Servo library, with additions to the libraries,
// variables and setup sections.
void Arduino_Mode_Code::write_servo(Arduino_Element& e) {
    whole(e, e.ServoAngle180(), "the angle");
    const std::string t = TAB, t1 = TAB + "\t";
    const std::string servo_port = e.ServoPort180();
    std::string lower = servo_port;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("pin") == std::string::npos) {
        sk(t + "MAZET.setServo180(" + port(servo_port) + ",");
        py(t1 + "MAZET.servo('" + servo_port + "', ");
    } else {
        const std::string n = Generate_Arduino_Code::Return_Pin_String(servo_port);
        // Pin names starting with A are refused too, even when is_pin accepts them.
        if (!codegen::is_pin(n) || n[0] == 'A') codegen::refuse_value(e, "the pin", servo_port);
        // With n as 9 the object is Pin9Servo, declared once as "Servo Pin9Servo;", attached once
        // in setup with "Pin9Servo.attach(9);" and moved by "Pin9Servo.write(...)" where the block
        // stands.
        const std::string object = "Pin" + n + "Servo";
        // The sections themselves are searched, so several servo blocks share one include, and one
        // declaration and one attach for the same pin.
        if (pass_.libraries.text().find("<Servo.h>") == std::string::npos)
            pass_.libraries.append("#include <Servo.h>\n", &e);
        // The whole declaration is looked for: "Servo Pin1" is also the start of "Servo Pin13Servo".
        if (pass_.variables.text().find("Servo " + object + ";") == std::string::npos)
            pass_.variables.append("Servo " + object + ";\n", &e);
        // The tab is fixed and not taken from TAB, because the line goes into setup however deep
        // the block is nested.
        const std::string attach = "\t" + object + ".attach(" + n + ");\n";
        if (pass_.setup.text().find(attach) == std::string::npos) pass_.setup.append(attach, &e);
        sk(t + object + ".write(");
        py(t1 + "MAZET.servo('Pin" + n + "', ");
    }
    value(e, SlotType::TYPE_30, e.ServoAngle180(), Form::Number, "the angle");
    sk(");\n");
    py(")\n");
}

// Writes one setMotor call for each motor of the pair. With "X-Y" and MoveForward the first call
// turns X ANTICLOCKWISE and the second turns Y CLOCKWISE, both at the same speed.
void Arduino_Mode_Code::write_move(Arduino_Element& e) {
    whole(e, e.MotorSpeed(), "the speed");
    const std::string t = TAB, t1 = TAB + "\t";
    const auto [first, second] = motor_pair(e.Motorport());
    const bool on = english(upper(e.State())) != "OFF";
    const auto [d1, d2] = move_directions(e.Flowcontrol);
    const std::pair<std::string, const char*> motors[] = {{upper(first), d1}, {upper(second), d2}};
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& [motor, direction] = motors[k];
        if (!on) {
            // Off brakes both motors whatever the kind of move, and the speed slot is left
            // unwritten.
            sk(t + "MAZET.setMotor(" + port(motor) + ", BRAKE, 0);\n");
            py(t1 + "MAZET.motor('" + motor + "', 'OFF')\n");
            continue;
        }
        sk(t + "MAZET.setMotor(" + port(motor) + ", " + direction + ", ");
        py(t1 + "MAZET.motor('" + motor + "', 'ON', '" + direction + "', ");
        // One speed for both motors: a block plugged there is written twice.
        value(e, SlotType::TYPE_30, e.MotorSpeed(), Form::Number, "the speed", k == 1);
        sk(");\n");
        py(")\n");
    }
}

// A container writes its head, its body one tab deeper through write_body, and then its closing
// brace at its own level. Python has no closing line, so the end of a body shows there by
// indentation alone.
void Arduino_Mode_Code::write_container(Arduino_Element& e) {
    const std::string t = TAB, t1 = TAB + "\t";
    switch (e.Flowcontrol) {
        case K::If:
        case K::While: {
            const char* word = e.Flowcontrol == K::If ? "if (" : "while (";
            sk(t + word);
            py(t1 + word);
            // With no condition plugged in, the text is "if (false){" or "while (false){", so the
            // body does not run.
            Check_Slottable(e, SlotType::TYPE_20, "false", true);
            sk("){\n");
            py("):\n");
            write_body(e, SlotType::TYPE_11);
            return sk(t + "}\n");
        }
        // This kind writes a complete if with its else, not an else for an If block before it. The
        // first body comes from TYPE_11, the second from TYPE_12.
        case K::Else:
            sk(t + "if (");
            py(t1 + "if (");
            Check_Slottable(e, SlotType::TYPE_20, "false", true);
            sk("){\n");
            py("):\n");
            write_body(e, SlotType::TYPE_11);
            sk(t + "}else{\n");
            py(t1 + "else:\n");
            write_body(e, SlotType::TYPE_12);
            return sk(t + "}\n");
        case K::WaitUntil:
            // The inner parentheses make the negation cover the whole condition: !(a > b) and not
            // !a > b.
            sk(t + "while(!(");
            py(t1 + "while not (");
            // With nothing plugged in this becomes while(!(false)){}, a wait that does not end.
            Check_Slottable(e, SlotType::TYPE_20, "false", true);
            sk(")){}\n");
            py("):\n");
            return py(t1 + "\tpass\n");
        case K::RepeatUntilArduino:
            sk(t + "while (!(");
            py(t1 + "while not (");
            // Here the default is true, so without a condition the loop is while (!(true)) and its
            // body is passed over.
            Check_Slottable(e, SlotType::TYPE_20, "true", true);
            sk(")){\n");
            py("):\n");
            write_body(e, SlotType::TYPE_11);
            return sk(t + "}\n");
        case K::RepeatArduino: {
            // The number goes up only after the body is written, so a repeat nested in the first
            // one is also called count0. Its own declaration hides the outer counter inside the
            // inner loop and leaves it unchanged. After both loops the number is 2, and the next
            // repeat uses count2.
            const std::string c = "count" + to_string(repeat_block_counter);
            // Kept with the block's name, so that check_loop_counters can name the block in its
            // error.
            loop_counters.emplace_back(c, e.object().name());
            sk(t + "for(int " + c + " = 0; " + c + " < ");
            py(t1 + "for count in range (");
            // The number stands in the loop condition, so in the sketch a block plugged here is
            // evaluated again before each round.
            value(e, SlotType::TYPE_20, e.RepeatTime(), Form::Number, "the number of times");
            sk("; " + c + "++){\n");
            py("):\n");
            write_body(e, SlotType::TYPE_11);
            sk(t + "}\n");
            ++repeat_block_counter;
            return;
        }
        case K::Duration: {
            // The number is the count of names and declarations so far. The entry pushed below
            // makes the list longer, so the next Duration block gets another name: after two
            // variables come timer2 and then timer3.
            const std::string timer = "timer" + to_string(variables_added.size());
            const std::string declaration = "unsigned long " + timer + " = 0;\n";
            if (std::find(variables_added.begin(), variables_added.end(), declaration) == variables_added.end()) {
                variables_added.push_back(declaration);
                pass_.variables.append(declaration, &e);
            }
            // Subtracting before comparing keeps the elapsed time right when millis() wraps
            // around: with 32 bits, a start of 4294967000 and a reading of 200 give 496.
            sk(t + timer + " = millis();\n" + t + "while (((millis() - " + timer + ") < ");
            py(t1 + timer + " = time.time()\n");
            py(t1 + "while ((time.time() - " + timer + ") < ");
            value(e, SlotType::TYPE_20, e.Duration_Block_Time(), Form::Number, "the duration");
            // The slot holds seconds and millis() counts milliseconds, hence the factor; the
            // Python line compares seconds directly.
            sk(" * 1000L)){\n");
            py("):\n");
            // Fetched here instead of through write_body because the same blocks are needed again
            // after the loop.
            const std::vector<Arduino_Element*> body = body_of(e, SlotType::TYPE_11);
            Add_Tab();
            Check_Pluggable(body);
            Remove_Tab();
            sk(t + "}\n");
            // Runs after the closing brace and the removed tab, so the outputs used in the body
            // are switched off once, when the time is up.
            for (Arduino_Element* block : body) Set_Elements_to_OFF_state(*block);
            return;
        }
        default: return;
    }
}

// Writes to the sketch only and ignores kinds without an output to switch off.
void Arduino_Mode_Code::Set_Elements_to_OFF_state(Arduino_Element& block) {
    const std::string& t = TAB;
    const Arduino_Element* outer = writer_;
    // The lines are credited to the block being switched off, not to the container. If a pin check
    // below throws, the line that restores the writer is not reached, but Credit in Check_State
    // still puts it back.
    writer_ = &block;
    switch (block.Flowcontrol) {
        case K::Led: sk(t + "MAZET.setLed(" + port(block.Ledport()) + ",false);\n"); break;
        case K::Motor: sk(t + "MAZET.setMotor(" + port(block.Motorport()) + ",BRAKE,0);\n"); break;
        case K::Buzzer: sk(t + "MAZET.setBuzzer(0);\n"); break;
        case K::RGB: sk(t + "MAZET.setRGB(0,0,0);\n"); break;
        case K::DigitalWrite: sk(t + "digitalWrite(" + codegen::checked_pin(block, block.DigitalWritePin()) + ", LOW);\n"); break;
        case K::AnalogWrite: sk(t + "analogWrite(" + codegen::checked_pin(block, block.AnalogWritePin()) + ", 0);\n"); break;
        default:
            if (is_move(block.Flowcontrol)) {
                // A drive block holds two motors, so both halves of its pair are braked.
                const auto [first, second] = motor_pair(block.Motorport());
                sk(t + "MAZET.setMotor(" + port(first) + ",BRAKE,0);\n" + t + "MAZET.setMotor(" + port(second) +
                   ",BRAKE,0);\n");
            }
            break;
    }
    writer_ = outer;
}

// For example, a variable called count0 together with a first repeat block throws an error that
// names the block; without repeat blocks the variable name is free.
void Arduino_Mode_Code::check_loop_counters() const {
    const auto& names = pass_.variable_name_arr;
    for (const auto& [counter, block] : loop_counters)
        if (std::find(names.begin(), names.end(), counter) != names.end())
            throw GenerationError(block, "its loop counter would hide the variable \"" + counter +
                                             "\" inside the loop; give the variable another name");
}

// The block leaves nothing at its own place. Its declaration goes into the global section, so the
// first value is set once at the start of the program and not each time the loop comes by.
void Arduino_Mode_Code::declare_variable(Arduino_Element& e) {
    const std::string& name = codegen::checked_name(e, e.VariableNameSet(), "the variable");
    const std::string& type = e.VariableTypeSet();
    // The type is copied into the sketch as text, so it must match one of these exactly, including
    // case.
    static constexpr const char* kTypes[] = {"int", "long", "float", "double", "bool", "boolean", "byte"};
    if (std::none_of(std::begin(kTypes), std::end(kTypes), [&](const char* known) { return type == known; }))
        codegen::refuse_value(e, "the type", type);
    const std::string& initial = e.VariableInitialValue();
    if (!codegen::is_value_word(initial)) codegen::refuse_value(e, "the first value", initial);
    auto& names = pass_.variable_name_arr;
    // The first declaration of a name in a run writes both texts; a later one changes just the
    // tables.
    if (std::find(variables_added.begin(), variables_added.end(), name) == variables_added.end()) {
        variables_added.push_back(name);
        pass_.variables.append(type + " " + name + " = " + initial + ";\n\n", &e);
        pass_.PY_variables += name + " = " + initial + "\n\n";
    } else if (const auto at = std::find(names.begin(), names.end(), name); at != names.end()) {
        // Declared again: the tables keep the last type and value, at their ends; the texts the first.
        const auto i = at - names.begin();
        names.erase(at);
        pass_.variable_type_arr.erase(pass_.variable_type_arr.begin() + i);
        pass_.variable_initval_arr.erase(pass_.variable_initval_arr.begin() + i);
    }
    // Reached for new and repeated names alike; the three lists must grow together to stay
    // aligned.
    names.push_back(name);
    pass_.variable_type_arr.push_back(type);
    pass_.variable_initval_arr.push_back(initial);
}

// Pins are remembered without their mode, so the first block to use a pin decides its pinMode
// line. The mode text carries the rest of the call: pin 7 with ",OUTPUT);\n" gives
// "pinMode(7,OUTPUT);". Setup can still be added to, as close_sections writes its brace last.
void Arduino_Mode_Code::add_pin_mode(const Arduino_Element& e, const std::string& p, const char* mode) {
    if (std::find(pins.begin(), pins.end(), p) != pins.end()) return;
    pins.push_back(p);
    pass_.setup.append("\tpinMode(" + p + mode, &e);
}
