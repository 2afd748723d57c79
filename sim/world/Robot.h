#pragma once
// One simulated robot model: its parts in their fixed order, the height it is placed at, the
// state of encoder-controlled moves, and its resets. Each physics step keeps it upright.
#include <vector>

#include "ComponentType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Color.h"

class RobotComponent;

class Robot : public engine::Component {
public:
    RobotDevice robotDevice = RobotDevice::KALMO;
    float InitPos_Y = 0;
    std::vector<RobotComponent*> Parts;
    // Offered by the colour-sensor block's picker while this robot is active; empty: the map's.
    std::vector<engine::Color> RobotColours;
    bool encoderMove = false, encoderRotate = false, positionReached = false;
    engine::Vec3 startingPoint;
    float finalDistance = 0;
    float firstAngle = 0, finalAngle = 0, desiredAngle = 0;
    float totalRotation = 0;
    engine::Vec3 lastFwd{0, 0, 1};
    // Where the active map puts the robot: x and z of its position, and its rotation angles.
    engine::Vec3 map_position;
    engine::Vec3 map_rotation;

    // Stops the body; option 2 also turns it to the heading finalAngle, level.
    void StopMovement(int option);
    void ResetRobot();
    void ResetPosition();
    void ResetComponents();
    void ResetClicks();
    void ResetStates();

    // The heading about the up axis, degrees 0 up to 360.
    float heading() const;

    void on_fixed_step() override;

private:
    // The Quillan robot's encoder moves: whether the straight move or the turn in progress has
    // reached its target.
    void reach_test();
};
