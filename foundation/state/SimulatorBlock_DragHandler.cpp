/*
 * Moves a component block between its palette home, the port slots and the pool of spare blocks. A
 * drag lifts the block out of its parent, follows the pointer while lighting a slot that could
 * take it, and on release asks port_panel::drop_refusal whether the slot accepts it.
 * SetFinalPosition then does the placing, guided by dropState, and an event reports the outcome.
 * Blocks in a slot are found as its first child, so placing must keep that order.
 */
#include "foundation/state/SimulatorBlock_DragHandler.h"

#include "foundation/services/BeginDragState.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* slot_tag = "Simulator-Slot";

bool is_slot(const engine::SceneObject* object) { return object && object->compare_tag(slot_tag); }

void place(engine::SceneObject& block, engine::SceneObject& parent, engine::Vec2 at) {
    block.set_parent(&parent, false);
    block.transform().set_local_scale({1, 1, 1});
    if (auto* rect = block.transform_as<engine::ui::RectTransform>()) {
        // With anchors and pivot at zero, the position runs from the parent's zero corner to the
        // block's own, whatever the size of the parent.
        rect->set_anchors({0, 0}, {0, 0});
        rect->set_pivot({0, 0});
        rect->set_anchored_position(at);
    }
}

engine::SceneObject* pool() { return Inventory::Instance ? Inventory::Instance->SimulatorBlocks_Pool.get() : nullptr; }

}  // namespace

void SimulatorBlock_DragHandler::on_startup() {
    engine::SceneObject* parent = object().parent();
    // A home that is already set is kept, since the present parent need not be the palette home.
    if (!initialParent) initialParent = parent;
    if (!draggedParent && Inventory::Instance) draggedParent = Inventory::Instance->DraggedParent;
    finalParent = initialParent;
    dragState = DragState::NoDrag;
    dropState = DropState::Null;
}

engine::SceneObject* SimulatorBlock_DragHandler::slot_under(engine::Vec2 screen) {
    const Panel_Animation* panels = Panel_Animation::Instance;
    const engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    if (!slots) return nullptr;
    // If slots overlap, the first in child order is taken.
    for (engine::SceneObject* slot : slots->children())
        if (auto* rect = slot->transform_as<engine::ui::RectTransform>(); rect && rect->contains_screen_point(screen))
            return slot;
    return nullptr;
}

void SimulatorBlock_DragHandler::light(engine::SceneObject* slot, bool on) {
    // Each slot carries a frame named "Lit" that marks it as the place the block would go.
    if (engine::SceneObject* frame = slot ? slot->find_child("Lit") : nullptr) frame->set_active(on);
}

void SimulatorBlock_DragHandler::on_begin_drag(engine::ui::PointerEvent& event) {
    if (event.button == engine::ui::PointerButton::Right) return;
    createdFromLoadFile = false;
    engine::SceneObject* parent = object().parent();
    // The origin must be read before the block is moved to the drag parent below, or a block taken
    // from a slot would count as coming from the palette.
    beginDragState = is_slot(parent) ? BeginDragState::InSlot : BeginDragState::InInventory;
    dragState = DragState::BeginDrag;
    dropState = DropState::Null;
    finalParent = initialParent;
    auto* rect = object().transform_as<engine::ui::RectTransform>();
    const engine::Vec3 at = rect ? rect->world_position() : engine::Vec3{};
    // Keeps the block from jumping to the pointer: a block at (100, 50) grabbed at (110, 58) gives
    // (-10, -8), so a pointer at (200, 100) puts it at (190, 92).
    grab_offset_ = {at.x - event.position.x, at.y - event.position.y};
    if (!draggedParent) draggedParent = engine::SceneObject::find("Selected_Item_Parent", true);
    if (draggedParent) object().set_parent(draggedParent.get(), true);
}

void SimulatorBlock_DragHandler::on_drag(engine::ui::PointerEvent& event) {
    if (event.button == engine::ui::PointerButton::Right || dragState == DragState::NoDrag) return;
    dragState = DragState::OnDrag;
    if (auto* rect = object().transform_as<engine::ui::RectTransform>())
        rect->set_world_position({event.position.x + grab_offset_.x, event.position.y + grab_offset_.y, 0});
    engine::SceneObject* slot = slot_under(event.position);
    const bool takes = slot && AllowedPorts.find(port_panel::label_of(*slot).back()) != std::string::npos;
    // Frames are switched just when the target changes. The light goes by the port letter alone,
    // so a lit slot can still refuse the drop for the servo limit or a second sensor of one kind.
    if (lit_slot_.get() != (takes ? slot : nullptr)) {
        light(lit_slot_.get(), false);
        lit_slot_ = takes ? slot : nullptr;
        light(lit_slot_.get(), true);
    }
}

void SimulatorBlock_DragHandler::on_end_drag(engine::ui::PointerEvent& event) {
    if (event.button == engine::ui::PointerButton::Right || dragState == DragState::NoDrag) return;
    dragState = DragState::NoDrag;
    light(lit_slot_.get(), false);
    lit_slot_ = nullptr;
    engine::SceneObject* slot = slot_under(event.position);
    const Panel_Animation* panels = Panel_Animation::Instance;
    const BoardFlags* board = BoardFlags::Current;
    if (slot && panels && panels->slots) {
        if (auto refusal = port_panel::drop_refusal(*this, *slot, *panels->slots, board ? *board : BoardFlags{})) {
            engine::Log::info("Port panel drop refused: " + refusal->fallback);
            if (Panel_Animation::Instance) Panel_Animation::Instance->Set_Error_Message_Text(refusal->fallback, refusal->phrase);
            // From here a refused drop is handled like a release outside the slots: the block goes
            // home.
            slot = nullptr;
        }
    }
    // Must be set before SetFinalPosition, which chooses its branch by it.
    dropState = slot ? DropState::Slot : DropState::Null;
    finalParent = slot ? slot : initialParent.get();
    const bool left_slot = beginDragState == BeginDragState::InSlot;
    if (finalParent) SetFinalPosition(*finalParent);
    // A block now in a slot reports (true, InInventory) even if it came from another slot; one
    // that left a slot for home, also after a refusal, reports (true, InSlot); one that was never
    // in a slot reports (false, Null).
    if (slot) EventManager::Raise_OnSimulatorBlockDragEnded(true, BeginDragState::InInventory);
    else if (left_slot) EventManager::Raise_OnSimulatorBlockDragEnded(true, BeginDragState::InSlot);
    else EventManager::Raise_OnSimulatorBlockDragEnded(false, BeginDragState::Null);
}

void SimulatorBlock_DragHandler::SetFinalPosition(engine::SceneObject& parent) {
    engine::SceneObject* target = &parent;
    if (dropState == DropState::Slot) {
        light(&parent, false);
        // The occupant has to leave first, so that the slot ends up with one block.
        if (SimulatorBlock_DragHandler* held = port_panel::block_in(parent); held && held != this) {
            if (engine::SceneObject* spare = pool()) place(held->object(), *spare, place_in_home);
        }
    } else if (const SimulatorBlock_DragHandler* held = port_panel::block_in(parent);
               held && held != this && !is_slot(&parent) && pool()) {
        // The home got a fresh copy while this one was out; this one waits in the pool.
        target = pool();
    }
    place(object(), *target, is_slot(target) ? place_in_slot : place_in_home);
    // The component comes first in a slot, before the slot's own label.
    object().set_as_first_sibling();
}

void SimulatorBlock_DragHandler::RemoveBlockFromSlot() {
    if (!initialParent) return;
    // Choosing the slot branch makes this block take its home back: a copy that refilled the home
    // goes to the pool instead of this one.
    dropState = DropState::Slot;
    SetFinalPosition(*initialParent);
}

void SimulatorBlock_DragHandler::remap_references(const engine::CloneMap& map) {
    // A copied block must point to the copies of its parents where those were copied along; it is
    // not being dragged, so it has no lit slot.
    initialParent = map.map(initialParent);
    draggedParent = map.map(draggedParent);
    finalParent = map.map(finalParent);
    lit_slot_ = nullptr;
}
