#pragma once
// Raises its canvas above every other active canvas when asked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
}

namespace TolvarCommon {

class CanvasForceTopSort : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> myCanvas;
    // Above 0: the canvas rises over the canvases below this order only and stays under it (the
    // shell keeps its message strips over every dialog).
    int ceiling = 0;

    void on_startup() override;
    // One above the highest other canvas (at least 1, at most 32767), under the ceiling.
    void ForceToTop();
};

}  // namespace TolvarCommon
