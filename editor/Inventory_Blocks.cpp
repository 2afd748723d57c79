/*
 * Stocks a palette cell with a copy of the template that bears the cell's name and passes drags on
 * the cell to its first child's drag handler. make_waiting_block clones the copy as a child,
 * transparent at first; Instantiate_New_Child calls it again, then decides by Flowcontrol whether
 * the new copy may take the pointer. The static count is shared by all cells and grows both when a
 * block is numbered and when a copy is made, so the numbers in names can have gaps.
 */
#include "editor/Inventory_Blocks.h"

#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Commands_Inventory.h"

int Inventory_Blocks::count = 0;

// With count at 7, "Motor" becomes "Motor#7" and count goes to 8; a second call finds the "#" and
// changes neither.
void Inventory_Blocks::number_block(engine::SceneObject& block) {
    if (block.name().find('#') != std::string::npos) return;
    block.set_name(block.name() + "#" + std::to_string(std::abs(count)));
    ++count;
}

namespace {

void stop_taking_pointer(engine::SceneObject& block) {
    if (auto* group = block.get_component<engine::ui::CanvasGroup>()) {
        group->set_interactable(false);
        group->set_blocks_raycasts(false);
    }
}

}  // namespace

engine::SceneObject* Inventory_Blocks::make_waiting_block() {
    auto* registry = Commands_Inventory::Instance;
    // With no registry or no template of that name, null is returned before anything is cloned or
    // counted.
    engine::SceneObject* original = registry ? registry->Return_Inventory_Item(object().name()) : nullptr;
    if (!original) return nullptr;
    engine::SceneObject& copy = engine::SceneObject::instantiate(*original, &object());
    instantiated_Gameobject = &copy;
    copy.transform().set_world_position(transform().world_position());
    const std::string& name = copy.name();
    // "Motor(Clone)" becomes "Motor"; a name without the suffix is kept whole, since substr then
    // runs to the end.
    copy.set_name(name.substr(0, name.find("(Clone)")));
    // The cell's picture shows the block; the waiting copy over it appears once it is dragged,
    // and takes no drops until then.
    if (auto* group = copy.get_component<engine::ui::CanvasGroup>()) group->set_alpha(0);
    if (auto* handler = copy.get_component<Arduino_DragHandeler>()) {
        handler->Disable_Children_Box_Collider();
        // The scale is set after a delay and the copy may be gone by then, so the lambda holds a
        // Ref and checks it.
        engine::Ref<engine::SceneObject> made(&copy);
        invoke("setscale", 0.01, [made, size = handler->initial_Size] {
            if (made) made->transform().set_local_scale({size, size, size});
        });
    }
    ++count;
    return &copy;
}

void Inventory_Blocks::Instantiate_New_Child() {
    engine::SceneObject* copy = make_waiting_block();
    auto* record = copy ? copy->get_component<Arduino_Element>() : nullptr;
    if (!record) return;
    // The block just placed is the program's only one of its kind.
    if (record->Flowcontrol == Flowcontrols::Setup) stop_taking_pointer(*copy);
    if (record->Flowcontrol == Flowcontrols::LWX_Line_Follow) {
        stop_taking_pointer(*copy);
        // The line-follow cell is its own palette holder.
        object().set_active(false);
    }
}

namespace {

Arduino_DragHandeler* waiting_block(const engine::SceneObject& cell) {
    return cell.child_count() > 0 ? cell.child(0).get_component<Arduino_DragHandeler>() : nullptr;
}

void cell_picture_takes_pointer(engine::SceneObject& cell, bool on) {
    if (auto* image = cell.get_component<engine::ui::Image>()) image->set_raycast_target(on);
}

}  // namespace

void Inventory_Blocks::on_begin_drag(engine::ui::PointerEvent& event) {
    // While the drag lasts the picture is no raycast target, so the pointer can reach what lies
    // beneath it; on_end_drag undoes this.
    cell_picture_takes_pointer(object(), false);
    if (auto* block = waiting_block(object())) block->on_begin_drag(event);
}

void Inventory_Blocks::on_drag(engine::ui::PointerEvent& event) {
    if (auto* block = waiting_block(object())) block->on_drag(event);
}

void Inventory_Blocks::on_end_drag(engine::ui::PointerEvent&) { cell_picture_takes_pointer(object(), true); }

void Inventory_Blocks::remap_references(const engine::CloneMap& map) {
    instantiated_Gameobject = map.map(instantiated_Gameobject);
}
