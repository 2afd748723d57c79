// One Arduino-mode run: the frame of the sketch and of the Python view, the depths written into
// it, and the assembly of both texts.
#include "Arduino_Mode_Code.h"

#include <string>

#include "GenerationError.h"
#include "NameRule.h"
#include "SketchValues.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LineView.h"

Arduino_Mode_Code* Arduino_Mode_Code::instance = nullptr;

namespace {

// Pieces of a text between its line breaks ("\r\n", "\r" or "\n"), empty pieces kept.
std::vector<std::string> pieces(const std::string& text) {
    // Starting with one empty piece means an empty text gives one piece and a text ending in a
    // break gives a last empty one: "a\n" becomes {"a", ""}. The counts in close_sections rely on
    // this.
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // "\r\n" is one break, so its second character is stepped over here.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// The last piece gets a break too, so a text that already ended in one comes back with one more:
// "a\n" split and joined is "a\n\n".
std::string joined_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// A depth without a parent gives Null, which write_depth sends to the loop section.
Flowcontrols kind_of(const Depth& depth) {
    return depth.Depth_Parent ? depth.Depth_Parent->Flowcontrol : Flowcontrols::Null;
}

}  // namespace

void Arduino_Mode_Code::on_startup() { instance = this; }

// Another instance may have taken the pointer in on_startup since, so it is cleared only by its
// present holder.
void Arduino_Mode_Code::on_destroy() {
    if (instance == this) instance = nullptr;
}

// TAB is rebuilt from the length of TAB_List, so indentation must be changed through this pair of
// methods and not in the string alone.
void Arduino_Mode_Code::Add_Tab() {
    TAB_List.push_back("\t");
    TAB.assign(TAB_List.size(), '\t');
}

void Arduino_Mode_Code::Remove_Tab() {
    if (!TAB_List.empty()) TAB_List.pop_back();
    TAB.assign(TAB_List.size(), '\t');
}

// The frame is opened before the depths because blocks also append to the libraries, variables and
// setup sections while they are written. Loop counters are checked after the last depth, since a
// variable may be declared later than the loop it clashes with, and the sections are closed last.
Arduino_Mode_Code::Pass Arduino_Mode_Code::write_pass(const std::vector<Depth>& depths, codegen::BlockOutline& walked) {
    // The marks of this run are cleared again however it ends, so no later run skips a block.
    struct Cleanup {
        Arduino_Mode_Code& code;
        ~Cleanup() {
            code.clear_marks();
            code.walked_ = nullptr;
        }
    } cleanup{*this};
    // The outline belongs to the caller, so the pointer is held for this run and dropped again by
    // Cleanup.
    walked_ = &walked;
    words_.forget();
    pass_ = {};
    pass_.libraries.append("#include <tolvarZuzadozo.h>\n", nullptr);
    pass_.setup.append("void setup() {\n", nullptr);
    pass_.loop.append("void loop() {\n", nullptr);
    pass_.PY_libraries = "import MAZET, time\n";
    pass_.PY_setup = "def setup_function():\n";
    pass_.PY_loop = "def loop_function():\n\twhile True: #------loop forever------\n";
    variables_added.clear();
    pins.clear();
    repeat_block_counter = 0;
    loop_counters.clear();
    Create_Variables();
    Create_Setup();
    for (const Depth& depth : depths) write_depth(depth);
    check_loop_counters();
    close_sections();
    return std::move(pass_);
}

void Arduino_Mode_Code::Create_Variables() { pass_.variables.append("TolvarZuzadozo MAZET; \n\n\n", nullptr); }

void Arduino_Mode_Code::Create_Setup() {
    // Clearing the list first puts the setup lines exactly one tab deep, even when an earlier run
    // threw halfway and left tabs behind.
    TAB_List.clear();
    Add_Tab();
    const Panel_Animation* panels = Panel_Animation::Instance;
    const engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    // Two array entries per child of the slots object: 4 children give port_config[8].
    const std::size_t entries = slots ? 2 * slots->child_count() : 0;
    const std::string slots_text = Functions::Instance ? Functions::Instance->Return_Slots_Array() : std::string();
    pass_.setup.append(TAB + "uint8_t port_config[" + std::to_string(entries) + "] = {" + slots_text + TAB +
                           "Serial.begin(115200);\n" + TAB + "MAZET.Begin();\n" + TAB +
                           "MAZET.config_all(port_config);\n\n" + TAB + "delay(2000);\n\n",
                       nullptr);
    Remove_Tab();
}

// Writes the blocks into the two temporary buffers first, then appends these to the section that
// the depth's parent calls for: a function of its own, setup, or otherwise the loop.
void Arduino_Mode_Code::write_depth(const Depth& depth) {
    TAB_List.clear();
    TAB.clear();
    temp_writer.clear();
    PY_temp_writer.clear();
    for (const engine::Ref<Arduino_Element>& block : depth.depth_all_blocks) {
        if (!block) continue;
        // The tab is taken off again after the block, so TAB is empty once the depths are done;
        // close_sections counts on that for the delay line.
        Add_Tab();
        Check_State(*block);
        Remove_Tab();
    }
    const Arduino_Element* owner = depth.Depth_Parent.get();
    switch (kind_of(depth)) {
        case Flowcontrols::Function: {
            // owner cannot be null here, because kind_of returns Function only when the depth has
            // a parent.
            const std::string& name = codegen::checked_name(*owner, owner->FunctionName(), "the function");
            pass_.functions.append("void " + name + "(){\n", owner);
            pass_.functions.append(temp_writer);
            pass_.functions.append("}\n", owner);
            pass_.PY_functions += "def " + name + "():\n" + Return_String_From_Array_PY(true);
            break;
        }
        case Flowcontrols::Setup:
            pass_.setup.append(temp_writer);
            pass_.PY_setup += Return_String_From_Array_PY(true);
            break;
        default:
            pass_.loop.append(temp_writer);
            pass_.PY_loop += Return_String_From_Array_PY(false);
            break;
    }
    temp_writer.clear();
    PY_temp_writer.clear();
}

// Statement lines are written for the loop, two tabs deep under "while True:". With is_setup
// "\t\tMAZET.buzzer('OFF')\n" loses one tab, while a fragment from the middle of a line, such as
// "10", has no leading tab and stays whole.
std::string Arduino_Mode_Code::Return_String_From_Array_PY(bool is_setup) const {
    std::string out;
    for (const std::string& fragment : PY_temp_writer)
        out.append(is_setup && !fragment.empty() && fragment[0] == '\t' ? std::string_view(fragment).substr(1)
                                                                          : std::string_view(fragment));
    return out;
}

void Arduino_Mode_Code::close_sections() {
    pass_.setup.append("}\n", nullptr);
    // Ends the loop with a short pause; TAB is empty by now, so the line stands one tab deep.
    pass_.loop.append(TAB + "\tdelay(100);\n}\n", nullptr);
    // Python needs a statement in every body; only a single empty function is recognised.
    if (pieces(pass_.PY_functions).size() == 2) pass_.PY_functions += "\tpass\n";
    // The bare header "def setup_function():\n" splits into two pieces, itself and the empty rest,
    // so two means no body yet. The loop begins with two header lines, hence three.
    if (pieces(pass_.PY_setup).size() == 2) pass_.PY_setup += "\tpass\n";
    if (pieces(pass_.PY_loop).size() == 3) pass_.PY_loop += "\t\tpass\n";
    if (pass_.variable_name_arr.empty()) return;
    // The view's bodies assign the sketch's globals, so each names them first.
    std::vector<std::string> loop_lines = pieces(pass_.PY_loop), setup_lines = pieces(pass_.PY_setup),
                             function_lines = pieces(pass_.PY_functions);
    for (const std::string& name : pass_.variable_name_arr) {
        // Inserted below the "while True:" line. The position is the same for each name, so the
        // last one declared ends up on top: a, then b, gives "global b" above "global a". PY_loop
        // has its two header lines from write_pass, so the index is in range.
        loop_lines.insert(loop_lines.begin() + 2, "\t\tglobal " + name);
        setup_lines.insert(setup_lines.begin() + 1, "\tglobal " + name);
        if (function_lines.size() > 1) function_lines.insert(function_lines.begin() + 1, "\tglobal " + name);
    }
    pass_.PY_loop = joined_lines(loop_lines);
    pass_.PY_setup = joined_lines(setup_lines);
    pass_.PY_functions = joined_lines(function_lines);
}

// Takes the pass by value and uses it up. The whole texts are joined from the sections before
// these are handed over to the members.
void Arduino_Mode_Code::commit(Pass pass) {
    codegen::SketchText whole;
    codegen::join_sketch(whole, pass.libraries, pass.variables, pass.setup, pass.functions, pass.loop);
    whole.hand_over(sketch_text_);
    // The file puts the loop before the functions; the builder reports its lines.
    codegen::join_sketch_file(whole, pass.libraries, pass.variables, pass.setup, pass.loop, pass.functions);
    // Built from the second join, whose order is that of the file; the first join, kept for the
    // code view, has the functions before the loop and so other line numbers.
    line_map_ = codegen::SketchLineMap(whole);
    whole.hand_over(sketch_file_text_);
    pass.libraries.hand_over(libraries);
    pass.variables.hand_over(variables);
    pass.setup.hand_over(setup);
    pass.loop.hand_over(loop);
    pass.functions.hand_over(functions);
    // Must be put together before the Python sections are moved out of the pass below.
    python_text_ = pass.PY_libraries + "\n\n" + pass.PY_variables + pass.PY_setup + "\n" + pass.PY_loop + "\n" +
                   pass.PY_functions + "\n\n#---------Start Execution---------\nsetup_function()\nloop_function()";
    PY_libraries = std::move(pass.PY_libraries);
    PY_variables = std::move(pass.PY_variables);
    PY_setup = std::move(pass.PY_setup);
    PY_loop = std::move(pass.PY_loop);
    PY_functions = std::move(pass.PY_functions);
    variable_name_arr = std::move(pass.variable_name_arr);
    variable_type_arr = std::move(pass.variable_type_arr);
    variable_initval_arr = std::move(pass.variable_initval_arr);
    // Shown last, when both texts hold the new run. The functions passed return references to
    // members of this object, so it must still exist whenever they are called.
    if (const Inventory* registry = Inventory::Instance) {
        if (registry->Arduino_Code_Text) registry->Arduino_Code_Text->show(*this, [this]() -> const std::string& { return sketch_text_; });
        if (registry->Python_Code_Text) registry->Python_Code_Text->show(*this, [this]() -> const std::string& { return python_text_; });
    }
}

// The map is that of the last commit, so the message has to be about that sketch file.
Arduino_Element* Arduino_Mode_Code::block_of_builder_error(std::string_view message) const {
    return line_map_.block_of_message(message);
}

// {"a", "b\n", "c"} gives 2, the place after the fragment with the break; {"a\n", "b"} gives 0, as
// does a list without breaks.
std::size_t Arduino_Mode_Code::Return_Last_Index_Of_New_Line(const std::vector<std::string>& list) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].find_first_of("\r\n") != std::string::npos) last = i;
    return last > 0 ? last + 1 : 0;
}

// ---- Slots, values and marks ----

const codegen::BlockOutline::Slot& Arduino_Mode_Code::slot_of(Arduino_Element& e, SlotType type) {
    const codegen::BlockOutline::Entry* entry = walked_->find(e);
    // A block that the outline does not hold yet is added on first use; if there is still no
    // matching slot, the error below names the block.
    if (!entry) entry = walked_->add_block(e.object());
    const codegen::BlockOutline::Slot* slot = entry ? walked_->slot_of(*entry, type) : nullptr;
    if (!slot)
        throw GenerationError(e.object().name(),
                              "its template has no slot of type " + std::to_string(static_cast<int>(type)));
    return *slot;
}

Arduino_Element* Arduino_Mode_Code::plugged(Arduino_Element& e, SlotType type) {
    return walked_->plugged_in(slot_of(e, type));
}

// The range of the slot is half open, from begin up to but without end. The blocks are copied into
// a vector because writing them can add further entries to the outline through slot_of.
std::vector<Arduino_Element*> Arduino_Mode_Code::body_of(Arduino_Element& e, SlotType type) {
    const codegen::BlockOutline::Slot& slot = slot_of(e, type);
    std::vector<Arduino_Element*> body;
    for (std::uint32_t i = slot.begin; i < slot.end; ++i) {
        Arduino_Element* block = walked_->entries()[i].record;
        // Value blocks are written by the block they are plugged into, never as statements of
        // their own: a value where its host writes none would land in the body as stray text.
        if (block->block_type == Block_Type::Plugable) body.push_back(block);
    }
    return body;
}

// A newly marked block is remembered for clear_marks. Check_State takes marks off without touching
// that list, so a block may stand in it twice, which does no harm when it is cleared.
void Arduino_Mode_Code::mark(Arduino_Element& e, bool is_written) {
    if (is_written && !e.written) marked_.emplace_back(&e);
    e.written = is_written;
}

void Arduino_Mode_Code::clear_marks() {
    for (const auto& e : marked_)
        if (e) e->written = false;
    marked_.clear();
}

// The plugged block is written first and marked afterwards; marked before, it would be skipped by
// Check_State. With is_written true the next visit skips it, with false it can be written again.
void Arduino_Mode_Code::Check_Slottable(Arduino_Element& host, SlotType slot, const std::string& default_text,
                                        bool is_written) {
    Arduino_Element* block = plugged(host, slot);
    if (!block) {
        sk(default_text);
        // The two C++ truth words need a capital in Python; other texts, such as "10", are the
        // same in both.
        py(default_text == "false" ? "False" : default_text == "true" ? "True" : default_text);
        return;
    }
    Check_State(*block);
    mark(*block, is_written);
}

// The caller may already have written the start of its line when this throws; that is harmless,
// since the error ends the run before commit.
void Arduino_Mode_Code::value(Arduino_Element& e, SlotType slot, const std::string& default_text, Form form,
                              const char* what, bool is_written) {
    // The block's own text goes into C++ only when no block stands for it, and only as a number
    // or a plain word: anything else could end the expression early.
    if (!plugged(e, slot)) {
        const bool fits = form == Form::Number ? codegen::is_decimal_number(default_text) : codegen::is_value_word(default_text);
        if (!fits)
            throw GenerationError(e.object().name(),
                                  std::string(what) + " \"" + default_text + "\" cannot be written into the sketch");
    }
    Check_Slottable(e, slot, default_text, is_written);
}

void Arduino_Mode_Code::Check_Pluggable(const std::vector<Arduino_Element*>& body) {
    // Python needs a statement where C++ is content with empty braces. TAB is already at the
    // body's level here.
    if (body.empty()) py(TAB + "\tpass\n");
    for (Arduino_Element* block : body) {
        Check_State(*block);
        mark(*block, true);
    }
}

// If a block in the body throws, the added tab stays behind until Create_Setup clears the list in
// the next run.
void Arduino_Mode_Code::write_body(Arduino_Element& e, SlotType slot) {
    Add_Tab();
    Check_Pluggable(body_of(e, slot));
    Remove_Tab();
}
