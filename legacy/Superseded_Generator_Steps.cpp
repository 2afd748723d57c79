// The step guard that opens a timed block's code and the step close that advances its chain, with
// the end guard after the last block of a chain: it waits for the last group, resets the chain and
// hands control back to the container around it, stops the program or advances a function's caller.
#include "Chain.h"
#include "Superseded_Generator.h"
#include "foundation/services/Flowcontrols.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using K = Flowcontrols;
using namespace legacy_chain;
using std::to_string;

namespace {

// A null source leaves empty strings rather than unset values, so the caller can dereference the
// fields right after the call.
void copy_group_timer(Arduino_Element& to, const Arduino_Element* from) {
    to.with_group_prm = from ? from->with_group_prm.value_or("") : "";
    to.with_group_delay = from ? from->with_group_delay.value_or("") : "";
}

// The text carries on an open "if(" and closes it, brace included. The sizeof division yields the
// element count, which works because the array is declared in the same generated scope.
std::string timed_by_array(const std::string& prm, const std::string& array) {
    return " && timer(" + prm + ",calc_t_v(" + array + ",sizeof(" + array + ")/sizeof(int)))){";
}

}  // namespace

// For a known name nothing changes, not even the owner's prm_variable; this keeps a timer shared
// by several blocks from being declared twice.
void Superseded_Generator::declare_prm(Arduino_Element& owner, const std::string& name) {
    if (registered(previousMillis_added, name)) return;
    previousMillis_added.push_back(name);
    owner.prm_variable = name;
    variables += "unsigned long " + name + ";\n\n";
}

// Opens the brace that Setup_Previous_Second closes, so the two belong together in this order. The
// step counter is read here and advanced there. The timer a block waits for is also stored in
// with_group_prm and with_group_delay, from where blocks joined below can copy it.
void Superseded_Generator::Setup_Previous_First(Arduino_Element& x) {
    const std::string S = step_variable(x);
    const int n = step_record(S).step_counter;
    x.step_count = n;
    const std::string guard = tab + "\tif(" + S + " == " + to_string(n);
    Arduino_Element* m = parent_of(x);

    if (x.PreviousType() == "AFTER") {
        if (first_in_chain(x)) return write(guard + "){\n");
        const float t = find_total_time(x, 1);
        if (!x.my_Parent) return;
        if (!is_container(m)) {
            const std::string a = Create_Total_Variables_Array(x, 1);
            const std::string prm = "prm" + number(*m);
            // A function call must keep running while the blocks joined WITH below it move the
            // step on, so it accepts a range. At step 3 with two such blocks the guard admits
            // steps 3 to 5.
            if (x.Flowcontrol == K::FunctionsUse) {
                const int k = find_with_children_counter(x);
                write(tab + "\tif(" + S + " >= " + to_string(n) + " && " + S + " <= " + to_string(n + k) +
                      timed_by_array(prm, a) + "\n");
            } else {
                write(guard + timed_by_array(prm, a) + "\n");
            }
            x.with_group_prm = prm;
            x.with_group_delay = shortest(t);
            return;
        }
        const std::string v = "prm" + find_all_previous_loop_variables(x)[0];
        if (!registered(previousMillis_added, v)) {
            previousMillis_added.push_back(v);
            variables += "unsigned long " + v + ";\n\n";
        }
        // An unset or empty counter variable on the container means no extra wait.
        const std::string d = m->ic_variable.value_or("").empty() ? "0" : *m->ic_variable;
        if (!x.control_parent) {
            // Below a container, a block outside control blocks also waits until nothing is
            // running. Setting a variable is exempt unless the parent is a function call.
            const bool waits = is_kind_function_call(m) || x.Flowcontrol != K::SetVariable;
            write(guard + (waits ? " && !QVT.isAnythingRunning()){\n" : "){\n"));
            x.with_group_prm = v;
            x.with_group_delay = d;
            engine::Log::debug(is_kind_function_call(m) ? "5" : "6 " + x.object().name());
            return;
        }
        engine::Log::debug("7 " + x.object().name());
        return write(guard + "){\n");
    }

    if (x.PreviousType() != "WITH") return;
    if (x.Flowcontrol == K::FunctionsUse) {
        const int k = find_with_children_counter(x);
        const int c = find_with_block_container_parent_counter(x);
        // The first block inside a control block has no group above it whose timer it could share.
        if (x.my_Parent && x.my_Parent == x.control_parent) return write(guard + "){\n");
        if (is_container(m) || is_kind_function_call(m)) {
            copy_group_timer(x, m);
            // With no timer handed down, the generated call still needs both arguments, so prmIV
            // and 0 fill in.
            if (x.with_group_prm->empty()) {
                x.with_group_prm = "prmIV";
                x.with_group_delay = "0";
                declare_prm(x, "prmIV");
            }
            declare_prm(x, *x.with_group_prm);
            // The range reaches back over the containers above and forward over the blocks joined
            // WITH below: step 4 with one above and two below admits 3 to 6.
            return write(tab + "\tif(" + S + " >= " + to_string(n - c) + " && " + S + " <= " + to_string(n + k) +
                         " && timer(" + *x.with_group_prm + "," + *x.with_group_delay + ")){ \n");
        }
    }
    write(guard + "){\n");
    copy_group_timer(x, m);
}

// Closes the guard opened by Setup_Previous_First and moves the chain on: with the counter at 2,
// the sketch sets the step to 3. If x ends its chain, a further guard on that same step 3 waits
// for the group's time and then ends the chain.
void Superseded_Generator::Setup_Previous_Second(Arduino_Element& x, bool, int) {
    const std::string S = step_variable(x);
    steps& record = step_record(S);
    const int n = ++record.step_counter;
    const std::string o = number(x);
    // A function call advances the counter but writes no step here.
    if (x.Flowcontrol == K::FunctionsUse) x.DurationTime("0");
    else write(tab + "\t\t" + S + " = " + to_string(n) + ";\n");
    Arduino_Element* below = child_of(x);
    // The time stamp belongs to the last block of a group, so a block followed by a plain one
    // joined WITH leaves it out.
    if (!below || joined_after(below) || is_container(below)) write(tab + "\t\tprm" + o + " = millis();\n");
    write(tab + "\t}\n");
    // The end of an else branch is written by write_if_else, so no end guard follows here.
    if (x.is_in_Middle_Else || x.my_Child) return;

    const std::string a = Create_Total_Variables_Array(x, 0);
    write(tab + "\tif(" + S + " == " + to_string(n) + " && timer(prm" + o + ",calc_t_v(" + a + ",sizeof(" + a +
          ")/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU\n");
    write(tab + "\t\t" + S + " = 0;\n");
    Arduino_Element* c = container_of(x);
    if (c) {
        hand_back_to_container(x, *c);
        write(tab + "\t\t" + loop_flag(*c) + " = false;\n");
    }
    if (!c && _Program_loop == 1 && !x.is_in_Function) write(tab + "\t\tQVT.stopPlaying();\n");
    // A Repeat or a container with blocks below it still has work to do, so the function reports
    // its end to the caller only in the remaining cases.
    if (x.is_in_Function && (!c || (!c->my_Child && c->Flowcontrol != K::Repeat)))
        write(tab + "\t\t\t*st_u = ++st_c;\n");
    write(tab + "\t}\n");
}

// Writes which step the container's own chain takes once its inner chain has ended, depending on
// what follows the container. step_now reads the counter at the moment of the call, so the order
// of the decrements, writes and increments decides the number in the sketch.
void Superseded_Generator::hand_back_to_container(Arduino_Element& x, Arduino_Element& c) {
    const std::string& t = tab;
    const std::string cs = step_variable(c);
    steps& cstep = step_record(cs);
    auto step_now = [&] { return to_string(cstep.step_counter); };
    const bool loops_back = c.Flowcontrol == K::While || c.Flowcontrol == K::RepeatUntil || c.control_parent;
    // Starts with " && !" or is empty, which is why the conditions below begin with "true".
    const std::string f = find_all_previous_loop_variables(c)[1];
    const std::string count_up = c.repeat_count_var ? t + "\t\t" + *c.repeat_count_var + "++;\n" : t + "\t\t++;\n";
    Arduino_Element* after = child_of(c);

    auto reset_else_branch = [&](const char* indent, const char* flag_end) {
        if (c.Flowcontrol != K::Else) return;
        write(t + indent + c.else_variable.value_or("") + flag_end);
        const std::vector<Arduino_Element*> branch = slot_blocks(c, SlotType::TYPE_12);
        if (!branch.empty()) write(t + indent + step_variable(*branch.front()) + " = 0;\n");
    };

    if (joined_after(after)) {
        write(t + "\t\t////////////////////// im the last \n");
        if (loops_back) {
            write(t + "\t\t////////////////////// %%%%%%%%% \n");
            // A looping container returns to the step before the counter, so that its condition is
            // tested again, while an If moves on. With the counter at 5, an If writes 5 and the
            // others 4; both leave the counter at 5 for the blocks that follow.
            --cstep.step_counter;
            if (c.Flowcontrol == K::If) ++cstep.step_counter;
            write(t + "\t\t" + cs + " = " + step_now() + ";\n");
            if (const float g = check_if_ic_counter_needed(c); g != 0)
                write(t + "\t\t" + c.ic_variable.value_or("") + " = " + shortest(g) + ";\n");
            if (c.Flowcontrol == K::If) --cstep.step_counter;
            if (c.Flowcontrol == K::Repeat) write(count_up);
            ++cstep.step_counter;
            return;
        }
        write(t + "\t\t//////////////////////  ********\n");
        if (c.Flowcontrol == K::Repeat) return write(count_up);
        write(t + "\t\tif((true" + f + ")){\n");
        write(t + "\t\t\t" + cs + " = " + step_now() + ";\n");
        if (const float g = check_if_ic_counter_needed(c); g != 0)
            write(t + "\t\t\t" + c.ic_variable.value_or("") + " = " + shortest(g) + ";\n");
        if (c.Flowcontrol == K::Else) {
            write(t + "\t\t\t" + c.else_variable.value_or("") + " = false;\n");
            const std::vector<Arduino_Element*> branch = slot_blocks(c, SlotType::TYPE_12);
            if (!branch.empty()) write(t + "\t\t\t" + step_variable(*branch.front()) + " = 0;\n");
        }
        return write(t + "\t\t}\n");
    }
    if (c.my_Parent && c.my_Parent->name().find("Start-Block") != std::string::npos && after) {
        if (loops_back) {
            // Lowered for the one write and then restored, so later blocks keep their numbering.
            --cstep.step_counter;
            write(t + "\t\t" + cs + " = " + step_now() + ";\n");
            ++cstep.step_counter;
            return;
        }
        write(t + "\t\t////////////////////// im the start \n");
        --step_record(step_variable(x)).step_counter;
        if (c.Flowcontrol == K::Repeat) return write(count_up);
        return write(t + "\t\t" + cs + " = " + step_now() + ";\n");
    }
    if (!after) {
        if (c.Flowcontrol == K::Repeat) return write(count_up);
        if (c.Flowcontrol == K::While || c.Flowcontrol == K::RepeatUntil) {
            --cstep.step_counter;
            write(t + "\t\tif((true" + f + "))\n");
            return write(t + "\t\t" + cs + " = " + step_now() + ";\n");
        }
        if (c.control_parent) {
            // The generated if has no braces and covers just the next assignment; the lines after
            // it run in either case.
            write(t + "\t\tif((true" + f + "))\n");
            const engine::SceneObject* next_slot = Return_Slot(c);
            if (next_slot && next_slot->child_count() > 1) return write(t + "\t\t" + cs + " = " + step_now() + ";\n");
            // The inner container is the last block of the outer one, so its chain restarts at 0
            // and the outer loop flag is cleared too.
            write(t + "\t\t" + cs + " = 0;\n");
            const Arduino_Element* outer = container_of(c);
            return write(t + "\t\t" + (outer ? loop_flag(*outer) : std::string()) + " = false;\n");
        }
        write(t + "\t\tif((true" + f + "))\n");
        // At the end of the outermost chain the step returns to 0, but only while the containers
        // stacked above have stopped looping.
        write(t + "\t\t\t" + cs + " = 0;\n ");
        return reset_else_branch("\t\t", " = false; \n");
    }
    if (c.Flowcontrol == K::Repeat) return write(count_up);
    if (loops_back) {
        --cstep.step_counter;
        write(t + "\t\t" + cs + " = " + step_now() + ";\n");
        ++cstep.step_counter;
        return;
    }
    write(t + "\t\t" + cs + " = " + step_now() + ";\n");
}
