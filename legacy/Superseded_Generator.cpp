// The generator's state, how it reads the block tree, the value-field writer, the switch-off lines
// and the operations that nothing in it calls.
#include "Superseded_Generator.h"

#include <algorithm>

#include "Chain.h"
#include "foundation/state/Functions.h"
#include "foundation/services/Flowcontrols.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/SlotType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "editor/ProgramTree.h"

using K = Flowcontrols;
using namespace legacy_chain;

// Takes the blocks from the outline, leaving inactive ones out, and copies their pointers in the
// same order. An index into outline_ and one into block_elemets therefore name the same block
// until ReArrange_Elements moves an entry, which changes block_elemets alone. The blocks are not
// owned here.
Superseded_Generator::Superseded_Generator(engine::SceneObject& canvas, bool serial_programming)
    : is_Serial_Programming(serial_programming) {
    outline_.add(canvas, codegen::Inactive::Skip);
    block_elemets.reserve(outline_.entries().size());
    for (const auto& entry : outline_.entries()) block_elemets.push_back(entry.record);
}

// Jumps from one canvas block to the next by its end index, which is one past the last block
// nested under it. If entry 0 ends at 4, the blocks 1 to 3 are skipped and the next root begins at
// 4.
std::vector<Superseded_Generator::Root> Superseded_Generator::roots() const {
    std::vector<Root> found;
    const auto entries = outline_.entries();
    for (std::size_t k = 0; k < entries.size(); k = entries[k].end) found.push_back({k, entries[k].end});
    return found;
}

// The run is half open and includes blocks nested deeper, so a caller that wants each text once
// depends on the `written` marks. A block outside the outline and a block without that slot both
// give an empty list, just like an empty slot.
std::vector<Arduino_Element*> Superseded_Generator::slot_blocks(const Arduino_Element& block, SlotType type) {
    std::vector<Arduino_Element*> blocks;
    const codegen::BlockOutline::Entry* entry = outline_.find(block);
    if (!entry) return blocks;
    const codegen::BlockOutline::Slot* slot = outline_.slot_of(*entry, type);
    if (!slot) return blocks;
    for (std::uint32_t i = slot->begin; i < slot->end; ++i) blocks.push_back(outline_.entries()[i].record);
    return blocks;
}

engine::SceneObject* Superseded_Generator::Return_Slot(const Arduino_Element& block) const {
    return block.block_ID_script ? ProgramTree::Return_Slot(*block.block_ID_script, SlotType::TYPE_10) : nullptr;
}

// Compares object names, not pointers, and the first match wins, so object names have to be unique
// for the answer to mean this block.
int Superseded_Generator::position_of(const Arduino_Element& block) const {
    const std::string& name = block.object().name();
    for (std::size_t i = 0; i < block_elemets.size(); ++i)
        if (block_elemets[i]->object().name() == name) return static_cast<int>(i);
    return -1;
}

bool Superseded_Generator::registered(const std::vector<std::string>& registry, const std::string& name) {
    return std::find(registry.begin(), registry.end(), name) != registry.end();
}

// The name alone is the key: a second call with the same name and a different declaration adds
// nothing, so the first declaration stays.
void Superseded_Generator::declare_once(std::vector<std::string>& registry, const std::string& name,
                                        const std::string& declaration) {
    if (registered(registry, name)) return;
    registry.push_back(name);
    variables += declaration;
}

// The reference points into steps_list, so it must not be kept across a call that can add a
// record, since growing the vector moves its elements.
Superseded_Generator::steps& Superseded_Generator::step_record(const std::string& step_variable) {
    for (steps& record : steps_list)
        if (record.step_name == step_variable) return record;
    // Every step variable is registered before its first guard; a lookup that misses is a fault of
    // the generator, so it gets a record rather than reading past the list.
    engine::Log::warning("step variable " + step_variable + " has no record");
    steps_list.push_back({step_variable, 0});
    return steps_list.back();
}

// The flag lets every emitter call this before its own text without repeating the two lines in
// setup.
void Superseded_Generator::serial_start() {
    if (added_Serial_Begin) return;
    setup += "\tSerial.begin(115200);\n";
    setup += "\tQVT.Begin();\n";
    added_Serial_Begin = true;
}

// With already_written at 1 the next visit to these blocks writes nothing; with 0 they can be
// written again, which a caller needs when the same slot feeds two places in the sketch.
void Superseded_Generator::WriteMultifieldValue(const std::vector<Arduino_Element*>& children,
                                                const std::string& plainValue, const std::string& where_to_write,
                                                int already_written) {
    if (children.empty()) {
        write(plainValue);
        return;
    }
    // The run is in hierarchy order, so an operator comes before its operands. It writes them
    // itself and marks them, and when the loop reaches them the emitter only clears the mark.
    for (std::size_t i = 0; i < children.size(); ++i) {
        Arduino_Element& child = *children[i];
        if (is_Serial_Programming)
            statements_.New_Code(child.Flowcontrol, child, static_cast<int>(i), where_to_write, false);
        else
            Check_State(child.Flowcontrol, child, static_cast<int>(i), where_to_write, false);
        // Set after the call because the emitter may just have cleared the mark. Setting it
        // earlier would make the emitter skip the block.
        child.written = already_written == 1;
    }
}

std::string Superseded_Generator::Return_Port_String(const std::string& port) {
    return Functions::Return_Port_String(port);
}

// Only the exact text "OFF" gives false; "off" or a translated word would give true, so the state
// has to be turned into upper-case English first.
std::string Superseded_Generator::Return_Led_State_String(const std::string& state) {
    return state == "OFF" ? "false" : "true";
}

// Each kind gets the line that stops its own effect, and kinds with nothing to stop fall to the
// default and write nothing.
void Superseded_Generator::Set_Elements_to_OFF_state_for_IfElse(Arduino_Element& b) {
    const std::string& t = tab;
    switch (b.Flowcontrol) {
        case K::Led: return write(t + "\t\t\t\tQVT.setLed(" + Return_Port_String(b.Ledport()) + ",false,0,0);\n");
        case K::Motor: return write(t + "\t\t\t\tQVT.setMotor(" + Return_Port_String(b.Motorport()) + ",BRAKE,0,0,0);\n");
        case K::Buzzer: return write(t + "\t\t\t\tQVT.setBuzzer(0,0,0);\n");
        case K::If: {
            write(t + "\t\t\t\t" + loop_flag(b) + " = false;\n");
            // Only the first block in the body that has a step variable is used: its variable goes
            // back to 0 and the function returns.
            for (Arduino_Element* inner : slot_blocks(b, SlotType::TYPE_11))
                if (inner->variable_step && !inner->variable_step->empty())
                    return write(t + "\t\t\t\t" + *inner->variable_step + " = 0;\n");
            return;
        }
        case K::RGB: return write(t + "\t\t\t\tQVT.setRGB(0,0,0,0,0);\n");
        case K::DigitalWrite: return write(t + "\t\tdigitalWrite(" + b.DigitalWritePin() + ", LOW);\n");
        case K::AnalogWrite: return write(t + "\t\tanalogWrite(" + b.AnalogWritePin() + ", 0);\n");
        default: return;
    }
}

// Joins the pieces without a separator, so each piece has to bring its own tabs and line ends.
std::string Superseded_Generator::Return_String_From_Array() const {
    std::string text;
    for (const std::string& piece : temp_writer) text += piece;
    return text;
}

std::string Superseded_Generator::Return_String_From_Array_Pseudocode() const {
    std::string text;
    for (const std::string& piece : temp_writer_pseudocode) text += piece;
    return text;
}

// Moves a WITH block up past the containers above it, one per round, until its parent is its
// control_parent, it has no parent, or the parent is no container. position must be the block's
// own index in block_elemets.
void Superseded_Generator::ReArrange_Elements(Arduino_Element& x, int position) {
    if (x.Flowcontrol == K::If || x.PreviousType() != "WITH" || !x.my_Parent) return;
    while (x.my_Parent && !(x.my_Parent == x.control_parent)) {
        Arduino_Element* m = record_of(x.my_Parent.get());
        if (!m || !m->is_Control_Parent) return;
        int index = -1;
        for (std::size_t k = 0; k < block_elemets.size(); ++k)
            if (block_elemets[k]->object().name() == m->object().name()) {
                index = static_cast<int>(k);
                break;
            }
        if (index < 0 || position < 0 || position >= static_cast<int>(block_elemets.size())) return;
        // Both outer neighbours are read before any link is overwritten; afterwards x points up to
        // the old parent of m, and m takes x as its parent and the old child of x as its child.
        engine::Ref<engine::SceneObject> below = x.my_Child;
        engine::Ref<engine::SceneObject> above = m->my_Parent;
        x.my_Child.reset(&m->object());
        x.my_Parent = above;
        m->my_Parent.reset(&x.object());
        m->my_Child = below;
        if (Arduino_Element* c = record_of(below.get())) c->my_Parent.reset(&m->object());
        // With m at 3 and x at 5, x is taken out at 5 and put in at 3, which pushes m to 4.
        // Position then follows x for the next round.
        block_elemets.erase(block_elemets.begin() + position);
        block_elemets.insert(block_elemets.begin() + index, &x);
        position = index;
    }
}

void Superseded_Generator::Check_Previous_Type(Arduino_Element& x) {
    if (x.PreviousType() == "AFTER") return write(tab + "\twhile(QVT.isAnythingRunning()){}\n");
    const Arduino_Element* m = record_of(x.my_Parent.get());
    if (x.PreviousType() == "WITH" && m && (m->PreviousType() == "AFTER" || m->PreviousType() == "WITH")) {
        // Removes the piece before the last one, whatever it holds, so the result depends on how
        // the earlier text was split into write calls. The size test keeps the iterator inside the
        // list.
        if (temp_writer.size() >= 2) temp_writer.erase(temp_writer.end() - 2);
        write(tab + "\twhile(QVT.isAnythingRunning()){}\n");
    }
}

// For a LED the flag and step names are built from the counters as they stand now: with 2 and 3
// the lines reset while_loop2 and step3. It must run before those counters move on.
void Superseded_Generator::Set_Elements_to_OFF_state(Arduino_Element& b) {
    if (b.Flowcontrol == K::Motor) return write(tab + "\t\tQVT.setMotor(" + Return_Port_String(b.Motorport()) + ",BRAKE,0,0,0);\n");
    if (b.Flowcontrol != K::Led) return;
    write(tab + "\t\tQVT.setLed(" + Return_Port_String(b.Ledport()) + ",false,0,0);\n");
    write(tab + "\t\twhile_loop" + std::to_string(while_loop_bool_counter) + " = false;\n");
    write(tab + "\t\tstep" + std::to_string(step_text_counter) + " = 0;\n");
}
