#include "editor/CustomSortingOrder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

void CustomSortingOrder::on_startup() {
    myCanvas = get_component<engine::ui::Canvas>();
    if (myCanvas) myCanvas->set_sorting_order(SortingOrder);
}

void CustomSortingOrder::on_late_frame() {
    if (myCanvas && myCanvas->sorting_order() != SortingOrder) myCanvas->set_sorting_order(SortingOrder);
}

void CustomSortingOrder::remap_references(const engine::CloneMap& map) { myCanvas = map.map(myCanvas); }
