// Blocks of one step run side by side, so a container may drive the outputs of its neighbours:
// the switch-off code of a body's blocks, and the code that stops clashing containers and
// recomputes the step's time when a container starts its body.
#include <algorithm>
#include <optional>
#include <string>

#include "Program.h"
#include "SketchValues.h"
#include "GenerationError.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"

namespace {

using std::to_string;

// Turns the port label kept in the block into the text the QVT calls take.
std::string port(const std::string& label) { return Functions::Return_Port_String(label); }

// Drive kinds are those whose name holds "MOVE": the two-motor blocks and the robot's.
bool is_drive(Flowcontrols kind) {
    switch (kind) {
        case Flowcontrols::MoveForward: case Flowcontrols::MoveBackward: case Flowcontrols::MoveLeft:
        case Flowcontrols::MoveRight: case Flowcontrols::LWX_MoveForward: case Flowcontrols::LWX_MoveBackward:
        case Flowcontrols::LWX_MoveLeft: case Flowcontrols::LWX_MoveRight: case Flowcontrols::LWX_MoveStepsForward:
        case Flowcontrols::LWX_MoveStepsBackwards:
            return true;
        default:
            return false;
    }
}

// Two drive blocks clash whatever their ports, so MoveLeft matches LWX_MoveForward. Other blocks
// must agree in kind and port: two Led blocks match on one port and not on two.
bool same_output(const Arduino_Element& a, const Arduino_Element& b) {
    if (is_drive(a.Flowcontrol) && is_drive(b.Flowcontrol)) return true;
    return a.Flowcontrol == b.Flowcontrol && a.Generalport() == b.Generalport();
}

// Outputs whose panel has delay and duration fields, with the value slots beside them.
struct TimedSlots {
    SlotType delay, duration;
};
// The same slot number means different things by kind: TYPE_31 is the duration of a Led but the
// delay of a Motor. A kind without an entry takes no part in the recomputed step time.
std::optional<TimedSlots> timed_slots(Flowcontrols kind) {
    switch (kind) {
        case Flowcontrols::Led: return TimedSlots{SlotType::TYPE_30, SlotType::TYPE_31};
        case Flowcontrols::RGB: return TimedSlots{SlotType::TYPE_33, SlotType::TYPE_34};
        case Flowcontrols::Motor: case Flowcontrols::Buzzer: case Flowcontrols::Servo180:
        case Flowcontrols::MoveForward: case Flowcontrols::MoveBackward: case Flowcontrols::MoveLeft:
        case Flowcontrols::MoveRight:
            return TimedSlots{SlotType::TYPE_31, SlotType::TYPE_32};
        default: return std::nullopt;
    }
}

bool contains(const std::vector<Arduino_Element*>& list, const Arduino_Element* e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

// The pin is pasted into the sketch unquoted, so text that is_pin refuses throws with the block's
// name instead of reaching the output.
const std::string& checked_pin(const Arduino_Element& e, const std::string& pin) {
    if (!codegen::is_pin(pin))
        throw GenerationError(e.object().name(), "the pin \"" + pin + "\" cannot be written into the sketch");
    return pin;
}

}  // namespace

// Lines are credited to the block being switched off, so writer_ is swapped for the call and put
// back at the end; the container's following lines need it. Kinds without a case write nothing.
void Program::Set_Elements_to_OFF_state(Arduino_Element& e) {
    const Arduino_Element* container_writer = writer_;
    writer_ = &e;
    const std::string p = to_string(Return_Index(e));
    // The step variable is numbered by place in Depths, looked up in the given map, while p is the
    // body number used in the condition flags. The two must not be mixed.
    const auto step_of = [&](const std::unordered_map<const Arduino_Element*, int>& map) {
        return TAB + "step" + to_string(list_index(map, e)) + " = 0;\n";
    };
    switch (e.Flowcontrol) {
        case Flowcontrols::Led: emit({TAB, "QVT.setLed(", port(e.Ledport()), ",false,0,0);\n"}); break;
        case Flowcontrols::Motor: emit({TAB, "QVT.setMotor(", port(e.Motorport()), ",BRAKE,0,0,0);\n"}); break;
        case Flowcontrols::Buzzer: emit({TAB, "QVT.setBuzzer(0,0,0);\n"}); break;
        case Flowcontrols::RGB: emit({TAB, "QVT.setRGB(0,0,0,0,0);\n"}); break;
        case Flowcontrols::DigitalWrite: emit({TAB, "digitalWrite(", checked_pin(e, e.DigitalWritePin()), ", LOW);\n"}); break;
        case Flowcontrols::AnalogWrite: emit({TAB, "analogWrite(", checked_pin(e, e.AnalogWritePin()), ", 0);\n"}); break;
        case Flowcontrols::MoveForward:
        case Flowcontrols::MoveBackward:
        case Flowcontrols::MoveLeft:
        case Flowcontrols::MoveRight: {
            const std::string ports = e.Motorport();
            // "1-2" gives ports "1" and "2". Without a dash, "1" gives "1" and "NULL", because
            // substr with npos takes the whole text. "NULL" gives "NULL" for both.
            const auto dash = ports.find('-');
            const std::string x = ports == "NULL" ? "NULL" : ports.substr(0, dash);
            const std::string y = ports == "NULL" || dash == std::string::npos ? "NULL" : ports.substr(dash + 1);
            emit({TAB, "QVT.setMotor(", port(x), ",BRAKE,0,0,0);\n", TAB, "QVT.setMotor(", port(y),
                 ",BRAKE,0,0,0);\n"});
            break;
        }
        // The condition flag itself stays up, so the container's test can start the body again,
        // from step 0.
        case Flowcontrols::If: emit({TAB, "condition", p, "_met = false;\n", step_of(index_.owned)}); break;
        case Flowcontrols::Else:
            // Both bodies go back to step 0, each through its own map, as the two share a body
            // number but not a step variable.
            emit({TAB, "condition", p, "_met = false;\n", step_of(index_.owned), TAB, "condition", p,
                 "_else = false;\n", TAB, "condition", p, "_else_met = false;\n", step_of(index_.else_body)});
            break;
        case Flowcontrols::While:
        case Flowcontrols::RepeatUntil:
            // Lowering _met_once as well keeps the loop's ending branch from running for a body
            // that has already been stopped here.
            emit({TAB, "condition", p, "_met = false;\n", TAB, "condition", p, "_met_once = false;\n",
                 step_of(index_.owned)});
            break;
        default: break;
    }
    writer_ = container_writer;
}

// Works in three stages: gather the container's neighbours in its step, stop neighbouring
// containers whose bodies drive the same outputs, then recompute the step's time if a neighbour or
// the container itself clashes. The container must sit in depth d, because group_of holds a step
// number without its depth. Check_Condition must have emptied the lists.
void Program::Find_Overriden_Elements(int d, Arduino_Element& container, const std::vector<Arduino_Element*>& body) {
    codegen::SketchText& out = Depth_Functions[static_cast<std::size_t>(d)];
    const int g = list_index(index_.group_of, container);
    if (g < 0) return;
    for (const Block& block : steps_of(d)[static_cast<std::size_t>(g)].group_blocks) {
        Arduino_Element* e = block.ardElement.get();
        if (!e) continue;
        // The container is left out of previous_elements but may still enter similar_elements. A
        // block enters similar_elements once per matching body block, so it can be there several
        // times.
        if (e != &container) previous_elements.push_back(e);
        for (const Arduino_Element* s : body)
            if (same_output(*e, *s)) similar_elements.push_back(e);
    }
    if (!previous_elements.empty()) {
        temp_writer.clear();
        for (Arduino_Element* p : previous_elements) {
            if (!p->is_Control_Parent) continue;
            // b numbers the neighbour's timers and step, q its condition flag. The lines are
            // written for each matching pair, so they may repeat; the repeats set the same values.
            const std::string b = to_string(list_index(index_.owned, *p));
            const std::string q = to_string(Return_Index(*p));
            for (const Arduino_Element* c : slot_blocks(*p, SlotType::TYPE_11))
                for (const Arduino_Element* s : body)
                    if ((same_output(*c, *s) && !c->is_Control_Parent) || (is_drive(c->Flowcontrol) && is_drive(s->Flowcontrol)))
                        emit({TAB, "t_total", b, " = 0;\n", TAB, "condition", q, "_met = false;\n", TAB, "step",
                             b, " = 0;\n"});
        }
        out.append(temp_writer);
    }
    // No clash in the step itself, so its running time stays as it was. The stops for neighbouring
    // containers have already been written.
    if (similar_elements.empty()) return;
    // The group's blocks that share no output with the body (and the container, when it matched).
    for (Arduino_Element* e : previous_elements)
        if (!contains(similar_elements, e) && !contains(NOT_similar_elements, e)) NOT_similar_elements.push_back(e);
    for (Arduino_Element* e : similar_elements)
        if (!contains(previous_elements, e) && !contains(NOT_similar_elements, e)) NOT_similar_elements.push_back(e);
    const std::string ds = to_string(d);
    // No block is left to keep the step going, so its time is over at the next timer check. This
    // happens, say, when the one neighbour is a Led on the port the body uses.
    if (NOT_similar_elements.empty()) {
        out.append({TAB, "t_total", ds, " = 0;\n"}, writer_);
        return;
    }
    // The running step lasts as long as the longest block that keeps its output.
    temp_writer.clear();
    std::string names;
    for (std::size_t i = 0; i < NOT_similar_elements.size(); ++i) {
        Arduino_Element& e = *NOT_similar_elements[i];
        const auto slots = timed_slots(e.Flowcontrol);
        if (e.Flowcontrol == Flowcontrols::FunctionsUse || e.is_Control_Parent || !slots) continue;
        // Numbered by place in the list, so skipped blocks leave gaps, such as var0 and var2, but
        // names do not repeat.
        const std::string var = "var" + to_string(i);
        // A duration of 0 is written as 2147483 seconds. Times 1000 that is 2147483000, which
        // still fits a signed 32-bit long; 2147484 would not.
        const std::string duration = e.DurationTime() == "0" ? "2147483" : e.DurationTime();
        // A delay of 1 and a duration of 2 give ((1 * 1000L)+(2 * 1000L)), 3000 ms. The pieces and
        // the slot values must be written in this order, as all go to temp_writer.
        emit({TAB, "unsigned long ", var, " =(("});
        WriteMultifieldValue(e, slots->delay, e.IdleTime());
        emit(" * 1000L)+(");
        WriteMultifieldValue(e, slots->duration, duration);
        emit(" * 1000L));\n");
        names += (names.empty() ? "" : ", ") + var;
    }
    out.append(temp_writer);
    // Taking the largest value, 3000 and 1500 give 3000. The lines stand inside the container's
    // own braces, so array0 does not collide with the array of that name in the step block.
    out.append({TAB, "unsigned long array0[] = { ", names, " };\n", TAB, "t_total", ds,
                " = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));\n"},
               writer_);
}
