#include "RGBLightController.h"

using engine::world::Color;

void RGBLightController::on_startup() {
    if (RGBMaterial) RGBMaterial->color = Color::black();
    if (RGBLightComponent) {
        RGBLightComponent->set_enabled(false);
        RGBLightComponent->color = Color::black();
    }
}

void RGBLightController::Set_RGBState(int red, int green, int blue) {
    RedValue = static_cast<float>(red);
    GreenValue = static_cast<float>(green);
    BlueValue = static_cast<float>(blue);
    const Color colour{red / 255.0f, green / 255.0f, blue / 255.0f, 1};
    if (RGBMaterial) RGBMaterial->color = colour;
    if (RGBLightComponent) {
        RGBLightComponent->color = colour;
        RGBLightComponent->set_enabled(red != 0 || green != 0 || blue != 0);
    }
}
