// What each value block writes in Arduino mode where its host asks for a value: a sensor call,
// a reading's variable, a variable's name or an expression, in the sketch and in the Python view.
#include <algorithm>
#include <string>

#include "Arduino_Mode_Code.h"
#include "GenerationError.h"
#include "NameRule.h"
#include "ScriptText.h"
#include "SketchValues.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"

namespace {

using K = Flowcontrols;
using std::to_string;

// Used for the sketch only: the Python view quotes the port label as the block holds it.
std::string port(const std::string& label) { return Functions::Return_Port_String(label); }

// The first string of each set doubles as its key in variables_added, so the two sets must not
// open with the same text. Both colour blocks share this set, and its names must match those in
// kColourRead and in the expressions written below.
constexpr const char* kColourDeclarations[3] = {"uint8_t red_val;\n", "uint8_t green_val;\n", "uint8_t blue_val;\n\n"};
constexpr const char* kColourRead = "\tMAZET.getRGB(&red_val,&green_val,&blue_val);\n";
constexpr const char* kCompassDeclarations[3] = {"int16_t yaw_val;\n", "int16_t pitch_val;\n", "int16_t roll_val;\n"};
constexpr const char* kCompassRead = "\tMAZET.getGyroYPR(&yaw_val,&pitch_val,&roll_val);\n";

}  // namespace

// Each value goes out twice, through sk for the sketch and py for the Python view, as a bare
// expression with no line end, because the host statement continues around it. Kinds without a
// case of their own are taken as two-sided expressions by write_compound.
void Arduino_Mode_Code::write_value_block(Arduino_Element& e) {
    switch (e.Flowcontrol) {
        case K::SimpleTouchSensor:
            sk("MAZET.getTouch(" + port(e.TouchPort()) + ")");
            return py("MAZET.touch_sensor.value('" + e.TouchPort() + "')");
        case K::Ultrasonic:
            sk("MAZET.getUltrasonic()");
            return py("MAZET.ultrasonic_sensor.value('" + e.UltrasonicPort() + "')");
        case K::BooleanTouchSensor: {
            // The tested text lands in both programs as bare code, not as a quoted string, so it
            // is checked before either is written.
            const std::string tested = codegen::checked_word(e, e.TouchvValue(), "the value");
            sk("(MAZET.getTouch(" + port(e.TouchPort()) + ") == " + tested + ")");
            return py("(MAZET.touch_sensor.value('" + e.TouchPort() + "') == " + tested + ")");
        }
        case K::BooleanIRSensor: {
            const std::string tested = codegen::checked_word(e, e.IRObjectValue(), "the value");
            sk("(MAZET.getIR(" + port(e.IRObjectPort()) + ") == " + tested + ")");
            return py("(MAZET.ir_sensor.value('" + e.IRObjectPort() + "') == " + tested + ")");
        }
        case K::DigitalRead: {
            const std::string p = codegen::checked_pin(e, e.DigitalReadPin());
            // Reading needs the pin set as an input first. The last argument is the tail of that
            // statement, which follows the pin.
            add_pin_mode(e, p, ",INPUT);\n");
            sk("digitalRead(" + p + ")");
            return py("MAZET.digital_read('" + p + "')");
        }
        case K::AnalogRead: {
            const std::string p = codegen::checked_pin(e, e.AnalogReadPin());
            add_pin_mode(e, p, ",INPUT);\n");
            sk("analogRead(" + p + ")");
            return py("MAZET.analog_read('" + p + "')");
        }
        case K::Compass:
            // The library call fills all three angles, so all three are declared although the
            // expression uses yaw_val alone.
            add_reading(e, kCompassDeclarations, kCompassRead);
            sk("yaw_val");
            return py("MAZET.compass_sensor.value('" + e.MPU6050Port() + "')");
        case K::ColorSensorGetValue: {
            add_reading(e, kColourDeclarations, kColourRead);
            const std::string& channel = e.ColorSensorSpecificValue();
            if (!codegen::one_of(channel, {"red", "green", "blue"})) return sk(codegen::checked_word(e, channel, "the colour"));
            // Only red, green or blue gets this far, so the built name is one that add_reading
            // declared: green gives green_val here and green_value(...) in Python.
            sk(channel + "_val");
            return py("MAZET.color_sensor." + channel + "_value('" + e.ColorSensorPort() + "')");
        }
        case K::ColorSensor: return write_colour_window(e);
        case K::Millis: return write_millis();
        case K::Number:
        case K::Float: {
            const std::string& typed =
                codegen::checked_number(e, e.Flowcontrol == K::Number ? e.InputFieldNumber() : e.InputFieldFloat(), "the number");
            sk(typed);
            return py(typed);
        }
        case K::Variable: {
            const std::string& name = e.VariableNameSet();
            // A block with no variable chosen still has to leave an expression in its host, so it
            // becomes the constant true.
            if (name.empty() || name == "--") {
                sk("true");
                return py("True");
            }
            sk(codegen::checked_name(e, name, "the variable"));
            return py(name);
        }
        default: return write_compound(e);
    }
}

// Sketch and Python text grow in step, with the operands written between the pieces, so the order
// of these calls is the order of the text. The outer brackets keep a nested expression grouped: (a
// && b) in the sketch is (a and b) in Python.
void Arduino_Mode_Code::write_compound(Arduino_Element& e) {
    // Any word but "AND" is an OR here.
    const auto [op, left, right] = codegen::compound_parts(e, e.LogicalOperator() == "AND" ? "&&" : "||");
    // Comparison and arithmetic signs pass through unchanged; just the two logical operators are
    // spelled differently in Python.
    const std::string python_op = op == "&&" ? "and" : op == "||" ? "or" : op;
    sk("(");
    py("(");
    value(e, SlotType::TYPE_20, left, Form::Word, "the value");
    sk(" " + op + " ");
    py(" " + python_op + " ");
    value(e, SlotType::TYPE_21, right, Form::Word, "the value");
    sk(")");
    py(")");
}

// All three channels are checked before add_reading runs, so a bad colour is refused before any
// declaration is added for it.
void Arduino_Mode_Code::write_colour_window(Arduino_Element& e) {
    // The colour the block was given, kept with it as whole numbers from 0 to 255.
    auto channel = [&](const std::string& text, const char* name) {
        const auto v = codegen::whole_number(text);
        // refuse_value must not return, since the next line reads v even when the text held no
        // number.
        if (!v || *v < 0 || *v > 255) codegen::refuse_value(e, std::string("the ") + name + " value", text);
        return static_cast<int>(*v);
    };
    const int c[] = {channel(e.ColorSensorRedValue(), "red"), channel(e.ColorSensorGreenValue(), "green"),
                     channel(e.ColorSensorBlueValue(), "blue")};
    add_reading(e, kColourDeclarations, kColourRead);
    const char* names[] = {"red_val", "green_val", "blue_val"};
    std::string text = "(";
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text += ") && (";
        // The window is 10 either side, cut to what a uint8_t can hold: 5 gives >= 0 and <= 15,
        // 250 gives >= 240 and <= 255. Python gets the plain centre values instead and leaves the
        // tolerance to IsNearTo.
        text += std::string(names[i]) + " >= " + to_string(std::max(c[i] - 10, 0)) + " && " + names[i] +
                " <= " + to_string(std::min(c[i] + 10, 255));
    }
    sk(text + ")");
    py("MAZET.color_sensor.value.IsNearTo('" + e.ColorSensorPort() + "', " + to_string(c[0]) + ", " +
       to_string(c[1]) + ", " + to_string(c[2]) + ")");
}

void Arduino_Mode_Code::write_millis() {
    sk("millis()");
    // The start time is set once however many of these blocks there are; a second assignment would
    // restart the count.
    if (std::find(variables_added.begin(), variables_added.end(), "start_time") == variables_added.end()) {
        variables_added.emplace_back("start_time");
        pass_.PY_variables += "start_time = time.time()\n\n";
    }
    // The view computes the elapsed time on the line before the statement that reads it.
    const std::size_t at = Return_Last_Index_Of_New_Line(PY_temp_writer);
    // Unlike start_time, this line is added for every such block, so each statement works from a
    // fresh time. int drops the fraction: 1.2345 seconds gives 1234.
    PY_temp_writer.insert(PY_temp_writer.begin() + static_cast<std::ptrdiff_t>(at),
                          TAB + "\tmillis = int((time.time() - start_time)*1000)\n");
    py("millis");
}

void Arduino_Mode_Code::add_reading(const Arduino_Element& e, const char* const (&declarations)[3], const char* call) {
    // The three declarations are added together, so finding the first stands for all. The early
    // return skips the read as well, so later blocks reuse the values already fetched.
    if (std::find(variables_added.begin(), variables_added.end(), declarations[0]) != variables_added.end()) return;
    for (const char* declaration : declarations) {
        variables_added.emplace_back(declaration);
        pass_.variables.append(declaration, &e);
    }
    // Read once, at the top of the depth that first uses it, as the board's library expects.
    temp_writer.insert_line(0, call, &e);
}
