#pragma once
// What the last frame drew, item by item: each item as laid out, its graphic's look and the
// screen area it covered, and where on the target those areas lie. Set against the next draw list
// it tells which items are drawn exactly as before and in the same order among themselves; only
// the areas of the others change. Between two full passes of the toolkit, the items it names as
// changed are set against what was drawn one by one.
#include <cstdint>
#include <span>
#include <vector>

#include "CoverGrid.h"
#include "DamageRegion.h"
#include "engine/ui/DrawItem.h"

namespace engine::render {

class DrawnFrame {
public:
    // Per item of the new list, whether it is drawn exactly as last time; adds to damage the
    // areas last covered by the items that changed, moved in the order or are gone.
    std::vector<bool> compare(std::span<const ui::DrawItem> items, DamageRegion& damage) const;
    // covered: per item, the screen area it covers as drawn (empty when it draws nothing).
    void remember(std::span<const ui::DrawItem> items, std::span<const ui::Rect> covered, const ui::Rect& target);
    void forget() { shown_.clear(); }
    std::size_t size() const { return shown_.size(); }

    // The item at that place of the list, against what was drawn there.
    bool same_at(std::size_t index, const ui::DrawItem& now) const { return same(shown_[index], now); }
    const ui::Rect& covered_at(std::size_t index) const { return shown_[index].covered; }
    // The item at that place is drawn anew, covering that area.
    void update(std::size_t index, const ui::DrawItem& item, const ui::Rect& covered);
    // The places of the items whose drawn area meets area, in drawing order.
    void meeting(const ui::Rect& area, std::vector<std::size_t>& out) const { grid_.meeting(area, out); }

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
    CoverGrid grid_;
};

}  // namespace engine::render
