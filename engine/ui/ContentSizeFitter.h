#pragma once
// Sizes its own object to what its content needs (its layout group's or graphic's sizes).
#include "engine/core/Component.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Copyable<ContentSizeFitter> {
public:
    FitMode horizontal_fit() const { return fit_[0]; }
    FitMode vertical_fit() const { return fit_[1]; }
    void set_horizontal_fit(FitMode mode);
    void set_vertical_fit(FitMode mode);
    FitMode fit(int axis) const { return fit_[axis]; }

    // Applies the fit along an axis.
    void fit_axis(int axis);

    void on_enable() override;
    void on_disable() override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
