/*
 * Keeps the state of a slot and draws it: whether it is full, which block tags it takes, its glow,
 * the bin's lid and the threshold sliders. Startup finds the slot's image and stores its colour,
 * which the bin's overlap handlers and Disable_Slot_Color rely on later. Slots with a lit_picture
 * create and destroy their glow image on demand, while the others only change the alpha of a
 * standing one.
 */
#include "editor/Drop_Slot.h"

#include <charconv>
#include <optional>

#include "editor/Arduino_DragHandeler.h"
#include "editor/BlockArt.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

// The whole text has to be one number: "28" in base 16 gives 40, while "", "28x", "0x28" or a
// value too large for int gives nothing.
std::optional<int> parse_in_base(const std::string& text, int base) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void set_threshold_slider(engine::ui::Slider* slider, const std::string& text, int base) {
    if (!slider) return;
    const auto value = parse_in_base(text, base);
    if (!value) {
        engine::Log::warning("IR threshold \"" + text + "\" is no number; the slider keeps its value");
        return;
    }
    // Line text "28" is 40 in hexadecimal and sets 0.4; obstacle text "100" is decimal and sets
    // 1.0.
    slider->set_value(*value / 100.0f);
}

}  // namespace

void Drop_Slot::on_startup() {
    IR_Line_Value = "28";
    IR_Object_Value = "100";
    engine::SceneObject& self = object();
    // Without a picture child the slot's own image serves as slot_image.
    const bool picture_child = self.child_count() > 0 && self.child(0).name() != "empty";
    slot_image = (picture_child ? self.child(0) : self).get_component<engine::ui::Image>();
    if (slot_image) initial_Color = slot_image->color();
}

bool Drop_Slot::Check_For_Allowed_Slots(std::string_view slotString) const {
    return (BlockF && slotString == "BlockF") || (BlockNum && slotString == "BlockNum") ||
           (BlockM && slotString == "BlockM") || (BlockBool && slotString == "BlockBool") ||
           (BlockVar && slotString == "BlockVar");
}

void Drop_Slot::Check_SlotF_for_children() { isFull = object().child_count() > 1; }

void Drop_Slot::on_overlap_continues(engine::ui::TriggerBox& other) {
    // Slots share this handler with the bin, so the object's name decides; the lid reacts only
    // while a block is being dragged.
    if (object().name() != "Bin" || other.object().name() == "Bin" || !Arduino_DragHandeler::itemBeingDragged) return;
    const auto* handler = other.get_component<Arduino_DragHandeler>();
    if (!handler || handler->snapped || !slot_image || !OpenBin) return;
    show_picture(*slot_image, OpenBin);
}

void Drop_Slot::on_overlap_ended(engine::ui::TriggerBox&) {
    if (object().name() != "Bin" || !Arduino_DragHandeler::itemBeingDragged || !slot_image || !ClosedBin) return;
    show_picture(*slot_image, ClosedBin);
}

void Drop_Slot::Disable_Slot_Color() {
    if (lit_picture) light(false);
    else if (slot_image) slot_image->set_color(initial_Color);
}

void Drop_Slot::light(bool on) {
    engine::SceneObject& self = object();
    if (self.child_count() == 0) return;
    engine::SceneObject& picture = self.child(0);
    auto* glow = picture.get_component<engine::ui::Image>();
    // Putting out a lit_picture slot removes the image component itself, and child 0 stays, so the
    // child positions other code counts on do not shift.
    if (lit_picture && !on) {
        if (glow) engine::SceneObject::destroy(*glow);
        return;
    }
    if (lit_picture && !glow) {
        glow = &picture.add_component<engine::ui::Image>();
        show_picture(*glow, lit_picture);
        // The glow must not catch pointer events meant for what lies under it.
        glow->set_raycast_target(false);
    }
    // A picture that stands all the time shows or hides by its alpha alone.
    if (!glow) return;
    engine::ui::Color c = glow->color();
    c.a = on ? 1 : 0;
    glow->set_color(c);
}

// Line thresholds travel as hexadecimal text (the controller's format); obstacle thresholds are
// decimal wherever they are stored, so they are read as decimal here too.
void Drop_Slot::Set_IR_Line_Slider() { set_threshold_slider(IR_Line_Slider.get(), IR_Line_Value, 16); }

void Drop_Slot::Set_IR_Object_Slider() { set_threshold_slider(IR_Object_Slider.get(), IR_Object_Value, 10); }

// References found or set on the template are pointed at the copy's own objects; the sprites are
// shared pointers and need no mapping.
void Drop_Slot::remap_references(const engine::CloneMap& map) {
    slot_image = map.map(slot_image);
    sensor_reading_slot = map.map(sensor_reading_slot);
    IR_Line_Slider = map.map(IR_Line_Slider);
    IR_Object_Slider = map.map(IR_Object_Slider);
    Parent = map.map(Parent);
    white_slot_image = map.map(white_slot_image);
}
