#pragma once
// The IR threshold slider of a port slot. A drag marks Functions.Slider_Dragging from the press,
// so a threshold the controller reports meanwhile does not override the user's, and commits once
// when the pointer lets go; a value set without the pointer commits at once.
namespace engine {
class SceneObject;
}
namespace engine::ui {
class Slider;
}
class Functions;

// Adds the slider to track; panel is the slider panel its commit reads.
engine::ui::Slider& add_ir_threshold_slider(engine::SceneObject& track, Functions& shared, engine::SceneObject& panel);
