#pragma once
// A light of the 3D scene. Switched off by disabling the component.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine::world {

enum class LightKind { Point, Spot, Directional, Ambient };

class Light : public Component {
public:
    explicit Light(LightKind kind = LightKind::Point) : kind(kind) {}

    LightKind kind;
    Color color = Color::white();
    float intensity = 1;
    // A spot light lights the cone this many degrees wide round its forward axis.
    float spot_angle = 30;
};

}  // namespace engine::world
