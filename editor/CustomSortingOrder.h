#pragma once
// Holds its object's canvas at a chosen drawing order: writing SortingOrder moves the object
// forwards or backwards, and the canvas follows at the end of that frame, also when other code
// changed the canvas's order directly.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
}

class CustomSortingOrder : public engine::Copyable<CustomSortingOrder> {
public:
    std::int32_t SortingOrder = 0;
    engine::Ref<engine::ui::Canvas> myCanvas;

    void on_startup() override;
    void on_late_frame() override;
    void remap_references(const engine::CloneMap& map) override;
};
