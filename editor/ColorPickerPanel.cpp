// The shared colour panel that an RGB block's swatch opens: a round pad of every hue, whiter
// towards the middle, with the knob, the chosen colour and its three numbers beside it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "editor/ColorPicker.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr int pad_pixels = 128;
constexpr float pad_size = 240;
constexpr float knob_size = 22;
constexpr ui::Color panel_colour = ui::Color::rgba8(70, 84, 110);
constexpr ui::Color field_colour = ui::Color::rgba8(245, 247, 250);
constexpr ui::Color text_colour = ui::Color::rgba8(30, 34, 40);

// Hue by angle, saturation by distance from the middle, transparent outside the circle, so the
// pad's hit test only answers on the colours.
std::shared_ptr<const ui::Sprite> colour_wheel() {
    auto texture = std::make_shared<ui::Texture>();
    texture->width = texture->height = pad_pixels;
    texture->name = "colour pad";
    texture->pixels.resize(static_cast<std::size_t>(pad_pixels) * pad_pixels * 4);
    const float half = pad_pixels / 2.0f;
    for (int y = 0; y < pad_pixels; ++y)
        for (int x = 0; x < pad_pixels; ++x) {
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float saturation = std::sqrt(dx * dx + dy * dy);
            const float hue = std::atan2(dy, dx) / (2 * std::numbers::pi_v<float>) + 0.5f;
            const auto channel = [&](float offset) {
                const float h = std::fmod(hue * 6 + offset, 6.0f);
                const float pure = std::clamp(std::abs(h - 3) - 1, 0.0f, 1.0f);
                // The few pixels around the middle are pure white, where a new block's knob starts.
                const float s = saturation < 0.05f ? 0.0f : std::min(saturation, 1.0f);
                return static_cast<std::uint8_t>(std::lround((1 - s + s * pure) * 255));
            };
            std::uint8_t* p = &texture->pixels[(static_cast<std::size_t>(y) * pad_pixels + x) * 4];
            p[0] = channel(0);
            p[1] = channel(4);
            p[2] = channel(2);
            p[3] = saturation <= 1 ? 255 : 0;
        }
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->texture = std::move(texture);
    sprite->name = "colour pad";
    return sprite;
}

ui::Text& words(SceneObject& object, const std::string& text, ui::Color colour, int size) {
    auto& shown = object.add_component<ui::Text>();
    shown.set_text(text);
    shown.set_font_size(size);
    shown.set_color(colour);
    shown.set_alignment(ui::TextAnchor::MiddleCenter);
    shown.set_raycast_target(false);
    return shown;
}

// Child 0 of a holder beside the pad: the number of one colour part, shown only.
engine::Ref<ui::InputField> number(SceneObject& pad, const char* name, const char* letter, float y) {
    SceneObject& holder = ui::create_ui_object(name, pad, {pad_size + 24, y}, {120, 40});
    SceneObject& box = ui::create_ui_object("Field", holder, {36, 0}, {84, 40});
    box.add_component<ui::Image>().set_color(field_colour);
    auto& field = box.add_component<ui::InputField>();
    field.set_text_component(&words(ui::create_ui_object("Text", box, {4, 0}, {76, 40}), "", text_colour, 20));
    field.set_interactable(false);
    words(ui::create_ui_object("Letter", holder, {0, 0}, {32, 40}), letter, ui::Color::rgba8(255, 255, 255), 20);
    return &field;
}

}  // namespace

SceneObject& ColorPicker::build(SceneObject& overlay) {
    SceneObject& panel = ui::create_ui_object("HUE_RGBColorBlock", overlay, {420, 180}, {pad_size + 200, pad_size + 96});
    panel.add_component<ui::Image>().set_color(panel_colour);
    SceneObject& pad = ui::create_ui_object("Colorpad", panel, {16, 16}, {pad_size, pad_size});
    // Held by its middle, so a knob at local (0, 0), where a new block's knob starts, is on white.
    ui::rect_of(pad).set_pivot({0.5f, 0.5f});
    ui::rect_of(pad).set_anchored_position({16 + pad_size / 2, 16 + pad_size / 2});
    auto& pad_image = pad.add_component<ui::Image>();
    pad_image.set_sprite(colour_wheel());
    pad_image.set_alpha_hit_test_minimum_threshold(1.0f);
    auto& picker = pad.add_component<ColorPicker>();
    picker.colorpad = &pad_image;

    // Placed by its middle, which is the point whose colour it takes.
    SceneObject& knob = ui::create_ui_object("Knob", pad, {pad_size / 2, pad_size / 2}, {knob_size, knob_size});
    ui::rect_of(knob).set_pivot({0.5f, 0.5f});
    auto& ring = knob.add_component<ui::Image>();
    ring.set_color(ui::Color::rgba8(30, 34, 40));
    ring.set_raycast_target(false);
    picker.knob = &knob;
    SceneObject& indicator = ui::create_ui_object("Indicator", pad, {pad_size + 24, 0}, {120, 56});
    picker.Image_Indicator = &indicator.add_component<ui::Image>();
    picker._red_if = number(pad, "Red", "R", 72);
    picker._green_if = number(pad, "Green", "G", 124);
    picker._blue_if = number(pad, "Blue", "B", 176);
    // On the rim, at the right end of the pad's middle line.
    SceneObject& rim = ui::create_ui_object("Rim", pad, {pad_size - 1, pad_size / 2 - 1}, {2, 2});
    picker.fake_go = &rim;

    SceneObject& close = ui::create_ui_object("Close", panel, {(pad_size + 200) / 2 - 80, pad_size + 32}, {160, 48});
    close.add_component<ui::Image>().set_color(ui::Color::rgba8(245, 130, 40));
    engine::Ref<SceneObject> shown(&panel);
    close.add_component<ui::Button>().on_click.add([shown] {
        if (shown) shown->set_active(false);
    });
    words(ui::create_ui_object("Text", close, {0, 0}, {160, 48}), "OK", ui::Color::rgba8(255, 255, 255), 24);
    panel.set_active(false);
    return panel;
}
