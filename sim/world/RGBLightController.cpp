/*
 * Passes one colour setting to a lamp's material and its light, either of which may be absent.
 */
#include "RGBLightController.h"

#include "RgbSetting.h"

using engine::Color;

void RGBLightController::on_startup() {
    // Black and disabled matches the starting values of 0.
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
    const RgbSetting setting = RgbSetting::of(red, green, blue);
    // The material takes the colour even when off, so 0, 0, 0 leaves it black.
    if (RGBMaterial) RGBMaterial->color = setting.colour;
    if (RGBLightComponent) {
        RGBLightComponent->color = setting.colour;
        RGBLightComponent->set_enabled(setting.on);
    }
}
