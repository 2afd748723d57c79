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

    void on_startup() override;
    // One above the highest other canvas (at least 1, at most 32767).
    void ForceToTop();
};

}  // namespace TolvarCommon
