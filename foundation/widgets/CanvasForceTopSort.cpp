#include "foundation/widgets/CanvasForceTopSort.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace TolvarCommon {

void CanvasForceTopSort::on_startup() {
    if (!myCanvas) myCanvas = get_component<engine::ui::Canvas>();
}

void CanvasForceTopSort::ForceToTop() {
    engine::ui::Canvas* mine = myCanvas.get();
    if (!mine) return;
    constexpr int kHighest = 32767;
    int highest = 0;
    for (engine::SceneObject* root : engine::SceneObject::roots())
        for (auto* canvas : root->get_components_in_children<engine::ui::Canvas>())
            if (canvas != mine && canvas->is_active_and_enabled() && (ceiling <= 0 || canvas->sorting_order() < ceiling))
                highest = std::max(highest, canvas->sorting_order());
    const int order = highest >= kHighest ? kHighest : highest + 1;
    mine->set_sorting_order(ceiling > 0 ? std::min(order, ceiling - 1) : order);
}

}  // namespace TolvarCommon
