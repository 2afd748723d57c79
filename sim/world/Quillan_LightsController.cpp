/*
 * Applies one colour setting to a group of lamps, each a light with an optional visible body on
 * its parent. Lamps start dark, and empty entries in the list are skipped.
 */
#include "Quillan_LightsController.h"

#include "RgbSetting.h"

#include "engine/core/SceneObject.h"
#include "engine/world/MeshRenderer.h"

using engine::Color;

void Quillan_LightsController::on_startup() {
    for (auto& lamp : LightComponents)
        if (lamp) {
            lamp->set_enabled(false);
            lamp->color = Color::black();
        }
}

void Quillan_LightsController::Set_RGBState(int red, int green, int blue) {
    RedValue = static_cast<float>(red);
    GreenValue = static_cast<float>(green);
    BlueValue = static_cast<float>(blue);
    const RgbSetting setting = RgbSetting::of(red, green, blue);
    for (auto& lamp : LightComponents) {
        if (!lamp) continue;
        // With 0, 0, 0 the light turns black and is disabled, but the body goes grey, not black;
        // 255, 0, 0 makes both red.
        lamp->color = setting.colour;
        lamp->set_enabled(setting.on);
        // A lamp without a parent, renderer or material still lights up; only the body's colour is
        // skipped.
        if (auto* body = lamp->object().parent() ? lamp->object().parent()->get_component<engine::world::MeshRenderer>() : nullptr;
            body && body->shared_material)
            body->shared_material->color = setting.on ? setting.colour : Color::grey();
    }
}
