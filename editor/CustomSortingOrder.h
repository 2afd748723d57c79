#pragma once
// Holds its object's canvas at a chosen drawing order: a new order moves the object forwards or
// backwards at once, so that it joins the other changes of the frame in one layout pass.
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
    void remap_references(const engine::CloneMap& map) override;

private:
    std::int32_t order_ = 0;
};
