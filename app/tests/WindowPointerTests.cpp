// The pointer while the user moves a window by hand: kept inside the program's window for the
// whole drag, shown as a double arrow while a border resizes the simulator window, and let go
// with its own picture again when the button is released.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BoardEditor.h"
#include "app/simulator/DragWindow.h"
#include "app/ShellUi.h"
#include "app/simulator/WindowShelf.h"
#include "engine/ui/CursorService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"

namespace {

using engine::Vec2;

// What the pointer looks like and where it may go, as the window's service would make it.
class RecordedCursor : public engine::ui::CursorService {
public:
    bool confined = false;
    std::string picture;  // empty: the system's own
    Vec2 hot_spot{-1, -1};

    void confine(bool on) override { confined = on; }
    void show_picture(const engine::ui::Sprite& shown, Vec2 spot) override {
        picture = shown.name;
        hot_spot = spot;
    }
    void show_default() override { picture.clear(); }
};

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ui::CursorService::set_current(cursor); }
    void TearDown() override { engine::ui::CursorService::set_current(nullptr); }

    // Presses on from, moves in steps towards to and stops there with the button still down.
    void hold_and_move(Vec2 from, Vec2 to) {
        ui.move(from);
        ui.press();
        for (int step = 1; step <= 4; ++step) ui.move(from + (to - from) * (static_cast<float>(step) / 4));
    }

    std::shared_ptr<RecordedCursor> cursor = std::make_shared<RecordedCursor>();
    testing_support::EngineHarness harness{0.02};
    testing_support::UiDriver ui{harness};
};

const std::string kWindow = "Simulator_Canvas/Simulator_Window";
const std::string kTitle = kWindow + "/Frame/UpperBorder";

class SimulatorWindowPointer : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        engine::ui::Screen::set_size(1280, 800);
        open_board_scene(harness, ui, "Quillan robot");
        harness.frames(2);
        ASSERT_TRUE(WindowShelf::Instance);
        ui.click(kWindow + "/SlideTab/SlideUpIcon");
    }
    void pull_out() {
        ui.click(kTitle + "/WindowButtons/PullOut");
        ASSERT_EQ(WindowShelf::Instance->mode, ShelfMode::WINDOW_SCREEN);
    }
};

TEST_F(SimulatorWindowPointer, DraggingTheTitleKeepsThePointerInTheWindowUntilTheRelease) {
    pull_out();
    const Vec2 title = ui.center_of(kTitle);
    hold_and_move(title, title + Vec2{-150, 60});
    EXPECT_TRUE(cursor->confined);
    EXPECT_EQ(cursor->picture, "");
    ui.release();
    EXPECT_FALSE(cursor->confined);
    EXPECT_EQ(cursor->picture, "");
}

struct BorderCase {
    const char* border;
    Vec2 pull;
    const char* picture;
};

class SimulatorWindowBorder : public SimulatorWindowPointer, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(SimulatorWindowBorder, ShowsItsArrowWhileResizingAndTheSystemsPointerAfter) {
    pull_out();
    const BorderCase& c = GetParam();
    const Vec2 grip = ui.center_of(kWindow + "/Frame/" + c.border);
    hold_and_move(grip, grip + c.pull);
    EXPECT_TRUE(cursor->confined);
    EXPECT_EQ(cursor->picture, c.picture);
    EXPECT_EQ(cursor->hot_spot.x, 0);
    EXPECT_EQ(cursor->hot_spot.y, 0);
    ui.release();
    EXPECT_FALSE(cursor->confined);
    EXPECT_EQ(cursor->picture, "");
}

INSTANTIATE_TEST_SUITE_P(Borders, SimulatorWindowBorder,
                         ::testing::Values(BorderCase{"LeftBorder_Btn", {-40, 0}, "horizontal-resize.svg"},
                                           BorderCase{"RightBorder_Btn", {40, 0}, "horizontal-resize.svg"},
                                           BorderCase{"LowerBorder_Btn", {0, 40}, "vertical-resize.svg"}),
                         [](const auto& info) { return std::string(info.param.border); });

// On the shelf the window neither moves nor resizes, so the pointer stays free.
TEST_F(SimulatorWindowPointer, OnTheShelfThePointerStaysFree) {
    ASSERT_EQ(WindowShelf::Instance->mode, ShelfMode::SHELF_OPEN);
    const Vec2 title = ui.center_of(kTitle);
    hold_and_move(title, title + Vec2{-150, 60});
    EXPECT_FALSE(cursor->confined);
    EXPECT_EQ(cursor->picture, "");
    ui.release();
}

// No scene of the program drags a plain panel yet: a panel with its handle stands in.
class DragWindowPointer : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        engine::ui::Screen::set_size(1280, 720);
        harness.register_scene(0, "Panels", [] {
            engine::SceneObject& screen = shell_ui::canvas("Canvas");
            engine::SceneObject& panel = shell_ui::box("Panel", screen, {400, 200}, {300, 200}, shell_ui::Palette::panel);
            engine::SceneObject& handle = shell_ui::box("Handle", panel, {0, 0}, {300, 30}, shell_ui::Palette::bar);
            handle.add_component<DragWindow>().rectTransform = &panel;
        });
        harness.load(0);
        harness.frames(2);
    }
};

TEST_F(DragWindowPointer, DraggingThePanelKeepsThePointerInTheWindowUntilTheRelease) {
    cursor->picture = "left over";
    const Vec2 grip = ui.center_of("Canvas/Panel/Handle");
    hold_and_move(grip, grip + Vec2{-120, 90});
    EXPECT_TRUE(cursor->confined);
    ui.release();
    EXPECT_FALSE(cursor->confined);
    EXPECT_EQ(cursor->picture, "");
}

}  // namespace
