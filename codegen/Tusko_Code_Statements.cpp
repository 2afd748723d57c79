// The statement lines of the controller script and their listing entries, one writer per form.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "GenerationError.h"
#include "NameRule.h"
#include "foundation/state/MotorCalibration.h"
#include "foundation/state/UserTextRule.h"
#include "ScriptText.h"
#include "Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/PanelText.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/Manager.h"

using codegen::upper;
using Field = Tusko_Code::Field;

namespace {

// No link manager counts as not being on the robot, so led_port then leaves ports as they are.
bool on_robot() { return Manager::Instance && Manager::Instance->_isQuillan; }

// The link word that places a block relative to the one before it, upper-cased for the script.
// Most statement lines end with it, and the listing repeats it in front of "PREVIOUS".
std::string prev(const Arduino_Element& e) { return upper(e.PreviousType()); }

// The function a call block names: the caption of its panel's function list once that list has
// options, else the name its handler stored.
std::string called_function(const Arduino_Element& e) {
    // The panel's script, its properties object, the component and the dropdown may each be
    // absent, so every link is tested before the next is followed. A block whose panel is
    // incomplete, or whose list gives no caption, uses the stored name.
    if (e.block_ID_script && e.block_ID_script->Properties)
        if (const auto* panel = e.block_ID_script->Properties->get_component<BlockProperties>())
            if (const engine::ui::Dropdown* list = panel->Choose_Function_Dropdown.get())
                if (auto chosen = dropdown_caption(*list)) return *chosen;
    return e.FunctionUseName();
}

// A line of a keyword ("LED: ") and its fields joined by single commas, added to out.
void append_line(std::string& out, std::string_view keyword, std::initializer_list<std::string_view> values) {
    // An empty value still gets its comma, which keeps the later fields in their positions: the
    // values ON, empty, 440, 0, 1 and AFTER give "ON,,440,0,1,AFTER". No comma is put between the
    // keyword and the first value. An empty list gives the keyword alone on its line.
    out += keyword;
    bool first = true;
    for (std::string_view value : values) {
        if (!first) out += ',';
        out += value;
        first = false;
    }
    out += '\n';
}

// The listing of an action block, written straight into the group's listing: a title line,
// labelled settings, then its link line.
class ActionListing {
public:
    // The title is written without a line break, because setting() and finish() each start with
    // one. Between construction and finish() nothing else may write to the same listing, or its
    // text lands in the middle of this entry. That is why the writers read all their fields first.
    ActionListing(std::string& out, const std::string& indent, std::string_view title) : out_(out), indent_(indent) {
        out_ += indent_;
        out_ += title;
    }
    // Returns the object itself so that settings can be chained; they appear in the order of the
    // calls.
    ActionListing& setting(std::string_view label, std::string_view value) {
        out_ += '\n';
        out_ += indent_;
        out_ += "   ";
        out_ += label;
        out_ += ": ";
        out_ += value;
        return *this;
    }
    // Ends the entry with its final line break. Without this call the next block's text would
    // continue on the last setting's line.
    void finish(std::string_view link) {
        out_ += '\n';
        out_ += indent_;
        out_ += "   ";
        out_ += link;
        out_ += " PREVIOUS\n";
    }

private:
    // Both members are references, so the object must not outlive the listing or the indent it was
    // given. The writers keep it local and pass the group's listing and TAB.
    std::string& out_;
    const std::string& indent_;
};

// The listing leaves a duration line out when the block's own duration is "0".
bool shows_duration(const Field& duration) { return duration.plugged || duration.script != "0"; }

// Only "A" and "B" are renamed on the robot; other ports pass through. This differs from the
// sensor operands, where every port other than "A" becomes "A".
std::string led_port(const std::string& port) {
    if (on_robot()) {
        if (port == "A") return "1";
        if (port == "B") return "A";
    }
    return port;
}

// Expects an upper-cased port. Each test looks at the original text, so "LEFT WHEEL" becomes "B"
// and is not then mapped on to "A".
std::string robot_wheel_port(const std::string& port) {
    if (port == "B") return "A";
    if (port == "LEFT WHEEL") return "B";
    if (port == "RIGHT WHEEL") return "C";
    return port;
}

// The whole function that write_line_follow_call refers to; its name must match the one in that
// call. Inside an endless repeat it drives forward while both line sensors read FALSE and back
// while both read TRUE. With only the left one TRUE it runs motor B, with only the right one motor
// C. It ends in a line break, so more text can be appended after it.
const char* const kLineFollowFunction =
    "FUNCTION: lineFollow\n"
    "REPEATFE: \n"
    "WHILE: ((IR_LINE_L == FALSE)&&(IR_LINE_R == FALSE))\n"
    "MOVEFORWARD: BC,ON FOREVER,60,0,0,AFTER\n"
    "ENDWHILE: \n"
    "WHILE: ((IR_LINE_L == TRUE)&&(IR_LINE_R == TRUE))\n"
    "MOVEBACK: BC,ON FOREVER,80,0,0,AFTER\n"
    "ENDWHILE: \n"
    "WHILE: ((IR_LINE_L == TRUE)&&(IR_LINE_R == FALSE))\n"
    "MOTOR: B,ON FOREVER,CLOCKWISE,100,0,0,AFTER\n"
    "ENDWHILE: \n"
    "WHILE: ((IR_LINE_L == FALSE)&&(IR_LINE_R == TRUE))\n"
    "MOTOR: C,ON FOREVER,CLOCKWISE,100,0,0,AFTER\n"
    "ENDWHILE: \n"
    "ENDREPEATFE: \n"
    "ENDFUNCTION:\n";

enum class Turn { Clockwise, Anticlockwise };

const char* direction_word(Turn turn) { return turn == Turn::Clockwise ? "CLOCKWISE" : "ANTICLOCKWISE"; }

// The two drive motors' directions by the motor calibration's forward answer.
std::pair<Turn, Turn> drive_directions(Flowcontrols kind, int calibration) {
    // The first direction belongs to the port before the dash, the second to the one after it.
    // Forward gives CW/ACW by default, ACW/CW for calibration 2 and ACW/ACW for 3 and 4. Left
    // gives CW/CW, except CW/ACW for 3 and ACW/CW for 4. Backward and right are the exact reverses
    // of forward and left, so a change to one needs the matching change in its partner.
    const auto cw = Turn::Clockwise, acw = Turn::Anticlockwise;
    const bool twoToFour = calibration == 2 || calibration == 3 || calibration == 4;
    switch (kind) {
        case Flowcontrols::MoveForward: return {twoToFour ? acw : cw, calibration == 2 ? cw : acw};
        case Flowcontrols::MoveBackward: return {twoToFour ? cw : acw, calibration == 2 ? acw : cw};
        case Flowcontrols::MoveLeft: return {calibration == 4 ? acw : cw, calibration == 3 ? acw : cw};
        default: return {calibration == 4 ? cw : acw, calibration == 3 ? cw : acw};  // MoveRight
    }
}

const char* drive_title(Flowcontrols kind) {
    switch (kind) {
        case Flowcontrols::MoveForward: return "GO FORWARD";
        case Flowcontrols::MoveBackward: return "GO BACKWARDS";
        case Flowcontrols::MoveLeft: return "TURN LEFT";
        default: return "TURN RIGHT";
    }
}

}  // namespace

// A comma or line break inside a value would shift the fields after it, so each value is tested
// before the line is built. The string copy for checked_field is made only when the quick test
// fails. When no block is being written there is none to name, and the test is skipped.
void Tusko_Code::script_line(std::string_view keyword, std::initializer_list<std::string_view> values) {
    // Every field, whatever wrote it (ports, states, links too), must stay one field.
    if (writing_)
        for (std::string_view value : values)
            if (!user_text::is_plain_field(value)) codegen::checked_field(*writing_, std::string(value));
    append_line(temp_writer_Tusko, keyword, values);
}

// Chooses the writer by block kind. The state matters here only for the robot's moves and turns:
// "ON FOR STEPS" and "ON FOR DEGREES" lead to the counted form, any other state to the plain one.
// The comparison is exact, so state must arrive as the English upper-case text and not as the
// translated one.
void Tusko_Code::write_statement(Arduino_Element& e, const std::string& state) {
    switch (e.Flowcontrol) {
        case Flowcontrols::Led: return write_led(e, state);
        case Flowcontrols::Motor:
        case Flowcontrols::LWX_Motor: return write_motor(e, state);
        case Flowcontrols::Buzzer:
        case Flowcontrols::LWX_Speaker: return write_buzzer(e, state);
        case Flowcontrols::RGB:
        case Flowcontrols::LWX_FrontLights:
        case Flowcontrols::LWX_RearLights: return write_colour_light(e, state);
        case Flowcontrols::Servo180: return write_servo(e);
        case Flowcontrols::Wait: return write_wait(e);
        case Flowcontrols::SetVariable: return write_set_variable(e);
        case Flowcontrols::FunctionsUse: return write_function_call(e);
        case Flowcontrols::LWX_Line_Follow: return write_line_follow_call(e);
        case Flowcontrols::WaitUntil: return write_wait_until(e);
        case Flowcontrols::LWX_MoveForward:
        case Flowcontrols::LWX_MoveBackward:
            return state == "ON FOR STEPS" ? write_robot_steps_or_rotation(e) : write_robot_move(e, state);
        case Flowcontrols::LWX_TurnRight:
        case Flowcontrols::LWX_TurnLeft:
            return state == "ON FOR DEGREES" ? write_robot_steps_or_rotation(e) : write_robot_move(e, state);
        case Flowcontrols::LWX_MoveStepsForward:
        case Flowcontrols::LWX_MoveStepsBackwards: return write_robot_step_block(e);
        case Flowcontrols::MoveForward:
        case Flowcontrols::MoveBackward:
        case Flowcontrols::MoveLeft:
        case Flowcontrols::MoveRight: return write_two_motor_drive(e, state);
        case Flowcontrols::InitVar: return write_variable_declaration(e);
        case Flowcontrols::If:
        case Flowcontrols::Else:
        case Flowcontrols::While:
        case Flowcontrols::Repeat:
        case Flowcontrols::RepeatUntil:
        case Flowcontrols::RepeatDuration:
        case Flowcontrols::RepeatForever: return write_container(e);
        case Flowcontrols::Function: return write_function_definition(e);
        default: return;  // an operand kind used as a statement writes nothing
    }
}

// The general pattern of the action writers: read the fields from the slots, write the script
// line, then the listing entry. The script gets the English state and the remapped port; the
// listing gets the translated state and the port the user chose.
void Tusko_Code::write_led(Arduino_Element& e, const std::string& state) {
    const std::string port = upper(e.Generalport());
    Field delay = field(e, SlotType::TYPE_30, e.IdleTime(), false);
    Field duration = field(e, SlotType::TYPE_31, e.DurationTime(), false);
    script_line("LED: ", {led_port(port), state, delay.script, duration.script, prev(e)});
    ActionListing listing(temp_writer_Tolvar, TAB, "LED");
    listing.setting("Port", port).setting(words_.translated("State"), words_.translated(e.State()));
    listing.setting(words_.translated("Delay (s)"), delay.listing);
    // An own duration of "0" drops the line from the listing but stays in the script as a field. A
    // plugged duration is listed whatever its text is.
    if (shows_duration(duration)) listing.setting(words_.translated("Duration (s)"), duration.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_motor(Arduino_Element& e, const std::string& state) {
    const std::string port = upper(e.Generalport());
    // Read once: an unset direction is looked up in the phrase table.
    const std::string stage = e.MotorStage();
    // The script needs the English word whatever language the editor shows, while the listing
    // below translates the same stage.
    std::string direction = words_.english_upper(stage);
    // Braking has no direction. The field is left empty rather than dropped, so speed, delay and
    // duration keep their places in the line.
    if (direction == "BRAKE") direction.clear();
    Field speed = whole_field(e, SlotType::TYPE_30, e.MotorSpeed(), true, "the speed");
    Field delay = field(e, SlotType::TYPE_31, e.IdleTime(), false);
    Field duration = field(e, SlotType::TYPE_32, e.DurationTime(), true);
    // Only the robot's own motor block has wheel names to translate. An ordinary motor block keeps
    // its port, so its "B" stays "B".
    const std::string script_port = e.Flowcontrol == Flowcontrols::LWX_Motor ? robot_wheel_port(port) : port;
    script_line("MOTOR: ", {script_port, state, direction, speed.script, delay.script, duration.script, prev(e)});
    ActionListing listing(temp_writer_Tolvar, TAB, upper(words_.translated("MOTOR")));
    listing.setting(words_.translated("Port"), port).setting(words_.translated("State"), words_.translated(e.State()));
    // A switched-off motor hides direction and speed in the listing only; the script line above
    // carries all seven fields in either case.
    if (state != "OFF") {
        listing.setting(words_.translated("Direction"), words_.translated(upper(stage)));
        listing.setting(words_.translated("Speed"), speed.listing);
    }
    listing.setting(words_.translated("Delay (s)"), delay.listing);
    if (shows_duration(duration)) listing.setting(words_.translated("Duration (s)"), duration.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_buzzer(Arduino_Element& e, const std::string& state) {
    Field frequency = field(e, SlotType::TYPE_30, e.BuzzerFrequency(), false);
    Field delay = field(e, SlotType::TYPE_31, e.IdleTime(), false);
    Field duration = field(e, SlotType::TYPE_32, e.DurationTime(), true);
    // The empty second value holds a position in the line, so the frequency is the third field:
    // "BUZZER: ON FOREVER,,440,0,0,AFTER".
    script_line("BUZZER: ", {state, "", frequency.script, delay.script, duration.script, prev(e)});
    ActionListing listing(temp_writer_Tolvar, TAB, "BUZZER");
    listing.setting(words_.translated("State"), words_.translated(e.State())).setting("Frequency (Hz)", frequency.listing);
    listing.setting(words_.translated("Delay (s)"), delay.listing);
    if (shows_duration(duration)) listing.setting(words_.translated("Duration (s)"), duration.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_colour_light(Arduino_Element& e, const std::string& state) {
    const Flowcontrols kind = e.Flowcontrol;
    // Only the plain RGB block shows an own 0 as nothing in the listing; the robot's front and
    // rear lights show the 0.
    const bool hide_zero = kind == Flowcontrols::RGB;
    const bool off = state == "OFF";
    Field red, green, blue;
    // When the light is off the colour slots are not read at all, so an unusable colour there
    // cannot stop the pass. The three fields stay empty and the line becomes "RGB:
    // OFF,,,,0,0,AFTER".
    if (!off) {
        red = whole_field(e, SlotType::TYPE_30, e.Red(), hide_zero, "red");
        green = whole_field(e, SlotType::TYPE_31, e.Green(), hide_zero, "green");
        blue = whole_field(e, SlotType::TYPE_32, e.Blue(), hide_zero, "blue");
    }
    // The colours occupy the first three slots, so delay and duration sit in TYPE_33 and TYPE_34
    // here, not in TYPE_31 and TYPE_32 as in the motor and buzzer blocks.
    Field delay = field(e, SlotType::TYPE_33, e.IdleTime(), false);
    Field duration = field(e, SlotType::TYPE_34, e.DurationTime(), true);
    const char* keyword = kind == Flowcontrols::RGB ? "RGB: " : kind == Flowcontrols::LWX_FrontLights ? "LIGHTSF: " : "LIGHTSB: ";
    script_line(keyword, {state, red.script, green.script, blue.script, delay.script, duration.script, prev(e)});
    const char* title = kind == Flowcontrols::RGB ? "RGB" : kind == Flowcontrols::LWX_FrontLights ? "FRONT_LIGHTS" : "REAR_LIGHTS";
    ActionListing listing(temp_writer_Tolvar, TAB, title);
    listing.setting(words_.translated("State"), words_.translated(e.State()));
    if (!off)
        listing.setting("Red (0-255)", red.listing).setting("Green (0-255)", green.listing).setting("Blue (0-255)", blue.listing);
    listing.setting(words_.translated("Delay (s)"), delay.listing);
    if (shows_duration(duration)) listing.setting(words_.translated("Duration (s)"), duration.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_servo(Arduino_Element& e) {
    const std::string port = upper(e.ServoPort180());
    Field angle = whole_field(e, SlotType::TYPE_30, e.ServoAngle180(), false, "the angle");
    Field delay = field(e, SlotType::TYPE_31, e.IdleTime(), false);
    Field duration = field(e, SlotType::TYPE_32, e.DurationTime(), true);
    script_line("SERVO180: ", {port, angle.script, delay.script, duration.script, prev(e)});
    ActionListing listing(temp_writer_Tolvar, TAB, "SERVO");
    listing.setting("Port", port).setting("Angle", angle.listing).setting(words_.translated("Delay (s)"), delay.listing);
    // The servo lists its duration unconditionally. With hide_zero set, an own "0" leaves the
    // label with nothing after it.
    listing.setting(words_.translated("Duration (s)"), duration.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_wait(Arduino_Element& e) {
    Field seconds = field(e, SlotType::TYPE_30, e.DelayTime(), false);
    // A wait block has no link choice of its own, so both script and listing use a fixed AFTER.
    script_line("IDLETIME: ", {seconds.script, "AFTER"});
    ActionListing(temp_writer_Tolvar, TAB, "IDLE TIME").setting("Duration (s)", seconds.listing).finish("AFTER");
}

void Tusko_Code::write_set_variable(Arduino_Element& e) {
    // "--" and an empty text both stand for no variable chosen. They skip the name check and are
    // written as they are; any other text must pass it before the line is written.
    if (e.VariableNameSet() != "--" && !e.VariableNameSet().empty())
        codegen::checked_name(e, e.VariableNameSet(), "the variable");
    Field value = field(e, SlotType::TYPE_30, e.VariableValue(), false);
    script_line("ASSIGN: ", {e.VariableNameSet(), value.script});
    listing_text(TAB + "SET : " + e.VariableNameSet() + " = " + value.listing + "\n");
}

void Tusko_Code::write_function_call(Arduino_Element& e) {
    const std::string name = called_function(e);
    // An empty name means no function has been chosen and is not checked as a name. The line then
    // still has its three fields, the first of them empty.
    if (!name.empty()) codegen::checked_name(e, name, "the function");
    script_line("CALLFUNCTION: ", {name, e.Run_In_Parallel() ? "TRUE" : "FALSE", prev(e)});
    listing_text(TAB + "CALL FUNCTION: (" + name + (e.Run_In_Parallel() ? " IN PARALLEL) " : ") ") + prev(e) +
                 " PREVIOUS" + "\n");
}

void Tusko_Code::write_line_follow_call(Arduino_Element& e) {
    // The function name and its comma are part of the keyword, because no comma is added in front
    // of the first value. The result is "CALLFUNCTION: lineFollow,TRUE,AFTER".
    script_line("CALLFUNCTION: lineFollow,", {e.Run_In_Parallel() ? "TRUE" : "FALSE", prev(e)});
    // The definition is collected in its own text and not in the group being written, since this
    // call may stand in the middle of another block's contents.
    line_follow_code += kLineFollowFunction;
}

void Tusko_Code::write_wait_until(Arduino_Element& e) {
    // With nothing plugged in, the condition is written as "false" in both the script and the
    // listing.
    Field condition = field(e, SlotType::TYPE_20, "false", false);
    script_line("WAITUNTIL: " + condition.script);
    listing_text(TAB + "WAITUNTIL (" + condition.listing + ")\n");
}

void Tusko_Code::write_robot_move(Arduino_Element& e, const std::string& state) {
    const Flowcontrols kind = e.Flowcontrol;
    Field speed = whole_field(e, SlotType::TYPE_30, e.MotorSpeed(), true, "the speed");
    Field delay = field(e, SlotType::TYPE_31, e.IdleTime(), false);
    Field duration = field(e, SlotType::TYPE_32, e.DurationTime(), true);
    const char* name = kind == Flowcontrols::LWX_MoveForward ? "MOVEFORWARD"
                       : kind == Flowcontrols::LWX_MoveBackward ? "MOVEBACK"
                       : kind == Flowcontrols::LWX_TurnRight    ? "TURNRIGHT"
                                                                : "TURNLEFT";
    // "BC" addresses the two wheels together, so one line drives both: "MOVEFORWARD: BC,ON
    // FOREVER,60,0,0,AFTER". The ordinary two-motor drive needs a line for each motor instead.
    script_line(std::string(name) + ": ", {"BC", state, speed.script, delay.script, duration.script, prev(e)});
    ActionListing listing(temp_writer_Tolvar, TAB, name);
    listing.setting(words_.translated("State"), words_.translated(e.State()));
    if (state != "OFF") listing.setting(words_.translated("Speed"), speed.listing);
    listing.setting(words_.translated("Delay (s)"), delay.listing);
    if (shows_duration(duration)) listing.setting(words_.translated("Duration (s)"), duration.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_robot_steps_or_rotation(Arduino_Element& e) {
    const Flowcontrols kind = e.Flowcontrol;
    // Decides both where the amount comes from and how it is converted: moves use MoveSteps, turns
    // use TurnDegrees. The four kinds share everything else.
    const bool moves = kind == Flowcontrols::LWX_MoveForward || kind == Flowcontrols::LWX_MoveBackward;
    Field speed = whole_field(e, SlotType::TYPE_30, e.MotorSpeed(), true, "the speed");
    Field delay = field(e, SlotType::TYPE_31, e.IdleTime(), false);
    std::string count;  // motor steps
    std::string amount;  // what the user typed: steps or degrees
    if (moves) {
        auto steps = codegen::whole_number(e.MoveSteps());
        if (!steps) throw GenerationError(e.object().name(), "the step count \"" + e.MoveSteps() + "\" is not a whole number");
        // One user step is a configurable number of motor steps. With the default of 14, a typed 3
        // gives 42. The setting is read at each pass, so a changed value takes effect the next
        // time the script is generated.
        count = std::to_string(*steps * engine::Settings::get_int("MANUAL_STEPS_MOVEMENT", 14));
        amount = e.MoveSteps();
    } else {
        auto steps = codegen::rotation_steps(e.TurnDegrees());
        if (!steps) throw GenerationError(e.object().name(), "the angle \"" + e.TurnDegrees() + "\" is not a number");
        count = std::to_string(*steps);
        amount = e.TurnDegrees();
    }
    const char* keyword = kind == Flowcontrols::LWX_MoveForward    ? "MOVESTEPFORWARD: "
                          : kind == Flowcontrols::LWX_MoveBackward ? "MOVESTEPBACK: "
                          : kind == Flowcontrols::LWX_TurnRight    ? "ROTATERIGHT: "
                                                                   : "ROTATELEFT: ";
    // A counted move takes three script lines: the wheels are switched off, half a second passes,
    // then the steps run. The fields were read and the amount was checked above, so a block that
    // throws there leaves none of these lines behind.
    script_line("MOVEFORWARD: ", {"BC", "OFF", "0", "0", "0", prev(e)});
    script_line("IDLETIME: ", {"0.5", prev(e)});
    // Carries both the converted count and the amount as typed. For 3 steps forward at speed 50
    // with the default setting this is "MOVESTEPFORWARD: BC,42,0,50,0,1,3,AFTER".
    script_line(keyword, {"BC", count, "0", speed.script, delay.script, "1", amount, prev(e)});
    // The block is entered twice more in the order list here, because its single statement
    // produced extra script lines.
    tempBlocksInOrder.emplace_back(&e);
    tempBlocksInOrder.emplace_back(&e);
    const char* title = kind == Flowcontrols::LWX_MoveForward    ? "STEPS_FORWARD"
                        : kind == Flowcontrols::LWX_MoveBackward ? "STEPS_BACKWARS"
                        : kind == Flowcontrols::LWX_TurnRight    ? "ROTATE_RIGHT"
                                                                 : "ROTATE_LEFT";
    ActionListing listing(temp_writer_Tolvar, TAB, title);
    // Shows what the user typed, not the motor step count derived from it.
    listing.setting(words_.translated(moves ? "Steps" : "Degrees"), upper(amount));
    listing.setting(words_.translated("Speed"), speed.listing).setting(words_.translated("Delay (s)"), delay.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_robot_step_block(Arduino_Element& e) {
    const bool forwards = e.Flowcontrol == Flowcontrols::LWX_MoveStepsForward;
    Field speed = whole_field(e, SlotType::TYPE_30, e.MotorSpeed(), true, "the speed");
    Field delay = field(e, SlotType::TYPE_31, e.IdleTime(), false);
    auto steps = codegen::whole_number(e.MoveSteps());
    if (!steps) throw GenerationError(e.object().name(), "the step count \"" + e.MoveSteps() + "\" is not a whole number");
    const std::string keyword = forwards ? "MOVESTEPFORWARDS: " : "MOVESTEPBACKS: ";
    // The division is done in floating point because the divisor is a double. The default distance
    // of 10 gives 16.64..., written with one decimal as "16.6".
    const std::string distance = codegen::fixed(engine::Settings::get_int("step_distance", 10) / 0.6008296, 1);
    // Read back from the rounded text, so the start times below are computed from the distance the
    // script really contains and not from the unrounded one.
    const double written_distance = std::stod(distance);
    script_line("IDLETIME: ", {"0.5", prev(e)});
    script_line(keyword, {"BC", distance, speed.script, delay.script, prev(e)});
    // Every further step starts together with the first, later by the time one step takes; a
    // plugged speed is repeated on each of them.
    std::optional<float> own_delay;
    // The delay is needed as a number only when there are further steps, so a single step accepts
    // it as text. The test also guarantees that own_delay holds a value whenever the loop below
    // runs.
    if (*steps > 1 && !(own_delay = Arduino_Element::FloatParse(e.IdleTime())))
        throw GenerationError(e.object().name(), "the delay \"" + e.IdleTime() + "\" is not a number");
    // Starts at 1 because the first step is already written. A count of 1 or less adds nothing.
    for (long long i = 1; i < *steps; ++i) {
        // With the distance 16.6 one step takes (16.6 + 7) * 0.03 + 0.5 = 1.208 seconds. With no
        // delay the second step is written with a start of 1.21 and the third with 2.42.
        // Multiplying by i instead of adding up rounded times keeps rounding errors from
        // accumulating.
        const double start = ((written_distance + 7) * 0.03 + 0.5) * static_cast<double>(i) + *own_delay;
        script_line(keyword, {"BC", distance, speed.script, codegen::fixed(start, 2), "WITH"});
    }
    ActionListing listing(temp_writer_Tolvar, TAB, forwards ? "STEPS_FORWARD" : "STEPS_BACKWARS");
    listing.setting(words_.translated("Steps"), upper(e.MoveSteps()));
    listing.setting(words_.translated("Speed"), speed.listing).setting(words_.translated("Delay (s)"), delay.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_two_motor_drive(Arduino_Element& e, const std::string& state) {
    std::string first = "NULL", second = "NULL";
    const std::string ports = e.Motorport();
    // "a-b" gives the ports A and B. A text without a dash goes entirely to the first motor and
    // leaves the second as "NULL"; the text "NULL" leaves both that way.
    if (ports != "NULL") {
        const auto dash = ports.find('-');
        first = upper(ports.substr(0, dash));
        if (dash != std::string::npos) second = upper(ports.substr(dash + 1));
    }
    std::string d1, d2;
    // Any state containing "ON" gets directions, which covers the timed and the endless forms
    // alike. For other states both direction fields stay empty, and the calibration is not
    // consulted.
    if (state.find("ON") != std::string::npos) {
        auto [a, b] = drive_directions(e.Flowcontrol, MotorCalibration::Forward());
        d1 = direction_word(a);
        d2 = direction_word(b);
    }
    // Each plugged value block is written once; the second motor repeats the same texts.
    Field speed = whole_field(e, SlotType::TYPE_30, e.MotorSpeed(), true, "the speed");
    Field delay = field(e, SlotType::TYPE_31, e.IdleTime(), false);
    Field duration = field(e, SlotType::TYPE_32, e.DurationTime(), true);
    script_line("MOTOR: ", {first, state, d1, speed.script, delay.script, duration.script, prev(e)});
    // WITH makes the second motor start together with the first; using the block's own link here
    // would tie it to the first motor's line in a different way. For MoveForward on A-B with the
    // default calibration, the first line says CLOCKWISE and this one ANTICLOCKWISE.
    script_line("MOTOR: ", {second, state, d2, speed.script, delay.script, duration.script, "WITH"});
    ActionListing listing(temp_writer_Tolvar, TAB, drive_title(e.Flowcontrol));
    listing.setting("Ports", first + " - " + second).setting(words_.translated("State"), words_.translated(e.State()));
    if (state != "OFF") listing.setting("Speed", speed.listing);
    listing.setting(words_.translated("Delay (s)"), delay.listing);
    if (shows_duration(duration)) listing.setting(words_.translated("Duration (s)"), duration.listing);
    listing.finish(prev(e));
}

void Tusko_Code::write_variable_declaration(Arduino_Element& e) {
    // Declarations bypass script_line and its field check, so the name, type and initial value are
    // checked here, before anything is added. Unlike an assignment, a declaration has no exemption
    // for a missing name.
    codegen::checked_name(e, e.VariableNameSet(), "the variable");
    codegen::checked_field(e, e.VariableTypeSet());
    codegen::checked_field(e, e.VariableInitialValue());
    const std::string type = upper(e.VariableTypeSet());
    // Goes to the separate variables text, not to the group's script. The type BOOLEAN is
    // shortened to "BOOL" in the script, as in "BOOL: done,true", while the listing keeps the long
    // word.
    append_line(variables_code, (type == "BOOLEAN" ? "BOOL" : type) + ": ", {e.VariableNameSet(), e.VariableInitialValue()});
    tempInitVarBlocksInOrder.emplace_back(&e);
    declarations_listed_.push_back(TAB + type + ": " + e.VariableNameSet() + " = " + e.VariableInitialValue() + "\n");
}

// Writes the opening line, the contents and the closing line in that order into the same group.
// Contents may be containers themselves, so this can run again before the outer one has been
// closed. The two switches must stay in step: a new kind needs a case in both, or it opens or
// closes as a repeat-forever.
void Tusko_Code::write_container(Arduino_Element& e) {
    const std::string link = prev(e);
    // A copy, so the closing line gets the same indent as the opening one even if TAB changes
    // while the contents are written.
    const std::string indent = TAB;
    switch (e.Flowcontrol) {
        case Flowcontrols::If:
        case Flowcontrols::Else:
        case Flowcontrols::While: {
            Field condition = field(e, SlotType::TYPE_20, "false", false);
            // The Else kind is a complete if-else block, which is why it has a condition and opens
            // with "IFELSE: ". Its listing starts with the same "IF (" as a plain If.
            const char* keyword = e.Flowcontrol == Flowcontrols::If ? "IF: " : e.Flowcontrol == Flowcontrols::Else ? "IFELSE: " : "WHILE: ";
            script_line(keyword + condition.script);
            listing_text(indent + (e.Flowcontrol == Flowcontrols::While ? "WHILE (" : "IF (") + condition.listing + ")\n");
            break;
        }
        case Flowcontrols::Repeat: {
            // The own count is used when no value block is plugged in: 3 gives "REPEATT: 3,AFTER".
            Field count = field(e, SlotType::TYPE_20, e.RepeatTime(), false);
            script_line("REPEATT: ", {count.script, link});
            listing_text(indent + "REPEAT (" + count.listing + " TIMES) " + link + " PREVIOUS" + "\n");
            break;
        }
        case Flowcontrols::RepeatDuration: {
            Field seconds = field(e, SlotType::TYPE_20, e.RepeatDuration(), false);
            script_line("REPEATD: ", {seconds.script, link});
            listing_text(indent + "REPEAT (" + seconds.listing + " SECONDS) " + link + " PREVIOUS" + "\n");
            break;
        }
        case Flowcontrols::RepeatUntil: {
            Field condition = field(e, SlotType::TYPE_20, "false", false);
            // An empty condition slot never runs the body, as in the timed sketch: "until true".
            script_line("REPEATUNTIL:", {condition.plugged ? condition.script : "true", link});
            listing_text(indent + "REPEAT-UNTIL (" + condition.listing + ") " + link + " PREVIOUS" + "\n");
            break;
        }
        default:  // RepeatForever
            script_line("REPEATFE: ");
            listing_text(indent + "REPEAT FOREVER" + "\n");
            break;
    }
    // TYPE_11 is the main body of every container kind, including the first branch of an if-else.
    write_contents(e, SlotType::TYPE_11);
    switch (e.Flowcontrol) {
        case Flowcontrols::If:
            script_line("ENDIF: ");
            listing_text(indent + "END IF" + "\n");
            break;
        // The first branch has just been written. ELSE separates it from the second one in
        // TYPE_12, and a single ENDIF closes both.
        case Flowcontrols::Else:
            script_line("ELSE: ");
            listing_text(indent + "ELSE " + "\n");
            // Entered between the two branches, so the order list follows the script: entries from
            // the first branch come before this one and those from the second after it.
            tempBlocksInOrder.emplace_back(&e);
            write_contents(e, SlotType::TYPE_12);
            script_line("ENDIF: ");
            listing_text(indent + "END IF-ELSE" + "\n");
            break;
        case Flowcontrols::While:
            script_line("ENDWHILE: ");
            listing_text(indent + "END WHILE" + "\n");
            break;
        case Flowcontrols::Repeat:
            script_line("ENDREPEATT: ");
            listing_text(indent + "END REPEAT-TIMES" + "\n");
            break;
        case Flowcontrols::RepeatDuration:
            script_line("ENDREPEATD: ");
            listing_text(indent + "END REPEAT-DURATION" + "\n");
            break;
        case Flowcontrols::RepeatUntil:
            script_line("ENDREPEATUNTIL:");
            listing_text(indent + "END REPEAT-UNTIL" + "\n");
            break;
        default:
            script_line("ENDREPEATFE: ");
            listing_text(indent + "END REPEAT-FOREVER" + "\n");
            break;
    }
    // The entry for the closing line. It is added after the contents, so nested containers have
    // entered theirs first.
    tempBlocksInOrder.emplace_back(&e);
}

void Tusko_Code::write_function_definition(Arduino_Element& e) {
    const std::string indent = TAB;
    // The function enters itself before its contents and once more at the end, so its two entries
    // enclose those made while the body is written.
    tempBlocksInOrder.emplace_back(&e);
    // The name is checked while the line's text is being put together, so a name that fails leaves
    // no opening line in the script.
    script_line("FUNCTION: " + codegen::checked_name(e, e.FunctionName(), "the function"));
    listing_text("\n" + indent + "FUNCTION: " + e.FunctionName() + "\n");
    // A function's body hangs in TYPE_10, not in the TYPE_11 used by loops and conditions.
    write_contents(e, SlotType::TYPE_10);
    script_line("ENDFUNCTION: ");
    listing_text(indent + "END FUNCTION" + "\n");
    tempBlocksInOrder.emplace_back(&e);
}
