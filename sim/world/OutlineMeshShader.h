#pragma once
// The outline that marks a robot part: a light band on every part of the configuration page, a
// yellow one on the part picked there and on a sensor triggered by hand on the player page.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine::world {
class Outline;
}

class OutlineMeshShader : public engine::Component {
public:
    engine::Color defaultColor{1, 1, 1, 0.6f};
    engine::Color clickedColor{1, 1, 0, 0.8f};
    // In scene units beyond the part's shapes.
    float outlineWidth = 0.1f;

    void Enable_DefaultOutline() { show(defaultColor); }
    void Enable_ClickedOutline() { show(clickedColor); }
    void Disable_Outline();

private:
    void show(engine::Color colour);
    engine::world::Outline& outline();
};

// Runs one outline operation on a part; a part that carries no outline is left as it is.
inline void outline_of(engine::Component& part, void (OutlineMeshShader::*operation)()) {
    if (auto* outline = part.get_component<OutlineMeshShader>()) (outline->*operation)();
}
