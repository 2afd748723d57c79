#pragma once
// Keeps its object at the same distance from another one as it moves (the rotation is its own).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class MoveAlong : public engine::Component {
public:
    engine::Ref<engine::SceneObject> refPar;
    // Own position minus the followed object's, taken at start-up.
    engine::Vec3 offset;

protected:
    void on_startup() override;
    void on_frame() override;
};
