#pragma once
// A 2D trigger box on a UI object: its rectangle on screen (or a box of its own size and offset
// around the pivot). After every fixed step the toolkit reports, for each pair of enabled boxes
// that overlap, overlap-continues to the OverlapHandlers on both objects; a pair that stopped
// overlapping (or lost a box) reports overlap-ended once. Reports come in the order the boxes
// were enabled, pair by pair.
#include <cstddef>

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
    void set_size(Vec2 size) { size_ = size; }
    // Offset of the box centre from the rectangle's centre, in the object's units.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }

    // The box on screen.
    Rect screen_box() const;

    void on_enable() override;
    void on_disable() override;

private:
    friend class UiRuntime;
    static constexpr std::size_t not_listed = static_cast<std::size_t>(-1);

    Vec2 size_;
    Vec2 offset_;
    // Its place in the toolkit's list of enabled boxes, or not_listed.
    std::size_t list_slot_ = not_listed;
};

}  // namespace engine::ui
