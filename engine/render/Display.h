#pragma once
// What the program shows when a display exists: the window, the UI drawn into it after layout in
// frames where something visible changed (or the window was uncovered), the window's input
// handed to the UI, the desktop's clipboard for input fields,
// and the real fonts' metrics for layout.
// Tests and headless runs never make one; the same scenes then run without drawing.
#include <filesystem>
#include <memory>

#include "FontLibrary.h"
#include "UiDrawer.h"
#include "Window.h"

namespace engine {
class Engine;
}

namespace engine::render {

class Display {
public:
    // nullptr when no window can be made (logged); the program then runs headless.
    static std::unique_ptr<Display> open(Engine& engine, const Window::Options& options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Input to the UI and size changes; false once the user closed the window.
    bool poll_events();
    // Draws the UI and shows it when it changed; the engine runs this after the late hooks of
    // every frame.
    void draw_frame();
    // Draws the UI again and writes what the window shows as a PNG.
    bool save_screenshot(const std::filesystem::path& file);

    Window& window() { return *window_; }

private:
    Display(Engine& engine, std::unique_ptr<Window> window, std::shared_ptr<FontLibrary> fonts);
    void follow_window_size();

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::shared_ptr<FontLibrary> fonts_;
    UiDrawer drawer_;
    int system_id_ = 0;
};

}  // namespace engine::render
