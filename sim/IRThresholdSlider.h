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

// The commits. The panel is the slider's panel: child 0 the band picture, child 1 the slider (its
// child 3 the number), children 2 and 3 the markers; its fourth ancestor is named "port" + the
// port's label. Over Bluetooth the threshold goes to the board's Bluetooth link; otherwise
// IR_Sensor_Slider1 commits it to the cable links and ends the drag.
void Set_Slider_Dragging_True(Functions& shared);
void IR_Sensor_Slider_For_BT_ONLY(Functions& shared, engine::SceneObject& panel);
void IR_Sensor_Slider1(Functions& shared, engine::SceneObject& panel);
