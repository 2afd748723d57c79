#pragma once
// A sprite (or a plain colour when there is none) drawn stretched, nine-sliced, partly filled or
// repeated at its own size.
#include <memory>

#include "Graphic.h"
#include "Sprite.h"

namespace engine::ui {

// Tiled repeats the sprite at its pixel size (times the drawing scale) from the top-left corner.
enum class ImageType { Simple, Sliced, Filled, Tiled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where filling starts. Horizontal: Left or Right; vertical: Top or Bottom; radial: the edge
// the sweep starts from (Top, Right, Bottom, Left).
enum class FillOrigin { Left, Right, Top, Bottom };

class Image : public Copyable<Image, Graphic> {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<const Sprite> sprite);

    ImageType type() const { return type_; }
    void set_type(ImageType type);
    FillMethod fill_method() const { return fill_method_; }
    void set_fill_method(FillMethod method);
    FillOrigin fill_origin() const { return fill_origin_; }
    void set_fill_origin(FillOrigin origin);
    // 0..1 of the picture shown when type is Filled.
    float fill_amount() const { return fill_amount_; }
    void set_fill_amount(float amount);
    bool fill_clockwise() const { return fill_clockwise_; }
    void set_fill_clockwise(bool on);
    bool preserve_aspect() const { return preserve_aspect_; }
    void set_preserve_aspect(bool on);

    // Pixels with alpha below this do not take pointer hits; 0 accepts the whole rectangle.
    float alpha_hit_test_minimum_threshold() const { return alpha_threshold_; }
    void set_alpha_hit_test_minimum_threshold(float threshold);

    // Sizes the rectangle to the sprite's pixel size.
    void set_native_size();

    bool hit_at(Vec2 screen) const override;
    float preferred_size(int axis) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fill_method_ = FillMethod::Horizontal;
    FillOrigin fill_origin_ = FillOrigin::Left;
    float fill_amount_ = 1;
    bool fill_clockwise_ = true;
    bool preserve_aspect_ = false;
    float alpha_threshold_ = 0;
};

}  // namespace engine::ui
