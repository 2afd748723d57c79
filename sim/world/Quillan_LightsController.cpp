#include "Quillan_LightsController.h"

#include "engine/core/SceneObject.h"
#include "engine/world/MeshRenderer.h"

using engine::world::Color;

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
    const Color colour{red / 255.0f, green / 255.0f, blue / 255.0f, 1};
    const bool on = red != 0 || green != 0 || blue != 0;
    for (auto& lamp : LightComponents) {
        if (!lamp) continue;
        lamp->color = colour;
        lamp->set_enabled(on);
        if (auto* body = lamp->object().parent() ? lamp->object().parent()->get_component<engine::world::MeshRenderer>() : nullptr;
            body && body->shared_material)
            body->shared_material->color = on ? colour : Color::grey();
    }
}
