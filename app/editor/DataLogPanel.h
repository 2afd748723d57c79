#pragma once
// The editor's data-log panel: a "Graphs" button over the program area opens it over the
// editor. It holds the record switch, the interval field, Save, the device-log download with its
// progress card, Close, and one line chart per port (shown for ports with a readable sensor).
namespace engine {
class SceneObject;
}
class Panel_Animation;

void build_data_log_panel(engine::SceneObject& program_area, Panel_Animation& panels);
