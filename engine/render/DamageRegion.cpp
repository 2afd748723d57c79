#include "DamageRegion.h"

#include <cmath>

namespace engine::render {
namespace {

float area_of(const ui::Rect& r) { return r.width * r.height; }

ui::Rect joined(const ui::Rect& a, const ui::Rect& b) {
    return ui::Rect::from_min_max({std::min(a.left(), b.left()), std::min(a.top(), b.top())},
                                  {std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())});
}

// Pixels drawn in vain when two rectangles are drawn as one; negative when they overlap much.
float cost_of_joining(const ui::Rect& a, const ui::Rect& b) {
    return area_of(joined(a, b)) - area_of(a) - area_of(b);
}

// Two rectangles closer than this are cheaper drawn as one than as two passes over the list.
constexpr float small_waste = 32 * 32;

}  // namespace

void DamageRegion::add(const ui::Rect& area) {
    ui::Rect whole = ui::Rect::from_min_max({std::floor(area.left()), std::floor(area.top())},
                                            {std::ceil(area.right()), std::ceil(area.bottom())});
    ui::Rect inside = ui::Rect::intersection(whole, target_);
    if (inside.width <= 0 || inside.height <= 0 || this->whole()) return;
    insert(inside);
    if (rects_.size() > most_rects) {
        // Too many apart: the pair that wastes least becomes one.
        std::size_t best_i = 0, best_j = 1;
        for (std::size_t i = 0; i < rects_.size(); ++i)
            for (std::size_t j = i + 1; j < rects_.size(); ++j)
                if (cost_of_joining(rects_[i], rects_[j]) < cost_of_joining(rects_[best_i], rects_[best_j])) {
                    best_i = i;
                    best_j = j;
                }
        ui::Rect pair = joined(rects_[best_i], rects_[best_j]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_j));
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_i));
        insert(pair);
    }
    float total = 0;
    for (const ui::Rect& r : rects_) total += area_of(r);
    // Most of the target: one pass over it is cheaper than several over parts of it.
    if (total >= area_of(target_) * 0.5f) add_all();
}

void DamageRegion::insert(ui::Rect area) {
    // Overlapping rectangles are always joined, so nothing is drawn twice.
    for (std::size_t j = 0; j < rects_.size();) {
        if (area.overlaps(rects_[j]) || cost_of_joining(area, rects_[j]) <= small_waste) {
            area = joined(area, rects_[j]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
            j = 0;
        } else {
            ++j;
        }
    }
    rects_.push_back(area);
}

}  // namespace engine::render
