// The if-else block: its step guard, then a condition whose true side switches the else branch's
// outputs off once and opens the then branch's gate, and whose false side runs the else branch's
// blocks inline until the block's time is over; then the gate of the then branch.
#include "Chain.h"
#include "Superseded_Generator.h"
#include "foundation/services/Flowcontrols.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

using namespace legacy_chain;
using std::to_string;

// Text goes straight to the output, so the order of the calls is the order of the sketch. Four
// generated variables carry state between passes: LE opens the then branch, EB bars the else
// blocks once the condition has been true, EO records that the else outputs were switched off, and
// EN holds the time to wait. The indentation in tab is replaced on the way and not put back at the
// end.
void Superseded_Generator::write_if_else(Arduino_Element& block, int i, const std::string& where) {
    ControlNames n = control_start(block);
    if (follows_start(block)) {
        write(tab + "\tif(" + n.S + " == " + to_string(n.N) + "){\n");
        // The extra step lets the sketch stamp prmST in one pass before the condition is tested.
        // With n.N and the counter both at 0, the sketch leaves step 0 for step 1, and the guard
        // below is built from 1.
        n.N = ++step_record(n.S).step_counter;
        write(tab + "\t\t" + n.S + " = " + to_string(n.N) + ";\n");
        write(tab + "\t\tprmST = millis();\n");
        write(tab + "\t}\n");
        declare_prm(block, "prmST");
    }
    if (parent_is_container(block)) write(tab + "\tif(" + n.range(n.N - n.P, n.N + n.W) + "){ \n");
    else if (joined_with(n.next)) write(tab + "\tif(" + n.range(n.N, n.N + n.W) + "){ \n");
    else if (joined_after(n.next)) write(tab + "\tif(" + n.S + " == " + to_string(n.N) + "){ \n");
    else write(tab + "\tif(" + n.S + " == " + to_string(n.N) + "){\n");
    block.step_count = n.N;

    const std::string LE = "if_else_loop" + n.K + "_" + n.Q, EN = "entc" + n.K + "_" + n.Q, EB = "eb" + n.K + "_" + n.Q,
                      EO = "else_off_" + n.K + "_" + n.Q;
    block.loop_variable = LE;
    block.else_variable = EB;
    declare_once(variables_added, LE, "bool " + LE + " = false;\n\n");
    declare_once(variables_added, EN, "int " + EN + " = 0;\n\n");
    declare_once(variables_added, EB, "bool " + EB + " = false;\n\n");
    declare_once(variables_added, EO, "bool " + EO + " = false;\n\n");
    declare_prm(block, "prm" + n.B);

    listing("IF - ");
    if (n.condition.empty()) listing(" FALSE ");
    write_condition(n, tab + "\t\tif (", " false ", "){\n", where);
    // EO limits the switching off to one pass; the else path sets it back to false, so the outputs
    // are switched off again after the else blocks have run.
    write(tab + "\t\t\tif(!" + EO + "){\n");
    for (Arduino_Element* inner : n.else_branch) Set_Elements_to_OFF_state_for_IfElse(*inner);
    write(tab + "\t\t\t\t" + EO + " = true;\n");
    write(tab + "\t\t\t}\n");
    write(tab + "\t\t\t" + EN + " = 0;\n");
    write(tab + "\t\t\t" + LE + " = true;\n");
    write(tab + "\t\t\t" + EB + " = true;\n");

    write(tab + "\t\t}else{\n");
    write(tab + "\t\t\tif(!" + LE + "){\n");
    write(tab + "\t\t\t\tif(!" + EB + "){\n");
    write(tab + "\t\t\t\t\t" + EO + " = false;\n");
    // The else blocks land inside four open braces, hence the wider indentation.
    tab += "\t\t\t\t";
    listing("\nELSE - ");
    listing("\n");
    for (Arduino_Element* inner : n.else_branch) {
        Check_State(inner->Flowcontrol, *inner, position_of(*inner), where, false);
        inner->written = true;
    }
    write(tab + "}\n");
    write(tab + "\t" + EN + " = " + to_string(find_else_total_time(block)) + ";\n");

    // An empty else branch right after the start has nothing to wait for, so the timer test is
    // left out there.
    if (n.else_branch.empty() && follows_start(block))
        write(tab + "if(" + n.S + " ==" + to_string(n.N) + " && !" + LE + "){ \n");
    else
        write(tab + "if(timer(prm" + n.X + "," + EN + ") && " + n.S + " ==" + to_string(n.N) + " && !" + LE + n.Z +
              find_all_else_included_loop_variables(block) + find_all_else_below_loop_variables(block) + "){\n");
    const int N1 = ++step_record(n.S).step_counter;
    // The nested blocks are taken off the list size to find out whether this block is the last
    // one. With 6 records and one block in each of the three lists, last_index is 6 - 1 - 3 = 2.
    const int last_index = static_cast<int>(block_elemets.size()) - 1 -
                           static_cast<int>(n.else_branch.size() + n.body.size() + n.condition.size());
    if (i == last_index || !n.next) {
        write(tab + "\t" + n.S + " = 0;\n");
        if (n.C) write(tab + "\t" + loop_flag(*n.C) + " = false;\n");
    } else {
        write(tab + "\t" + n.S + " = " + to_string(N1) + ";\n");
    }
    // Without this reset the else branch's first block would find its step variable past its own
    // step on the next round.
    if (!n.else_branch.empty()) write(tab + "\t" + step_variable(*n.else_branch.front()) + " = 0;\n");
    if (joined_after(n.next)) write(tab + "\tprm" + n.B + " = millis();\n");
    write(tab + "\t" + EB + " = false;\n");
    if (joined_after(n.next)) {
        write(tab + "\t\t\t\tprm" + n.B + " = millis();\n");
        write(tab + "\t\t///////////////////// im th last;\n");
        declare_ic_counter(block, n);
        write(tab + "\t\t\t\t" + *block.ic_variable + " = 0;\n");
    }
    tab = "\t";
    write(tab + "\t\t\t}\n");
    write(tab + "\t\t}\n");
    write(tab + "\t}\n");
    write(tab + "}\n");

    if (n.body.empty()) write("\n");
    tab.clear();
    if (n.C) tab = repeated("\t", n.C->Control_Level + 2);
    // This gate stands outside the step guard closed above, so the then branch keeps running while
    // LE is set, even if the condition turns false meanwhile.
    write(tab + "\tif(" + LE + "){\n");
    tab += "\t";
    emit_each(n.body, where);
    write(n.body.empty() ? tab + "\t}\n" : tab + "}\n");

    listing("\nEND IF - ELSE\n");
    ++step_text_counter;
    ++if_loop_bool_counter;
    step_counter = 0;
}
