#pragma once
// Children in a row or a column, with spacing; optionally the group sets their size along either
// axis (control child size) and shares out spare room (force expand).
#include "LayoutGroup.h"

namespace engine::ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void set_spacing(float s);
    bool child_control_width() const { return control_[0]; }
    bool child_control_height() const { return control_[1]; }
    void set_child_control_width(bool on);
    void set_child_control_height(bool on);
    bool child_force_expand_width() const { return expand_[0]; }
    bool child_force_expand_height() const { return expand_[1]; }
    void set_child_force_expand_width(bool on);
    void set_child_force_expand_height(bool on);

    LayoutSizes sizes(int axis) const override;
    void arrange(int axis) override;

protected:
    explicit LinearLayoutGroup(int main_axis) : main_axis_(main_axis) {}

private:
    int main_axis_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {true, true};
};

}  // namespace engine::ui
