#pragma once
// A physics check of the rays: two seconds after it starts, turns its object about its own x axis
// at divider degrees a second until rotationleft degrees are done, and each frame gives whatever a
// 40-unit ray from rayEncoder along that object's right hits the material mat.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/world/Material.h"

class testRotation : public engine::Component {
public:
    float divider = 10;
    float rotationleft = 360;
    engine::Ref<engine::SceneObject> rayEncoder;
    std::shared_ptr<engine::world::Material> mat;

protected:
    void on_startup() override;
    void on_frame() override;

private:
    double started_ = 0;
};
