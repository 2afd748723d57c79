#include "DrawnFrame.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ui/Graphic.h"

namespace engine::render {
namespace {

std::uint64_t look_of(const ui::DrawItem& item) { return item.graphic ? item.graphic->look() : 0; }

}  // namespace

bool DrawnFrame::same(const Shown& was, const ui::DrawItem& now) const {
    if (was.look != look_of(now)) return false;
    ui::DrawItem moved = was.item;
    moved.order = now.order;  // a place in the list of its own is not a change
    return moved == now;
}

std::vector<bool> DrawnFrame::compare(std::span<const ui::DrawItem> items, DamageRegion& damage) const {
    std::vector<bool> kept(items.size(), false), was_kept(shown_.size(), false);
    bool in_place = items.size() == shown_.size();
    for (std::size_t i = 0; in_place && i < items.size(); ++i) in_place = items[i].graphic == shown_[i].item.graphic;
    if (in_place) {
        // Most frames keep the graphics where they were in the list.
        for (std::size_t i = 0; i < items.size(); ++i) kept[i] = was_kept[i] = same(shown_[i], items[i]);
    } else {
        keep_in_order(items, kept, was_kept);
    }
    for (std::size_t j = 0; j < shown_.size(); ++j)
        if (!was_kept[j]) damage.add(shown_[j].covered);
    return kept;
}

void DrawnFrame::keep_in_order(std::span<const ui::DrawItem> items, std::vector<bool>& kept,
                               std::vector<bool>& was_kept) const {
    std::unordered_map<const ui::Graphic*, std::size_t> was_at;
    was_at.reserve(shown_.size());
    for (std::size_t j = 0; j < shown_.size(); ++j) was_at.emplace(shown_[j].item.graphic, j);
    // Drawn as before: a graphic drawn last time, the same in look and place on screen.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::vector<std::size_t> old_index(items.size(), none);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto it = was_at.find(items[i].graphic); it != was_at.end() && same(shown_[it->second], items[i]))
            old_index[i] = it->second;
    // Of those, the longest run that keeps last time's order stays; the others changed how they
    // overlap and are drawn again. tails[k]: the item ending the best run of length k + 1.
    std::vector<std::size_t> tails, before(items.size(), none);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (old_index[i] == none) continue;
        auto at = std::lower_bound(tails.begin(), tails.end(), old_index[i],
                                   [&](std::size_t tail, std::size_t old) { return old_index[tail] < old; });
        if (at != tails.begin()) before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    for (std::size_t i = tails.empty() ? none : tails.back(); i != none; i = before[i]) {
        kept[i] = true;
        was_kept[old_index[i]] = true;
    }
}

void DrawnFrame::remember(std::span<const ui::DrawItem> items, std::span<const ui::Rect> covered, const ui::Rect& target) {
    // Every entry is written again: a list longer than the last gets room for just its items,
    // without keeping the old entries while it is made.
    if (shown_.capacity() < items.size()) std::vector<Shown>().swap(shown_);
    shown_.reserve(items.size());
    shown_.resize(items.size());
    grid_.reset(target, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        shown_[i] = {items[i], look_of(items[i]), covered[i]};
        grid_.place(i, covered[i]);
    }
}

void DrawnFrame::update(std::size_t index, const ui::DrawItem& item, const ui::Rect& covered) {
    shown_[index] = {item, look_of(item), covered};
    grid_.place(index, covered);
}

}  // namespace engine::render
