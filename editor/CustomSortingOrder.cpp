/*
 * Remembers a drawing order and applies it to the canvas on its object.
 */
#include "editor/CustomSortingOrder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

void CustomSortingOrder::Set_SortingOrder(std::int32_t order) {
    order_ = order;
    // Without a canvas the order is only stored, and on_startup applies it.
    if (myCanvas && myCanvas->sorting_order() != order_) myCanvas->set_sorting_order(order_);
}

void CustomSortingOrder::on_startup() {
    myCanvas = get_component<engine::ui::Canvas>();
    if (myCanvas) myCanvas->set_sorting_order(order_);
}

void CustomSortingOrder::remap_references(const engine::CloneMap& map) { myCanvas = map.map(myCanvas); }
