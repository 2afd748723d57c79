#pragma once
// A physics check of driven bodies: each physics step sets its body's velocity to its forward
// direction times value.
#include "engine/core/Component.h"

class testRotateRigidbody : public engine::Component {
public:
    float value = 0;

protected:
    void on_fixed_step() override;
};
