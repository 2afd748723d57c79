#include "Tusko_Code.h"

#include <algorithm>

#include "BlockWalk.h"
#include "GenerationError.h"
#include "Program.h"
#include "ScriptFiles.h"
#include "ScriptText.h"
#include "Words.h"
#include "app/Functions.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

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
        case Flowcontrols::Number: case Flowcontrols::Check: case Flowcontrols::Boolean:
        case Flowcontrols::SimpleColorSensor: case Flowcontrols::Float: case Flowcontrols::Together:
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

std::string Tusko_Code::Return_String_From_Array_Tusko() const {
    std::string out;
    for (const auto& piece : temp_writer_Tusko) out += piece;
    return out;
}

std::string Tusko_Code::Return_String_From_Array_Tolvar_Code() const {
    std::string out;
    for (const auto& piece : temp_writer_Tolvar) out += piece;
    return out;
}

void Tusko_Code::script_line(const std::string& text) { temp_writer_Tusko.push_back(text + "\n"); }

void Tusko_Code::listing_text(const std::string& text) { temp_writer_Tolvar.push_back(text); }

void Tusko_Code::Generate_Tusko_Code() {
    Program* program = Program::instance;
    if (!program) return;
    try {
        // Marks left by an earlier pass (value blocks keep theirs) must not hide blocks now.
        codegen::for_each_in_subtree<Arduino_Element>(program->object(), codegen::Inactive::Include,
                                                      [](Arduino_Element& e) { e._tusko_written = false; });
        std::string script;
        variables_code.clear();
        line_follow_code.clear();
        std::string listing = "BEGIN:\n";
        std::vector<engine::Ref<Arduino_Element>> in_order;
        tempInitVarBlocksInOrder.clear();

        for (const Depth& depth : program->Depths) {
            TAB_List.clear();
            TAB.clear();
            tempBlocksInOrder.clear();
            in_order_.clear();
            Arduino_Element* owner = depth.Depth_Parent.get();
            if (owner && owner->Flowcontrol == Flowcontrols::Start) {
                note_in_order(*owner);
                script += "start:\n";
            }
            temp_writer_Tusko.clear();
            temp_writer_Tolvar.clear();
            for (const auto& block : depth.depth_all_blocks) {
                if (!block) continue;
                Add_Tab();
                Check_State(*block);
                Remove_Tab();
            }
            if (owner && owner->Flowcontrol == Flowcontrols::Function) {
                script = Return_String_From_Array_Tusko() + script;
                in_order.insert(in_order.begin(), tempBlocksInOrder.begin(), tempBlocksInOrder.end());
            } else {
                script += Return_String_From_Array_Tusko();
                in_order.insert(in_order.end(), tempBlocksInOrder.begin(), tempBlocksInOrder.end());
            }
            listing += Return_String_From_Array_Tolvar_Code();
        }
        in_order.insert(in_order.begin(), tempInitVarBlocksInOrder.begin(), tempInitVarBlocksInOrder.end());
        script = line_follow_code + variables_code + script;
        listing += "END";

        if (auto failure = codegen::ScriptFiles::replace(script)) throw std::runtime_error(*failure);
        Tusko_code = std::move(script);
        Tolvar_Code_str = std::move(listing);
        blocksInOrder = std::move(in_order);
        outputs_stale_ = false;
        stale_reason_.clear();
        if (Tolvar_Code_Text) Tolvar_Code_Text->set_text(Tolvar_Code_str);
    } catch (const std::exception& failure) {
        outputs_stale_ = true;
        stale_reason_ = failure.what();
        engine::Log::error(std::string("The controller script was not generated: ") + failure.what());
    }
}

void Tusko_Code::note_in_order(Arduino_Element& element) {
    if (in_order_.insert(&element).second) tempBlocksInOrder.emplace_back(&element);
}

Tusko_Code::Field Tusko_Code::Check_State(Arduino_Element& e) {
    const Flowcontrols kind = e.Flowcontrol;
    if (e.block_type != Block_Type::Slottable && kind != Flowcontrols::Function && kind != Flowcontrols::InitVar)
        note_in_order(e);
    const std::string state = codegen::english_upper(e.State());
    if (writes_nothing(kind)) return {};
    if (e._tusko_written) {
        e._tusko_written = false;
        return {};
    }
    if (e.block_type == Block_Type::Slottable) return write_operand(e);
    write_statement(e, state);
    return {};
}

engine::SceneObject* Tusko_Code::slot_of(Arduino_Element& e, SlotType type) {
    auto* ids = e.object().get_component<Block_ID>();
    engine::SceneObject* slot = ids ? Functions::Return_Slot(*ids, type) : nullptr;
    if (!slot)
        throw GenerationError(e.object().name(),
                              "its template has no slot of type " + std::to_string(static_cast<int>(type)));
    return slot;
}

Tusko_Code::Field Tusko_Code::Check_Slottable(engine::SceneObject* slot, const std::string& own, bool isDuration) {
    if (slot && slot->child_count() > 1) {
        if (auto* plugged = slot->child(1).get_component<Arduino_Element>()) {
            Field operand = Check_State(*plugged);
            plugged->_tusko_written = true;
            operand.plugged = true;
            return operand;
        }
    }
    return {own, isDuration && own == "0" ? std::string() : codegen::upper(own), false};
}

Tusko_Code::Field Tusko_Code::field(Arduino_Element& e, SlotType type, const std::string& own, bool hide_zero) {
    return Check_Slottable(slot_of(e, type), own, hide_zero);
}

Tusko_Code::Field Tusko_Code::whole_field(Arduino_Element& e, SlotType type, const std::string& own,
                                          bool hide_zero, const char* what) {
    Field f = field(e, type, own, hide_zero);
    if (!f.plugged && !codegen::whole_number(own))
        throw GenerationError(e.object().name(), std::string(what) + " \"" + own + "\" is not a whole number");
    return f;
}

void Tusko_Code::Check_Pluggable(const std::vector<Arduino_DragHandeler*>& children) {
    for (Arduino_DragHandeler* handler : children) {
        auto* element = handler->object().get_component<Arduino_Element>();
        // Value blocks are written through the field they are plugged into, never on their own:
        // an operand written here would land in front of the next line's keyword.
        if (!element || element->block_type == Block_Type::Slottable) continue;
        Add_Tab();
        Check_State(*element);
        Remove_Tab();
        element->_tusko_written = true;
    }
}

void Tusko_Code::write_contents(Arduino_Element& e, SlotType body) {
    engine::SceneObject* slot = slot_of(e, body);
    Check_Pluggable(codegen::components_in_subtree<Arduino_DragHandeler>(*slot, codegen::Inactive::Skip));
}
