#pragma once
// The lamps at one end of the Quillan robot (its front or rear lights): one colour for all of them,
// shown on each lamp's light and on the visible body its parent carries (grey when off).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/world/Light.h"

class Quillan_LightsController : public engine::Component {
public:
    float RedValue = 0, GreenValue = 0, BlueValue = 0;
    std::vector<engine::Ref<engine::world::Light>> LightComponents;

    float Red() const { return RedValue; }
    float Green() const { return GreenValue; }
    float Blue() const { return BlueValue; }

    void Set_RGBState(int red, int green, int blue);
    void on_startup() override;
};

class Quillan_FrontLightsController : public Quillan_LightsController {};
class Quillan_RearLightsController : public Quillan_LightsController {};
