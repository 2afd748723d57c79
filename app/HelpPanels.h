#pragma once
// The editor's help corner: a button for the problem report and one for the about panel at the
// program area's bottom-left, beside Code (the toolbar has no room left at the smallest window),
// and the two panels they open.
namespace engine {
class SceneObject;
}
class Inventory;

void build_help_panels(engine::SceneObject& program_area, Inventory& registry);
