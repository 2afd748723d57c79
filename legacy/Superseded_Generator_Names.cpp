// The step, previous-millis, loop-flag and total-time names of the step machine, and the searches
// along a chain that find a block's group and its times.
#include <algorithm>

#include "Chain.h"
#include "Superseded_Generator.h"
#include "foundation/services/Flowcontrols.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using K = Flowcontrols;
using namespace legacy_chain;

namespace {

// The block number of a tree link's object, or fallback when there is none.
std::string number_or(const engine::SceneObject* object, const char* fallback) {
    return object ? block_number(*object) : fallback;
}

}  // namespace

// Keeps the name lists, the step record and the declaration in line with each other. A known name
// returns early, which keeps its counter running and prevents a second declaration of the same int
// in the sketch; a new one starts counting at 0.
void Superseded_Generator::register_step_variable(const std::string& name) {
    if (registered(variables_added, name)) return;
    variables_added.push_back(name);
    step_variables_added.push_back(name);
    steps_list.push_back({name, 0});
    variables += "int " + name + ";\n\n";
}

// Blocks that share a step variable form one chain, so the name is built from the owner and the
// level. With level 1, a block in function 7 gets "stepf7_1", one under control block 4 gets
// "step4_1", one in the else branch of block 4 gets "step4_e1", and a free one gets "step1". The
// function wins over the control parent when both are set.
void Superseded_Generator::Setup_Step_Variable(Arduino_Element& block) {
    const std::string L = level(block);
    std::string name;
    if (block.control_parent || block.is_in_Function) {
        const std::string owner = block.is_in_Function ? "f" + number_or(block.in_Function_GO.get(), "0")
                                                       : number_or(block.control_parent.get(), "0");
        name = "step" + owner + "_" + L;
    } else if (block.is_in_Middle_Else) {
        name = "step" + number_or(block.if_else_parent.get(), "") + "_e" + L;
    } else {
        name = "step" + L;
    }
    block.variable_step = name;
    register_step_variable(name);
    const std::string prm = "prm" + number(block);
    if (!registered(previousMillis_added, prm)) {
        previousMillis_added.push_back(prm);
        block.prm_variable = prm;
        variables += "unsigned long " + prm + ";\n";
    }
}

// The control parent is tested before the function here, the reverse of Setup_Step_Variable, and
// the else branch has no case of its own. When control_parent is set, container_of must find a
// record, since its result is dereferenced.
void Superseded_Generator::Setup_Variables_For_IF(Arduino_Element& block) {
    const std::string L = level(block), P = parent_number(block);
    std::string name;
    if (block.control_parent) name = "step" + number(*container_of(block)) + "_" + L;
    else if (block.is_in_Function) name = "stepf" + number_or(block.in_Function_GO.get(), "0") + "_" + L;
    else name = "step" + L;
    block.variable_step = name;
    engine::Log::debug("step_variable step_variable step_variable step_variable step_variable step_variable " + name);
    register_step_variable(name);

    // The loop flag gates the block's inner code and is cleared by the step close of the last
    // inner block. While and RepeatUntil get a second flag on top of it.
    block.loop_variable = "var_loop" + L + "_" + P;
    declare_once(variables_added, *block.loop_variable, "bool " + *block.loop_variable + " = false;\n\n");
    if (block.Flowcontrol == K::While) {
        block.while_variable = "while_loop" + L + "_" + P;
        declare_once(variables_added, *block.while_variable, "bool " + *block.while_variable + " = false;\n\n");
    } else if (block.Flowcontrol == K::RepeatUntil) {
        block.repeatUntil_variable = "rpu_loop" + L + "_" + P;
        declare_once(variables_added, *block.repeatUntil_variable, "bool " + *block.repeatUntil_variable + " = false;\n\n");
    }
}

// The sum is assembled from pieces: WriteMultifieldValue puts the field's value between the
// writes, so their order must stay. A delay of 2 and a duration of 3 become ((2 * 1000)+(3 *
// 1000)), which is 5000 milliseconds.
void Superseded_Generator::Setup_Total_Time_Variable(Arduino_Element& e, const std::vector<Arduino_Element*>& delay_children,
                                                     const std::string& delay,
                                                     const std::vector<Arduino_Element*>& duration_children,
                                                     const std::string& duration, const std::string& where_to_write) {
    const std::string name = "t_v" + level(e) + "_" + parent_number(e);
    e.total_time_variable = name;
    declare_once(variables_added, name, "int " + name + ";\n");
    write(tab + "\t\t" + name + " = ((");
    WriteMultifieldValue(delay_children, delay, where_to_write, 1);
    write(" * 1000)+(");
    WriteMultifieldValue(duration_children, duration, where_to_write, 1);
    write(" * 1000));\n");
}

// Takes the longest time of the group that x belongs to, or of its parent's group when choice is
// not 0. Blocks joined WITH are climbed until the head, which has another join type and still
// counts: times of 3 and 5 below a head of 2 give 5. The climb ends early at the control block
// around the chain.
float Superseded_Generator::find_total_time(Arduino_Element& x, int choice) {
    Arduino_Element* e = choice != 0 && parent_of(x) ? parent_of(x) : &x;
    float t = decimal_time(*e);
    if (e->PreviousType() != "WITH") return t;
    while (!is_container(e)) {
        Arduino_Element* q = parent_of(*e);
        if (!q) return t;
        if (q->PreviousType() != "WITH") return std::max(t, decimal_time(*q));
        const std::string& name = q->object().name();
        if (e->control_parent == &q->object() || name.find("WHILE-Block") != std::string::npos ||
            name.find("IFELSE-Block") != std::string::npos)
            return t;
        t = std::max(t, decimal_time(*q));
        e = q;
    }
    // Reached when the climb arrives at a container; its stored group time replaces the maximum
    // gathered so far.
    return e->total_with_time;
}

// Counts the unbroken run of blocks joined WITH below x. The next block hangs at index 1 of the
// slot, so fewer than two children means that nothing follows. Setup_Previous_First uses the count
// as the upper end of a function call's step range.
int Superseded_Generator::find_with_children_counter(Arduino_Element& x) {
    int count = 0;
    const Arduino_Element* at = &x;
    while (const engine::SceneObject* slot = Return_Slot(*at)) {
        if (slot->child_count() < 2) break;
        const Arduino_Element* next = record_of(&slot->child(1));
        if (!joined_with(next)) break;
        ++count;
        at = next;
    }
    return count;
}

// Counts the containers and function calls stacked directly above x. The first one not joined WITH
// is still counted and ends the climb, so a WITH container below an AFTER container gives 2.
// Setup_Previous_First subtracts the result from the step to get the lower end of its range.
int Superseded_Generator::find_with_block_container_parent_counter(Arduino_Element& x) {
    int count = 0;
    for (Arduino_Element* e = &x;;) {
        Arduino_Element* q = parent_of(*e);
        if (!is_container(q) && !is_kind_function_call(q)) return count;
        ++count;
        if (q->PreviousType() != "WITH") return count;
        e = q;
    }
}

// Climbs until the start block is met. A missing parent, a parent without a record or one joined
// AFTER gives false, because the block then does not begin together with the program. The join
// type of x itself is not looked at.
bool Superseded_Generator::find_if_block_container_parent_is_start(Arduino_Element& x) {
    for (Arduino_Element* e = &x;;) {
        const engine::SceneObject* q = e->my_Parent.get();
        if (!q) return false;
        if (q->name() == "Start-Block") return true;
        Arduino_Element* qr = record_of(q);
        if (!qr || qr->PreviousType() == "AFTER") return false;
        e = qr;
    }
}

// Same climb as above, but an object tagged Function also counts as a start. The search goes
// upward only; blocks below x play no part in the answer.
bool Superseded_Generator::find_if_block_container_parent_is_start_and_has_children_below(Arduino_Element& x) {
    for (Arduino_Element* e = &x;;) {
        const engine::SceneObject* q = e->my_Parent.get();
        if (!q) return false;
        if (q->name() == "Start-Block" || q->compare_tag("Function")) return true;
        Arduino_Element* qr = record_of(q);
        if (!qr || qr->PreviousType() == "AFTER") return false;
        e = qr;
    }
}

// Returns two pieces of text: element 0 completes a "prm" name, element 1 is appended to a
// condition. For x below container A, which is below container B, which is below block 3, they are
// "3" and the negated flags of A and B. Each flag brings its own leading " && !", so an empty
// result can be appended as well.
std::vector<std::string> Superseded_Generator::find_all_previous_loop_variables(Arduino_Element& x) {
    std::string exclusions;
    Arduino_Element* r = parent_of(x);
    Arduino_Element* m = parent_of(x);
    // A container that holds x is not a predecessor of x, so the flags are gathered only from
    // containers that x hangs below.
    if (is_container(m) && !(x.control_parent == &m->object())) {
        Arduino_Element* current = m;
        exclusions = " && !" + loop_flag(*current);
        for (Arduino_Element* up = parent_of(*current); is_container(up) && !(current->control_parent == &up->object());
             up = parent_of(*current)) {
            exclusions += " && !" + loop_flag(*up);
            current = up;
        }
        r = parent_of(*current);
    }
    std::string owner;
    const std::string name = r ? r->object().name() : "";
    // Exactly one '#' in the name marks a numbered block. Otherwise the timer falls back to prmST,
    // which is declared here when it is not yet known, so the call can change the sketch's
    // variables.
    if (std::count(name.begin(), name.end(), '#') == 1) {
        owner = block_number(r->object());
    } else {
        owner = "ST";
        if (!registered(previousMillis_added, "prmST")) {
            previousMillis_added.push_back("prmST");
            x.prm_variable = "prmST";
            variables += "unsigned long prmST;\n\n";
        }
    }
    return {owner, exclusions};
}

// The text starts with " || " when it is not empty, so it has to follow another operand.
std::string Superseded_Generator::find_all_previous_or_next_loop_variables(Arduino_Element& x) {
    std::string flags;
    for (Arduino_Element* up = parent_of(x); is_container(up); up = parent_of(*up)) flags += " || " + loop_flag(*up);
    return flags + find_all_else_below_loop_variables(x, " || ");
}

// Used in the close of the else path, which must not move on while a container in the else branch
// is still looping.
std::string Superseded_Generator::find_all_else_included_loop_variables(Arduino_Element& x) {
    std::string flags;
    for (Arduino_Element* inner : slot_blocks(x, SlotType::TYPE_12))
        if (is_container(inner)) flags += " && !" + loop_flag(*inner);
    return flags;
}

std::string Superseded_Generator::find_all_else_below_loop_variables(Arduino_Element& x) {
    return find_all_else_below_loop_variables(x, " && !");
}

// Stops at the first block below that is not joined WITH, since that block belongs to the next
// group.
std::string Superseded_Generator::find_all_else_below_loop_variables(Arduino_Element& x, const char* separator) {
    std::string flags;
    for (Arduino_Element* next = child_of(x); joined_with(next); next = child_of(*next))
        flags += separator + loop_flag(*next);
    return flags;
}

// Collects the total-time variables of a group into one array and returns its name. The
// declaration is written at the current place in the output, so callers must call this before they
// write the condition that uses the array. For x joined WITH below b, itself WITH below head a,
// and choice 0, the list reads x, b, a.
std::string Superseded_Generator::Create_Total_Variables_Array(Arduino_Element& x, int choice) {
    Arduino_Element* e = choice != 0 && parent_of(x) ? parent_of(x) : &x;
    std::string list = e->total_time_variable.value_or("");
    auto add = [&](const std::string& name) {
        if (list.find(name) == std::string::npos) list += "," + name;
    };
    if (e->PreviousType() == "WITH") {
        while (true) {
            const std::string own = e->total_time_variable.value_or("");
            if (is_container(e)) {
                add(own);
                break;
            }
            Arduino_Element* q = parent_of(*e);
            if (!q) break;
            if (q->PreviousType() != "WITH") {
                add(own);
                list += "," + q->total_time_variable.value_or("");
                break;
            }
            if (e->control_parent == &q->object()) {
                add(own);
                break;
            }
            const std::string& qname = q->object().name();
            if (qname.find("WHILE-Block") != std::string::npos || qname.find("IFELSE-Block") != std::string::npos) break;
            add(own);
            e = q;
        }
    }
    const std::string name = "arr_" + level(*e) + "_" + parent_number(*e) + "_" + number(x);
    // The name is built from the block where the climb ended plus the number of x. A second
    // request returns the name without declaring the array twice.
    if (registered(total_time_variables_added, name)) return name;
    write(tab + "\tint " + name + "[] = {" + list + "};\n");
    total_time_variables_added.push_back(name);
    return name;
}

// Gives both a decision and a value: 0 means that nothing is to be written, anything else is the
// wait to store. A group time of 5 against an inner time of 3 returns 5; equal or longer inner
// blocks return 0.
float Superseded_Generator::check_if_ic_counter_needed(Arduino_Element& c) {
    std::vector<Arduino_Element*> group;
    for (Arduino_Element* e = parent_of(c); e; e = parent_of(*e)) {
        group.push_back(e);
        if (!joined_with(e)) break;
    }
    // A kind of block that occurs both in the group above and in the slot rules the extra wait
    // out.
    for (const Arduino_Element* before : group)
        for (const Arduino_Element* inner : slot_blocks(c, SlotType::TYPE_20))
            if (before->Flowcontrol == inner->Flowcontrol) return 0;
    const float else_time = static_cast<float>(find_if_total_time_of_else(c));
    return c.total_with_time > else_time ? c.total_with_time : 0;
}

// AFTER adds to the total, WITH raises it to its own time if that is longer: AFTER 2, WITH 5,
// AFTER 3 run through 2, 5 and 8. An empty list gives 0.
int Superseded_Generator::group_time_of(const std::vector<Arduino_Element*>& blocks) {
    int total = 0;
    for (const Arduino_Element* b : blocks) {
        const int own = whole_time(*b);
        if (joined_with(b)) total = std::max(total, own);
        else if (joined_after(b)) total += own;
    }
    return total;
}

int Superseded_Generator::find_if_total_time_of_else(Arduino_Element& c) {
    return group_time_of(slot_blocks(c, SlotType::TYPE_20));
}

// The else path must last as long as the group still running above it, even if its own blocks are
// shorter: 4 above and 2 inside give 4.
int Superseded_Generator::find_else_total_time(Arduino_Element& x) {
    int before = 0;
    Arduino_Element* q = parent_of(x);
    if (joined_with(q) || joined_after(q)) before = whole_time(*q);
    if (joined_with(q)) {
        // Past the blocks joined WITH up to the group's head, whose time counts when it is joined AFTER.
        for (Arduino_Element* up = parent_of(*q); up; up = parent_of(*up)) {
            if (joined_with(up) || joined_after(up)) before = std::max(before, whole_time(*up));
            if (!joined_with(up)) break;
        }
    }
    return std::max(before, group_time_of(slot_blocks(x, SlotType::TYPE_12)));
}
