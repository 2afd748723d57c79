#pragma once
// A whole texture (a camera's picture, a downloaded image) drawn in the rectangle.
#include <memory>

#include "Graphic.h"
#include "Texture.h"

namespace engine::ui {

class RawImage : public Copyable<RawImage, Graphic> {
public:
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<const Texture> texture);
    // The part of the texture shown, as fractions (0..1) of its size, top-left origin.
    Rect uv_rect() const { return uv_rect_; }
    void set_uv_rect(Rect uv);

    float preferred_size(int axis) const override;

private:
    std::shared_ptr<const Texture> texture_;
    Rect uv_rect_{0, 0, 1, 1};
};

}  // namespace engine::ui
