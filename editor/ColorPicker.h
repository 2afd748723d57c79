#pragma once
// The colour pad of the RGB block's colour panel: the knob follows the pointer inside the round
// pad, and the colour under it goes to the block's swatch and its red, green and blue fields.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class Image;
class InputField;
struct Texture;
}  // namespace engine::ui
class Arduino_Element;

class ColorPicker : public engine::Component, public engine::ui::PointerDownHandler, public engine::ui::DragHandler {
public:
    static inline ColorPicker* instance = nullptr;
    // The swatch of the RGB block being edited.
    static inline engine::Ref<engine::ui::Image> RGB_Block_Image;
    // Makes the shared colour panel (hidden) on the overlay; returns the panel.
    static engine::SceneObject& build(engine::SceneObject& overlay);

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

    // Opening the panel for a block: its knob where it was, and that colour taken again shortly
    // after; without a knob (a colour typed by hand) the swatch's colour shows as three numbers.
    void Set_Knob_position(float x, float y, float z, bool knob_visible);
    // A touch or drag on the pad: the knob goes under the pointer and takes its colour.
    void MouseDrag(engine::Vec2 pointer);
    void Limit_Knob(engine::Vec2 pointer);
    void Set_Color();
    void Set_Off();
    void Reset();

    void on_pointer_down(engine::ui::PointerEvent& event) override { MouseDrag(event.position); }
    void on_drag(engine::ui::PointerEvent& event) override { MouseDrag(event.position); }

    void on_startup() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void take_colour(bool off);
    // The record of the block whose swatch the pad edits.
    static Arduino_Element* edited_block();
};
