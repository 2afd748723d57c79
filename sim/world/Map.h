#pragma once
// One simulator map: its camera view, where the robot starts, the colours the colour-sensor block
// offers on it, and its movable obstacles, which get a new layout each time the map is shown and
// go back to that layout at every reset.
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Map : public engine::Component {
public:
    // Euler angles of the camera pivot, the pivot's local position, the camera's local position.
    engine::Vec3 CameraRotation{50, 0, 0};
    engine::Vec3 CameraPan;
    engine::Vec3 CameraZoom{0, 0, -30};
    engine::Vec3 RobotPosition;
    engine::Vec3 RobotRotation;
    engine::Ref<engine::SceneObject> ObstaclesContainer;
    std::vector<engine::Vec3> ObstaclesPosition;
    std::vector<engine::Quat> ObstaclesRotation;
    std::vector<engine::Color> MapColours;

    void ShuffleObstacles();
    void SaveObstaclesPosition();
    void ResetObstacles();

    // The layouts come from this generator; tests seed it.
    std::mt19937 random{std::random_device{}()};

protected:
    void on_enable() override;
};
