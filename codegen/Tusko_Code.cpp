#include "Tusko_Code.h"

#include <algorithm>

#include "GenerationError.h"
#include "NameRule.h"
#include "foundation/state/UserTextRule.h"
#include "Program.h"
#include "ScriptFiles.h"
#include "ScriptText.h"
#include "editor/Arduino_Element.h"
#include "engine/ui/LineView.h"

Tusko_Code* Tusko_Code::instance = nullptr;

namespace {

// Kinds that write neither a line nor an operand.
bool writes_nothing(Flowcontrols kind) {
    switch (kind) {
        case Flowcontrols::Idle: case Flowcontrols::Subroutine: case Flowcontrols::Start:
        case Flowcontrols::Forward: case Flowcontrols::Backward: case Flowcontrols::Clockwise:
        case Flowcontrols::Anticlockwise: case Flowcontrols::Null: case Flowcontrols::Touch:
        case Flowcontrols::IRLine: case Flowcontrols::LedPWM: case Flowcontrols::DigitalWrite:
        case Flowcontrols::AnalogWrite: case Flowcontrols::DigitalRead: case Flowcontrols::AnalogRead:
        case Flowcontrols::Check: case Flowcontrols::Boolean:
        case Flowcontrols::SimpleColorSensor: case Flowcontrols::Together:
        case Flowcontrols::Servo360: case Flowcontrols::MPU6050: case Flowcontrols::Stop:
        case Flowcontrols::Setup: case Flowcontrols::ConfigCompass: case Flowcontrols::ConfigColourSensor:
        case Flowcontrols::Millis: case Flowcontrols::Break: case Flowcontrols::Duration:
        case Flowcontrols::RepeatUntilArduino: case Flowcontrols::RepeatArduino: case Flowcontrols::Delay:
        case Flowcontrols::LWX_MoveLeft: case Flowcontrols::LWX_MoveRight:
        case Flowcontrols::SetWirelessVariable: case Flowcontrols::WirelessVariable:
        case Flowcontrols::WirelessStartProgram:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Tusko_Code::on_startup() { instance = this; }

void Tusko_Code::on_destroy() {
    if (instance == this) instance = nullptr;
}

void Tusko_Code::Add_Tab() {
    TAB_List.push_back("\t");
    TAB.assign(TAB_List.size(), '\t');
}

void Tusko_Code::Remove_Tab() {
    if (!TAB_List.empty()) TAB_List.pop_back();
    TAB.assign(TAB_List.size(), '\t');
}

const std::string& Tusko_Code::Return_String_From_Array_Tusko() const { return temp_writer_Tusko; }

const std::string& Tusko_Code::Return_String_From_Array_Tolvar_Code() const { return temp_writer_Tolvar; }

void Tusko_Code::script_line(std::string_view text) {
    if (writing_ && !user_text::is_plain_field(text)) codegen::checked_field(*writing_, std::string(text));
    temp_writer_Tusko += text;
    temp_writer_Tusko += '\n';
}

void Tusko_Code::listing_text(std::string_view text) { temp_writer_Tolvar += text; }

void Tusko_Code::Generate_Tusko_Code() {
    Program* program = Program::instance;
    if (!program) return;
    codegen::BlockOutline walked;
    try {
        Pass pass = write_pass(walked);
        if (auto failure = codegen::ScriptFiles::replace(pass.script)) throw std::runtime_error(*failure);
        commit(std::move(pass));
    } catch (const GenerationError& failure) {
        program->mark_stale(failure.what(), failure.block_name());
    } catch (const std::exception& failure) {
        program->mark_stale(failure.what());
    }
}

Tusko_Code::Pass Tusko_Code::write_pass(codegen::BlockOutline& walked) {
    // The outline points into the tree as it is now: it is the caller's, for this pass only.
    struct PassOutline {
        codegen::BlockOutline& mine;
        codegen::BlockOutline& callers;
        ~PassOutline() {
            std::swap(mine, callers);
            mine.clear();
        }
    } pass_outline{outline_, walked};
    std::swap(outline_, walked);
    Pass pass;
    Program* program = Program::instance;
    if (!program) return pass;
    writing_ = nullptr;
    words_.forget();
    in_order_.clear();
    // Marks left by an earlier pass (value blocks keep theirs) must not hide blocks now. Only
    // this writer sets them, so the blocks it marked are the ones to clear.
    for (const auto& block : marked_)
        if (block) block->_tusko_written = false;
    marked_.clear();
    std::string& script = pass.script;
    variables_code.clear();
    line_follow_code.clear();
    std::string& listing = pass.listing;
    // About as long as the last ones: most passes follow a small edit.
    script.reserve(Tusko_code.size());
    listing.reserve(Tolvar_Code_str.size());
    listing = "BEGIN:\n";
    std::vector<engine::Ref<Arduino_Element>>& in_order = pass.in_order;
    tempInitVarBlocksInOrder.clear();
    // The function definitions of the pass, with their blocks, in the order they were written.
    std::vector<std::string> function_scripts;
    std::vector<std::vector<engine::Ref<Arduino_Element>>> function_groups;

    for (const Depth& depth : program->Depths) {
        TAB_List.clear();
        TAB.clear();
        tempBlocksInOrder.clear();
        ++group_number_;
        Arduino_Element* owner = depth.Depth_Parent.get();
        if (owner && owner->Flowcontrol == Flowcontrols::Start) {
            note_in_order(*owner);
            script += "start:\n";
        }
        temp_writer_Tusko.clear();
        temp_writer_Tolvar.clear();
        declarations_listed_.clear();
        for (const auto& block : depth.depth_all_blocks) {
            if (!block) continue;
            Add_Tab();
            Check_State(*block);
            Remove_Tab();
        }
        // Each declaration stands in front of the group's listing, the last one first.
        if (!declarations_listed_.empty()) {
            std::string in_front;
            for (auto line = declarations_listed_.rbegin(); line != declarations_listed_.rend(); ++line) in_front += *line;
            temp_writer_Tolvar.insert(0, in_front);
        }
        // A function's definition goes in front of everything written before it, the last one
        // first: kept apart and put in front once, at the end, instead of moving the script each time.
        if (owner && owner->Flowcontrol == Flowcontrols::Function) {
            function_scripts.push_back(Return_String_From_Array_Tusko());
            function_groups.push_back(tempBlocksInOrder);
        } else {
            script += Return_String_From_Array_Tusko();
            in_order.insert(in_order.end(), tempBlocksInOrder.begin(), tempBlocksInOrder.end());
        }
        listing += Return_String_From_Array_Tolvar_Code();
    }
    std::string in_front = line_follow_code + variables_code;
    for (auto text = function_scripts.rbegin(); text != function_scripts.rend(); ++text) in_front += *text;
    if (!in_front.empty()) script.insert(0, in_front);
    std::vector<engine::Ref<Arduino_Element>> rest = std::move(in_order);
    in_order = tempInitVarBlocksInOrder;
    for (auto group = function_groups.rbegin(); group != function_groups.rend(); ++group)
        in_order.insert(in_order.end(), group->begin(), group->end());
    in_order.insert(in_order.end(), rest.begin(), rest.end());
    listing += "END";
    return pass;
}

void Tusko_Code::commit(Pass pass) {
    Tusko_code = std::move(pass.script);
    Tolvar_Code_str = std::move(pass.listing);
    blocksInOrder = std::move(pass.in_order);
    if (Tolvar_Code_Text) Tolvar_Code_Text->show(*this, [this]() -> const std::string& { return Tolvar_Code_str; });
}

void Tusko_Code::mark(Arduino_Element& element) {
    if (!element._tusko_written) marked_.emplace_back(&element);
    element._tusko_written = true;
}

void Tusko_Code::note_in_order(Arduino_Element& element) {
    // Stamped with the group instead of kept in a set per group: most groups are small, and
    // emptying a set costs as much as its largest size.
    auto [it, added] = in_order_.try_emplace(&element, group_number_);
    if (!added && it->second == group_number_) return;
    it->second = group_number_;
    tempBlocksInOrder.emplace_back(&element);
}

Tusko_Code::Field Tusko_Code::Check_State(Arduino_Element& e) {
    const Flowcontrols kind = e.Flowcontrol;
    if (e.block_type != Block_Type::Slottable && kind != Flowcontrols::Function && kind != Flowcontrols::InitVar)
        note_in_order(e);
    if (writes_nothing(kind)) return {};
    if (e._tusko_written) {
        e._tusko_written = false;
        return {};
    }
    if (e.block_type == Block_Type::Slottable) {
        Field operand = write_operand(e);
        codegen::checked_field(e, operand.script);
        return operand;
    }
    // Restored afterwards: a container writes the blocks of its body in between.
    struct Writing {
        Arduino_Element*& current;
        Arduino_Element* previous;
        ~Writing() { current = previous; }
    } writing{writing_, writing_};
    writing_ = &e;
    write_statement(e, words_.english_upper(e.State()));
    return {};
}

codegen::BlockOutline::Slot Tusko_Code::slot_of(Arduino_Element& e, SlotType type) {
    const codegen::BlockOutline::Entry* block = outline_.find(e);
    if (!block) block = outline_.add_block(e.object());
    const codegen::BlockOutline::Slot* slot = block ? outline_.slot_of(*block, type) : nullptr;
    if (!slot)
        throw GenerationError(e.object().name(),
                              "its template has no slot of type " + std::to_string(static_cast<int>(type)));
    return *slot;
}

Tusko_Code::Field Tusko_Code::Check_Slottable(const codegen::BlockOutline::Slot& slot, const std::string& own,
                                              bool isDuration) {
    if (Arduino_Element* plugged = outline_.plugged_in(slot)) {
        Field operand = Check_State(*plugged);
        mark(*plugged);
        operand.plugged = true;
        return operand;
    }
    return {own, isDuration && own == "0" ? std::string() : codegen::upper(own), false};
}

Tusko_Code::Field Tusko_Code::field(Arduino_Element& e, SlotType type, const std::string& own, bool hide_zero) {
    return Check_Slottable(slot_of(e, type), codegen::checked_field(e, own), hide_zero);
}

Tusko_Code::Field Tusko_Code::whole_field(Arduino_Element& e, SlotType type, const std::string& own,
                                          bool hide_zero, const char* what) {
    Field f = field(e, type, own, hide_zero);
    if (!f.plugged && !codegen::whole_number(own))
        throw GenerationError(e.object().name(), std::string(what) + " \"" + own + "\" is not a whole number");
    return f;
}

void Tusko_Code::Check_Pluggable(const codegen::BlockOutline::Slot& body) {
    // By position: writing a block the pass has not walked yet adds to the outline.
    for (std::uint32_t i = body.begin; i < body.end; ++i) {
        Arduino_Element* element = outline_.entries()[i].record;
        // Value blocks are written through the field they are plugged into, never on their own:
        // an operand written here would land in front of the next line's keyword.
        if (element->block_type == Block_Type::Slottable) continue;
        Add_Tab();
        Check_State(*element);
        Remove_Tab();
        mark(*element);
    }
}

void Tusko_Code::write_contents(Arduino_Element& e, SlotType body) { Check_Pluggable(slot_of(e, body)); }
