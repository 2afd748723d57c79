/*
 * Turns one block at a time into plain Arduino C++ in the generator's text, as a statement on its
 * own line or as an expression inside another block's brackets. New_Code chooses the form by kind
 * and calls the helpers for conditions, bodies and values; for plugged blocks these lead back into
 * New_Code, so the output follows the nesting. Includes, instances, setup lines and declarations
 * gather in the generator alongside. The written flag keeps a block that was already output inside
 * its container from being output again when its own turn comes.
 */
#include "Serial_Programming.h"

#include <algorithm>

#include "Chain.h"
#include "Superseded_Generator.h"
#include "foundation/services/Flowcontrols.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/NameRule.h"
#include "codegen/SketchValues.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/Log.h"

using K = Flowcontrols;

namespace {

// Has to agree with the switch in New_Code: a kind that is added there but not here is skipped
// without a message.
bool has_case(K kind) {
    switch (kind) {
        case K::Led: case K::Motor: case K::Buzzer: case K::If: case K::Else: case K::While: case K::Repeat:
        case K::RepeatUntil: case K::IRObject: case K::RGB: case K::Servo180: case K::LogicalOperator:
        case K::ColorSensor: case K::DigitalWrite: case K::AnalogWrite: case K::DigitalRead: case K::AnalogRead:
        case K::Wait: case K::SimpleTouchSensor: case K::SetVariable: case K::ArithmeticOperators: case K::Variable:
        case K::FunctionsUse: case K::Ultrasonic: case K::InitVar: case K::ArithmeticCheck: case K::BooleanCheck:
        case K::ColorSensorGetValue: case K::Compass: case K::ConfigCompass: case K::ConfigColourSensor:
        case K::Millis: case K::Break: case K::Duration: case K::BooleanTouchSensor: case K::BooleanIRSensor:
        // Written wherever they are plugged: an empty argument would not compile.
        case K::Number: case K::Float:
            return true;
        default:
            return false;
    }
}

// A plain cast without a range check, so callers must pass numbers that are values of SlotType.
SlotType slot_type(int slot) { return static_cast<SlotType>(slot); }

std::string upper(std::string text) {
    // Goes through unsigned char because toupper is undefined for negative values, which a plain
    // char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void Serial_Programming::nested(const std::vector<Arduino_Element*>& blocks, const std::string& where) {
    for (Arduino_Element* block : blocks) {
        New_Code(block->Flowcontrol, *block, 0, where, false);
        // Set after the call, not before: New_Code takes a set flag as a sign to clear it and
        // write nothing. The block's container must therefore be visited before the block itself.
        block->written = true;
    }
}

void Serial_Programming::condition(Arduino_Element& e, const std::string& where) {
    const std::vector<Arduino_Element*> blocks = generator_.slot_blocks(e, SlotType::TYPE_20);
    // Keeps the brackets filled so the sketch compiles. An empty If or While never runs its body,
    // but an empty RepeatUntil becomes while(!(false)) and repeats for ever.
    if (blocks.empty()) return generator_.write("false");
    nested(blocks, where);
}

void Serial_Programming::body(Arduino_Element& e, int slot, const std::string& where) {
    // Saved and put back so that whatever follows the body is indented as before. Statements add
    // one more tab of their own, so with an empty tab the container's line gets one and its body
    // two.
    const std::string outer = generator_.tab;
    generator_.tab += "\t";
    nested(generator_.slot_blocks(e, slot_type(slot)), where);
    generator_.tab = outer;
}

void Serial_Programming::value(Arduino_Element& e, int slot, const std::string& text, const char* what,
                               const std::string& where) {
    const std::vector<Arduino_Element*> blocks = generator_.slot_blocks(e, slot_type(slot));
    // Called only for its refusal, and only when no block is plugged in. With a block in the slot,
    // the typed text goes unchecked.
    if (blocks.empty()) codegen::checked_word(e, text, what);
    generator_.WriteMultifieldValue(blocks, text, where, 1);
}

void Serial_Programming::two_operands(Arduino_Element& e, const std::string& where) {
    const std::string& op_text = legacy_chain::operator_text(e);
    const codegen::CompoundParts parts =
        codegen::compound_parts(e, legacy_chain::cpp_operator(op_text));
    // The brackets keep the expression whole when the caller appends an operator: Wait adds " *
    // 1000", which would otherwise bind to the last operand of a sum alone.
    generator_.write("(");
    const std::vector<Arduino_Element*> left = generator_.slot_blocks(e, SlotType::TYPE_20);
    // Each side is decided separately: a plugged block replaces only its own operand. With nothing
    // plugged in, a, < and 5 come out as "(a  < 5 )".
    if (left.empty()) generator_.write(codegen::checked_word(e, parts.left, "the value") + " ");
    nested(left, where);
    generator_.write(" " + parts.op + " ");
    const std::vector<Arduino_Element*> right = generator_.slot_blocks(e, SlotType::TYPE_21);
    if (right.empty()) {
        const std::string v = codegen::checked_word(e, parts.right, "the value");
        generator_.write(e.Flowcontrol == K::ArithmeticOperators ? " " + v : v + " ");
    }
    nested(right, where);
    generator_.write(")");
}

// A port whose name contains "pin", in any case, is driven through the Servo library; any other
// goes to the board's own setServo180. Both branches leave the call open after the first part, and
// the shared lines below add the angle and close it.
void Serial_Programming::servo180(Arduino_Element& e, const std::string& where) {
    Superseded_Generator& g = generator_;
    const std::string port = e.ServoPort180();
    std::string lower = port;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("pin") != std::string::npos) {
        const std::string n = codegen::checked_pin(e, Generate_Arduino_Code::Return_Pin_String(port));
        if (g.library.find("<Servo.h>") == std::string::npos) g.library += "#include <Servo.h>\n";
        if (g.instances.find("Servo Pin" + n) == std::string::npos) g.instances += "Servo Pin" + n + "Servo;\n";
        const std::string attach = "Pin" + n + "Servo.attach(" + n + ");";
        // Attaching belongs in setup and is added once per pin, however many blocks move that
        // servo.
        if (g.setup.find(attach) == std::string::npos) g.setup += "\n\t" + attach;
        g.write(g.tab + "\tPin" + n + "Servo.write(");
    } else {
        g.write(g.tab + "\tQVT.setServo180(" + Superseded_Generator::Return_Port_String(port) + ",");
    }
    value(e, 30, e.ServoAngle180(), "the angle", where);
    g.write(");\n");
    // Ports are recorded once each, under the text the block holds, not the lower-case copy.
    if (!g.registered(g.servo, port)) g.servo.push_back(port);
}

void Serial_Programming::New_Code(K state, Arduino_Element& e, int, const std::string& where, bool) {
    if (!has_case(state)) return;
    // The flag works once: this visit clears it, and the next one would write the block again. It
    // is tested before anything is registered, so a skipped block leaves no trace in the output.
    if (e.written) {
        e.written = false;
        return;
    }
    Superseded_Generator& g = generator_;
    // An empty name or "--" counts as no variable chosen. Such a block adds just a line break
    // further down.
    const bool empty_assignment = state == K::SetVariable && (e.VariableNameSet().empty() || e.VariableNameSet() == "--");
    if (state != K::Motor && !empty_assignment) g.serial_start();
    // The same copy is used for the opening and closing lines, so the braces line up whatever the
    // body did to the generator's tab.
    const std::string t = g.tab;
    switch (state) {
        case K::Led:
            return g.write(t + "\tQVT.setLed(" + Superseded_Generator::Return_Port_String(e.Ledport()) + "," +
                           Superseded_Generator::Return_Led_State_String(g.words.english_upper(e.State())) + ");\n");
        case K::Motor: {
            const std::string direction = g.words.english_upper(e.MotorStage());
            // The word goes into the sketch as a bare name, so anything but these three has to
            // stop here. The refusal quotes the block's own text, not the converted one.
            if (!codegen::one_of(direction, {"CLOCKWISE", "ANTICLOCKWISE", "BRAKE"}))
                codegen::refuse_value(e, "the direction", e.MotorStage());
            g.write(t + "\tQVT.setMotor(" + Superseded_Generator::Return_Port_String(e.Motorport()) + "," + direction + ",");
            value(e, 30, e.MotorSpeed(), "the speed", where);
            return g.write(");\n");
        }
        case K::Buzzer:
            g.write(t + "\tQVT.setBuzzer(");
            value(e, 30, e.BuzzerFrequency(), "the frequency", where);
            return g.write(");\n");
        // All four share one shape: opening, condition from slot 20, body from slot 11.
        // RepeatUntil negates its condition and so needs a second closing bracket; Else adds slot
        // 12 as the other branch.
        case K::If: case K::Else: case K::While: case K::RepeatUntil:
            g.write(t + (state == K::While ? "\twhile(" : state == K::RepeatUntil ? "\twhile(!(" : "\tif("));
            condition(e, where);
            g.write(state == K::RepeatUntil ? ")){\n" : "){\n");
            body(e, 11, where);
            if (state == K::Else) {
                g.write(t + "\t}else{\n");
                body(e, 12, where);
            }
            return g.write(t + "\t}\n");
        case K::Repeat: {
            const std::string c = "count" + std::to_string(g.repeat_block_counter);
            g.write(t + "\tfor(int " + c + " = 0; " + c + " < ");
            value(e, 20, e.RepeatTime(), "the repeat count", where);
            g.write("; " + c + "++){\n");
            body(e, 11, where);
            g.write(t + "\t}\n");
            // Raised only after the body. Repeats in a row get count0 and count1, while one inside
            // another gets the same name as the outer; C++ scoping keeps the two counters apart,
            // the inner one hiding the outer.
            ++g.repeat_block_counter;
            return;
        }
        // Kinds that yield a value are written without tab, semicolon or line break, because they
        // stand inside another block's brackets.
        case K::IRObject: return g.write("QVT.getIR(" + Superseded_Generator::Return_Port_String(e.IRObjectPort()) + ")");
        case K::RGB:
            g.write(t + "\tQVT.setRGB(");
            value(e, 30, e.Red(), "red", where);
            g.write(",");
            value(e, 31, e.Green(), "green", where);
            g.write(",");
            value(e, 32, e.Blue(), "blue", where);
            return g.write(");\n");
        case K::Servo180: return servo180(e, where);
        case K::LogicalOperator: case K::ArithmeticOperators: case K::ArithmeticCheck: case K::BooleanCheck:
            return two_operands(e, where);
        case K::ColorSensor:
            g.colour_cache();
            return g.write(g.colour_window(e));
        case K::DigitalWrite: {
            const std::string pin = codegen::checked_pin(e, e.DigitalWritePin());
            // "High" and "high" are accepted as well; the sketch always gets the capital form.
            const std::string level = upper(e.DigitalWriteState());
            if (!codegen::one_of(level, {"HIGH", "LOW"})) codegen::refuse_value(e, "the level", e.DigitalWriteState());
            g.register_pin(pin, ",OUTPUT);");
            return g.write(t + "\tdigitalWrite(" + pin + "," + level + ");\n");
        }
        case K::AnalogWrite: {
            const std::string pin = codegen::checked_pin(e, e.AnalogWritePin());
            g.register_pin(pin, ",OUTPUT);");
            g.write(t + "\tanalogWrite(" + pin + ",");
            value(e, 30, e.AnalogWriteValue(), "the value", where);
            return g.write(");\n");
        }
        case K::DigitalRead: case K::AnalogRead: {
            const bool digital = state == K::DigitalRead;
            const std::string pin = codegen::checked_pin(e, digital ? e.DigitalReadPin() : e.AnalogReadPin());
            g.register_pin(pin, ",INPUT);");
            return g.write((digital ? "digitalRead(" : "analogRead(") + pin + ")");
        }
        case K::Wait:
            g.write(t + "\tdelay(");
            value(e, 30, e.DelayTime(), "the waiting time", where);
            // delay counts milliseconds and the block holds seconds: 2 gives "delay(2 * 1000);".
            return g.write(" * 1000);\n");
        case K::SimpleTouchSensor:
            engine::Log::debug("BooleanTouchSensor");
            return g.write("QVT.getTouch(" + Superseded_Generator::Return_Port_String(e.TouchPort()) + ")");
        case K::SetVariable:
            if (empty_assignment) return g.write("\n");
            g.write(t + "\t" + codegen::checked_name(e, e.VariableNameSet(), "the variable") + " = ");
            // An empty value is written as 0, since an assignment without a right-hand side would
            // not compile.
            value(e, 30, e.VariableValue().empty() ? "0" : e.VariableValue(), "the value", where);
            return g.write(";\n");
        case K::Variable:
            // A variable block without a name still has to leave an expression in its place.
            if (e.VariableNameSet().empty()) return g.write("true");
            g.register_variable(codegen::checked_name(e, e.VariableNameSet(), "the variable"));
            return g.write(e.VariableNameSet());
        case K::FunctionsUse:
            if (e.FunctionUseName().empty()) return;
            return g.write(t + "\t" + codegen::checked_name(e, e.FunctionUseName(), "the function") + " ();\n");
        case K::Ultrasonic: return g.write("QVT.getUltrasonic()");
        case K::InitVar: return g.record_initial_variable(e);
        case K::ColorSensorGetValue: {
            g.colour_cache();
            const std::string& channel = e.ColorSensorSpecificValue();
            // These three become variable names, "red" giving red_val. Any other text has to pass
            // the word check before it is written.
            if (channel == "red" || channel == "green" || channel == "blue") return g.write(channel + "_val");
            return g.write(codegen::checked_word(e, channel, "the colour"));
        }
        case K::Compass:
            g.compass_cache();
            return g.write("yaw_val");
        case K::ConfigCompass: {
            g.write(t + "\tQVT.setMagOffsets(");
            // The order has to match both the arguments of setMagOffsets and the slots 30 to 35:
            // field k belongs to slot 30 + k.
            const std::string* fields[] = {&e.OffsetX(), &e.OffsetY(), &e.OffsetZ(), &e.RangeX(), &e.RangeY(), &e.RangeZ()};
            for (int k = 0; k < 6; ++k) {
                if (k > 0) g.write(",");
                value(e, 30 + k, *fields[k], "the compass setting", where);
            }
            return g.write(");\n");
        }
        // Goes into setup, so it runs once at the start wherever the block stands in the chain.
        case K::ConfigColourSensor: g.setup += "\n\tQVT.setWhiteBalance();"; return;
        case K::Millis: return g.write("millis()");
        case K::Break: return g.write(t + "\tbreak;\n");
        case K::Duration: {
            // The number is the current length of variables_added, whatever kind of declarations
            // it holds: with three entries the name is timer3.
            const std::string k = std::to_string(g.variables_added.size());
            const std::string timer = "timer" + k;
            g.declare_once(g.variables_added, "unsigned long " + timer + " = 0;\n", "unsigned long " + timer + " = 0;\n");
            g.write(t + "\t" + timer + " = millis();\n");
            // Subtracting unsigned values stays right when millis() wraps round to zero. The time
            // is tested only between passes, so a body that is already running is finished even
            // when the duration is over.
            g.write(t + "\twhile (((millis() - " + timer + ") < ");
            value(e, 20, e.Duration_Block_Time(), "the duration", where);
            g.write(" * 1000)){\n");
            body(e, 11, where);
            return g.write(t + "\t}\n");
        }
        case K::BooleanTouchSensor:
            engine::Log::debug("BooleanTouchSensor");
            // Unlike the simple touch block, this one carries its comparison with it and yields
            // true or false.
            return g.write("QVT.getTouch(" + Superseded_Generator::Return_Port_String(e.TouchPort()) + ")== " +
                           codegen::checked_word(e, e.TouchvValue(), "the value"));
        case K::BooleanIRSensor:
            return g.write("QVT.getIR(" + Superseded_Generator::Return_Port_String(e.IRObjectPort()) + ")== " +
                           codegen::checked_word(e, e.IRObjectValue(), "the value"));
        // The typed text is copied into the sketch, so it has to be a real number; anything else
        // is refused with the block's name.
        case K::Number: return g.write(codegen::checked_number(e, e.InputFieldNumber(), "the number"));
        case K::Float: return g.write(codegen::checked_number(e, e.InputFieldFloat(), "the number"));
        default: return;
    }
}
