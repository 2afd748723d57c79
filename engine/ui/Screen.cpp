/*
 * Keeps the surface size and touch flag in variables shared by the whole process, and asks for a
 * new layout when the size really changes.
 */
#include "Screen.h"

#include <algorithm>

#include "UiRuntime.h"

namespace engine::ui {
namespace {
int screen_width = Screen::default_width;
int screen_height = Screen::default_height;
bool takes_touches = false;
}  // namespace

bool Screen::touch_screen() { return takes_touches; }
void Screen::set_touch_screen(bool touch) { takes_touches = touch; }

int Screen::width() { return screen_width; }
int Screen::height() { return screen_height; }

void Screen::set_size(int width, int height) {
    // Keeps both sides at least 1: 0 by 600 becomes 1 by 600.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == screen_width && height == screen_height) return;
    screen_width = width;
    screen_height = height;
    // Root canvases take the new size.
    UiRuntime::layout_changed();
}

}  // namespace engine::ui
