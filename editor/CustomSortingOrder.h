#pragma once
// Holds its object's canvas at a chosen drawing order: a new order moves the object forwards or
// backwards, and the canvas follows at the end of that frame. Between changes it costs nothing.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
}

class CustomSortingOrder : public engine::Copyable<CustomSortingOrder> {
public:
    std::int32_t SortingOrder() const { return order_; }
    void Set_SortingOrder(std::int32_t order);
    engine::Ref<engine::ui::Canvas> myCanvas;

    void on_startup() override;
    void on_late_frame() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    std::int32_t order_ = 0;
};
