#pragma once
// An LED: its light at intensity 10 when on, 0 when off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/world/Light.h"

class LedController : public engine::Component {
public:
    bool LedState = false;
    engine::Ref<engine::world::Light> LedLight;

    void Set_LedState(bool state) {
        LedState = state;
        if (LedLight) LedLight->intensity = state ? 10.0f : 0.0f;
    }
    void on_enable() override {
        if (LedLight) LedLight->intensity = 0;
    }
};
