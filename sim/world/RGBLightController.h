#pragma once
// The RGB light: one colour on its lamp's material and its light; the light is on unless all three
// values are 0. Values are taken as given.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/world/Light.h"
#include "engine/world/Material.h"

class RGBLightController : public engine::Component {
public:
    float RedValue = 0, GreenValue = 0, BlueValue = 0;
    engine::Ref<engine::world::Light> RGBLightComponent;
    std::shared_ptr<engine::world::Material> RGBMaterial;

    void Set_RGBState(int red, int green, int blue);
    void on_startup() override;
};
