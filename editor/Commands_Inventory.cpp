/*
 * Looks up block templates and palette cells by object name, scanning lists of references in order
 * and skipping empty ones.
 */
#include "editor/Commands_Inventory.h"

#include "engine/core/SceneObject.h"

#include "editor/Inventory_Blocks.h"

Commands_Inventory* Commands_Inventory::Instance = nullptr;

void Commands_Inventory::on_startup() { Instance = this; }

void Commands_Inventory::on_enable() {
    // Cleared first, so enabling again rebuilds the list without duplicate cells.
    all_blocks_parents.clear();
    for (auto* cell : object().get_components_in_children<Inventory_Blocks>(true)) all_blocks_parents.emplace_back(cell);
}

void Commands_Inventory::on_destroy() {
    // If a later instance has taken over the pointer, destroying this one leaves it registered.
    if (Instance == this) Instance = nullptr;
}

engine::SceneObject* Commands_Inventory::Return_Inventory_Item(std::string_view inv_name) const {
    for (const auto& item : Inventory_Items)
        if (item && item->name() == inv_name) return item.get();
    return nullptr;
}

Inventory_Blocks* Commands_Inventory::cell_for(std::string_view template_name) const {
    for (const auto& cell : all_blocks_parents)
        if (cell && cell->object().name() == template_name) return cell.get();
    return nullptr;
}
