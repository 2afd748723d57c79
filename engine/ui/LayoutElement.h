#pragma once
// Sizes an object asks of the layout group above it, or asks to be left alone by it.
// A negative size means "no opinion" (the graphic's or child layout's own size is used).
#include "engine/core/Component.h"

namespace engine::ui {

class LayoutElement : public Copyable<LayoutElement> {
public:
    bool ignore_layout() const { return ignore_layout_; }
    void set_ignore_layout(bool on);
    float min_width() const { return min_[0]; }
    float min_height() const { return min_[1]; }
    float preferred_width() const { return preferred_[0]; }
    float preferred_height() const { return preferred_[1]; }
    float flexible_width() const { return flexible_[0]; }
    float flexible_height() const { return flexible_[1]; }
    void set_min_width(float v) { set(min_[0], v); }
    void set_min_height(float v) { set(min_[1], v); }
    void set_preferred_width(float v) { set(preferred_[0], v); }
    void set_preferred_height(float v) { set(preferred_[1], v); }
    void set_flexible_width(float v) { set(flexible_[0], v); }
    void set_flexible_height(float v) { set(flexible_[1], v); }

    float min_size(int axis) const { return min_[axis]; }
    float preferred_size(int axis) const { return preferred_[axis]; }
    float flexible_size(int axis) const { return flexible_[axis]; }

    void on_enable() override;
    void on_disable() override;

private:
    void set(float& field, float v);

    bool ignore_layout_ = false;
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
};

}  // namespace engine::ui
