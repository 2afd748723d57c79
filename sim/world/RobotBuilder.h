#pragma once
// Turns a robot model into a scene object of simple shapes: a body with its rigid body, and each
// part built after its kind with its controller, its port label and, where the kind has them, its
// ray, lights, wheel or animation. Everything of the robot lies on the pieces layer, which the
// ultrasonic rays pass through.
#include "ComponentType.h"
#include "RobotModel.h"
#include "engine/core/SceneObject.h"

class Robot;

class RobotBuilder {
public:
    static constexpr int piece_layer = 10;

    // The robot, named after its model, under parent. mode: what its built-in sensors do.
    static Robot& build(const RobotModel& model, engine::SceneObject* parent = nullptr,
                        Component_Mode mode = Component_Mode::ORBISA_MODE);
};
