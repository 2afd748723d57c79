#pragma once
// A drawing surface of UI objects. A root canvas (no canvas above it) covers the screen and
// scales its content from a reference resolution. Canvases draw in order of sorting_order, then
// hierarchy order; a nested canvas draws inside its parent canvas unless it overrides sorting,
// in which case it takes its own place among the canvases by its sorting_order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class CanvasScaleMode {
    ConstantPixelSize,   // scale_factor as set
    ScaleWithScreenSize  // from reference_resolution and match_width_or_height
};

class Canvas : public Copyable<Canvas> {
public:
    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order);
    bool override_sorting() const { return override_sorting_; }
    void set_override_sorting(bool on);

    CanvasScaleMode scale_mode() const { return scale_mode_; }
    void set_scale_mode(CanvasScaleMode mode);
    Vec2 reference_resolution() const { return reference_resolution_; }
    // Also switches to ScaleWithScreenSize.
    void set_reference_resolution(Vec2 resolution);
    // 0 scales by the width ratio, 1 by the height ratio, between them a blend of both.
    float match_width_or_height() const { return match_; }
    void set_match_width_or_height(float match);
    // The factor from canvas units to screen pixels (root canvases; nested ones report their root's).
    float scale_factor() const;
    void set_scale_factor(float factor);

    bool is_root() const;
    Canvas& root_canvas();
    // Whether it draws as a layer of its own: root canvases and nested ones that override sorting.
    bool sorts_separately() const { return is_root() || override_sorting_; }

    // Sizes a root canvas's rectangle to the screen.
    void fit_to_screen();

    void on_enable() override;
    void on_disable() override;

private:
    int sorting_order_ = 0;
    bool override_sorting_ = false;
    CanvasScaleMode scale_mode_ = CanvasScaleMode::ConstantPixelSize;
    Vec2 reference_resolution_{800, 600};
    float match_ = 0;
    float constant_scale_ = 1;
};

}  // namespace engine::ui
