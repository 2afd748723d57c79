#pragma once
// The program's window: resizable, high-DPI aware, with a software renderer drawing into the
// window's own pixels, which keep what was drawn from frame to frame; showing sends the display
// only the parts given. Nothing waits for the screen's refresh (the main loop paces frames).
// While it is open, the toolkit's pointer service confines and pictures the pointer in it.
// Opening fails without a display; the program then runs headless.
#include <SDL.h>

#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class EventSystem;
}

namespace engine::render {

class Window {
public:
    struct Options {
        std::string title = "zuzadozo";
        int width = 1280;
        int height = 800;
        // The smallest the window can be made: the canvases scale by the window's narrower side
        // against 1280 x 720, and below this the smallest words of the program get too small to read.
        int least_width = 1024;
        int least_height = 640;
    };

    // nullptr, with a log line saying why, when no window can be made.
    static std::unique_ptr<Window> open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The drawing size in pixels (larger than the window's size in points on high-DPI screens).
    Vec2 pixel_size() const { return pixel_size_; }
    Vec2 pixels_per_point() const { return pixels_per_point_; }

    // Hands waiting input to the UI and follows size changes; false once the user closed the window.
    bool poll_events(ui::EventSystem& events);
    // Whether the window must be drawn again although nothing in it changed (it was shown,
    // uncovered or resized) since the last call.
    bool take_redraw_request();

    // Shows the parts of what was drawn given as whole-pixel rectangles.
    void present(std::span<const ui::Rect> areas);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer);
    // Reads the sizes again; asked of the system only when they may have changed.
    void measure();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Vec2 pixel_size_;
    Vec2 pixels_per_point_{1, 1};
    bool redraw_requested_ = true;
    bool present_failed_ = false;  // told once in the log
};

}  // namespace engine::render
