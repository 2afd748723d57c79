// The real window under a display (a virtual one in CI): it opens, draws the UI, reads its
// pixels back and passes the window's input to the UI. Skipped when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "RenderTestScene.h"
#include "engine/render/Display.h"
#include "engine/render/PictureLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"

namespace engine::render {
namespace {

using testing_support::pixel_near;

// Opens a real window over a running engine and gives it a white background and a red button that
// counts its clicks. The harness is declared before the display, so the window is destroyed first,
// while the engine still exists.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tells a machine without a display, where the test is skipped, from one where a display
        // is set but opening fails, which is an error. Skipping here also keeps the test's body
        // from running with a null display.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
        display = Display::open(harness.engine(), {"zuzadozo", 320, 240, 320, 240});
        ASSERT_TRUE(display) << "a display is set, yet no window opened";
        canvas = &ui::create_ui_object("Canvas");
        canvas->add_component<ui::Canvas>();
        auto& background = ui::create_ui_object("Background", canvas).add_component<ui::Image>();
        ui::rect_of(background.object()).set_anchors({0, 0}, {1, 1});
        ui::rect_of(background.object()).set_size_delta({0, 0});
        auto& red = testing_support::make_coloured_image("Red", *canvas, {10, 10}, {50, 40}, ui::Color{1, 0, 0, 1});
        red.object().add_component<ui::Button>().on_click.add([this] { ++clicks; });
    }

    testing_support::EngineHarness harness;
    std::unique_ptr<Display> display;
    SceneObject* canvas = nullptr;
    int clicks = 0;
};

TEST_F(RealWindowTest, DrawsTheUiAndReadsItsPixelsBack) {
    EXPECT_EQ(ui::Screen::width(), static_cast<int>(display->window().pixel_size().x));
    harness.frames(2);  // each frame draws and shows the UI
    auto file = harness.root_folder() / "window.png";
    ASSERT_TRUE(display->save_screenshot(file));
    auto picture = PictureLoader::read(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, ui::Screen::width());
    // The red image covers 10 to 59 across and 10 to 49 down, so (20, 20) lies in it and (100,
    // 100) shows the background alone.
    EXPECT_TRUE(pixel_near(*picture, 20, 20, {255, 0, 0, 255}));
    EXPECT_TRUE(pixel_near(*picture, 100, 100, {255, 255, 255, 255}));
}

// A window asked larger than the screen opens no larger than it.
TEST(RealWindow, OpensNoLargerThanTheScreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    testing_support::EngineHarness harness;
    auto display = Display::open(harness.engine(), {"zuzadozo", 20000, 15000});
    ASSERT_TRUE(display);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const Vec2 pixels = display->window().pixel_size(), per_point = display->window().pixels_per_point();
    // SDL gives the usable bounds in points, so the pixel size is converted first: at 2 pixels per
    // point, 2000 pixels are 1000 points.
    const Vec2 points{pixels.x / per_point.x, pixels.y / per_point.y};
    // A window of no size would pass both upper limits, so this rules it out.
    EXPECT_GT(points.x, 0);
    EXPECT_LE(points.x, static_cast<float>(usable.w));
    EXPECT_LE(points.y, static_cast<float>(usable.h));
}

// A window asked, or later made, smaller than the least size stays at that size, where the
// program's words still read.
TEST(RealWindow, IsNeverSmallerThanItsLeastSize) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    testing_support::EngineHarness harness;
    // The least size is left at its default and read back from this object, so the checks follow
    // if the default changes.
    const Window::Options asked{"zuzadozo", 700, 500};
    auto display = Display::open(harness.engine(), asked);
    ASSERT_TRUE(display);
    const Vec2 pixels = display->window().pixel_size(), per_point = display->window().pixels_per_point();
    EXPECT_GE(pixels.x / per_point.x, static_cast<float>(asked.least_width));
    EXPECT_GE(pixels.y / per_point.y, static_cast<float>(asked.least_height));
    // The window opened last in this process.
    SDL_Window* window = nullptr;
    // SDL numbers windows upwards from 1 and returns null for an id not in use, so the last one
    // found is the newest still open.
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_Window* found = SDL_GetWindowFromID(id)) window = found;
    ASSERT_NE(window, nullptr);
    int w = 0, h = 0;
    // The size check above covers the opening alone. This minimum is what holds when the window is
    // resized later.
    SDL_GetWindowMinimumSize(window, &w, &h);
    EXPECT_EQ(w, asked.least_width);
    EXPECT_EQ(h, asked.least_height);
}

TEST_F(RealWindowTest, WindowInputReachesTheUi) {
    harness.frames(1);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    Vec2 per_point = display->window().pixels_per_point();
    // Mouse events carry points while the UI is laid out in pixels. At 2 pixels per point, 15 is
    // sent to reach pixel 30, inside the red button.
    e.button.x = static_cast<int>(30 / per_point.x);
    e.button.y = static_cast<int>(30 / per_point.y);
    SDL_PushEvent(&e);
    // SDL copies an event when it is pushed, so the same struct can be changed and sent again as
    // the release.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    // Must run before the next frame, which turns the queued press and release into a click. True
    // means that the program goes on, and a quit event makes it false.
    EXPECT_TRUE(display->poll_events());
    harness.frames(1);
    EXPECT_EQ(clicks, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(display->poll_events());
}

TEST_F(RealWindowTest, InputFieldsCopyAndPasteThroughTheDesktopClipboard) {
    auto& events = ui::EventSystem::current();
    events.set_clipboard_text("Motor A");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Motor A");
    // SDL allocates the returned text, and the caller has to free it with SDL_free.
    SDL_free(text);
    SDL_SetClipboardText("Wait 1 s");
    EXPECT_EQ(events.clipboard_text(), "Wait 1 s");
}

TEST_F(RealWindowTest, LayoutMeasuresWithTheRealFontsWhileTheWindowIsOpen) {
    const auto& measurer = ui::TextMeasurer::current();
    // Real fonts make a W much wider than an i. Comparing the two avoids an exact width, which
    // would depend on the font.
    EXPECT_GT(measurer.width("WWWW", 20, ui::FontStyle::Normal), 2 * measurer.width("iiii", 20, ui::FontStyle::Normal));
    display.reset();
    ui::EstimatedTextMeasurer estimate;
    // Closing the window puts the estimating measurer back, so the current one is fetched again
    // instead of using the reference from above.
    EXPECT_EQ(ui::TextMeasurer::current().width("WWWW", 20, ui::FontStyle::Normal),
              estimate.width("WWWW", 20, ui::FontStyle::Normal));
}

// Restores an environment variable when the test ends.
class ScopedUnset {
public:
    explicit ScopedUnset(const char* name) : name_(name) {
        // The value is copied before unsetenv, which may make the pointer from getenv invalid. If
        // the variable was not set, saved_ stays empty and the destructor leaves it unset.
        if (const char* v = std::getenv(name)) saved_ = v;
        unsetenv(name);
    }
    ~ScopedUnset() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }

private:
    // The pointer is kept, not the characters, so the name must outlive this object, as a string
    // literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(Headless, WithoutADisplayNoWindowOpensAndFramesStillRun) {
    // Video started on a display stays up for the process (ctest runs each test in its own).
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "a window was already opened in this process";
    // Declared before the harness, so both variables come back after the engine is gone.
    ScopedUnset display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    testing_support::EngineHarness harness;
    // Having no display is an ordinary case: opening returns null and logs it, and the frames
    // below run without a window.
    EXPECT_EQ(Display::open(harness.engine()), nullptr);
    EXPECT_TRUE(harness.logged("running without one"));
    auto& canvas = testing_support::make_render_canvas(100, 100);
    testing_support::make_coloured_image("Panel", canvas, {0, 0}, {10, 10}, ui::Color::white());
    harness.frames(3);
    EXPECT_EQ(harness.find("Canvas/Panel")->name(), "Panel");
}

}  // namespace
}  // namespace engine::render
