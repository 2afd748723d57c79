#include "Window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "InputTranslator.h"
#include "WindowCursor.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace engine::render {
namespace {

SDL_Rect to_sdl(const ui::Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// SDL's video, once started on a real display, stays up for the rest of the process: quitting it
// unloads the X and GL libraries, whose one-time allocations then read as leaks, and the next
// window (tests open several) would load them all again.
bool start_video() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // The program handles SIGINT and SIGTERM itself; vertical sync stays off so the main loop's
    // frame rate holds. The window's pixels stay in memory the process shares with the display
    // server instead of going through an OpenGL texture: a frame then sends only what changed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::warning(std::string("No window can be opened (") + SDL_GetError() + "); running without one");
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; drawing there only costs time.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::warning("No display to open a window on; running without one");
        return false;
    }
    return true;
}

// The asked size, made smaller where the screen's free area (without panels and docks) is: a
// window larger than the screen hides its edges, toolbar included, where nobody can reach them.
// It is never smaller than the least size.
SDL_Point fitted_size(const Window::Options& options) {
    SDL_Point size{options.width, options.height};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        size.x = std::min(size.x, usable.w);
        size.y = std::min(size.y, usable.h);
    }
    return {std::max(size.x, options.least_width), std::max(size.y, options.least_height)};
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options) {
    if (!start_video()) return nullptr;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    const SDL_Point size = fitted_size(options);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, flags);
    // Drawn in software straight into the window's pixels, which stay from one frame to the
    // next, so a frame draws and shows only the parts that changed.
    if (window) SDL_SetWindowMinimumSize(window, options.least_width, options.least_height);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        Log::warning(std::string("No window can be opened (") + SDL_GetError() + "); running without one");
        if (window) SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    measure();
    ui::CursorService::set_current(std::make_shared<WindowCursor>(window_));
}

Window::~Window() {
    // The window's cursors go before the window does.
    ui::CursorService::set_current(nullptr);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Window::measure() {
    int pw = 0, ph = 0, w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &w, &h);
    pixel_size_ = {static_cast<float>(pw), static_cast<float>(ph)};
    pixels_per_point_ = {w > 0 ? pixel_size_.x / static_cast<float>(w) : 1.0f,
                         h > 0 ? pixel_size_.y / static_cast<float>(h) : 1.0f};
}

bool Window::take_redraw_request() {
    const bool requested = redraw_requested_;
    redraw_requested_ = false;
    return requested;
}

bool Window::poll_events(ui::EventSystem& events) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            open = false;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: measure(); [[fallthrough]];
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED: redraw_requested_ = true; continue;
                default: break;
            }
        }
        InputTranslator::translate(event, pixels_per_point_, pixel_size_, events);
    }
    return open;
}

void Window::present(std::span<const ui::Rect> areas) {
    if (areas.empty()) return;
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects(areas.size());
    std::transform(areas.begin(), areas.end(), rects.begin(), to_sdl);
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0 && !present_failed_) {
        present_failed_ = true;
        Log::warning(std::string("Cannot show the window's picture: ") + SDL_GetError());
    }
}

}  // namespace engine::render
