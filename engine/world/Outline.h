#pragma once
// A band of colour drawn around the shapes of its object and its children, over whatever stands in
// front of them, so a marked part can be seen from anywhere. Shown while enabled.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine::world {

class Outline : public Component {
public:
    Color color = Color::white();
    // How far the band reaches beyond the shapes, in scene units.
    float width = 0.1f;
};

}  // namespace engine::world
