#pragma once
// A 2D trigger box on a UI object: its rectangle on screen (or a box of its own size and offset
// around the pivot). After every fixed step the toolkit reports, for each pair of enabled boxes
// that overlap, overlap-continues to the OverlapHandlers on both objects; a pair that stopped
// overlapping (or lost a box) reports overlap-ended once. Reports come in the order the boxes
// were enabled, pair by pair. Only boxes that moved (or changed or were enabled) since the last
// step are tested again, against the boxes near them.
#include <cstdint>

#include "Rect.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class TriggerBox;

class OverlapHandler {
public:
    virtual ~OverlapHandler() = default;
    virtual void on_overlap_continues(TriggerBox& other) = 0;
    virtual void on_overlap_ended(TriggerBox& other) = 0;
};

class TriggerBox : public Copyable<TriggerBox> {
public:
    TriggerBox() = default;
    // A copy is not in the toolkit's list of boxes until it is enabled itself.
    TriggerBox(const TriggerBox& other) : Copyable(other), size_(other.size_), offset_(other.offset_) {}

    // A size of zero uses the object's rectangle.
    Vec2 size() const { return size_; }
    void set_size(Vec2 size);
    // Offset of the box centre from the rectangle's centre, in the object's units.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset);

    // The box on screen.
    Rect screen_box() const;

    void on_enable() override;
    void on_disable() override;

private:
    friend class UiRuntime;
    friend class OverlapGrid;

    Vec2 size_;
    Vec2 offset_;
    // Kept by the toolkit while the box is enabled: when it was enabled (the order of the
    // reports), whether it waits to be tested again, and the step it was last tested in.
    bool listed_ = false;
    bool waits_for_test_ = false;
    std::uint64_t enable_order_ = 0;
    std::uint64_t tested_in_step_ = 0;
    // Where the grid of boxes holds it.
    bool grid_placed_ = false;
    bool grid_large_ = false;
    Rect grid_rect_;
    struct GridSpan {
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // squares, inclusive
        bool operator==(const GridSpan&) const = default;
    } grid_span_;
    std::uint64_t grid_lookup_ = 0;
};

}  // namespace engine::ui
