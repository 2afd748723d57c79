#pragma once
// The editor toolbar's file commands (New, Open, Save, a picture of the screen), the save prompts
// they raise, the file dialog with its records and receivers and the shared pop-up window. Home
// asks to save too. Built into the toolbar bar of the editor's frame.
namespace engine {
class SceneObject;
}

void build_editor_toolbar(engine::SceneObject& bar);
