#include "Screen.h"

#include <algorithm>

namespace engine::ui {
namespace {
int screen_width = Screen::default_width;
int screen_height = Screen::default_height;
}  // namespace

int Screen::width() { return screen_width; }
int Screen::height() { return screen_height; }

void Screen::set_size(int width, int height) {
    screen_width = std::max(1, width);
    screen_height = std::max(1, height);
}

}  // namespace engine::ui
