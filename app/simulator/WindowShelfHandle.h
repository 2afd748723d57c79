#pragma once
// A part of the simulator window that the mouse drags: the title strip moves the window, a border
// ("left", "right", "lower") resizes it. Each drag step passes the mouse pointer's movement on.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class WindowShelfHandle : public engine::Component, public engine::ui::DragHandler, public engine::ui::EndDragHandler {
public:
    // Empty for the title strip.
    std::string border;

    void on_drag(engine::ui::PointerEvent& event) override;
    void on_end_drag(engine::ui::PointerEvent& event) override;
};
