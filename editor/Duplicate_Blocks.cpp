/*
 * Builds the context panel for a block and carries out its two actions on Selected_Block.
 * Duplicating copies the block with all it holds, strips blocks a program may have only once,
 * renumbers the rest and, after a short wait, starts a drag so that the copy hangs on the pointer.
 * Deleting frees the slot, moves the block under an inactive Destroyer object, refreshes the
 * program without it, and destroys it a moment later. The panel is never deactivated: closing it
 * parks it far away, and its position tells whether it is open.
 */
#include "editor/Duplicate_Blocks.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/localization/LocalizedText.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/Block_Type.h"
#include "editor/CustomStandaloneInputModule.h"
#include "editor/Drop_Slot.h"
#include "editor/Inventory_Blocks.h"
#include "editor/MultiField.h"
#include "editor/PropertyTab.h"
#include "editor/Start_Flow_Arduino.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TriggerBox.h"
#include "engine/ui/Ui.h"
#include "editor/BlockLists.h"
#include "editor/ProgramTree.h"

namespace ui = engine::ui;
using engine::SceneObject;
using K = Flowcontrols;

namespace {

constexpr engine::Vec3 parked{30000, 30000, 30000};
constexpr engine::Vec2 entry_size{200, 48};

// Falls back to a default Vec2 when there is no event system.
engine::Vec2 mouse_position() {
    auto* events = ui::EventSystem::current_or_null();
    return events ? events->input().mouse_position() : engine::Vec2{};
}

bool one_per_program(K kind) { return kind == K::Setup || kind == K::LWX_Line_Follow; }

// Null for an object without a Block_ID, so callers have to check.
SceneObject* next_slot_of(const SceneObject& block) {
    const auto* id = block.get_component<Block_ID>();
    return id ? ProgramTree::Return_Slot(*id, SlotType::TYPE_10) : nullptr;
}

// A copy never holds a second Setup or line-follow block: such a block is taken out of the copy
// and what hung below it moves up into its place.
void leave_out_one_per_program_blocks(SceneObject& copy) {
    // The root of the copy is skipped, as Duplicate_Block turns away a selected block of these
    // kinds before copying.
    for (auto* handler : copy.get_components_in_children<Arduino_DragHandeler>(true)) {
        if (!one_per_program(handler->Flowcontrol) || &handler->object() == &copy) continue;
        SceneObject& block = handler->object();
        SceneObject* place = block.parent();
        SceneObject* next = next_slot_of(block);
        // Child 0 of a slot is its picture, so a block hangs there only from two children on.
        SceneObject* below = next && next->child_count() > 1 ? &next->child(1) : nullptr;
        // The lower block has to leave before the destroy below, or it would go down with its
        // parent. Zero local position puts it where the removed block's slot expects its block.
        if (below && place) {
            below->set_parent(place, false);
            below->transform().set_local_position({0, 0, 0});
        } else if (auto* slot = place ? place->get_component<Drop_Slot>() : nullptr) {
            // Nothing moves up, so the copied slot, which still carries the full state of the
            // original, is set to empty by hand.
            slot->isFull = false;
            if (slot->white_slot_image) slot->white_slot_image->object().set_active(true);
        }
        SceneObject::destroy_immediate(block);
    }
}

// Brings a slot back to its empty state while the block is still its child. That is why isFull is
// cleared directly: Check_SlotF_for_children would still count two children and call the slot
// full.
void free_slot(SceneObject& slot_object) {
    auto* slot = slot_object.get_component<Drop_Slot>();
    if (!slot) return;
    if (auto* box = slot_object.get_component<ui::TriggerBox>()) box->set_enabled(true);
    slot->isFull = false;
    if (slot->white_slot_image) slot->white_slot_image->object().set_active(true);
    slot->light(false);
    if (auto* row = MultiField::row_of(*slot)) row->SetIgnoreLayout(false);
}

SceneObject& entry(SceneObject& panel, const std::string& name, const std::string& words, float y,
                   std::function<void()> action) {
    SceneObject& object = ui::create_ui_object(name, &panel);
    ui::rect_of(object).place_at({8, y}, entry_size);
    object.add_component<ui::Image>().set_color(ui::Color::rgba8(245, 247, 250));
    object.add_component<ui::Button>().on_click.add(std::move(action));
    SceneObject& label = ui::create_ui_object("Text", &object);
    ui::rect_of(label).place_at({12, 0}, {entry_size.x - 24, entry_size.y});
    auto& text = label.add_component<ui::Text>();
    text.set_font_size(20);
    text.set_color(ui::Color::rgba8(30, 34, 40));
    text.set_alignment(ui::TextAnchor::MiddleLeft);
    // The label lies over the entry, so it stays out of raycasts and leaves the click to the
    // button beneath.
    text.set_raycast_target(false);
    label.add_component<LocalizedText>(words, words);
    return object;
}

}  // namespace

Duplicate_Blocks& Duplicate_Blocks::build(SceneObject& overlay, SceneObject& drop_content) {
    SceneObject& panel = ui::create_ui_object("Duplicate_Panel", &overlay);
    // Room for three entries with gaps of 8: they start at 8, 64 and 120, the last ends at 168,
    // and the height is 3 * 48 + 32 = 176.
    ui::rect_of(panel).place_at({0, 0}, {entry_size.x + 16, 3 * entry_size.y + 32});
    panel.add_component<ui::Image>().set_color(ui::Color::rgba8(70, 84, 110));
    // A layer of its own above every block, even one being dragged (1010 at most): a free copy
    // lying where the panel opens must not cover it.
    auto& layer = panel.add_component<ui::Canvas>();
    layer.set_override_sorting(true);
    layer.set_sorting_order(1100);
    auto& context = panel.add_component<Duplicate_Blocks>();
    // The click handlers hold a Ref and test it, so a click that comes after the component is gone
    // does nothing.
    engine::Ref<Duplicate_Blocks> self(&context);
    entry(panel, "Close", "Close", 8, [self] {
        if (self) self->Close_Panel();
    });
    entry(panel, "Duplicate", "Duplicate", 16 + entry_size.y, [self] {
        if (self) self->Duplicate_Block();
    });
    entry(panel, "Delete", "Delete", 24 + 2 * entry_size.y, [self] {
        if (self) self->Delete_Block();
    });
    // Deleted blocks wait under this object; being inactive, it keeps them out of sight and out of
    // play until they are cleared.
    SceneObject& destroyer = ui::create_ui_object("Destroyer", &overlay);
    destroyer.set_active(false);
    context.Drop_Content = &drop_content;
    context.Destroyer = &destroyer;
    panel.transform().set_world_position(parked);
    return context;
}

void Duplicate_Blocks::Show_Panel(bool hide_duplicate) {
    // Child 1 is the Duplicate entry because build makes it second; changing the order of the
    // entries there would hide the wrong one.
    if (object().child_count() > 1) object().child(1).set_active(!hide_duplicate);
    const engine::Vec2 size = ui::rect_of(object()).size();
    const engine::Vec2 at = mouse_position();
    // A tenth of the panel's size is added to the pointer position: at 216 by 176 that is 21.6 and
    // 17.6.
    transform().set_world_position({at.x + size.x / 10, at.y + size.y / 10, 0});
}

void Duplicate_Blocks::Close_Panel() { transform().set_world_position(parked); }

// Parked means x = 30000, so any x below 15000 counts as open. Screen positions stay far below
// that limit.
bool Duplicate_Blocks::is_open() const { return transform().world_position().x < parked.x / 2; }

void Duplicate_Blocks::Duplicate_Block() {
    SceneObject* selected = Selected_Block.get();
    const auto* handler = selected ? selected->get_component<Arduino_DragHandeler>() : nullptr;
    // Without a draggable selected block or a place to put the copy, or for a kind allowed once
    // per program, the panel just closes.
    if (!handler || !Drop_Content || one_per_program(handler->Flowcontrol)) return Close_Panel();
    SceneObject& copy = SceneObject::instantiate(*selected, Drop_Content.get());
    copy.transform().set_local_scale(selected->transform().local_scale());
    const engine::Vec2 at = mouse_position();
    copy.transform().set_world_position({at.x, at.y, 0});
    // This runs before the renumbering, so blocks that are taken out use up no numbers.
    leave_out_one_per_program_blocks(copy);
    for (auto* block : copy.get_components_in_children<Arduino_DragHandeler>(true)) {
        const std::string& name = block->object().name();
        // Everything from the first '#' on is replaced: with a count of 17, "Delay#4" becomes
        // "Delay#17" and the next block gets 18. A name without '#' is kept whole and gets the
        // number appended.
        block->object().set_name(name.substr(0, name.find('#')) + "#" + std::to_string(std::abs(Inventory_Blocks::count)));
        ++Inventory_Blocks::count;
        if (auto* id = block->get_component<Block_ID>())
            for (const auto& tab : id->PropertyTabs)
                if (tab) tab->ExpandCollapse();
    }
    for (auto* panel : copy.get_components_in_children<BlockProperties>(true)) panel->Set_Properties();
    Close_Panel();
    // The routine takes the copy as a Ref, since the copy may be destroyed during the wait.
    start_routine(duplicate_routine(&copy));
}

engine::Routine Duplicate_Blocks::duplicate_routine(engine::Ref<SceneObject> copy) {
    co_await engine::wait_seconds(0.1);
    if (!copy) co_return;
    auto* handler = copy->get_component<Arduino_DragHandeler>();
    const ui::PointerEvent* pointer = CustomStandaloneInputModule::GetPointerData();
    if (!handler) co_return;
    // The drag handlers need a pointer event although no press began on the copy, so the current
    // one is copied, or an empty one made. Position is refreshed and delta cleared, so movement
    // from before the drag does not shift the copy.
    ui::PointerEvent record = pointer ? *pointer : ui::PointerEvent{};
    record.position = mouse_position();
    record.delta = {};
    handler->OnBeginDrag(record);
    // OnBeginDrag comes first, then the copy is put under the pointer, and OnDrag carries on from
    // there.
    copy->transform().set_world_position({record.position.x, record.position.y, 0});
    handler->OnDrag(record);
}

void Duplicate_Blocks::Delete_Block() {
    SceneObject* selected = Selected_Block.get();
    auto* handler = selected ? selected->get_component<Arduino_DragHandeler>() : nullptr;
    auto* record = selected ? selected->get_component<Arduino_Element>() : nullptr;
    // The Start block cannot be deleted; choosing Delete on it only closes the panel.
    if (!handler || !record || !Destroyer || handler->Flowcontrol == K::Start) return Close_Panel();
    // The slot is reached through the block's parent, so it must be freed before the block moves
    // to Destroyer.
    if (record->block_type == Block_Type::Slottable && handler->snapped && selected->parent())
        free_slot(*selected->parent());
    // Kinds allowed once per program are given back when they go. Setup is checked on the selected
    // block alone, line-follow anywhere inside it; since a program holds one at most, the search
    // stops at the first.
    if (handler->Flowcontrol == K::Setup) handler->one_per_program_returns();
    for (auto* inner : selected->get_components_in_children<Arduino_DragHandeler>(true))
        if (inner->Flowcontrol == K::LWX_Line_Follow) {
            inner->line_follow_returns();
            break;
        }
    // From here on the block no longer hangs in the program, which the rebuild below depends on.
    selected->set_parent(Destroyer.get(), true);
    Selected_Block = nullptr;
    // The program no longer holds the block: its links, name lists and outputs follow at once,
    // so an upload right after the delete never sends it.
    if (Functions::Instance) {
        ProgramTree::Set_Relationship(*Functions::Instance);
        BlockLists::Set_Functions_DropDown_Options(*Functions::Instance);
        BlockLists::Set_Variables_DropDown_Options(*Functions::Instance, false);
    }
    EventManager::Raise_OnGenerateProgram();
    // Destruction is put off by 0.1 seconds, so the handlers of this click finish while the block
    // still exists.
    invoke("Call_Clear_Destroyer", 0.1, [this] { Call_Clear_Destroyer(); });
    Close_Panel();
    if (Start_Flow_Arduino::instance) Start_Flow_Arduino::instance->Check_For_Loops();
}

void Duplicate_Blocks::Call_Clear_Destroyer() {
    // The first slot below the Start block is counted afresh: its picture alone means empty, a
    // second child means full.
    if (Inventory::Instance && Inventory::Instance->Start_Block)
        if (SceneObject* first = ProgramTree::Return_Slot(*Inventory::Instance->Start_Block, SlotType::TYPE_10))
            if (auto* slot = first->get_component<Drop_Slot>()) slot->isFull = first->child_count() > 1;
    // The loop ends because destroy_immediate takes the child away at once and so lowers
    // child_count with every pass.
    if (!Destroyer) return;
    while (Destroyer->child_count() > 0) SceneObject::destroy_immediate(Destroyer->child(0));
}
