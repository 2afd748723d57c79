/*
 * Measures and places children in a row or a column, one axis at a time. Along main_axis_ the
 * children's sizes add up with spacing between them; across it the largest child decides.
 * arrange() uses the totals from sizes() to choose between shrinking children, sharing out spare
 * room and aligning the whole block. Setters report through changed() that the layout is out of
 * date.
 */
#include "LinearLayoutGroup.h"

#include <algorithm>

#include "RectTransform.h"

namespace engine::ui {

void LinearLayoutGroup::set_spacing(float s) {
    if (s == spacing_) return;
    spacing_ = s;
    changed();
}

void LinearLayoutGroup::set_child_control_width(bool on) {
    control_[0] = on;
    changed();
}

void LinearLayoutGroup::set_child_control_height(bool on) {
    control_[1] = on;
    changed();
}

void LinearLayoutGroup::set_child_force_expand_width(bool on) {
    expand_[0] = on;
    changed();
}

void LinearLayoutGroup::set_child_force_expand_height(bool on) {
    expand_[1] = on;
    changed();
}

// Three children preferring 50 with spacing 10 and padding of 8 in total prefer 150 + 20 + 8 =
// 178. Flexibility is a weight, not a length, so it takes neither gaps nor padding.
LayoutSizes LinearLayoutGroup::sizes(int axis) const {
    const auto children = layout_children();
    LayoutSizes total;
    for (RectTransform* child : children) {
        LayoutSizes s = child_sizes(*child, axis, control_[axis], expand_[axis]);
        if (axis == main_axis_) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (axis == main_axis_ && children.size() > 1) {
        float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += padding_total(axis);
    total.preferred += padding_total(axis);
    return total;
}

void LinearLayoutGroup::arrange(int axis) {
    const auto children = layout_children();
    const float available = inner_size(axis);
    if (axis != main_axis_) {
        for (RectTransform* child : children) {
            LayoutSizes s = child_sizes(*child, axis, control_[axis], expand_[axis]);
            // With 100 available, a child with minimum 20 and preferred 60 gets 60, or 100 if
            // flexible. With 10 available it still gets its minimum of 20 and sticks out.
            float size = control_[axis] ? std::max(s.min, std::min(available, s.flexible > 0 ? available : s.preferred))
                                        : s.preferred;
            place_child(*child, axis, aligned_start(axis, size), size);
        }
        return;
    }
    LayoutSizes total = sizes(axis);
    const float pad = padding_total(axis);
    // Padding is taken off to compare with the inner size. The gaps stay in both totals and so
    // cancel out in the shrink ratio.
    const float total_min = total.min - pad, total_preferred = total.preferred - pad;
    float pos = axis == 0 ? padding().left : padding().top;
    float shrink = 1;     // 0 gives every child its minimum, 1 its preferred size
    float extra_share = 0;  // spare room per unit of flexibility
    if (available < total_preferred) {
        // With minimum 100, preferred 200 and 150 available, shrink is 0.5, and a child of minimum
        // 40 and preferred 80 gets 60. Equal totals would divide by zero; 0 then gives the same
        // sizes as 1.
        shrink = total_preferred > total_min ? std::clamp((available - total_min) / (total_preferred - total_min), 0.0f, 1.0f) : 0;
    } else if (total.flexible > 0) {
        // 100 spare units over a total flexibility of 2 give 50 per unit.
        extra_share = (available - total_preferred) / total.flexible;
    } else {
        // No child takes the spare room, so the row or column is aligned as one block.
        pos = aligned_start(axis, total_preferred);
    }
    for (RectTransform* child : children) {
        LayoutSizes s = child_sizes(*child, axis, control_[axis], expand_[axis]);
        float room = s.min + (s.preferred - s.min) * shrink + s.flexible * extra_share;
        float size = control_[axis] ? room : s.preferred;
        // A child whose size is not controlled keeps its preferred size and is aligned within its
        // room: 60 in a room of 100 at fraction 0.5 starts 20 in. The next position advances by
        // the room, not the size.
        place_child(*child, axis, pos + (room - size) * alignment_fraction(axis), size);
        pos += room + spacing_;
    }
}

}  // namespace engine::ui
