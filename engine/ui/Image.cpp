#include "Image.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"

namespace engine::ui {

void Image::set_sprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    changed();
}

void Image::set_type(ImageType type) { type_ = type; }
void Image::set_fill_method(FillMethod method) { fill_method_ = method; }
void Image::set_fill_origin(FillOrigin origin) { fill_origin_ = origin; }
void Image::set_fill_amount(float amount) { fill_amount_ = std::clamp(amount, 0.0f, 1.0f); }
void Image::set_fill_clockwise(bool on) { fill_clockwise_ = on; }
void Image::set_preserve_aspect(bool on) { preserve_aspect_ = on; }
void Image::set_alpha_hit_test_minimum_threshold(float threshold) { alpha_threshold_ = std::clamp(threshold, 0.0f, 1.0f); }

void Image::set_native_size() {
    if (!sprite_) return;
    Rect region = sprite_->pixel_region();
    RectTransform& rt = rect_transform();
    rt.set_size_with_current_anchors(Axis::Horizontal, region.width);
    rt.set_size_with_current_anchors(Axis::Vertical, region.height);
}

float Image::preferred_size(int axis) const {
    if (!sprite_) return -1;
    Rect region = sprite_->pixel_region();
    return axis == 0 ? region.width : region.height;
}

bool Image::hit_at(Vec2 screen) const {
    if (alpha_threshold_ <= 0 || !sprite_ || !sprite_->texture) return true;
    const RectTransform& rt = rect_transform();
    Rect r = rt.rect();
    if (r.width <= 0 || r.height <= 0) return false;
    Vec2 local = rt.screen_to_local(screen);
    // Where the point falls in the sprite, for a stretched picture.
    Rect region = sprite_->pixel_region();
    float u = (local.x - r.x) / r.width;
    float v = (local.y - r.y) / r.height;
    int px = static_cast<int>(std::floor(region.x + u * region.width));
    int py = static_cast<int>(std::floor(region.y + v * region.height));
    return sprite_->texture->alpha_at(px, py) >= alpha_threshold_;
}

}  // namespace engine::ui
