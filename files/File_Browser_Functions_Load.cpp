// Reading a program text into blocks, clearing the canvas and the steps that end every load.
#include <algorithm>
#include <cctype>
#include <variant>

#include "foundation/state/Functions.h"
#include "foundation/services/PortPanelBlocks.h"
#include "foundation/services/EditorSwitches.h"
#include "foundation/state/Inventory.h"
#include "codegen/Generate_Arduino_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Block_ID.h"
#include "editor/Commands_Inventory.h"
#include "editor/CustomSortingOrder.h"
#include "editor/Drop_Slot.h"
#include "editor/Inventory_Blocks.h"
#include "editor/MultiField.h"
#include "editor/Start_Flow_Arduino.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramFolders.h"
#include "files/ProgramMessages.h"
#include "files/ProgramText.h"
#include "editor/BlockLists.h"
#include "editor/ProgramTree.h"

namespace {

using engine::SceneObject;
using K = Flowcontrols;

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool is_comparison(K kind) {
    return kind == K::LogicalOperator || kind == K::ArithmeticOperators || kind == K::ArithmeticCheck ||
           kind == K::BooleanCheck;
}

Drop_Slot* first_slot(SceneObject& block) {
    auto* id = block.get_component<Block_ID>();
    return id && !id->Slots.empty() ? id->Slots.front().get() : nullptr;
}

// The slots a block offers a child: the Start block only its first.
std::vector<Drop_Slot*> Get_Prev_Block_Slots(K kind, SceneObject& block) {
    std::vector<Drop_Slot*> slots;
    auto* id = block.get_component<Block_ID>();
    if (!id) return slots;
    for (const auto& slot : id->Slots) {
        if (slot) slots.push_back(slot.get());
        if (kind == K::Start) break;
    }
    return slots;
}

bool holds_blocks(SceneObject& block) { return block.get_components_in_children<Arduino_Element>(true).size() > 1; }

// Blocks a template carries inside itself: the lines of the text make them again.
void remove_template_children(SceneObject& block) {
    std::vector<SceneObject*> nested;
    for (Arduino_Element* inner : block.get_components_in_children<Arduino_Element>(true))
        if (&inner->object() != &block) nested.push_back(&inner->object());
    for (SceneObject* inner : nested)
        if (!inner->is_destroyed()) SceneObject::destroy_immediate(*inner);
}

// Blocks whose panel chooses among the program's functions or variables.
bool chooses_a_name(K kind) { return kind == K::FunctionsUse || kind == K::SetVariable || kind == K::Variable; }

}  // namespace

// Builds a checked text onto the canvas through the component's block operations.
class CanvasBuilder final : public program_text::ProgramBuilder {
public:
    // function: the Function block a saved function is read into; none for a whole program.
    CanvasBuilder(File_Browser_Functions_Editor& files, SceneObject* function) : files_(files), function_(function) {}

    void attach_all() {
        for (auto at = session_.attachments.rbegin(); at != session_.attachments.rend(); ++at)
            File_Browser_Functions_Editor::attach_to_slot(*at->first, *at->second);
    }

    void begin(std::size_t line_count, int highest_block_number) override {
        // Numbers of new blocks must not repeat one that is loaded: parents are found by name. A
        // function joins a program whose blocks stay, so their numbers count too.
        const int floor = function_ ? Inventory_Blocks::count : static_cast<int>(line_count) - 2;
        Inventory_Blocks::count = std::max(floor, highest_block_number + 1);
        files_.function_loaded_offset = 500;
    }
    SceneObject* function_root(const program_text::ProgramLine& line) override {
        if (auto* record = function_ ? function_->get_component<Arduino_Element>() : nullptr)
            program_text::read_properties(Flowcontrols::Function, line.fields, *record, files_.read_context(), files_.words_);
        return function_;
    }
    // The Start block stays on the canvas from one program to the next: every load sets its
    // repeat choice, a line without the field too.
    SceneObject* start_root(const program_text::ProgramLine& line) override {
        SceneObject* start = files_.Start_Block.get();
        auto* record = start ? start->get_component<Arduino_Element>() : nullptr;
        if (record) files_.read_program_repeat(*record, line.fields.size() > 1 ? line.fields[1] : std::string());
        return start;
    }
    SceneObject* make_root(const program_text::ProgramLine& line) override {
        return files_.create_block(nullptr, line.fields[0], line.fields, &session_);
    }
    SceneObject* make_block(SceneObject& parent, const program_text::ProgramLine& line) override {
        return files_.create_block(&parent, line.fields[0], line.fields, &session_);
    }

private:
    File_Browser_Functions_Editor& files_;
    SceneObject* function_;
    File_Browser_Functions_Editor::LoadSession session_;
};

void File_Browser_Functions_Editor::Rest_Open(const std::string& program_text) { start_load(program_text, filename_opened); }

// A load that has not begun yet gives way: two would build both programs onto one canvas.
void File_Browser_Functions_Editor::start_load(const std::string& program_text, const std::string& path, bool stored) {
    if (loading_) stop_routine(loading_);
    if (Load_Choice == 0) saved_program_.clear();
    loading_ = start_routine(rest_open(program_text, path, stored));
}

void File_Browser_Functions_Editor::read_program_repeat(Arduino_Element& start, const std::string& field) {
    const int choice = Arduino_Element::Program_Repeat_Option(field);
    start.ProgramRepeat(Arduino_Element::Program_Repeat_Field(choice));
    if (engine::ui::Dropdown* repeat = start.Repeat_Program_Drd.get(); repeat && choice < static_cast<int>(repeat->options().size())) {
        repeat->set_value_without_notify(choice);
        start.ProgramRepeat_Title(repeat->options()[static_cast<std::size_t>(choice)].text);
        // The choice was set without its notification, which tells the sketch.
        if (Generate_Arduino_Code::Instance) Generate_Arduino_Code::Instance->Set_Program_Loop(*repeat);
    }
}

engine::Routine File_Browser_Functions_Editor::rest_open(std::string text, std::string path, bool stored) {
    EditorSwitches::allowGenerateCode = false;
    co_await engine::wait_seconds(0.5);
    loading_ = 0;
    const auto failure = Read_Program_Text(text);
    if (failure) show_failure(path, *failure);
    start_routine(Clear_Destroyer(1));
    Open_File_Ending();
    // Leaving a program just opened and not changed loses nothing.
    if (stored && !failure && Load_Choice == 0) saved_program_ = GetProgramText();
}

std::optional<program_text::LoadFailure> File_Browser_Functions_Editor::Read_Program_Text(const std::string& text) {
    if (!Scroll_Content || !Start_Block)
        return program_text::LoadFailure{0, "The editor has no program canvas.", "no Start block"};
    words_ = {};
    const bool function = Load_Choice == 1;
    SceneObject* root = function ? Save_Function_Root.get() : nullptr;
    if (function && !root) return program_text::LoadFailure{0, "The Function block is not there any more.", "no function root"};
    auto split = program_text::split_text(text);
    if (auto* failure = std::get_if<program_text::LoadFailure>(&split)) return std::move(*failure);
    const program_text::SplitText& lines = std::get<program_text::SplitText>(split);
    if (auto failure = function ? program_text::check_function(lines, read_context())
                                : program_text::check_program(lines, read_context()))
        return failure;
    if (root) Clear_Blocks_In_Function(*root);
    CanvasBuilder builder(*this, root);
    if (root) program_text::build_function(lines, builder);
    else program_text::build_program(lines, builder);
    builder.attach_all();
    // A function keeps a name no other Function block has, as one typed into its panel does, and
    // its panel shows the name it came with.
    if (root) {
        if (auto* record = root->get_component<Arduino_Element>()) record->Check_If_Same_Function_Name();
        if (auto* id = root->get_component<Block_ID>()) id->Set_Properties();
    }
    // The blocks learn their parents once, at the end of the load.
    return std::nullopt;
}

SceneObject* File_Browser_Functions_Editor::Create_Block_In_Flow(SceneObject* parent, const std::string& name,
                                                                 const std::vector<std::string>& fields) {
    return create_block(parent, name, fields, nullptr);
}

void File_Browser_Functions_Editor::attach_to_slot(SceneObject& block, Drop_Slot& slot) {
    block.set_parent(&slot.object(), false);
    block.transform().set_local_scale({1, 1, 1});
    // At the slot's own place, its top-left corner, as a drop leaves a block.
    auto& placed = engine::ui::rect_of(block);
    placed.set_pivot({0, 0});
    placed.set_anchors({0, 0}, {0, 0});
    placed.set_anchored_position({0, 0});
    const auto* owner = slot.Parent ? slot.Parent->get_component<Arduino_Element>() : nullptr;
    if (owner && is_comparison(owner->Flowcontrol)) {
        auto& rect = engine::ui::rect_of(block);
        rect.set_anchored_position({rect.anchored_position().x, 0});
    }
}

SceneObject* File_Browser_Functions_Editor::create_block(SceneObject* parent, const std::string& name,
                                                         const std::vector<std::string>& fields, LoadSession* session) {
    const std::string template_name(program_text::template_of(name));
    SceneObject* original =
        Commands_Inventory::Instance ? Commands_Inventory::Instance->Return_Inventory_Item(template_name) : nullptr;
    if (!original) {
        engine::Log::warning("No block template named " + template_name + "; " + name + " is left out");
        return nullptr;
    }
    Drop_Slot* target = nullptr;
    if (parent) {
        auto* owner = parent->get_component<Arduino_Element>();
        const std::string slot_name = fields.size() > 2 ? fields[2] : std::string();
        for (Drop_Slot* slot : Get_Prev_Block_Slots(owner ? owner->Flowcontrol : K::Null, *parent))
            if (program_text::slot_type_name(slot->slotType) == slot_name) {
                target = slot;
                break;
            }
        if (!target) {
            engine::Log::warning(parent->name() + " has no slot " + slot_name + "; " + name + " is left out");
            return nullptr;
        }
    }
    // Made inside the canvas content: a block lying at the root would carry a root canvas, which
    // takes the size of the screen.
    SceneObject& block = SceneObject::instantiate(*original, Scroll_Content.get());
    block.set_name(name);
    instantiated_Gameobject = &block;
    ++Inventory_Blocks::count;
    auto& record = *block.get_component<Arduino_Element>();
    auto* drag = block.get_component<Arduino_DragHandeler>();
    const K kind = record.Flowcontrol;
    bool placed = true;

    if (target) {
        SceneObject& slot = target->object();
        if (target->isFull || slot.child_count() > 1 || (session && session->claimed.count(target))) {
            placed = false;
        } else {
            // A value slot's row keeps its place while the block fills it.
            if (auto* row = MultiField::row_of(*target)) row->SetIgnoreLayout(true);
            if (target->white_slot_image) target->white_slot_image->object().set_active(false);
            if (session) {
                session->claimed.insert(target);
                session->attachments.emplace_back(&block, target);
            } else {
                attach_to_slot(block, *target);
            }
            if (lower(slot.tag()) == "slotf") target->isFull = true;
        }
    } else {
        block.set_parent(Scroll_Content.get(), false);
        block.transform().set_local_scale({1, 1, 1});
        const bool function_root = name.find("Function") != std::string::npos || name.find("Setup") != std::string::npos;
        const std::size_t position_field = function_root ? 2 : 4;
        std::optional<engine::Vec3> position;
        if (fields.size() > position_field) position = program_text::parse_position(fields[position_field]);
        if (!position) {
            const engine::Vec3 start = Start_Block ? Start_Block->transform().local_position() : engine::Vec3{};
            position = engine::Vec3{start.x + 2.0f * static_cast<float>(function_loaded_offset), start.y, 0};
            function_loaded_offset += 500;
        }
        block.transform().set_local_position(*position);
        if (kind == K::Setup) {
            if (drag) drag->Initial_Parent = Setup_Block;
            if (Setup_Block) Setup_Block->set_active(false);
        }
    }
    if (drag && placed) drag->snapped = true;

    if (auto* group = block.get_component<engine::ui::CanvasGroup>()) group->set_alpha(1);
    // Its boxes rest, as those of a dropped block: a drag arms the slots it can reach.
    if (drag) drag->Disable_Children_Box_Collider();
    program_text::read_properties(kind, fields, record, read_context(), words_);
    Create_Block_In_Simulator(kind, fields, template_name);
    bool template_holds_blocks = true;
    if (session) {
        const auto [known, first_time] = session->template_holds_blocks.try_emplace(original, false);
        if (first_time) known->second = holds_blocks(*original);
        template_holds_blocks = known->second;
    }
    if (template_holds_blocks) remove_template_children(block);
    // The panel shows what the record holds, and its handlers store what it shows. Opening a
    // panel wakes all its controls, which costs the depth of the tree above it: a block of a
    // load does it before it joins the tree.
    if (auto* id = block.get_component<Block_ID>()) {
        // A variable's and a call's choices are offered once the whole program is there.
        if (!chooses_a_name(kind)) id->Set_Properties();
        newBlocks.emplace_back(id);
    }
    if (!placed) {
        // Its slot already holds a block: it was mirrored on the port panel, and goes.
        move_to_destroyer(block);
        return nullptr;
    }
    return &block;
}

void File_Browser_Functions_Editor::move_to_destroyer(SceneObject& block) { block.set_parent(Destroyer.get(), false); }

void File_Browser_Functions_Editor::Clear_Blocks(double seconds) {
    if (Start_Block)
        if (Drop_Slot* slot = first_slot(*Start_Block); slot && slot->object().child_count() > 1)
            move_to_destroyer(slot->object().child(1));
    if (Scroll_Content) {
        // Every block lying on the canvas goes but the Start block; the canvas's own parts stay.
        std::vector<SceneObject*> roots;
        for (SceneObject* child : Scroll_Content->children())
            if (child != Start_Block.get() && child->get_component<Arduino_Element>()) roots.push_back(child);
        for (SceneObject* root : roots) move_to_destroyer(*root);
    }
    clear_port_slots(false);
    start_routine(Clear_Destroyer(seconds));
}

void File_Browser_Functions_Editor::Clear_Blocks_In_Function(SceneObject& root) {
    Drop_Slot* slot = first_slot(root);
    if (!slot || slot->object().child_count() < 2) return;
    move_to_destroyer(slot->object().child(1));
    slot->isFull = false;
}

void File_Browser_Functions_Editor::Resize_Blocks() {
    // The names the call and variable blocks choose from, now that every Function and variable
    // declaration of the load is on the canvas: each list once, then each block its own choice.
    if (Functions::Instance) {
        BlockLists::Set_Functions_DropDown_Options(*Functions::Instance);
        BlockLists::Set_Variables_DropDown_Options(*Functions::Instance, true);
    }
    for (const auto& made : newBlocks)
        if (Block_ID* block = made.get(); block && block->ardElement && chooses_a_name(block->ardElement->Flowcontrol)) {
            if (block->ardElement->Flowcontrol == K::FunctionsUse) block->Set_Properties();
            else block->Show_Chosen_Variable();
        }
    // The blocks made since the last load: the others were set by their panels already. (Their
    // panels were filled as they were made; container links and levels come with the relinking.)
    for (const auto& made : newBlocks) {
        Block_ID* block = made.get();
        if (!block) continue;
        // Every statement slot knows again whether it holds a block.
        for (const auto& slot : block->Slots)
            if (slot && slot->object().compare_tag("SlotF")) slot->Check_SlotF_for_children();
        const auto* record = block->ardElement.get();
        if (!record) continue;
        // Drawn as a dropped block is: above the canvas, and with its parent when it has one.
        // (Its panel stays folded as it was: the block's own button unfolds it.)
        if (auto* order = block->get_component<CustomSortingOrder>()) {
            order->Set_SortingOrder(10);
            if (record->my_Parent)
                if (auto* canvas = block->get_component<engine::ui::Canvas>()) canvas->set_override_sorting(false);
        }
        const K kind = record->Flowcontrol;
        if (kind != K::Number && kind != K::Float && kind != K::Boolean) continue;
        // A number's own field is where its value is read from: it shows the loaded one first.
        if (kind != K::Boolean)
            if (auto* field = block->object().get_component_in_children<engine::ui::InputField>(true))
                field->set_text_without_notify(kind == K::Number ? record->InputFieldNumber() : record->InputFieldFloat());
        if (auto* drag = block->get_component<Arduino_DragHandeler>()) drag->Assign_Properties(record->Flowcontrol);
    }
    newBlocks.clear();
    if (Start_Block)
        if (Drop_Slot* slot = first_slot(*Start_Block)) slot->Check_SlotF_for_children();
    if (Start_Flow_Arduino::instance) Start_Flow_Arduino::instance->Check_For_Loops();
}

void File_Browser_Functions_Editor::Open_File_Ending() {
    // Shown before the relink: showing it changes the hierarchy, and the generation would link
    // the blocks once more.
    if (Inventory::Instance && Inventory::Instance->Waiting_Panel) Inventory::Instance->Waiting_Panel->set_active(true);
    if (Start_Block)
        if (Drop_Slot* slot = first_slot(*Start_Block); slot && slot->object().child_count() > 1)
            slot->object().child(1).transform().set_local_scale({1, 1, 1});
    // Once for everything made: a number block takes its host's field rules from its parent.
    if (Functions::Instance) ProgramTree::Set_Relationship(*Functions::Instance);
    Resize_Blocks();
    // The panel's blocks of the load become the configuration, sent on the connected link.
    if (PortPanelBlocks::Current) PortPanelBlocks::Current->slots_changed();
    invoke("Delete_Tolvar_Path_at_StreamingAssets", 0.5, [] { program_folders::Delete_Tolvar_Path_at_StreamingAssets(); });
    // Generating also sizes every block's connector line, now that each knows its parent.
    EditorSwitches::allowGenerateCode = true;
    if (Generate_Arduino_Code::Instance) Generate_Arduino_Code::Instance->Generate_Code();
    invoke("_closeWaitingPanel", 0.5, [] {
        if (Inventory::Instance && Inventory::Instance->Waiting_Panel) Inventory::Instance->Waiting_Panel->set_active(false);
        // Each block opens its settings at its first frame, as a dropped one does: the program that
        // opened shows them folded, so none stands over the editor or out from under the
        // simulator's window.
        Block_ID::close_open_panel();
    });
}
