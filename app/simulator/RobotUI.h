#pragma once
// A robot entry of the simulator's home page: the map entries offered with that robot.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RobotUI : public engine::Component {
public:
    // In the order they are shown; the first is chosen when the robot is.
    std::vector<engine::Ref<engine::SceneObject>> MyMaps;

    // Shows this robot's maps alone and chooses the first.
    void Enable_MyMaps();
};
