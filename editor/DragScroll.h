#pragma once
// Moves its object with every drag, unless the right mouse button is held.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class DragScroll : public engine::Copyable<DragScroll>, public engine::ui::DragHandler {
public:
    void on_drag(engine::ui::PointerEvent& event) override;
};
