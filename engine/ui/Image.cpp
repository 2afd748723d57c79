/*
 * Holds the settings of a drawn sprite, its natural size for layout, and a pointer test that can
 * refuse transparent pixels. Setters that alter the picture return early when the value is
 * unchanged, so repeated calls trigger no update. Only a new sprite also reports changed content,
 * since preferred_size reads nothing else.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"

namespace engine::ui {

void Image::set_sprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    content_changed();
}

void Image::set_type(ImageType type) {
    if (type == type_) return;
    type_ = type;
    appearance_changed();
}

void Image::set_fill_method(FillMethod method) {
    if (method == fill_method_) return;
    fill_method_ = method;
    appearance_changed();
}

void Image::set_fill_origin(FillOrigin origin) {
    if (origin == fill_origin_) return;
    fill_origin_ = origin;
    appearance_changed();
}

void Image::set_fill_amount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fill_amount_) return;
    fill_amount_ = amount;
    appearance_changed();
}

void Image::set_fill_clockwise(bool on) {
    if (on == fill_clockwise_) return;
    fill_clockwise_ = on;
    appearance_changed();
}

void Image::set_preserve_aspect(bool on) {
    if (on == preserve_aspect_) return;
    preserve_aspect_ = on;
    appearance_changed();
}

// Reports no change, because the threshold affects only hit_at and not the drawing.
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
    // Without a threshold or a texture to sample, the whole rectangle takes hits.
    if (alpha_threshold_ <= 0 || !sprite_ || !sprite_->texture) return true;
    const RectTransform& rt = rect_transform();
    Rect r = rt.rect();
    // An empty rectangle would make the divisions below divide by zero.
    if (r.width <= 0 || r.height <= 0) return false;
    Vec2 local = rt.screen_to_local(screen);
    // Where the point falls in the sprite, for a stretched picture.
    Rect region = sprite_->pixel_region();
    float u = (local.x - r.x) / r.width;
    float v = (local.y - r.y) / r.height;
    // With a rectangle 200 wide starting at -100, a local x of -50 gives u = 0.25; in a region 64
    // wide starting at 128 that is texture column 144.
    int px = static_cast<int>(std::floor(region.x + u * region.width));
    int py = static_cast<int>(std::floor(region.y + v * region.height));
    return sprite_->texture->alpha_at(px, py) >= alpha_threshold_;
}

}  // namespace engine::ui
