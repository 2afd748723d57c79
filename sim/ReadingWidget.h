#pragma once
// The live-reading widget beside each port of the port panel: one small view per kind of reading
// (LED state, IR detection, touch, distance, colour swatch, heading needle, servo angle, motor
// direction and speed), of which the decoded entry's own is shown.
#include <optional>
#include <string>

#include "link/Constants.h"

namespace engine {
class SceneObject;
}
struct PortReading;

namespace reading_widget {

// Builds the widget in the slot at the given place; it starts hidden.
engine::SceneObject& build(engine::SceneObject& slot);
// Shows the entry's view with its values and hides the others; an entry with nothing to show
// (a disconnected sensor, a type with no view) leaves every view hidden.
void show(engine::SceneObject& widget, const PortReading& entry);
// For a link that reports which component a port holds but not its values: shows that type's view
// with no value, or with its state where it has one (LED on, touch pressed, IR detecting). No type:
// the widget shows with every view hidden.
void show_kind(engine::SceneObject& widget, std::optional<Constants::type_values> type, bool state);
// Hides every view.
void hide_views(engine::SceneObject& widget);
// What a view shows as text, for the entry (empty for views without text).
std::string text_of(const PortReading& entry);

}  // namespace reading_widget
