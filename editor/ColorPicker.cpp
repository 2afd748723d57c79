/*
 * Turns the knob's place on the colour pad into a colour and passes it to the swatch, the
 * indicator and the number fields. A press or drag goes through MouseDrag, which moves the knob
 * and samples at once, while Set_Knob_position with a visible knob samples after a delay. Both end
 * in take_colour, which reads the knob's place on screen, so the knob has to be moved first. The
 * block concerned is looked up from the shared swatch reference at each use.
 */
#include "editor/ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

// Scales pad units to texture pixels: on a pad 240 wide with a 128-pixel texture, x 120 gives
// column 64, and x 240 gives 128, clamped to 127. An empty pad or texture yields pixel (0, 0)
// before any division.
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
    // For centre (0, 0), radius 10 and pointer (30, 40), the distance is 50 and the result is (6,
    // 8).
    return {centre.x + offset.x * radius / distance, centre.y + offset.y * radius / distance};
}

Arduino_Element* ColorPicker::edited_block() {
    return RGB_Block_Image ? RGB_Block_Image->object().get_component_in_parent<Arduino_Element>(true) : nullptr;
}

void ColorPicker::Set_Knob_position(float x, float y, float z, bool knob_visible) {
    if (!knob) return;
    // A sample still pending from an earlier opening would otherwise run later and replace a typed
    // colour with the knob's.
    cancel_invoke("Set_Color");
    if (knob_visible) {
        knob->set_active(true);
        knob->transform().set_local_position({x, y, z});
        // The name is the key by which cancel_invoke finds this delayed call, so both strings must
        // match.
        invoke("Set_Color", 0.1, [this] { Set_Color(); });
        return;
    }
    // The colour was typed by hand: the pad shows it as numbers and takes nothing from the knob,
    // so opening the pad never overwrites a typed colour.
    knob->set_active(false);
    const ui::Color colour = RGB_Block_Image ? RGB_Block_Image->color() : ui::Color{1, 1, 1, 1};
    if (Image_Indicator) Image_Indicator->set_color(colour);
    // Maps a 0 to 1 part to 0 to 255 with rounding, so 0.5 shows as 128; parts outside the range
    // are clamped first.
    const auto show = [](const engine::Ref<ui::InputField>& field, float part) {
        if (field) field->set_text_without_notify(std::to_string(static_cast<int>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255))));
    };
    show(_red_if, colour.r);
    show(_green_if, colour.g);
    show(_blue_if, colour.b);
}

void ColorPicker::MouseDrag(engine::Vec2 pointer) {
    if (!knob) return;
    // The drag samples right away, so a delayed sample from opening the panel is no longer needed.
    cancel_invoke("Set_Color");
    knob->set_active(true);
    Limit_Knob(pointer);
    Set_Color();
}

void ColorPicker::Limit_Knob(engine::Vec2 pointer) {
    if (!knob || !colorpad || !fake_go) return;
    const engine::Vec2 centre = ui::rect_of(colorpad->object()).screen_rect().center();
    const engine::Vec2 rim = ui::rect_of(*fake_go).screen_rect().center();
    // Measured between screen positions, so the limit is in the same units as the pointer and
    // follows the pad's displayed size.
    const float radius = engine::Vec2{rim.x - centre.x, rim.y - centre.y}.length();
    const engine::Vec2 at = limited(centre, radius, pointer);
    knob->set_active(true);
    knob->transform().set_world_position({at.x, at.y, 0});
}

void ColorPicker::Set_Color() { take_colour(false); }

void ColorPicker::Set_Off() { take_colour(true); }

void ColorPicker::Reset() {
    if (Arduino_Element* block = edited_block()) block->Knob_Visible(true);
}

void ColorPicker::take_colour(bool off) {
    if (!knob || !colorpad) return;
    const auto& sprite = colorpad->sprite();
    const ui::Texture* texture = sprite ? sprite->texture.get() : nullptr;
    if (!texture || texture->empty()) return;
    const ui::Rect pad = ui::rect_of(colorpad->object()).screen_rect();
    const engine::Vec2 centre = ui::rect_of(*knob).screen_rect().center();
    // The pad's corner is subtracted from the knob's centre, hence the rectangle passed here
    // starts at (0, 0).
    const Pixel pixel = pixel_under({centre.x - pad.x, centre.y - pad.y}, {0, 0, pad.width, pad.height},
                                    texture->width, texture->height);
    // Four bytes per pixel, row after row: column 64 of row 2 in a 128-wide texture starts at byte
    // (2 * 128 + 64) * 4 = 1280.
    const std::size_t at = (static_cast<std::size_t>(pixel.row) * texture->width + pixel.column) * 4;
    const std::uint8_t r = texture->pixels[at], g = texture->pixels[at + 1], b = texture->pixels[at + 2];
    const ui::Color colour = ui::Color::rgba8(r, g, b, texture->pixels[at + 3]);
    if (Image_Indicator) Image_Indicator->set_color(colour);
    if (RGB_Block_Image) RGB_Block_Image->set_color(colour);
    // With off set, the texts are "0" whatever pixel was read; the sampled colour itself is
    // unchanged.
    const auto text_of = [off](std::uint8_t value) { return off ? std::string("0") : std::to_string(value); };
    Arduino_Element* block = edited_block();
    BlockProperties* panel =
        RGB_Block_Image ? RGB_Block_Image->object().get_component_in_parent<BlockProperties>(true) : nullptr;
    // The block's own fields, each followed by its end-of-edit so the block's handlers store it.
    const auto write_block = [](const engine::Ref<ui::InputField>& field, const std::string& text) {
        if (!field) return;
        field->set_text(text);
        field->on_end_edit.invoke("");
    };
    if (panel) {
        write_block(panel->Red_Inputfield, text_of(r));
        write_block(panel->Green_Inputfield, text_of(g));
        write_block(panel->Blue_Inputfield, text_of(b));
    }
    const auto write_own = [](const engine::Ref<ui::InputField>& field, const std::string& text) {
        if (field) field->set_text_without_notify(text);
    };
    write_own(_red_if, text_of(r));
    write_own(_green_if, text_of(g));
    write_own(_blue_if, text_of(b));
    if (!block) return;
    // Stored as a local position, the same kind of coordinates that Set_Knob_position applies.
    const engine::Vec3 local = knob->transform().local_position();
    block->RGB_Knob_Position({local.x, local.y, local.z});
    // The colour now comes from the knob (the block's colour handlers have just cleared the flag).
    block->Knob_Visible(true);
}
