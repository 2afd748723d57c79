#pragma once
// Clips the drawing and the pointer hits of everything below its object to the object's rectangle
// (scroll viewports, panels).
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask : public Copyable<RectMask> {
public:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine::ui
