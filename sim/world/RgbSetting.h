#pragma once
// What three light values 0 to 255 (taken as given, not clamped) show: their colour, opaque, and
// whether the light is on at all (any value but 0).
#include "engine/core/Color.h"

struct RgbSetting {
    engine::Color colour;
    bool on;

    static RgbSetting of(int red, int green, int blue) {
        return {{red / 255.0f, green / 255.0f, blue / 255.0f, 1}, red != 0 || green != 0 || blue != 0};
    }
};
