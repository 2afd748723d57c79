// The frame of the timed sketch: declarations, setup(), the timing helpers, one step-machine
// function per depth and loop().
#include <string>

#include "Generate_Arduino_Code.h"
#include "NameRule.h"
#include "Program.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "link/Manager.h"

namespace {

using std::to_string;

// Both marker lines bring their own newline, since the writer that places them adds none. The star
// line closes the main body and the other one every other body.
const std::string kStarLine = "//" + std::string(91, '*') + "\n";
const std::string kAmpersandLine = "//" + std::string(66, '&') + "\n";

// The program-repeat setting: the main body stops playing after its last step.
bool stops_after_last_step() { return Generate_Arduino_Code::Instance && Generate_Arduino_Code::Instance->_Program_loop == 1; }

// A depth without an owner gives Null, which the switches on kind send to their default case.
Flowcontrols kind_of(const Depth& depth) {
    return depth.Depth_Parent ? depth.Depth_Parent->Flowcontrol : Flowcontrols::Null;
}

}  // namespace

// TAB is rebuilt from the size of TAB_List, so after emptying the list alone TAB is out of date
// until the next Add_Tab or Remove_Tab.
void Program::Add_Tab() {
    TAB_List.push_back("\t");
    TAB.assign(TAB_List.size(), '\t');
}

void Program::Remove_Tab() {
    if (!TAB_List.empty()) TAB_List.pop_back();
    TAB.assign(TAB_List.size(), '\t');
}

void Program::join_setup_chain() {
    setup_depth_ = -1;
    // Starts at 1 because depth 0 is the main program. If several depths belong to a Setup block,
    // the first one counts.
    for (std::size_t i = 1; i < Depths.size(); ++i)
        if (kind_of(Depths[i]) == Flowcontrols::Setup) {
            setup_depth_ = static_cast<int>(i);
            break;
        }
    if (setup_depth_ < 0) return;
    // The setup chain runs after the main program as its further steps, as the script runs it:
    // its first step (the setup root and the blocks started with it) joins the program's last.
    const Depth& setup = Depths[static_cast<std::size_t>(setup_depth_)];
    // Works on a copy, so Depths keeps the program as collected. Both the main program and the
    // setup chain must have at least one step, since back() and front() are taken unchecked.
    start_steps_ = Depths[0].after_groups;
    After_Group& last = start_steps_.back();
    const After_Group& first = setup.after_groups.front();
    // The setup root is left out; the blocks that start with it move into the main program's last
    // step and run beside what is there.
    for (const Block& block : first.group_blocks)
        if (block.ardElement.get() != setup.Depth_Parent.get()) last.group_blocks.push_back(block);
    last.condition_blocks.insert(last.condition_blocks.end(), first.condition_blocks.begin(), first.condition_blocks.end());
    // A main program of 3 steps and a setup chain of 2 make 4 steps: the chain's first is merged
    // into step 2 and its second becomes step 3. The reference last must not be used from here on,
    // because push_back may move the steps.
    for (std::size_t g = 1; g < setup.after_groups.size(); ++g) {
        start_steps_.push_back(setup.after_groups[g]);
        start_steps_.back().position = static_cast<int>(start_steps_.size() - 1);
    }
}

// Everything that numbers steps has to read them through here. For depth 0 the joined list can be
// longer than the one in Depths, and the final step's number is the size of this list.
const std::vector<After_Group>& Program::steps_of(int d) const {
    return d == 0 && setup_depth_ >= 0 ? start_steps_ : Depths[static_cast<std::size_t>(d)].after_groups;
}

void Program::index_depths() {
    // Must come first: setup_depth_ and start_steps_ decide what steps_of returns below.
    join_setup_chain();
    // Emptied, not replaced: the tables keep their room for the next pass.
    index_.owned.clear();
    index_.else_body.clear();
    index_.group_of.clear();
    index_.function_named.clear();
    index_.owned.reserve(Depths.size());
    std::size_t blocks = 0;
    for (const Depth& depth : Depths) blocks += depth.depth_all_blocks.size();
    index_.group_of.reserve(blocks);
    for (std::size_t i = 0; i < Depths.size(); ++i) {
        const Depth& depth = Depths[i];
        const Arduino_Element* owner = depth.Depth_Parent.get();
        if (!owner) continue;
        const int at = static_cast<int>(i);
        // An else body is entered in both maps. try_emplace keeps the first entry, so owned points
        // to the container's main body only as long as that body comes before its else body in
        // Depths.
        if (depth.Else_Depth) index_.else_body.try_emplace(owner, at);
        index_.owned.try_emplace(owner, at);
        // The owner keeps its entry above, but the blocks are numbered under depth 0, with their
        // places in the joined list.
        if (at == setup_depth_) continue;  // its steps are the main program's
        // When two functions have the same name, calls go to the first one in Depths.
        if (depth.Is_Function) index_.function_named.try_emplace(owner->FunctionName(), at);
        const std::vector<After_Group>& steps = steps_of(at);
        for (std::size_t g = 0; g < steps.size(); ++g)
            for (const Block& block : steps[g].group_blocks)
                if (block.ardElement) index_.group_of[block.ardElement.get()] = static_cast<int>(g);
    }
}

// Gives a place in Depths or, for group_of, a step number. -1 means the block has no entry, so a
// result used as an index must be checked first.
int Program::list_index(const std::unordered_map<const Arduino_Element*, int>& map, const Arduino_Element& e) const {
    auto it = map.find(&e);
    return it == map.end() ? -1 : it->second;
}

const Depth* Program::depth_at(const std::unordered_map<const Arduino_Element*, int>& map,
                               const Arduino_Element& e) const {
    const int at = list_index(map, e);
    return at < 0 ? nullptr : &Depths[static_cast<std::size_t>(at)];
}

int Program::Return_Index(const Block& block) const {
    return block.ardElement ? Return_Index(*block.ardElement) : -1;
}

// The result is a Depth_Position, which names the conditionN flags and _DepthN functions. It is
// not the place in Depths that names stepN, timerN and t_totalN. A call is resolved through the
// function's name, so an empty or unknown name gives -1.
int Program::Return_Index(const Arduino_Element& element) const {
    if (element.Flowcontrol == Flowcontrols::FunctionsUse) {
        const std::string& name = element.FunctionUseName();
        if (name.empty()) return -1;
        auto it = index_.function_named.find(name);
        return it == index_.function_named.end() ? -1 : Depths[static_cast<std::size_t>(it->second)].Depth_Position;
    }
    const Depth* owned = depth_at(index_.owned, element);
    return owned ? owned->Depth_Position : -1;
}

// Looks at the direct owner of depth d alone: a call inside an If within the function gives false,
// because that body belongs to the If.
bool Program::check_if_functionUse_in_its_function(const Arduino_Element& call, int d) const {
    const Arduino_Element* owner = Depths[static_cast<std::size_t>(d)].Depth_Parent.get();
    return owner && owner->Flowcontrol == Flowcontrols::Function && owner->FunctionName() == call.FunctionUseName();
}

void Program::Sketch::clear() {
    libraries.clear();
    variables.clear();
    setup.clear();
    functions.clear();
    loop.clear();
}

// The order matters. Index and joined steps must exist before any body number is asked for, and
// the opening lines of each part come before the Create_ methods add to it. Writing the depth
// functions also adds to loop(), through Check_Condition, so the closing braces are written after
// them.
void Program::write_sketch() {
    clear_marks();
    words_.forget();
    index_depths();
    sketch_.clear();
    sketch_.libraries.append("#include <tolvarZuzadozo.h>\n", nullptr);
    sketch_.setup.append("void setup() {\n", nullptr);
    sketch_.loop.append("void loop() {\n", nullptr);
    // One text per depth, emptied but kept from the last pass with the memory it had.
    Depth_Functions.resize(Depths.size());
    for (codegen::SketchText& body : Depth_Functions) body.clear();
    TAB_List.clear();
    TAB.clear();
    Create_Variables();
    Create_Setup();
    Create_Functions();
    // The main body is called first in loop(), ahead of the function calls added later. Without a
    // Manager, or with none of these board flags set, no call is written.
    if (const Manager* hub = Manager::Instance) {
        if (hub->_isSarvento) sketch_.loop.append("\t_Depth0();\n", nullptr);
        if (hub->_isVeka || hub->_isDorv || hub->_isKalmo) sketch_.loop.append("\t_Depth0();\n", nullptr);
    }
    for (std::size_t d = 0; d < Depths.size(); ++d)
        if (static_cast<int>(d) != setup_depth_) write_depth_function(static_cast<int>(d));
    sketch_.setup.append("}\n", nullptr);
    sketch_.loop.append({TAB, "\tdelay(100);\n}\n"}, nullptr);
    std::size_t bodies = sketch_.functions.text().size();
    // The extra 1 per body is the newline added after it below.
    for (const codegen::SketchText& body : Depth_Functions) bodies += body.text().size() + 1;
    sketch_.functions.reserve(bodies);
    // Inner bodies are defined before the bodies that call them.
    for (std::size_t d = Depth_Functions.size(); d-- > 0;) {
        if (static_cast<int>(d) == setup_depth_) continue;
        sketch_.functions.append(Depth_Functions[d]);
        sketch_.functions.append("\n", nullptr);
    }
}

// Each body gets its step timers, numbered by place in Depths, and the flags its kind needs,
// numbered by body number. Globals in the sketch start at zero, so every body begins at step 0.
void Program::Create_Variables() {
    codegen::SketchText& out = sketch_.variables;
    out.append("TolvarZuzadozo QVT; \n\n", nullptr);
    for (std::size_t i = 0; i < Depths.size(); ++i) {
        // The setup chain runs under step0 of the main program, so it needs no timers or flags of
        // its own.
        if (static_cast<int>(i) == setup_depth_) continue;
        const Depth& depth = Depths[i];
        const std::string d = to_string(i), p = to_string(depth.Depth_Position);
        const Arduino_Element* owner = depth.Depth_Parent.get();
        out.append({"int step", d, ";\nint t_step", d, ";\nunsigned long timer", d, ";\nunsigned long t_total", d, ";\n"},
                   owner);
        const std::string_view c = "bool condition";
        // The flags must match what Check_Condition, guard and write_final_step write for the
        // kind. A flag used there and not declared here makes a sketch that does not compile.
        switch (kind_of(depth)) {
            case Flowcontrols::If:
            case Flowcontrols::Function:
            case Flowcontrols::RepeatForever: out.append({c, p, " = false;\n", c, p, "_met = false;\n"}, owner); break;
            case Flowcontrols::Else:
                // The else body shares its body number with the first body, so declaring the flags
                // again would define the same names twice.
                if (!depth.Else_Depth)
                    out.append({c, p, " = false;\n", c, p, "_met = false;\n", c, p, "_met_once = false;\nbool set_off", p,
                                "_else = false;\n", c, p, "_else = false;\n", c, p, "_else_met = false;\n"},
                               owner);
                break;
            case Flowcontrols::While:
            case Flowcontrols::RepeatUntil:
                out.append({c, p, " = false;\n", c, p, "_met = false;\n", c, p, "_met_once = false;\n"}, owner);
                break;
            case Flowcontrols::Repeat:
                out.append({c, p, " = false;\n", c, p, "_met = false;\nint condition", p, "_count = 0;\n"}, owner);
                break;
            case Flowcontrols::RepeatDuration:
                out.append({c, p, " = false;\n", c, p, "_met = false;\nunsigned long DurationTimer", p, "= 0;\n"}, owner);
                break;
            default: break;
        }
        out.append("\n", owner);
    }
}

void Program::Create_Setup() {
    TAB_List.clear();
    Add_Tab();
    const Panel_Animation* panels = Panel_Animation::Instance;
    const engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    // Two array entries per slot, so 8 slots give 16. Without a panel or its slots the size is 0.
    const std::size_t entries = slots ? 2 * slots->child_count() : 0;
    const std::string slots_text = Functions::Instance ? Functions::Instance->Return_Slots_Array() : std::string();
    // Nothing written after slots_text closes the brace opened here, so that text has to bring the
    // end of the array with it.
    sketch_.setup.append(TAB + "uint8_t port_config[" + to_string(entries) + "] = {" + slots_text, nullptr);
    sketch_.setup.append(TAB + "Serial.begin(115200);\n" + TAB + "QVT.Begin();\n" + TAB +
                             "QVT.config_all(port_config);\n\n" + TAB + "delay(2000);\n",
                         nullptr);
    Remove_Tab();
}

// These helpers drive each step machine. Say step 0 starts at 1000 ms with a total of 3000:
// reset_step keeps 0 in t_step, sets step to -1 and the timer to 1000. Until 4000 state_changer
// returns -1, which matches no step; then it returns 1. The unsigned subtraction stays right when
// millis() wraps. calc_t_v returns the largest entry, 0 for an empty array.
void Program::Create_Functions() {
    sketch_.functions.append(
        "int state_changer(unsigned long _timer, unsigned long _t_tolal, int _t_step){\n"
        "\tif(millis() - _timer >= _t_tolal){\n"
        "\t\t_t_step++;\n"
        "\t\treturn _t_step; \n"
        "\t}\n"
        "\telse{\n"
        "\t\treturn -1;\n"
        "\t}\n"
        "}\n"
        "\n"
        "void reset_step(int* _t_step, int* _step, unsigned long* _timer){\n"
        "\t*_t_step = *_step;\n"
        "\t*_step = -1;\n"
        "\t*_timer = millis();\n"
        "}\n"
        "\n"
        "unsigned long calc_t_v(unsigned long arr_t_v[], unsigned long size){\n"
        "\tunsigned long max_v = 0;\n"
        "\tfor(int i = 0; i < size; i++){\n"
        "\t\tif(arr_t_v[i] > max_v){\n"
        "\t\t\tmax_v = arr_t_v[i];\n"
        "\t\t}\n"
        "\t}\n"
        "\treturn max_v;\n"
        "}\n",
        nullptr);
}

// The text of the test that holds back the steps after a group until its containers are done. An
// If with body 2 and an Else with body 3 give "!condition2_met && !condition3_met &&
// !condition3_else_met". It is empty for a group without containers, so callers check that first.
std::string Program::guard(const After_Group& group, int d) const {
    std::string out;
    for (const Block& block : group.condition_blocks) {
        if (!out.empty()) out += " && ";
        const Arduino_Element& e = *block.ardElement;
        const std::string n = to_string(Return_Index(block));
        // Blocks without a body number above 0 hold nothing back; "true" keeps the && chain valid.
        if (Return_Index(block) < 1) out += "true";
        else if (e.Flowcontrol == Flowcontrols::FunctionsUse)
            out += check_if_functionUse_in_its_function(e, d) ? "true" : "!condition" + n + "_met";
        else if (e.Flowcontrol == Flowcontrols::Else) out += "!condition" + n + "_met && !condition" + n + "_else_met";
        else out += "!condition" + n + "_met";
    }
    return out;
}

// Each step becomes a block that runs once, when step reaches its number, followed by its
// containers' tests, which run on every pass. A step with containers puts a guard around all that
// follows, including the timer check in the final step, so the machine stands still while a
// container's body is running.
void Program::write_depth_function(int d) {
    const Depth& depth = Depths[static_cast<std::size_t>(d)];
    const Arduino_Element* owner = depth.Depth_Parent.get();
    const std::string ds = to_string(d);
    depth_ = d;
    General_Depth_Count = d;
    TAB_List.clear();
    found_condition_count = 0;
    found_condition_in_last_group = false;
    codegen::SketchText& out = Depth_Functions[static_cast<std::size_t>(d)];
    writer_ = owner;
    // These names must agree with the calls: body_call_or writes _DepthN and _DepthN_else, and the
    // calls in loop() use the function's own name.
    if (depth.Else_Depth) out.append({"void _Depth", to_string(depth.Depth_Position), "_else(){\n"}, owner);
    else if (depth.Is_Function) out.append({"void ", codegen::checked_name(*owner, owner->FunctionName(), "the function"), "(){\n"}, owner);
    else out.append({"void _Depth", to_string(depth.Depth_Position), "(){\n"}, owner);
    Add_Tab();
    const std::vector<After_Group>& steps = steps_of(d);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const After_Group& group = steps[i];
        const std::string is = to_string(i);
        // Emptied for every step, since the names read below must be those of this step's blocks
        // alone.
        after_group_vars.clear();
        writer_ = owner;
        // The guard stays open to the function's end, holding every later step. Its steps stand
        // at its own depth: indenting them one tab more for each guard would make a program of n
        // loops write n*n tabs, the sketch growing with the square of the program.
        if (i > 0 && !steps[i - 1].condition_blocks.empty()) {
            // Counts the braces left open, which write_final_step closes.
            ++found_condition_count;
            out.append({TAB, "if(", guard(steps[i - 1], d), "){\n"}, owner);
        }
        out.append({TAB, "if(step", ds, " == ", is, "){\n"}, owner);
        Add_Tab();
        if (i > 0)
            for (const Block& block : steps[i - 1].condition_blocks) {
                // The previous step's containers are switched off as this step starts. One that
                // runs in parallel keeps its flag and goes on beside the later steps.
                const int n = Return_Index(block);
                if (n > 0 && !block.ardElement->Run_In_Parallel())
                    out.append({TAB, "condition", to_string(n), " = false;\n"}, block.ardElement.get());
            }
        // Check_State collects the statements here and they are appended after the loop, so
        // anything left from before must go.
        temp_writer.clear();
        for (std::size_t j = 0; j < group.group_blocks.size(); ++j) {
            Arduino_Element* element = group.group_blocks[j].ardElement.get();
            if (!element) continue;
            writer_ = element;
            Check_State(*element, static_cast<int>(j));
        }
        writer_ = owner;
        out.append(temp_writer);
        out.append("\n", owner);
        // reset_step puts step at -1, so the block does not run again on the next pass. The step
        // then lasts as long as its longest block.
        out.append({TAB, "reset_step(&t_step", ds, ", &step", ds, ", &timer", ds, ");\n", TAB, "unsigned long array0[] = { "}, owner);
        for (std::size_t v = 0; v < after_group_vars.size(); ++v) out.append({v == 0 ? "" : ", ", after_group_vars[v]}, owner);
        out.append({" };\n", TAB, "t_total", ds, " = calc_t_v(array0, sizeof(array0)/sizeof(unsigned long));\n"}, owner);
        // Flags go up at the end of the step block, and the tests written after it see them in the
        // same pass. A repeat time counts from this moment. A call that is not parallel raises
        // _met at once, which holds the guard until the function's final step lowers it.
        for (const Block& block : group.condition_blocks) {
            const int n = Return_Index(block);
            if (n <= 0) continue;
            const Arduino_Element& e = *block.ardElement;
            const std::string ns = to_string(n);
            out.append({TAB, "condition", ns, " = true;\n"}, &e);
            if (e.Flowcontrol == Flowcontrols::RepeatDuration) out.append({TAB, "DurationTimer", ns, " = millis();\n"}, &e);
            else if (e.Flowcontrol == Flowcontrols::Else) out.append({TAB, "condition", ns, "_met_once = false;\n"}, &e);
            else if (e.Flowcontrol == Flowcontrols::FunctionsUse && !e.Run_In_Parallel())
                out.append({TAB, "condition", ns, "_met = true;\n"}, &e);
        }
        Remove_Tab();
        out.append({TAB, "}\n\n"}, owner);
        temp_writer.clear();
        // Written outside the step block, so the tests run on every pass, and ahead of the next
        // guard, so that a _met raised here already closes it in the same pass.
        for (const Block& block : group.condition_blocks)
            if (block.ardElement) Check_Condition(*block.ardElement, d, block);
    }
    write_final_step(d);
}

// Steps are numbered from 0, so the final one equals their count: after steps 0 to 2,
// state_changer returns 3. It puts step back to 0, so the next call plays the body again, and
// lowers the flags due at the end of a round. The depth must have at least one step, and
// write_depth_function must have just written the steps.
void Program::write_final_step(int d) {
    const Depth& depth = Depths[static_cast<std::size_t>(d)];
    const Arduino_Element* owner = depth.Depth_Parent.get();
    codegen::SketchText& out = Depth_Functions[static_cast<std::size_t>(d)];
    const std::vector<After_Group>& steps = steps_of(d);
    const After_Group& last = steps.back();
    const std::string ds = to_string(d), p = to_string(depth.Depth_Position);
    const Flowcontrols kind = kind_of(depth);
    writer_ = owner;
    auto put = [&](std::initializer_list<std::string_view> pieces) { out.append(pieces, owner); };
    // Flags of the last group's containers and calls, "condition" n + suffix, for n above 0.
    auto last_group_flags = [&](std::string_view suffix) {
        for (const Block& block : last.condition_blocks)
            if (const int n = Return_Index(block); n > 0) put({TAB, "condition", to_string(n), suffix, ";\n"});
    };
    // The last group has no later step to open its guard, so it is opened here; the flag remembers
    // the extra brace and tab.
    if (!last.condition_blocks.empty()) {
        found_condition_in_last_group = true;
        put({TAB, "if(", guard(last, d), "){\n"});
        Add_Tab();
    }
    put({TAB, "if(step", ds, " == ", to_string(steps.size()), "){\n"});
    Add_Tab();
    if (d == 0 && stops_after_last_step()) put({TAB, "QVT.stopPlaying();\n"});
    put({TAB, "step", ds, " = 0;\n"});
    if (kind != Flowcontrols::Repeat) last_group_flags(" = false");
    if (d == 0) {
        put({TAB, kStarLine});
        last_group_flags("_met = false");
    } else {
        put({TAB, kAmpersandLine});
        // Here a body reports its end to the container's test. The loops that end by a condition,
        // and the endless one, lower nothing and so play again. Repeat counts the round. Kinds in
        // the default case lower _met, which lets the steps after the container go on.
        switch (kind) {
            case Flowcontrols::Else:
                if (depth.Else_Depth)
                    put({TAB, "condition", p, "_else = false;\n", TAB, "condition", p, "_else_met = false;\n"});
                else put({TAB, "condition", p, "_met = false;\n", TAB, "condition", p, "_met_once = false;\n"});
                break;
            case Flowcontrols::While:
            case Flowcontrols::RepeatUntil:
            case Flowcontrols::RepeatForever: break;
            case Flowcontrols::Repeat:
                put({TAB, "condition", p, "_count++;//&&&&&&&&&&\n"});
                last_group_flags("_met = false");
                break;
            case Flowcontrols::Function:
                // The first flag stops the calls from loop(), the second opens the guard in the
                // body that made the call.
                put({TAB, "condition", p, " = false;\n", TAB, "condition", p, "_met = false;\n"});
                break;
            case Flowcontrols::RepeatDuration: last_group_flags("_met = false"); break;
            default: put({TAB, "condition", p, "_met = false;\n"}); break;
        }
    }
    Remove_Tab();
    put({TAB, "}else{\n"});
    Add_Tab();
    // Reached on passes where the guards are open and the final step is not due. It leaves step at
    // -1 until the time is up, then sets the next number.
    put({TAB, "step", ds, "  = state_changer(timer", ds, " , t_total", ds, " , t_step", ds, " );\n"});
    Remove_Tab();
    put({TAB, "}\n"});
    // Braces close from the inside out: first the last group's guard, which has a tab of its own,
    // then the earlier guards, which stand at the body's depth. With containers in the first and
    // last of three steps, that is two braces before the function's own.
    if (found_condition_in_last_group) {
        Remove_Tab();
        put({TAB, "}\n"});
    }
    for (int i = 0; i < found_condition_count; ++i) put({TAB, "}\n"});
    Remove_Tab();
    put({"}\n"});
}
