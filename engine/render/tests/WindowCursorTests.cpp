// The pointer of a real window under a display (a virtual one in CI): confined and let go, shown
// with a picture of the program's own and with the system's again; and the service that does
// nothing whenever no window is open. The window tests are skipped when there is no display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>

#include "EngineHarness.h"
#include "engine/core/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/WindowCursor.h"
#include "engine/ui/CursorService.h"

namespace engine::render {
namespace {

ui::Sprite svg_picture(const std::filesystem::path& file) {
    ui::Sprite picture;
    picture.svg = file.string();
    picture.name = file.filename().string();
    return picture;
}

class WindowCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
        // Opening the program's window starts SDL's video; the test's own window then shares it.
        display = Display::open(harness.engine(), {"zuzadozo", 320, 240, 320, 240});
        ASSERT_TRUE(display) << "a display is set, yet no window opened";
        window = SDL_CreateWindow("pointer", 0, 0, 200, 150, SDL_WINDOW_SHOWN);
        ASSERT_TRUE(window) << SDL_GetError();
    }
    void TearDown() override {
        cursor.reset();
        if (window) SDL_DestroyWindow(window);
    }
    bool grabbed() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_GRABBED) != 0; }

    testing_support::EngineHarness harness;
    std::unique_ptr<Display> display;
    SDL_Window* window = nullptr;
    std::unique_ptr<WindowCursor> cursor;
};

TEST_F(WindowCursorTest, ConfinesThePointerAndLetsItGo) {
    cursor = std::make_unique<WindowCursor>(window);
    cursor->confine(true);
    EXPECT_TRUE(grabbed());
    cursor->confine(true);
    EXPECT_TRUE(grabbed());
    cursor->confine(false);
    EXPECT_FALSE(grabbed());
    // Closing lets the pointer go even in the middle of a drag.
    cursor->confine(true);
    cursor.reset();
    EXPECT_FALSE(grabbed());
}

TEST_F(WindowCursorTest, ShowsEachPictureMadeOnceAndTheSystemsPictureAgain) {
    cursor = std::make_unique<WindowCursor>(window);
    const ui::Sprite sideways = svg_picture(Paths::streaming_assets() / "cursors" / "horizontal-resize.svg");
    const ui::Sprite downwards = svg_picture(Paths::streaming_assets() / "cursors" / "vertical-resize.svg");
    SDL_Cursor* system = SDL_GetDefaultCursor();
    cursor->show_picture(sideways, {0, 0});
    SDL_Cursor* first = SDL_GetCursor();
    EXPECT_NE(first, system);
    // Every step of a resize asks again: the cursor made the first time is shown.
    cursor->show_picture(sideways, {0, 0});
    EXPECT_EQ(SDL_GetCursor(), first);
    cursor->show_picture(downwards, {0, 0});
    EXPECT_NE(SDL_GetCursor(), first);
    EXPECT_NE(SDL_GetCursor(), system);
    cursor->show_default();
    EXPECT_EQ(SDL_GetCursor(), system);
    // Closing puts the system's picture back.
    cursor->show_picture(sideways, {0, 0});
    cursor.reset();
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

TEST_F(WindowCursorTest, APictureThatCannotBeReadLeavesThePointerAsItWas) {
    cursor = std::make_unique<WindowCursor>(window);
    const auto broken = harness.root_folder() / "broken.svg";
    std::ofstream(broken) << "this is no picture";
    for (const ui::Sprite& picture : {svg_picture(harness.root_folder() / "missing.svg"), svg_picture(broken), ui::Sprite{}}) {
        cursor->show_picture(picture, {0, 0});
        EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor()) << picture.name;
    }
}

TEST_F(WindowCursorTest, TheOpenWindowServesThePointerUntilItCloses) {
    EXPECT_TRUE(dynamic_cast<WindowCursor*>(&ui::CursorService::current()));
    display.reset();
    EXPECT_FALSE(dynamic_cast<WindowCursor*>(&ui::CursorService::current()));
}

// Headless runs and tests without a display: every call does nothing and nothing fails.
TEST(NoWindowCursor, CallsDoNothing) {
    auto& cursor = ui::CursorService::current();
    EXPECT_FALSE(dynamic_cast<WindowCursor*>(&cursor));
    cursor.confine(true);
    cursor.show_picture(svg_picture("horizontal-resize.svg"), {0, 0});
    cursor.show_default();
    cursor.confine(false);
    SUCCEED();
}

}  // namespace
}  // namespace engine::render
