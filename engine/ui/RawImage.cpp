/*
 * Holds a shared texture and the part of it to show, reporting a content change only when either
 * differs.
 */
#include "RawImage.h"

namespace engine::ui {

void RawImage::set_texture(std::shared_ptr<const Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    content_changed();
}

void RawImage::set_uv_rect(Rect uv) {
    if (uv == uv_rect_) return;
    uv_rect_ = uv;
    content_changed();
}

float RawImage::preferred_size(int axis) const {
    if (!texture_) return -1;
    // A texture 200 wide with uv width 0.5 prefers 100.
    return static_cast<float>(axis == 0 ? texture_->width * uv_rect_.width : texture_->height * uv_rect_.height);
}

}  // namespace engine::ui
