#pragma once
// The compass: the active robot's heading in degrees, shown by a needle with visual feedback on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class CompassController : public engine::Component {
public:
    double isCompassValue = 0;
    engine::Ref<engine::SceneObject> compassVisual;

    void Set_CompassValue();
    void on_frame() override;
};
