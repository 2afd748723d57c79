#include "Display.h"

#include <cmath>

#include "CameraView.h"
#include "Screenshot.h"
#include "TtfTextMeasurer.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRuntime.h"

namespace engine::render {

std::unique_ptr<Display> Display::open(Engine& engine, const Window::Options& options) {
    auto window = Window::open(options);
    if (!window) return nullptr;
    return std::unique_ptr<Display>(new Display(engine, std::move(window), std::make_shared<FontLibrary>()));
}

Display::Display(Engine& engine, std::unique_ptr<Window> window, std::shared_ptr<FontLibrary> fonts)
    : engine_(engine), window_(std::move(window)), fonts_(std::move(fonts)), drawer_(window_->renderer(), *fonts_) {
    ui::TextMeasurer::set_current(std::make_shared<TtfTextMeasurer>(fonts_));
    follow_window_size();
    ui::Screen::set_touch_screen(SDL_GetNumTouchDevices() > 0);
    // The toolkit hooks its layout pass into the frame on first use; making it first puts that
    // pass before this drawing, so each frame is laid out once.
    ui::UiRuntime& toolkit = ui::UiRuntime::current();
    // Copy and paste in input fields go through the desktop's clipboard.
    toolkit.event_system().set_clipboard({[] {
                                              char* text = SDL_GetClipboardText();
                                              std::string copy = text ? text : "";
                                              SDL_free(text);
                                              return copy;
                                          },
                                          [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    system_id_ = engine_.add_system(SystemPhase::AfterLateFrame, [this] { draw_frame(); });
    CameraView::set_drawing(true);
}

Display::~Display() {
    engine_.remove_system(system_id_);
    ui::Screen::set_touch_screen(false);
    CameraView::set_drawing(false);
    if (auto* toolkit = ui::UiRuntime::current_or_null()) toolkit->event_system().set_clipboard({});
    ui::TextMeasurer::set_current(nullptr);
}

bool Display::poll_events() {
    bool open = window_->poll_events(ui::EventSystem::current());
    follow_window_size();
    // A touch screen plugged in while the program runs counts from the next editor on.
    ui::Screen::set_touch_screen(SDL_GetNumTouchDevices() > 0);
    return open;
}

void Display::follow_window_size() {
    Vec2 size = window_->pixel_size();
    int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    if (w == ui::Screen::width() && h == ui::Screen::height()) return;
    ui::Screen::set_size(w, h);
}

void Display::draw_frame() {
    if (drawer_.draw_frame_if_changed(window_->take_redraw_request())) window_->present(drawer_.drawn_area());
}

bool Display::save_screenshot(const std::filesystem::path& file) {
    drawer_.draw_frame();
    auto picture = Screenshot::capture(window_->renderer());
    window_->present(drawer_.drawn_area());
    return picture && Screenshot::write_png(*picture, file);
}

}  // namespace engine::render
