// The block-tree operations on the shared state: the relinking pass, slot lookup by type, the test
// for a program under Start, the IR obstacle threshold of a port's blocks and the block
// multi-selection.
#include "editor/ProgramTree.h"

#include <string_view>
#include <vector>

#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "link/Manager.h"

#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockArt.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/SlotType.h"

namespace {

using engine::SceneObject;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool is_wait(Flowcontrols kind) { return kind == Flowcontrols::Wait || kind == Flowcontrols::WaitUntil; }

// What step 5 may do to one block: its Previous choice (its kind may have none), whether it has a
// property panel at all, and its WITH connector line (may be absent). The choice is the record's;
// a panel open at the time shows it in its dropdown.
class PreviousChoice {
public:
    PreviousChoice(const Block_ID* id, Arduino_Element& record) : record_(record) {
        if (!id || !id->has_panel()) return;
        has_panel_ = true;
        has_choice_ = id->has_previous_choice();
        dropdown_ = record.previous_dropdown.get();
    }

    bool has_panel() const { return has_panel_; }
    bool has_dropdown() const { return has_choice_; }

    void force_after() { force(0); }

    // A block under a parallel call runs WITH it and shows the line; otherwise AFTER, line hidden.
    void follow_parallel(bool parallel) {
        if (parallel) {
            force_with();
        } else {
            force_after();
        }
        show_linker(parallel);
    }

    // A block tied to its parent's flow runs AFTER it, line hidden; otherwise the user chooses and
    // the line shows.
    void tie_after(bool tied) {
        if (tied) {
            force_after();
        } else {
            free();
        }
        show_linker(!tied);
    }

    void show_linker(bool shown) const {
        if (record_.linker) record_.linker->set_active(shown);
    }

private:
    void force_with() { force(1); }
    void free() { lock(false); }
    // Setting a different value fires the dropdown's handler, which relinks again (nested pass).
    void force(int option) {
        lock(true);
        if (dropdown_) return dropdown_->set_value(option);
        const char* choice = option == 0 ? "AFTER" : "WITH";
        if (record_.PreviousType() != choice) record_.PreviousType(choice);
    }
    void lock(bool locked) {
        record_.previous_locked = locked;
        if (dropdown_) ProgramTree::show_previous_locked(*dropdown_, locked);
    }

    Arduino_Element& record_;
    bool has_panel_ = false;
    bool has_choice_ = false;
    engine::ui::Dropdown* dropdown_ = nullptr;
};

// Relinking mostly finds what the last pass found; rewriting a reference only when it changes
// keeps a pass cheap.
void link(engine::Ref<SceneObject>& field, SceneObject* target) {
    if (field.get() != target) field.reset(target);
}
void link(engine::Ref<SceneObject>& field, const engine::Ref<SceneObject>& target) { link(field, target.get()); }

SceneObject* parent_block(const SceneObject& block) {
    for (SceneObject* at = block.parent(); at; at = at->parent())
        if (at->compare_tag("BlockF") || at->get_component<Arduino_Element>()) return at;
    return nullptr;
}

// Step 5: lock or free the Previous dropdown and show or hide the linker by where the block sits.
void place_previous_and_linker(SceneObject& block, Arduino_Element& record, PreviousChoice& choice,
                               SceneObject& parent, const Arduino_Element& parent_record, const Drop_Slot* slot) {
    const std::string& parent_name = parent.name();
    const bool under_start = parent_name == "Start-Block";
    const auto slot_is = [slot](SlotType type) { return slot && slot->slotType == type; };

    const bool repeat_kind = record.Flowcontrol == Flowcontrols::Repeat || record.Flowcontrol == Flowcontrols::RepeatUntil;
    if ((record.is_Control_Parent || record.double_block) && !repeat_kind) {
        const bool joined_to_parent = under_start || record.control_parent == &parent ||
                                      record.if_else_parent == &parent || record.in_Function_GO == &parent ||
                                      is_wait(parent_record.Flowcontrol);
        choice.show_linker(!joined_to_parent);
        return;
    }

    if (under_start || contains(parent_name, "Function-Block")) {
        if (!choice.has_panel())
            choice.show_linker(false);
        else if (choice.has_dropdown())
            choice.force_after();
        return;
    }
    if (contains(parent_name, "LWX_LineFollow-Block")) {
        if (!choice.has_panel())
            choice.show_linker(false);
        else if (choice.has_dropdown())
            choice.follow_parallel(parent_record.Run_In_Parallel());
        return;
    }
    if (contains(parent_name, "FunctionUse-Block") && !contains(block.name(), "FunctionUse-Block")) {
        if (choice.has_dropdown()) choice.follow_parallel(parent_record.Run_In_Parallel());
        return;
    }
    if (record._is_Block_Container && (contains(parent_name, "REPEAT-Block") || contains(parent_name, "FunctionUse-Block") ||
                                       contains(parent_name, "RepeatUntil-Block"))) {
        if (choice.has_dropdown()) choice.tie_after(record.control_parent == &parent);
        return;
    }
    if (parent_record.is_Control_Parent && (slot_is(SlotType::TYPE_11) || slot_is(SlotType::TYPE_12))) {
        if (choice.has_dropdown()) choice.tie_after(true);
        return;
    }
    if (!is_wait(parent_record.Flowcontrol)) {
        if (choice.has_dropdown()) choice.tie_after(parent_record.is_Control_Parent && slot_is(SlotType::TYPE_10));
        return;
    }
    if (choice.has_dropdown()) choice.force_after();
}

// A block object with its record and slot registry, found once per visit.
struct BlockView {
    SceneObject* object = nullptr;
    Arduino_Element* record = nullptr;
    const Block_ID* id = nullptr;
};

// Only objects with drag behaviour are blocks. The record holds the block's slot registry and,
// once the block started, its drag behaviour, so the common case needs one component lookup.
BlockView view_of(SceneObject& object) {
    auto* record = object.get_component<Arduino_Element>();
    if (!record) return {};
    if (!record->dragHandeler_script && !object.get_component<Arduino_DragHandeler>()) return {};
    return {&object, record, record->block_ID_script.get()};
}

// Where a block hangs: its parent block and the slot it sits in.
struct Hanging {
    BlockView parent;
    const Drop_Slot* slot = nullptr;
};

Hanging hanging_of(const SceneObject& block) {
    SceneObject* parent = parent_block(block);
    if (!parent) return {};
    auto* record = parent->get_component<Arduino_Element>();
    return {{parent, record, record ? record->block_ID_script.get() : nullptr}, block.parent()->get_component<Drop_Slot>()};
}

void relink_block(const BlockView& b, const Hanging& hanging, bool hide_every_linker) {
    SceneObject& block = *b.object;
    Arduino_Element* record = b.record;
    if (!record) return;

    SceneObject* parent = hanging.parent.object;
    link(record->my_Parent, parent);

    if (b.id)
        if (SceneObject* next = ProgramTree::Return_Slot(*b.id, SlotType::TYPE_10))
            link(record->my_Child, next->child_count() > 1 ? &next->child(1) : nullptr);

    PreviousChoice choice(b.id, *record);
    const Arduino_Element* parent_record = hanging.parent.record;
    if (parent && parent_record) {
        SceneObject& slot_object = *block.parent();
        const Drop_Slot* slot = hanging.slot;
        const auto slot_is = [slot](SlotType type) { return slot && slot->slotType == type; };
        SceneObject* part = slot_object.parent();

        // Else branch.
        if ((parent_record->is_in_Middle_Else || slot_is(SlotType::TYPE_12)) && block.compare_tag("BlockF")) {
            link(record->if_else_parent,
                 slot_is(SlotType::TYPE_12) ? (part ? part->parent() : nullptr) : parent_record->if_else_parent.get());
            link(record->control_parent, nullptr);
            record->is_in_Middle_Else = true;
        } else {
            record->is_in_Middle_Else = false;
            link(record->if_else_parent, nullptr);
        }

        // Container: the body and inputs are inside it; its "Bottom" next slot follows it.
        if (!parent_record->is_Control_Parent) {
            link(record->control_parent, parent_record->control_parent);
        } else if (part && part->name() == "Bottom") {
            link(record->control_parent, parent_record->control_parent);
        } else if (!part || part->name() != "Middle") {
            link(record->control_parent, parent);
        }

        // Depth.
        if (parent->name() == "Start-Block") {
            record->Control_Level = 0;
        } else if (parent_record->_is_Block_Container) {
            const auto* parent_id = hanging.parent.id;
            const SceneObject* parent_next = parent_id ? ProgramTree::Return_Slot(*parent_id, SlotType::TYPE_10) : nullptr;
            const bool chained_after = parent_next && parent_next->name() == slot_object.name();
            record->Control_Level = parent_record->Control_Level + (chained_after ? 0 : 1);
        } else {
            record->Control_Level = parent_record->Control_Level;
        }

        place_previous_and_linker(block, *record, choice, *parent, *parent_record, slot);

        // Function membership.
        if (parent->compare_tag("Function")) {
            record->is_in_Function = true;
            link(record->in_Function_GO, parent);
            choice.show_linker(false);
        } else if (parent_record->is_in_Function) {
            record->is_in_Function = true;
            link(record->in_Function_GO, parent_record->in_Function_GO);
        } else {
            record->is_in_Function = false;
            link(record->in_Function_GO, nullptr);
        }
    }

    // A loose block is drawn as one at the top of a program.
    shade_for_depth(block, parent && parent_record ? record->Control_Level : 0);

    // Arduino-mode sketches have no WITH grouping, so no block shows the line.
    if (hide_every_linker) choice.show_linker(false);
    // The parent is known here: sizing the line now spares the generation a pass of its own.
    record->Set_Linker();
}

// Visits every block below object, each before the blocks that hang under it. Blocks hang only in
// slots (a slot's child 0 is its picture, attached blocks follow), so below a block only its slot
// objects are searched, not its panels, and its blocks are known to hang in that slot.
void relink_below(SceneObject& object, const Hanging* from_slot, bool hide_every_linker) {
    const BlockView b = view_of(object);
    if (!b.object) {
        for (std::size_t i = 0; i < object.child_count(); ++i) relink_below(object.child(i), nullptr, hide_every_linker);
        return;
    }
    relink_block(b, from_slot ? *from_slot : hanging_of(object), hide_every_linker);
    if (!b.id) return;
    for (const auto& slot_ref : b.id->Slots) {
        const Drop_Slot* slot = slot_ref.get();
        if (!slot) continue;
        const Hanging here{b, slot};
        SceneObject& slot_object = slot->object();
        for (std::size_t i = 1; i < slot_object.child_count(); ++i)
            relink_below(slot_object.child(i), &here, hide_every_linker);
    }
}

bool never_selected(Flowcontrols kind) {
    using K = Flowcontrols;
    switch (kind) {
        case K::If:
        case K::While:
        case K::Repeat:
        case K::RepeatUntil:
        case K::IRLine:
        case K::IRObject:
        case K::ColorSensor:
        case K::DigitalRead:
        case K::AnalogRead:
        case K::Number:
        case K::Boolean:
        case K::SimpleTouchSensor:
        case K::Variable:
        case K::Ultrasonic:
        case K::MPU6050: return true;
        default: return false;
    }
}

}  // namespace

namespace ProgramTree {

void show_previous_locked(engine::ui::Dropdown& dropdown, bool locked) {
    if (dropdown.interactable() == locked) dropdown.set_interactable(!locked);
    SceneObject& object = dropdown.object();
    if (object.child_count() > 1) object.child(1).set_active(!locked);
}

void Set_Relationship(Functions& state) {
    if (!state.Drop_Content_Panel || !state.Drop_Content_Panel->parent()) return;
    SceneObject& viewport = *state.Drop_Content_Panel->parent();
    const bool hide_every_linker = Manager::Instance && Manager::Instance->_isSarvento && state.Arduino_Mode();
    // A parent block is relinked before the blocks that hang under it, and they read its fields
    // as this pass left them.
    relink_below(viewport, nullptr, hide_every_linker);
    // Taken after the pass: showing and hiding lines changes the hierarchy too.
    state.relinked_hierarchy = SceneObject::hierarchy_version();
}

bool Relationship_Current(const Functions& state) { return state.relinked_hierarchy == SceneObject::hierarchy_version(); }

SceneObject* Return_Slot(const Block_ID& block_id, SlotType type) {
    for (const auto& slot : block_id.Slots)
        if (slot && slot->slotType == type) return &slot->object();
    return nullptr;
}

bool Any_Blocks_Connected() {
    const Block_ID* start = Inventory::Instance ? Inventory::Instance->Start_Block.get() : nullptr;
    if (!start || start->Slots.empty() || !start->Slots.front()) return false;
    return start->Slots.front()->object().child_count() > 1;
}

std::string Find_IR_Threshold(const Functions& state, const std::string& port) {
    std::string threshold = "100";
    if (!state.Drop_Content_Panel) return threshold;
    // Hidden blocks are on the canvas too; the last one in tree order wins.
    for (const Arduino_Element* record : state.Drop_Content_Panel->get_components_in_children<Arduino_Element>(true))
        if (record->Flowcontrol == Flowcontrols::IRObject && record->IRObjectPort() == port)
            threshold = record->IRObjectThreshold();
    return threshold;
}

void Add_Selected_Block(Functions& state, SceneObject& block, bool ctrl_pressed) {
    auto* record = block.get_component<Arduino_Element>();
    if (!record || never_selected(record->Flowcontrol)) return;
    if (!ctrl_pressed) {
        for (auto& selected : state.selected_blocks)
            if (selected)
                if (auto* other = selected->get_component<Arduino_Element>()) other->isSelected = false;
        state.selected_blocks.clear();
    }
    if (!record->isSelected) state.selected_blocks.emplace_back(&block);
    record->isSelected = true;
}

void Deselect_Selected_Block(Functions& state, SceneObject& block, bool ctrl_pressed) {
    auto* record = block.get_component<Arduino_Element>();
    if (!record || never_selected(record->Flowcontrol)) return;
    std::erase_if(state.selected_blocks, [&](const engine::Ref<SceneObject>& selected) { return selected == &block; });
    record->isSelected = false;
}

}  // namespace ProgramTree
