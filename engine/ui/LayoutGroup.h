#pragma once
// The base of the layout groups: they place and size their active children (except those whose
// LayoutElement ignores layout) inside the padding, and report the sizes they need.
#include <vector>

#include "Rect.h"
#include "TextAnchor.h"
#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

// The three sizes layout reasons with, along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutGroup : public Component {
public:
    Edges padding() const { return padding_; }
    void set_padding(Edges padding);
    TextAnchor child_alignment() const { return child_alignment_; }
    void set_child_alignment(TextAnchor alignment);

    // What this group needs along an axis (0 horizontal, 1 vertical), from its children.
    virtual LayoutSizes sizes(int axis) const = 0;
    // Places and sizes the children along an axis within the group's current rectangle.
    virtual void arrange(int axis) = 0;

    // The children the group lays out, in sibling order.
    std::vector<RectTransform*> layout_children() const;

    void on_enable() override;
    void on_disable() override;

protected:
    void changed();
    // Space inside the padding along an axis.
    float inner_size(int axis) const;
    float padding_total(int axis) const;
    // Where a block of the given size starts inside the padding, by the child alignment.
    float aligned_start(int axis, float used) const;
    float alignment_fraction(int axis) const;
    // Puts a child's near edge at pos (from this rectangle's near edge) with the given size.
    static void place_child(RectTransform& child, int axis, float pos, float size);
    // A child's sizes: its layout sizes when the group controls its size, else its own size.
    static LayoutSizes child_sizes(const RectTransform& child, int axis, bool control, bool force_expand);

private:
    Edges padding_;
    TextAnchor child_alignment_ = TextAnchor::UpperLeft;
};

// The layout sizes of one object: its LayoutElement, else its layout group, else its graphic.
LayoutSizes layout_sizes_of(const RectTransform& rect, int axis);

}  // namespace engine::ui
