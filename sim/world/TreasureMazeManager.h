#pragma once
// The maze opens one way out while it is on: the third outside wall gives way to the third exit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class TreasureMazeManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Outside_Walls, Exit_Planes;

protected:
    void on_enable() override;
    void on_disable() override;
};
