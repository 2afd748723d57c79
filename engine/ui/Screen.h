#pragma once
// The size of the drawing surface in pixels. The window layer sets it when the window opens or
// resizes; headless runs keep the default.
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
};

}  // namespace engine::ui
