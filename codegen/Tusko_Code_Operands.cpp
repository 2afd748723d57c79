// The operand texts that value blocks contribute to the fields of the block they are plugged
// into, with their listing texts.
#include <algorithm>
#include <string>

#include "GenerationError.h"
#include "NameRule.h"
#include "ScriptText.h"
#include "SketchValues.h"
#include "Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "link/Manager.h"

using codegen::upper;
using Field = Tusko_Code::Field;

namespace {

// Asks the link manager again at each call, so a change of robot shows in the next operand. With
// no manager instance the answer is false and ports keep their ordinary names.
bool on_robot() { return Manager::Instance && Manager::Instance->_isQuillan; }

// The port as sensor operands name it: the robot calls its port "A" "1" and every other "A".
std::string sensor_port(const std::string& port) {
    // The robot step comes before the "NULL" test, and that order decides the result. On the robot
    // "A" gives "1" and "B" gives "A"; off the robot "B" stays "B" and "NULL" gives "0". The
    // result is script text only, since the listing shows the block's own port.
    std::string p = port;
    if (on_robot()) p = p == "A" ? "1" : "A";
    return p == "NULL" ? "0" : p;
}

// The proximity-colour operands map "NULL" first, so the robot never remaps a missing port.
std::string proximity_colour_port(const std::string& port) {
    if (port == "NULL") return "0";
    if (on_robot()) return port == "A" ? "1" : "A";
    return port;
}

// substr(0, 1) of an empty text is an empty text, so a block without a channel name does not throw
// here. "green" gives "G".
std::string first_letter_upper(const std::string& text) { return upper(text.substr(0, 1)); }

// Colour as typed in the block, one whole number per channel. Nothing is clamped here; window()
// limits only the bounds it derives from these values.
struct Rgb {
    int r, g, b;
};

// Turns one typed channel into a number, or ends the pass with an error that names the block, the
// channel and the text found. The parameter name is only the word used in that message.
int channel(const Arduino_Element& e, const std::string& text, const char* name) {
    auto value = codegen::whole_number(text);
    if (!value)
        throw GenerationError(e.object().name(), std::string("the ") + name + " value \"" + text + "\" is not a whole number");
    return static_cast<int>(*value);
}

// A braced list is evaluated from left to right, so when several channels are unusable the error
// is about red first, then green, then blue.
Rgb block_colour(const Arduino_Element& e) {
    return {channel(e, e.ColorSensorRedValue(), "red"), channel(e, e.ColorSensorGreenValue(), "green"),
            channel(e, e.ColorSensorBlueValue(), "blue")};
}

// prefix<=hi(x)&&prefix>=lo(x) for each channel, the bounds clamped to 0..255.
std::string window(const std::string& red, const std::string& green, const std::string& blue, Rgb c, int margin) {
    // With margin 40, a red of 30 on COL_RED1 gives "COL_RED1<=70&&COL_RED1>=0", the lower bound
    // being raised from -10. A red of 240 gives the bounds 255 and 200.
    auto part = [margin](const std::string& name, int x) {
        return name + "<=" + std::to_string(std::min(x + margin, 255)) + "&&" + name + ">=" +
               std::to_string(std::max(x - margin, 0));
    };
    return part(red, c.r) + "&&" + part(green, c.g) + "&&" + part(blue, c.b);
}

// The listing shows the exact colour the user typed, while the script tests a range around it. The
// margin therefore never appears in the listing.
std::string colour_words(Rgb c) {
    return "(Red == " + std::to_string(c.r) + ") AND (Green == " + std::to_string(c.g) + ") AND (Blue == " +
           std::to_string(c.b) + ")";
}

}  // namespace

// Reads the colour before building any text, so an unusable channel throws before an operand
// exists. The port sensors get a margin of 40 and the bottom sensors one of 12. The result has no
// outer parentheses; operator_operand adds a pair when the window is part of an operator.
Field Tusko_Code::colour_window(Arduino_Element& e) {
    const Rgb colour = block_colour(e);
    switch (e.Flowcontrol) {
        case Flowcontrols::ColorSensor: {
            const std::string p = sensor_port(e.ColorSensorPort());
            return {window("COL_RED" + p, "COL_GREEN" + p, "COL_BLUE" + p, colour, 40),
                    "COLOR-SENSOR - Port: " + e.ColorSensorPort() + " " + colour_words(colour)};
        }
        case Flowcontrols::ProxColorSensor: {
            // Here the port sits in the middle of the name and the channel at its end, as in
            // "CPRJ1_R", whereas the plain colour sensor puts the port last, as in "COL_RED1".
            const std::string prefix = "CPRJ" + proximity_colour_port(e.ProxColorPort());
            return {window(prefix + "_R", prefix + "_G", prefix + "_B", colour, 40),
                    "PROXIMITY / COLOR-SENSOR - Port: " + e.ProxColorPort() + " " + colour_words(colour)};
        }
        default: {  // the robot's bottom colour sensors
            // The two bottom sensors share this branch, so every kind other than
            // LWX_Color_BottomLeft that reaches it is written as the right one. write_operand
            // sends only the four window kinds here.
            const bool left = e.Flowcontrol == Flowcontrols::LWX_Color_BottomLeft;
            const std::string side = left ? "L" : "R";
            // The firmware version picks the naming scheme. Above 10 the left sensor's red is
            // "LL_R"; up to and including 10 it is "COL_LINE_L_R".
            const std::string prefix = robot.FIRMWARE_VERSION > 10 ? "L" + side : "COL_LINE_" + side;
            return {window(prefix + "_R", prefix + "_G", prefix + "_B", colour, 12),
                    std::string(left ? "COLOR_BOTTOM_LEFT" : "COLOR_BOTTOM_RIGHT") + ": " + colour_words(colour)};
        }
    }
}

// Handles four operator kinds that differ only in which properties hold the operator and its
// operands. They all use the same two slots, TYPE_20 on the left and TYPE_21 on the right. Either
// slot may hold another operator block, and the parentheses around each result keep the nesting
// unambiguous.
Field Tusko_Code::operator_operand(Arduino_Element& e) {
    std::string op, left, right;
    switch (e.Flowcontrol) {
        case Flowcontrols::LogicalOperator:
            op = e.LogicalOperator();
            left = e.Logical_Operator_Left_Value();
            right = e.Logical_Operator_Right_Value();
            break;
        case Flowcontrols::ArithmeticOperators:
            op = e.ArithmeticOperator();
            left = e.Arithmetic_Operator_Left_Value();
            right = e.Arithmetic_Operator_Right_Value();
            break;
        case Flowcontrols::ArithmeticCheck:
            op = e.Arithmetic_Check_Operator();
            left = e.Arithmetic_Check_Left_Value();
            right = e.Arithmetic_Check_Right_Value();
            break;
        default:  // BooleanCheck
            op = e.Boolean_Check_Operator();
            left = e.Boolean_Check_Left_Value();
            right = e.Boolean_Check_Right_Value();
            break;
    }
    // An own operand keeps a space on its outer side, so typed values read "(5  +  3)".
    Field l = field(e, SlotType::TYPE_20, left + " ", false);
    // hide_zero is false for both operands, so a typed 0 stays visible in the listing, as in "(5
    // -  0)".
    Field r = field(e, SlotType::TYPE_21, " " + right, false);
    std::string join = " " + op + " ";
    // Logical operators are translated for the script: AND becomes "&&" without spaces and OR
    // becomes " || ". The other kinds pass their operator through with a space on both sides. The
    // listing keeps the operator as the block shows it.
    if (e.Flowcontrol == Flowcontrols::LogicalOperator) join = op == "AND" ? "&&" : op == "OR" ? " || " : "";
    return {"(" + l.script + join + r.script + ")", "(" + l.listing + " " + op + " " + r.listing + ")"};
}

// Maps a value block to its script name and its listing text without writing to the group; the
// caller places both. The script side uses the remapped port and the listing side the port the
// user chose, so on the robot an IR sensor on "A" reads "IR1" in the script and "IR - Port: A" in
// the listing.
Field Tusko_Code::write_operand(Arduino_Element& e) {
    switch (e.Flowcontrol) {
        case Flowcontrols::IRObject:
            return {"IR" + sensor_port(e.IRObjectPort()), "IR - Port: " + e.IRObjectPort()};
        case Flowcontrols::SimpleTouchSensor:
            return {"TOUCH" + sensor_port(e.TouchPort()), "TOUCH - Port: " + e.TouchPort()};
        case Flowcontrols::Ultrasonic:
            return {"ULTRA_DISTANCE" + sensor_port(e.UltrasonicPort()), "ULTRASONIC (cm) - Port: " + e.UltrasonicPort()};
        case Flowcontrols::Compass:
            return {"ORIENT_YAW" + sensor_port(e.MPU6050Port()), "COMPASS (\xC2\xB0) - Port: " + e.MPU6050Port()};
        case Flowcontrols::ColorSensorGetValue: {
            // The upper-cased channel is part of the script name itself: "red" on script port "1"
            // gives "COL_RED1", the same name colour_window compares against.
            const std::string channel_name = upper(e.ColorSensorSpecificValue());
            return {"COL_" + channel_name + sensor_port(e.ColorSensorPort()),
                    "COLOR-SENSOR - Port: " + e.ColorSensorPort() + ", " + channel_name};
        }
        case Flowcontrols::BooleanTouchSensor: {
            const std::string value = upper(e.TouchvValue());
            return {"TOUCH" + sensor_port(e.TouchPort()) + " == " + value, "TOUCH - Port: " + e.TouchPort() + " == " + value};
        }
        case Flowcontrols::BooleanIRSensor: {
            const std::string value = upper(e.IRObjectValue());
            return {"IR" + sensor_port(e.IRObjectPort()) + " == " + value, "IR - Port: " + e.IRObjectPort() + " == " + value};
        }
        case Flowcontrols::ColorSensor:
        case Flowcontrols::ProxColorSensor:
        case Flowcontrols::LWX_Color_BottomLeft:
        case Flowcontrols::LWX_Color_BottomRight: return colour_window(e);
        case Flowcontrols::LogicalOperator:
        case Flowcontrols::ArithmeticOperators:
        case Flowcontrols::ArithmeticCheck:
        case Flowcontrols::BooleanCheck: return operator_operand(e);
        case Flowcontrols::Number: {
            // The typed text goes out unchanged after the check, rather than being parsed and
            // printed again, so script and listing show the number exactly as the user wrote it.
            const std::string& typed = codegen::checked_number(e, e.InputFieldNumber(), "the number");
            return {typed, typed};
        }
        case Flowcontrols::Float: {
            const std::string& typed = codegen::checked_number(e, e.InputFieldFloat(), "the number");
            return {typed, typed};
        }
        case Flowcontrols::Variable:
            // No variable chosen reads true, as in the timed sketch.
            if (e.VariableNameSet().empty() || e.VariableNameSet() == "--") return {"true", e.VariableNameSet()};
            return {codegen::checked_name(e, e.VariableNameSet(), "the variable"), e.VariableNameSet()};
        case Flowcontrols::LWX_Prox_Rear:
        case Flowcontrols::LWX_Prox_FrontLeft:
        case Flowcontrols::LWX_Prox_FrontRight:
        case Flowcontrols::LWX_Prox_BottomLeft:
        case Flowcontrols::LWX_Prox_BottomRight: {
            static const char* const sensors[] = {"IR_BACK", "IR_FRONT_L", "IR_FRONT_R", "IR_LINE_L", "IR_LINE_R"};
            static const char* const names[] = {"IR_REAR", "IR_FRONT_LEFT", "IR_FRONT_RIGHT", "IR_BOTTOM_LEFT",
                                                "IR_BOTTOM_RIGHT"};
            // The distance from LWX_Prox_Rear is the index into both tables. The five enumerators
            // must therefore stay consecutive and in the tables' order: rear, front left, front
            // right, bottom left, bottom right. The third of them gives 2, hence "IR_FRONT_R".
            // Reordering the enum or one table alone would name the wrong sensor.
            const int i = static_cast<int>(e.Flowcontrol) - static_cast<int>(Flowcontrols::LWX_Prox_Rear);
            const std::string value = upper(e.ProximityBooleanValue());
            // The script compares with "==" and the listing shows a single "=". Both carry their
            // own parentheses, unlike the touch and IR comparisons above.
            return {std::string("(") + sensors[i] + " == " + value + ")", std::string("(") + names[i] + " = " + value + ")"};
        }
        case Flowcontrols::LWX_Ultrasonic: return {"ULTRA_DISTANCE", "(ULTRASONIC Value(cm))"};
        case Flowcontrols::LWX_Color_BottomLeft_Channel:
        case Flowcontrols::LWX_Color_BottomRight_Channel: {
            const bool left = e.Flowcontrol == Flowcontrols::LWX_Color_BottomLeft_Channel;
            const std::string channel_name = upper(e.ColorSensorSpecificValue());
            // Only the first letter of the channel enters the script name, so "green" on the left
            // sensor gives "COL_LINE_L_G", while the listing spells out GREEN.
            return {std::string("COL_LINE_") + (left ? "L" : "R") + "_" + first_letter_upper(e.ColorSensorSpecificValue()),
                    std::string("(") + (left ? "COLOR_BOTTOM_LEFT" : "COLOR_BOTTOM_RIGHT") + " " + channel_name + " Value)"};
        }
        case Flowcontrols::TimeElapsed: return {"EXEC_TIME_SECS", "TIME ELAPSED"};
        case Flowcontrols::LWX_BottomLeft_Analog_Value: return {"IR_LINE_L_V", "(BOTTOM_LEFT_BRIGHTNESS Value)"};
        case Flowcontrols::LWX_BottomRight_Analog_Value: return {"IR_LINE_R_V", "(BOTTOM_RIGHT_BRIGHTNESS Value)"};
        case Flowcontrols::BooleanProxColorSensor: {
            const std::string value = upper(e.ProxColorValue());
            // The bare port name without a suffix is the proximity reading. The suffixes "_R",
            // "_G" and "_B" select a colour channel and "_V" the brightness.
            return {"CPRJ" + proximity_colour_port(e.ProxColorPort()) + " == " + value,
                    "Proximity/Color - Port: " + e.ProxColorPort() + " == " + value};
        }
        case Flowcontrols::ProxColorSensorGetValue: {
            const std::string channel_name = upper(e.ColorSensorSpecificValue());
            return {"CPRJ" + proximity_colour_port(e.ProxColorPort()) + "_" + first_letter_upper(e.ColorSensorSpecificValue()),
                    "PROXIMITY / COLOR-SENSOR - Port: " + e.ProxColorPort() + ", " + channel_name};
        }
        case Flowcontrols::ProxColorSensorBrightnessValue:
            return {"CPRJ" + upper(proximity_colour_port(e.ProxColorPort())) + "_V",
                    "(PROXIMITY / COLOR - Port: " + e.ProxColorPort() + " BRIGHTNESS VALUE Value)"};
        default: return {};  // a statement kind plugged as a value writes nothing
    }
}
