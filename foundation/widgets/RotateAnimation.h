#pragma once
// A busy spinner: turns its object about the axis out of the screen by speed degrees per second
// of game time. The default turns clockwise.
#include "engine/core/Component.h"

class RotateAnimation : public engine::Component {
public:
    float speed = -800;

    void on_frame() override;
};
