/*
 * Builds and updates the small display of a port's reading. build makes one child object per view,
 * in enum order, and show and show_kind later pick a child by that index, so both sides must agree
 * on the order. show hides the views, activates the one for the entry's type and then writes its
 * text and icon, with text_of supplying the text. show_kind fills a bare entry with just a state
 * and passes it to show, or blanks the view itself when the type has no state.
 */
#include "sim/ReadingWidget.h"

#include <array>
#include <cmath>

#include "foundation/localization/PhraseStore.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "link/PortReadings.h"

namespace {

using engine::SceneObject;
using engine::ui::Color;
using Type = Constants::type_values;

constexpr engine::Vec2 widget_at{172, 0}, widget_size{86, 42};
constexpr Color text_colour = Color::rgba8(30, 40, 50);
constexpr Color off_colour = Color::rgba8(150, 160, 170);
constexpr Color lit_led = Color::rgba8(255, 193, 7);
constexpr Color detected = Color::rgba8(46, 160, 67);
constexpr Color pressed = Color::rgba8(245, 124, 0);

// The values double as child indices in the widget and as indices into view_names, so a new view
// goes before ViewCount and its name into the same position.
enum View : std::size_t { LedView, IrView, TouchView, DistanceView, ColourView, MotionView, ServoView, MotorView, ViewCount };
constexpr std::array<const char*, ViewCount> view_names{"LED", "IR", "Touch", "Distance", "Colour", "Motion", "Servo", "Motor"};

// The two IR types share a view, as do the motor and the continuous servo. Types outside the list
// get none, and show then stops after hiding the views.
std::optional<View> view_of(Type type) {
    switch (type) {
        case Type::LED: return LedView;
        case Type::IR_OBSTACLE:
        case Type::IR_LINE: return IrView;
        case Type::TOUCH: return TouchView;
        case Type::ULTRASONIC: return DistanceView;
        case Type::COLOUR: return ColourView;
        case Type::MPU6050: return MotionView;
        case Type::SERVO180: return ServoView;
        case Type::MOTOR:
        case Type::SERVO360: return MotorView;
        default: return std::nullopt;
    }
}

// English as written at language 0, else the phrase's translation.
std::string localised(const std::string& english, const std::string& phrase) {
    if (PhraseStore::current_language() < 1) return english;
    return PhraseStore::instance().text(phrase, english);
}

// Direction 0 is read as 0x40, so both give OFF. An unknown code comes back as its decimal number,
// for example 5 as "5".
std::string direction_name(int direction) {
    switch (direction == 0 ? 0x40 : direction) {
        case 0x10: return "CL";
        case 0x20: return "ACL";
        case 0x30: return "BR";
        case 0x40: return "OFF";
        default: return std::to_string(direction);
    }
}

std::string motor_direction_text(int direction) {
    const std::string name = direction_name(direction);
    const bool is_state = name == "CL" || name == "ACL" || name == "BR" || name == "OFF";
    // A numeric fallback from direction_name is no phrase, so it is returned before any lookup.
    if (!is_state) return name;
    // BR is shown as OFF at language 0, so direction 0x30 at speed 50 reads "OFF 50" for a motor
    // but "BR 50" for a continuous servo. Other languages look up BR itself.
    if (PhraseStore::current_language() < 1) return name == "BR" ? "OFF" : name;
    return PhraseStore::instance().text(name, name);
}

SceneObject& part(const std::string& name, SceneObject& parent, engine::Vec2 at, engine::Vec2 size) {
    SceneObject& object = engine::ui::create_ui_object(name, &parent);
    engine::ui::rect_of(object).place_at(at, size);
    return object;
}

void add_value_text(SceneObject& view, engine::Vec2 at, engine::Vec2 size) {
    auto& text = part("Value", view, at, size).add_component<engine::ui::Text>();
    text.set_font_size(15);
    text.set_color(text_colour);
    text.set_alignment(engine::ui::TextAnchor::MiddleCenter);
    text.set_raycast_target(false);
}

void add_icon(SceneObject& view, engine::Vec2 at, engine::Vec2 size) {
    auto& image = part("Icon", view, at, size).add_component<engine::ui::Image>();
    image.set_color(off_colour);
    image.set_raycast_target(false);
}

SceneObject& view(SceneObject& widget, View which) { return widget.child(which); }

// Finds the label by the name add_value_text gave it; a view without one, such as IR, is left
// alone.
void set_text(SceneObject& view, const std::string& text) {
    if (SceneObject* value = view.find_child("Value"))
        if (auto* label = value->get_component<engine::ui::Text>()) label->set_text(text);
}

void set_icon(SceneObject& view, Color colour) {
    if (SceneObject* icon = view.find_child("Icon"))
        if (auto* image = icon->get_component<engine::ui::Image>()) image->set_color(colour);
}

}  // namespace

namespace reading_widget {

SceneObject& build(SceneObject& slot) {
    SceneObject& widget = part("Reading", slot, widget_at, widget_size);
    for (std::size_t i = 0; i < ViewCount; ++i) {
        // The views all cover the same area, which works because show and show_kind hide them
        // before activating one.
        SceneObject& v = part(view_names[i], widget, {0, 0}, widget_size);
        switch (static_cast<View>(i)) {
            case LedView:
            case TouchView:
                add_icon(v, {4, 14}, {14, 14});
                add_value_text(v, {20, 0}, {66, 42});
                break;
            // The IR threshold slider and its calibrate control share the place: the detection
            // mark sits in the corner beside the slider's number, clear of the block's caption.
            case IrView: add_icon(v, {74, 3}, {10, 10}); break;
            case ColourView:
                add_icon(v, {2, 11}, {20, 20});
                add_value_text(v, {22, 0}, {64, 42});
                break;
            case MotionView: {
                add_icon(v, {4, 7}, {4, 28});
                add_value_text(v, {16, 0}, {70, 42});
                break;
            }
            default: add_value_text(v, {0, 0}, widget_size); break;
        }
        v.set_active(false);
    }
    widget.set_active(false);
    return widget;
}

// Deactivates the children only; the widget's own active state stays as it was.
void hide_views(SceneObject& widget) {
    for (SceneObject* child : widget.children()) child->set_active(false);
}

// An LED or touch state other than 0 and 1 gives an empty string, as do the IR types, whose view
// has just an icon.
std::string text_of(const PortReading& entry) {
    switch (entry.type) {
        case Type::LED:
            if (entry.ledStatus == 1) return localised("ON", "ON");
            if (entry.ledStatus == 0) return localised("OFF", "OFF");
            return {};
        case Type::TOUCH:
            if (entry.touchStatus == 1) return localised("TRUE", "True");
            if (entry.touchStatus == 0) return localised("FALSE", "False");
            return {};
        case Type::ULTRASONIC: return std::to_string(entry.ultrasoniDistance) + " cm";
        case Type::COLOUR: {
            const auto rgb = entry.scaled_colour();
            return std::to_string(rgb[0]) + " " + std::to_string(rgb[1]) + " " + std::to_string(rgb[2]);
        }
        case Type::MPU6050: return std::to_string(entry.heading()) + "\u00B0";
        case Type::SERVO180: return std::to_string(entry.servo180pos);
        case Type::MOTOR: return motor_direction_text(entry.direction) + " " + std::to_string(entry.speed);
        // The continuous servo names its direction the same way, untranslated.
        case Type::SERVO360: return direction_name(entry.direction) + " " + std::to_string(entry.speed);
        default: return {};
    }
}

void show(SceneObject& widget, const PortReading& entry) {
    hide_views(widget);
    const std::optional<View> which = view_of(entry.type);
    // A type without a view returns before the widget is activated, so a hidden widget stays
    // hidden and a visible one stays up with no view in it.
    if (!which) return;
    widget.set_active(true);
    SceneObject& v = view(widget, *which);
    v.set_active(true);
    const std::string text = text_of(entry);
    // An out-of-range state keeps the text and icon it had.
    const bool known_state = [&] {
        switch (entry.type) {
            case Type::LED: return entry.ledStatus == 0 || entry.ledStatus == 1;
            case Type::TOUCH: return entry.touchStatus == 0 || entry.touchStatus == 1;
            case Type::IR_OBSTACLE:
            case Type::IR_LINE: return entry.IRstatus == 0 || entry.IRstatus == 1;
            default: return true;
        }
    }();
    // For example, a ledStatus of 2 brings up the LED view but leaves its last text and colour.
    if (!known_state) return;
    if (!text.empty()) set_text(v, text);
    switch (entry.type) {
        case Type::LED: set_icon(v, entry.ledStatus == 1 ? lit_led : off_colour); break;
        case Type::TOUCH: set_icon(v, entry.touchStatus == 1 ? pressed : off_colour); break;
        case Type::IR_OBSTACLE:
        case Type::IR_LINE: set_icon(v, entry.IRstatus == 1 ? detected : off_colour); break;
        case Type::COLOUR: {
            const auto rgb = entry.scaled_colour();
            set_icon(v, Color::rgba8(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                     static_cast<std::uint8_t>(rgb[2])));
            break;
        }
        case Type::MPU6050:
            // The needle needs its colour set here because build leaves icons in the off colour.
            // Its rotation is set outright from the heading, so repeated readings do not add up.
            set_icon(v, text_colour);
            if (SceneObject* needle = v.find_child("Icon"))
                needle->transform().set_local_rotation(engine::Quat::axis_angle({0, 0, 1}, static_cast<float>(entry.heading())));
            break;
        default: break;
    }
}

void show_kind(SceneObject& widget, std::optional<Type> type, bool state) {
    const std::optional<View> which = type ? view_of(*type) : std::nullopt;
    // With no type or no view the widget itself is still activated, unlike in show.
    if (!which) {
        hide_views(widget);
        widget.set_active(true);
        return;
    }
    // Only the state field is filled in below, and for these types show reads nothing else besides
    // the type.
    PortReading entry;
    entry.type = *type;
    switch (*type) {
        case Type::LED: entry.ledStatus = state ? 1 : 0; break;
        case Type::TOUCH: entry.touchStatus = state ? 1 : 0; break;
        case Type::IR_OBSTACLE:
        case Type::IR_LINE: entry.IRstatus = state ? 1 : 0; break;
        // Passing the bare entry to show would print its default values as if they had been
        // measured. The text is cleared through set_text because show skips empty text.
        default: {
            hide_views(widget);
            widget.set_active(true);
            SceneObject& v = view(widget, *which);
            v.set_active(true);
            set_text(v, "");
            // For the heading needle only the colour changes here; its last angle stays.
            set_icon(v, off_colour);
            return;
        }
    }
    show(widget, entry);
}

}  // namespace reading_widget
