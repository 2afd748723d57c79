#pragma once
// Holds its object's rigid body fixed to another body, as they lie when the joint is made; the two
// never collide with each other.
#include "RigidBody.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::world {

class FixedJoint : public Component {
public:
    explicit FixedJoint(RigidBody& connected) : connected_body(&connected) {}

    Ref<RigidBody> connected_body;

    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine::world
