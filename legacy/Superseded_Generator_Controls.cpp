// The If, While, Repeat and RepeatUntil blocks: a step guard, the condition check that sets the
// loop flag or lets the step advance once the block's time is over, the body gate on the loop
// flag, and after it the flag reset of the two While kinds or the end guard of an If that ends a
// container's body.
#include "Chain.h"
#include "Superseded_Generator.h"
#include "foundation/services/Flowcontrols.h"
#include "codegen/SketchValues.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"

using K = Flowcontrols;
using namespace legacy_chain;
using std::to_string;

namespace {

const char* kStepComment = " // STEP $$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$";
const char* kRepeatStepComment = " // STEP 7767676***************************";

}  // namespace

// Collects the names and numbers the writers below paste into the sketch, so it has to run before
// anything is written for the block. The result is a snapshot: N stays the step number as it was
// on entry, even after write_control advances the shared step record.
Superseded_Generator::ControlNames Superseded_Generator::control_start(Arduino_Element& block) {
    tab.clear();
    // Indentation grows by two tabs per container level, so a container at level 0 gives one pair
    // and level 2 gives three. A block outside any container keeps the empty tab set above.
    if (const Arduino_Element* c = container_of(block)) tab = repeated("\t\t", c->Control_Level + 1);
    ControlNames n;
    n.condition = slot_blocks(block, SlotType::TYPE_20);
    n.body = slot_blocks(block, SlotType::TYPE_11);
    n.else_branch = slot_blocks(block, SlotType::TYPE_12);
    Setup_Variables_For_IF(block);
    // Must come before T is computed, which reads total_with_time. An Else keeps whatever total it
    // already had.
    if (block.Flowcontrol != K::Else) block.total_with_time = find_total_time(block, 1);
    n.S = step_variable(block);
    n.B = number(block);
    n.K = level(block);
    n.Q = parent_number(block);
    n.N = step_record(n.S).step_counter;
    n.W = find_with_children_counter(block);
    n.P = find_with_block_container_parent_counter(block);
    // Scaled by 1000 to match the prm variables, which are stamped with millis(): a total of 1.5
    // becomes 1500.
    n.T = block.total_with_time * 1000;
    // The result must hold at least two entries: the first is the suffix of the prm variable to
    // wait on, the second a piece of condition text appended to the advance check.
    const std::vector<std::string> previous = find_all_previous_loop_variables(block);
    n.X = previous[0];
    n.Z = previous[1];
    n.Y = find_all_previous_or_next_loop_variables(block);
    n.C = container_of(block);
    n.next = child_of(block);
    return n;
}

// Both ends are inclusive, so from 2 to 5 accepts four step values. There are no outer
// parentheses, so a caller that adds anything but another && must supply its own.
std::string Superseded_Generator::ControlNames::range(int from, int to) const {
    return S + " >= " + to_string(from) + " && " + S + " <= " + to_string(to);
}

// The name is built from the level and the parent number, so K "1" and Q "4" give ic1_4, and
// blocks that agree in both share one counter. It is stored on the block because the timers of
// following blocks look it up there.
void Superseded_Generator::declare_ic_counter(Arduino_Element& block, const ControlNames& n) {
    const std::string name = "ic" + n.K + "_" + n.Q;
    block.ic_variable = name;
    declare_once(variables_added, name, "int " + name + " = 0;\n\n");
}

// Leaves both group fields set, which lets callers dereference them without a check. If the parent
// has no timer variable, its delay is dropped too and the pair becomes prmIV with a delay of 0.
void Superseded_Generator::take_group_timer_of_parent(Arduino_Element& block) {
    const Arduino_Element* m = parent_of(block);
    block.with_group_prm = m ? m->with_group_prm.value_or("") : "";
    block.with_group_delay = m ? m->with_group_delay.value_or("") : "";
    if (block.with_group_prm->empty()) {
        block.with_group_prm = "prmIV";
        block.with_group_delay = "0";
        declare_prm(block, "prmIV");
    }
}

// Picks the guard by position: inside a container, joined with the next block, followed by another
// block, or last. The time window is left out where the block hangs directly from the start or a
// function, or sits in a container, because there the step number alone decides.
void Superseded_Generator::write_if_guard(Arduino_Element& block, const ControlNames& n) {
    const std::string& t = tab;
    const bool from_start = find_if_block_container_parent_is_start(block);
    const bool from_start_or_function = find_if_block_container_parent_is_start_and_has_children_below(block);
    // The window closes 100 before the block's time is over: with T at 1500 the sketch gets 1400.
    const std::string rev = "timer_rev(prm" + n.X + ", " + shortest(n.T - 100) + ")";
    const Arduino_Element* m = parent_of(block);
    const bool parent_start = block.my_Parent && block.my_Parent->name() == "Start-Block";
    const bool parent_start_or_function = parent_start || (m && m->Flowcontrol == K::Function);
    const bool untimed_start = (parent_start_or_function && from_start_or_function) || n.C;
    if (parent_is_container(block)) {
        if ((from_start && from_start_or_function) || n.C) return write(t + "\tif((" + n.range(n.N - n.P, n.N + n.W) + ")){ \n");
        // Fills with_group_delay, which the next statement dereferences.
        take_group_timer_of_parent(block);
        return write(t + "\tif((" + n.range(n.N - n.P, n.N + n.W) + " && " + rev + " && timer(prm" + n.X + "," +
                     *block.with_group_delay + ")" + n.Y + ")){ \n");
    }
    if (joined_with(n.next)) {
        if ((parent_start && from_start_or_function) || n.C) return write(t + "\tif(" + n.range(n.N, n.N + n.W) + "){\n");
        return write(t + "\tif((" + n.range(n.N, n.N + n.W) + " && " + rev + ") " + n.Y + "){\n");
    }
    if (n.next) {
        if (untimed_start) return write(t + "\tif(" + n.S + " == " + to_string(n.N) + ") { \n");
        return write(t + "\tif(" + n.S + " == " + to_string(n.N) + " && " + rev + ") { \n");
    }
    if (untimed_start) return write(t + "\tif(" + n.range(n.N, n.N + n.W) + "){ \n");
    write(t + "\tif(" + n.range(n.N, n.N + n.W) + " && " + rev + ")){" + kStepComment + "\n");
}

// No timer appears here; a While waits for its time only in the advance check of write_control. In
// a container the range also reaches back by P: N 3, P 1 and W 2 accept steps 2 to 5.
void Superseded_Generator::write_while_guard(const Arduino_Element& block, const ControlNames& n) {
    if (parent_is_container(block)) return write(tab + "\tif(" + n.range(n.N - n.P, n.N + n.W) + "){ \n");
    if (joined_after(n.next)) return write(tab + "\tif(" + n.S + " == " + to_string(n.N) + ") { \n");
    write(tab + "\tif(" + n.range(n.N, n.N + n.W) + "){ \n");
}

// Besides writing the guard, most paths record a timer variable and delay on the block. Blocks
// joined to this one read that pair through take_group_timer_of_parent, so a changed guard usually
// needs a matching change to the pair.
void Superseded_Generator::write_repeat_guard(Arduino_Element& block, const ControlNames& n) {
    const bool until = block.Flowcontrol == K::RepeatUntil;
    const std::string single = tab + "\tif(" + n.S + " == " + to_string(n.N);
    Arduino_Element* m = parent_of(block);
    if (block.PreviousType() == "AFTER") {
        if (first_in_chain(block)) return write(until ? tab + "\tif(" + n.range(n.N - n.P, n.N + n.W) + "){ \n" : single + "){\n");
        if (is_container(m)) {
            // value_or returns a temporary; binding it to a const reference keeps it alive to the
            // end of this scope.
            const std::string& ic = m->ic_variable.value_or("");
            if (!ic.empty()) declare_once(variables_added, ic, "int " + ic + " = 0;\n\n");
            const std::string wait = ic.empty() ? "0" : ic;
            // Only a Repeat outside a container also waits until nothing is running; a
            // RepeatUntil, or either kind inside a container, tests the step alone.
            write(!until && !n.C ? single + " && !QVT.isAnythingRunning()){\n" : single + "){\n");
            if (!n.C) {
                block.with_group_prm = "prm" + n.X;
                block.with_group_delay = wait;
            }
            return;
        }
        // The array name is written twice more inside sizeof so that the sketch passes the number
        // of int entries along with the array.
        const std::string a = Create_Total_Variables_Array(block, 1);
        write(single + " && timer(prm" + n.Q + ",calc_t_v(" + a + ",sizeof(" + a + ")/sizeof(int)))){\n");
        block.with_group_prm = "prm" + n.Q;
        block.with_group_delay = shortest(find_total_time(block, 1));
        return;
    }
    if (block.PreviousType() != "WITH") return;
    if (block.my_Parent && block.my_Parent == block.control_parent) return write(single + "){\n");
    if (is_container(m)) {
        take_group_timer_of_parent(block);
        declare_prm(block, *block.with_group_prm);
        return write(tab + "\tif(" + n.range(n.N - n.P, n.N + n.W) + " && timer(" + *block.with_group_prm + "," +
                     *block.with_group_delay + ")){" + (until ? " \n" : std::string(kRepeatStepComment) + "\n"));
    }
    write(single + "){\n");
    block.with_group_prm = m ? m->with_group_prm.value_or("") : "";
    block.with_group_delay = m ? m->with_group_delay.value_or("") : "";
}

// Builds one condition from text around the condition blocks. The empty text stands in when the
// slot has no blocks, so that the generated if still has an operand.
void Superseded_Generator::write_condition(const ControlNames& n, const std::string& opening, const std::string& empty,
                                           const std::string& closing, const std::string& where) {
    write(opening);
    if (n.condition.empty()) write(empty);
    emit_each(n.condition, where);
    write(closing);
}

// Passes the position in the slot, not in the whole program, as the index. A block is marked as
// written only after Check_State returns.
void Superseded_Generator::emit_each(const std::vector<Arduino_Element*>& blocks, const std::string& where) {
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        Check_State(blocks[k]->Flowcontrol, *blocks[k], static_cast<int>(k), where, false);
        blocks[k]->written = true;
    }
}

void Superseded_Generator::write_control(Arduino_Element& block, int i, const std::string& where) {
    const K kind = block.Flowcontrol;
    const ControlNames n = control_start(block);
    // An alias of the member, not a copy: if emitting a nested block changes tab, t changes with
    // it. Only whitespace in the sketch depends on it.
    const std::string& t = tab;
    const std::string& L = loop_flag(block);
    const std::string R = "rpc" + n.B;

    if (kind == K::If) write_if_guard(block, n);
    else if (kind == K::While) write_while_guard(block, n);
    else write_repeat_guard(block, n);
    block.step_count = n.N;

    if (kind == K::If) {
        listing("IF - ");
        if (n.condition.empty()) listing(" NULL ");
    }
    if (kind == K::Repeat) {
        block.repeat_count_var = R;
        variables += "int " + R + " = 0;\n";
        // The block's own repeat count is read and checked only when no condition block supplies
        // one. With R as rpc4 and a count of 10 the sketch gets "if (rpc4 < 10){".
        const std::string count = n.condition.empty() ? codegen::checked_number(block, block.RepeatTime(), "the repeat count") : "";
        write_condition(n, t + "\t\tif (" + R + " < ", count, "){\n", where);
    } else if (kind == K::RepeatUntil) {
        // The condition is negated because the loop runs until it holds. With an empty slot the
        // test becomes !( false ), which is true on each pass.
        write_condition(n, t + "\t\tif (!(", " false ", ")){\n", where);
    } else {
        write_condition(n, t + "\t\tif (", " false ", "){\n", where);
    }

    write(tab + "\t\t\t" + L + " = true;\n");
    const std::string flags = kind == K::While ? "while_flag" : "rpu_flag";
    if (kind == K::While || kind == K::RepeatUntil) {
        // Flag A remembers that the condition let the body run, and flag B, set in the else
        // branch, that it has since stopped doing so. Both true means the loop has just ended,
        // which triggers the reset after the body. A loop that was never entered has only B set
        // and skips that reset.
        write(tab + "\t\t\t" + flags + "A" + n.B + " = true;\n");
        write(tab + "\t\t\t" + flags + "B" + n.B + " = false;\n");
        variables += "bool " + flags + "A" + n.B + " = false;\n";
        variables += "bool " + flags + "B" + n.B + " = false;\n";
    }
    bool closed_early = false;
    if (kind == K::If) {
        // Closing the condition here makes the else below belong to the step guard instead of the
        // condition. The advance check then runs once the guard no longer holds, and one brace
        // fewer is needed at the end; closed_early carries that to the closing lines.
        if (n.T != 0 && !find_if_block_container_parent_is_start_and_has_children_below(block) && !n.C) {
            write(tab + "\t\t}\n");
            closed_early = true;
        }
        write(tab + "\t}else{\n");
    } else {
        write(tab + "\t\t}else{\n");
    }
    declare_prm(block, "prm" + n.B);
    if (kind == K::While || kind == K::RepeatUntil) write(tab + "\t\t\t" + flags + "B" + n.B + " = true;\n");

    // The advance check.
    const std::string untimed = tab + "\t\tif(" + n.S + " ==" + to_string(n.N) + " && !" + L + "){ \n";
    // The first block of a chain, or one joined with the next, advances without waiting for its
    // time.
    if (first_in_chain(block) || joined_with(n.next)) {
        write(untimed);
    } else {
        if (kind == K::While && joined_after(n.next)) write(tab + "\t\t //111 \n");
        if (kind == K::While && !n.next) write(tab + "\t\t //222 \n");
        if (kind == K::Repeat) declare_prm(block, "prm" + n.X);
        // The !flag test holds the step while the body is active. When a While ends, its flag is
        // cleared further down the sketch, so the step can advance on the following pass at the
        // earliest.
        write(tab + "\t\tif(timer(prm" + n.X + "," + shortest(n.T) + ") && " + n.S + " ==" + to_string(n.N) + " && !" + L +
              n.Z + "){ \n");
    }
    // Advances the shared record so that later blocks on this step variable get the next number.
    // With N at 3 the text above tests for step 3 and the text below sets 4. This has to happen
    // before the body is emitted, because write_end_guard_of_if reads the container's advanced
    // count.
    const int N1 = ++step_record(n.S).step_counter;

    // The step advance.
    const int last_index = static_cast<int>(block_elemets.size()) - 1 - static_cast<int>(n.body.size()) -
                           static_cast<int>(n.condition.size());
    // At the end of a chain the step returns to 0 so the chain can start over; otherwise it moves
    // to N1. An If that ends a container also clears the container's flag, which closes the body
    // gate around it.
    if (kind != K::While && !block.my_Child) {
        write(tab + "\t\t\t" + n.S + " = 0;\n");
        if (kind == K::If && n.C) write(tab + "\t\t\t" + loop_flag(*n.C) + " = false;\n");
        if (_Program_loop == 1 && !block.is_in_Function) write(tab + "\t\tQVT.stopPlaying();\n");
    } else if (kind == K::While && (i == last_index || (!n.next && n.C))) {
        write(tab + "\t\t\t" + n.S + " = 0;\n");
        if (n.C && n.C->Flowcontrol == K::If) write(tab + "\t\t\t" + loop_flag(*n.C) + " = false;\n");
    } else {
        write(tab + "\t\t\t" + n.S + " = " + to_string(N1) + ";\n");
    }
    if (joined_after(n.next)) {
        // Stamps this block's timer at the moment of the advance, so a block that follows it
        // measures its wait from here.
        write(tab + "\t\t\tprm" + n.B + " = millis();\n");
        write(tab + "\t///////////////////// im th last;\n");
        // Must precede the next write, which dereferences the ic_variable set here.
        declare_ic_counter(block, n);
        write(tab + "\t\t\t\t" + *block.ic_variable + " = 0;\n");
    }
    if (kind == K::Repeat) {
        if (!n.next && block.is_in_Function) write(tab + "\t\t\t*st_u = ++st_c;\n");
        // Puts the counter back to 0 so that the Repeat can run its full count when it is reached
        // again.
        write(tab + "\t\t\t\t" + R + " = 0;\n ");
    }

    // Without the early close three braces are open here: the guard, the else and the advance
    // check. With it the guard is already closed and two remain.
    if (kind != K::If || !closed_early) write(tab + "\t\t\t}\n");
    write(tab + "\t\t}\n");
    write(kind == K::Repeat ? tab + "\t}\n\t" : tab + "\t}\n");

    // The body gate.
    for (int round = 0; round < (kind == K::Repeat ? 2 : 1); ++round) {
        if (n.body.empty()) write("\n");
        if (n.C) tab += repeated("\t", n.C->Control_Level + 2);
    }
    if (kind == K::If) listing("\n");
    write(tab + "\tif(" + L + "){\n");
    emit_each(n.body, where);
    write(n.body.empty() ? tab + "\t}\n" : tab + "}\n");
    if (kind == K::If) write(tab + "  \n");

    if (kind == K::While || kind == K::RepeatUntil) {
        write(tab + "\tif(" + flags + "A" + n.B + " == true && " + flags + "B" + n.B + " == true){\n");
        // Leaves the body ready for a fresh run: its blocks get their off state written and its
        // chain goes back to step 0. The step variable comes from the first body block, hence the
        // check for an empty body.
        for (Arduino_Element* inner : n.body) Set_Elements_to_OFF_state_for_IfElse(*inner);
        if (!n.body.empty()) write(tab + "\t\t" + step_variable(*n.body.front()) + " = 0;\n");
        write(tab + "\t\t" + L + " = false;\n");
        write(tab + "\t\t" + L + " = false;\n");
        write(tab + "\t\t" + flags + "A" + n.B + " = false;\n");
        write(tab + "\t\t" + flags + "B" + n.B + " = false;\n");
        write(tab + "\t}\n");
    }
    // Comes after the body gate and needs a container, since the callee dereferences n.C
    // unchecked.
    if (kind == K::If && n.C && !n.next) write_end_guard_of_if(block, n, N1);

    if (kind == K::If) {
        listing("END IF\n");
        ++if_loop_bool_counter;
    } else {
        ++while_loop_bool_counter;
        ++while_flag_counter;
    }
    ++step_text_counter;
    step_counter = 0;
}

// Waits for the If's time after its step has reached N1, then moves the container on and clears
// its flag.
void Superseded_Generator::write_end_guard_of_if(Arduino_Element& block, const ControlNames& n, int N1) {
    Arduino_Element& c = *n.C;
    const std::string& t = tab;
    const std::string a = Create_Total_Variables_Array(block, 1);
    write(t + "\tif(" + n.S + " == " + to_string(N1) + " && timer(prm" + n.Q + ",calc_t_v(" + a + ",sizeof(" + a +
          ")/sizeof(int)))){\n");
    write(t + "\t\t" + n.S + " = 0;\n");
    const std::string cs = step_variable(c);
    const int cn = step_record(cs).step_counter;
    const bool loops = c.Flowcontrol == K::While || c.Flowcontrol == K::RepeatUntil;
    // A container written by write_control has already advanced its record, so cn is the step
    // after it and cn - 1 its own step. A While or RepeatUntil returns to its own step to test its
    // condition again, and so does a nested container; a top-level If or Repeat moves on. With cn
    // at 3 that means 2 or 3.
    const int v = !loops && !c.control_parent ? cn : cn - 1;
    const Arduino_Element* after = child_of(c);
    if (joined_after(after)) {
        write(t + "\t\t////////////////////// im the last \n");
        find_all_previous_loop_variables(c);
        write(t + "\t\t" + cs + " = " + to_string(v) + ";\n");
        // The counter is written only for a nonzero value, so no assignment appears in the sketch
        // when none is needed.
        if (const float g = check_if_ic_counter_needed(c); g != 0)
            write(t + "\t\t" + c.ic_variable.value_or("") + " = " + shortest(g) + ";\n");
    } else if (c.my_Parent && c.my_Parent->name().find("Start-Block") != std::string::npos && after) {
        if (loops || c.control_parent) {
            write(t + "\t\t" + cs + " = " + to_string(cn - 1) + ";\n");
        } else {
            write(t + "\t\t////////////////////// im the start \n");
            write(t + "\t\t" + cs + " = " + to_string(cn) + ";\n");
        }
    } else if (!after) {
        // The leading true gives the appended condition text something to attach to, and keeps the
        // if valid when that text is empty. The if has no braces and governs only the single
        // assignment written next; the flag reset below runs regardless.
        write(t + "\t\tif((true" + find_all_previous_loop_variables(c)[1] + "))\n");
        write(!loops && !c.control_parent ? t + "\t\t\t" + cs + " = 0;\n " : t + "\t\t" + cs + " = " + to_string(cn - 1) + ";\n");
    } else {
        write(t + "\t\t" + cs + " = " + to_string(v) + ";\n");
    }
    // Shuts the container's body gate until its condition sets the flag again.
    write(t + "\t\t" + loop_flag(c) + " = false;\n");
    write(t + "\t}\n");
}
