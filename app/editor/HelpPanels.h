#pragma once
// The editor's help corner at the program area's bottom-left, beside Code (the toolbar has no room
// left at the smallest window): the problem report, the about panel and the classroom lessons to
// download, and the three panels they open.
namespace engine {
class SceneObject;
}
class Inventory;

void build_help_panels(engine::SceneObject& program_area, Inventory& registry);
