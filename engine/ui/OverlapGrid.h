#pragma once
// The enabled trigger boxes by the squares of the screen their rectangles touch, so that a box
// that moved is tested only against the boxes near it, whatever the number of boxes elsewhere. A
// box too large for the squares is kept apart and tested against every box.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Rect.h"
#include "TriggerBox.h"

namespace engine::ui {

class OverlapGrid {
public:
    // Puts the box at rect (moving it from where it was).
    void place(TriggerBox& box, const Rect& rect);
    void remove(TriggerBox& box);
    // Calls fn once for every other box placed whose rectangle overlaps the box's.
    template <class Fn>
    void for_each_overlapping(const TriggerBox& box, Fn fn);

private:
    using Span = TriggerBox::GridSpan;
    static constexpr float square = 256;
    // A box touching more squares than this is a large one.
    static constexpr std::int64_t most_squares = 64;

    static Span span_of(const Rect& rect);
    static std::uint64_t key(std::int32_t x, std::int32_t y);
    void forget(TriggerBox& box);
    template <class Visit>
    void visit_near(const TriggerBox& box, Visit visit);

    std::unordered_map<std::uint64_t, std::vector<TriggerBox*>> squares_;
    std::vector<TriggerBox*> large_;
    // Marks the boxes met in one look-up, so a box sharing several squares is told once.
    std::uint64_t lookup_ = 0;
};


template <class Visit>
void OverlapGrid::visit_near(const TriggerBox& box, Visit visit) {
    const auto meet = [&](TriggerBox* other) {
        if (other == &box || other->grid_lookup_ == lookup_) return;
        other->grid_lookup_ = lookup_;
        visit(*other);
    };
    ++lookup_;
    for (TriggerBox* other : large_) meet(other);
    if (box.grid_large_) {
        for (auto& [k, boxes] : squares_)
            for (TriggerBox* other : boxes) meet(other);
        return;
    }
    const Span s = box.grid_span_;
    for (std::int32_t y = s.top; y <= s.bottom; ++y)
        for (std::int32_t x = s.left; x <= s.right; ++x)
            if (auto it = squares_.find(key(x, y)); it != squares_.end())
                for (TriggerBox* other : it->second) meet(other);
}

template <class Fn>
void OverlapGrid::for_each_overlapping(const TriggerBox& box, Fn fn) {
    if (!box.grid_placed_) return;
    visit_near(box, [&](TriggerBox& other) {
        if (other.grid_rect_.overlaps(box.grid_rect_)) fn(other);
    });
}

}  // namespace engine::ui
