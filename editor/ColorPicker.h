#pragma once
// The colour pad of the RGB block's colour panel: the knob follows the pointer inside the round
// pad, and the colour under it goes to the block's swatch and its red, green and blue fields.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class Image;
class InputField;
struct Texture;
}  // namespace engine::ui

class ColorPicker : public engine::Component {
public:
    static inline ColorPicker* instance = nullptr;
    // The swatch of the RGB block being edited.
    static inline engine::Ref<engine::ui::Image> RGB_Block_Image;

    engine::Ref<engine::ui::Image> colorpad;
    engine::Ref<engine::SceneObject> knob;
    engine::Ref<engine::ui::Image> Image_Indicator;
    engine::Ref<engine::ui::InputField> _red_if, _green_if, _blue_if;
    engine::Ref<engine::SceneObject> fake_go;  // a marker on the pad's rim

    struct Pixel {
        int column = 0;
        int row = 0;
    };
    // The texture pixel under a point of the pad's rectangle (local point, pad rectangle), kept
    // inside the texture: a point on the far edge reads the last column or row, never past it.
    static Pixel pixel_under(engine::Vec2 local, engine::ui::Rect pad, int width, int height);
    // Where the knob goes for a pointer: the pointer itself inside the pad, else the rim point on
    // the line from the centre to the pointer.
    static engine::Vec2 limited(engine::Vec2 centre, float radius, engine::Vec2 pointer);

    void Limit_Knob(engine::Vec2 pointer);
    void Set_Color();
    void Set_Off();

    void on_startup() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void take_colour(bool off);
};
