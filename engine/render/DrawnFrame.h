#pragma once
// What the last frame drew, item by item: each item as laid out, its graphic's look and the
// screen area it covered. Set against the next draw list it tells which items are drawn exactly
// as before and in the same order among themselves; only the areas of the others change.
#include <cstdint>
#include <span>
#include <vector>

#include "DamageRegion.h"
#include "engine/ui/DrawItem.h"

namespace engine::render {

class DrawnFrame {
public:
    // Per item of the new list, whether it is drawn exactly as last time; adds to damage the
    // areas last covered by the items that changed, moved in the order or are gone.
    std::vector<bool> compare(std::span<const ui::DrawItem> items, DamageRegion& damage) const;
    // covered: per item, the screen area it covers as drawn (empty when it draws nothing).
    void remember(std::span<const ui::DrawItem> items, std::span<const ui::Rect> covered);
    void forget() { shown_.clear(); }

private:
    struct Shown {
        ui::DrawItem item;
        std::uint64_t look = 0;
        ui::Rect covered;
    };
    // For items at the same place in both lists, or matched by graphic when the lists differ.
    bool same(const Shown& was, const ui::DrawItem& now) const;
    // The kept items of a list whose graphics moved: the most of them that keep their order.
    void keep_in_order(std::span<const ui::DrawItem> items, std::vector<bool>& kept, std::vector<bool>& was_kept) const;

    std::vector<Shown> shown_;
};

}  // namespace engine::render
