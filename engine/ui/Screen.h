#pragma once
// The size of the drawing surface in pixels, and whether it takes touches. The window layer sets
// them when the window opens, resizes or finds its touch devices; headless runs keep the defaults
// (no touch screen).
#include "engine/core/Math.h"

namespace engine::ui {

class Screen {
public:
    static constexpr int default_width = 1920;
    static constexpr int default_height = 1080;

    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static void set_size(int width, int height);
    static bool touch_screen();
    static void set_touch_screen(bool touch);
};

}  // namespace engine::ui
