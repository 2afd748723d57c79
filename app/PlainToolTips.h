#pragma once
// Tips of the controls over the program area: after the pointer has rested on such a control for
// a second, its tip shows beside the pointer until the pointer leaves it. The panel is drawn
// above every other canvas.
#include <string>

namespace engine {
class SceneObject;
}

void build_plain_tip_panel();
// The control shows the phrase, in the language of the scene, as its tip.
void add_plain_tip(engine::SceneObject& control, const std::string& phrase);
