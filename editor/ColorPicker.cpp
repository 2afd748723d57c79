#include "editor/ColorPicker.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

ColorPicker::Pixel ColorPicker::pixel_under(engine::Vec2 local, ui::Rect pad, int width, int height) {
    if (pad.width <= 0 || pad.height <= 0 || width <= 0 || height <= 0) return {};
    const int column = static_cast<int>((local.x - pad.x) * static_cast<float>(width) / pad.width);
    const int row = static_cast<int>((local.y - pad.y) * static_cast<float>(height) / pad.height);
    return {std::clamp(column, 0, width - 1), std::clamp(row, 0, height - 1)};
}

engine::Vec2 ColorPicker::limited(engine::Vec2 centre, float radius, engine::Vec2 pointer) {
    const engine::Vec2 offset{pointer.x - centre.x, pointer.y - centre.y};
    const float distance = offset.length();
    if (distance <= radius || distance == 0) return pointer;
    return {centre.x + offset.x * radius / distance, centre.y + offset.y * radius / distance};
}

void ColorPicker::Limit_Knob(engine::Vec2 pointer) {
    if (!knob || !colorpad || !fake_go) return;
    const engine::Vec2 centre = ui::rect_of(colorpad->object()).screen_rect().center();
    const engine::Vec2 rim = ui::rect_of(*fake_go).screen_rect().center();
    const float radius = engine::Vec2{rim.x - centre.x, rim.y - centre.y}.length();
    const engine::Vec2 at = limited(centre, radius, pointer);
    knob->set_active(true);
    knob->transform().set_world_position({at.x, at.y, 0});
}

void ColorPicker::Set_Color() { take_colour(false); }

void ColorPicker::Set_Off() { take_colour(true); }

void ColorPicker::take_colour(bool off) {
    if (!knob || !colorpad) return;
    const auto& sprite = colorpad->sprite();
    const ui::Texture* texture = sprite ? sprite->texture.get() : nullptr;
    if (!texture || texture->empty()) return;
    const ui::Rect pad = ui::rect_of(colorpad->object()).screen_rect();
    const engine::Vec2 centre = ui::rect_of(*knob).screen_rect().center();
    const Pixel pixel = pixel_under({centre.x - pad.x, centre.y - pad.y}, {0, 0, pad.width, pad.height},
                                    texture->width, texture->height);
    const std::size_t at = (static_cast<std::size_t>(pixel.row) * texture->width + pixel.column) * 4;
    const std::uint8_t r = texture->pixels[at], g = texture->pixels[at + 1], b = texture->pixels[at + 2];
    const ui::Color colour = ui::Color::rgba8(r, g, b, texture->pixels[at + 3]);
    if (Image_Indicator) Image_Indicator->set_color(colour);
    if (RGB_Block_Image) RGB_Block_Image->set_color(colour);
    const auto write = [off](const engine::Ref<ui::InputField>& field, std::uint8_t value) {
        if (field) field->set_text(off ? "0" : std::to_string(value));
    };
    write(_red_if, r);
    write(_green_if, g);
    write(_blue_if, b);
}
