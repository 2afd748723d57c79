#pragma once
// The program canvas of the editor scene inside its scroll view "Drop_Panel": the viewport, the
// canvas "Drop_Content" with the Start block at its head, the zoom buttons and the bin (the
// scroll view's last child).
namespace engine {
class SceneObject;
}

struct ProgramCanvas {
    engine::SceneObject* viewport = nullptr;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* start = nullptr;
    engine::SceneObject* bin = nullptr;
};

// drop_panel is a root canvas; viewport_area is the viewport box already placed on it; the Start
// block is a copy of start_template.
ProgramCanvas build_program_canvas(engine::SceneObject& drop_panel, engine::SceneObject& viewport_area,
                                   const engine::SceneObject& start_template);
