#pragma once
// The player page's feedback overlay: its rows for the robot's parts and the script's variables
// under their two headings, as LiveFeedbackManager addresses them.
namespace engine {
class SceneObject;
}
class LiveFeedbackManager;

// Over the page's upper left, kept above its controls bar (bottom_margin high); rows that do not
// fit are cut off at the bottom.
void build_feedback_overlay(engine::SceneObject& page, LiveFeedbackManager& feedback, float bottom_margin);
