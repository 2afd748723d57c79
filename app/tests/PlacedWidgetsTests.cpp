// Small widgets where the program's scenes place them: the splash's typed loading text, the tips
// of the controls over the program area and the spinner of the connecting panel.
#include <gtest/gtest.h>

#include <string>

#include "BoardEditor.h"
#include "EngineHarness.h"
#include "UiDriver.h"
#include "app/SceneFlow.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

// The text is read twice, after one frame and half a second later, so the test sees the typing in
// progress and not only its result.
TEST(PlacedWidgets, TheSplashTypesItsLoadingTextLetterByLetter) {
    testing_support::EngineHarness harness;
    PhraseStore::instance().clear();
    register_application_scenes(harness.engine());
    harness.load(Splash_Scene);
    // The label is looked up again on each call, so the lambda gives the text as it stands at that
    // moment.
    const auto shown = [&] { return harness.require("Splash_Canvas/Loading").get_component<engine::ui::Text>()->text(); };
    harness.frames(1);
    const std::string first = shown();
    // "Loading..." has ten characters, so at most nine may show after the first frame.
    EXPECT_LT(first.size(), std::string("Loading...").size());
    harness.step(0.5);
    EXPECT_NE(shown(), first);
    // With a start position of 0, rfind can match at index 0 and nowhere else, which makes this a
    // prefix test: "Load" gives 0, "oad" gives npos.
    EXPECT_EQ(std::string("Loading...").rfind(shown(), 0), 0u) << shown();
}

class EditorWidgets : public ::testing::Test {
protected:
    void SetUp() override { open_board_editor(harness, ui, "Sarvento"); }
    // Tests where the rectangle's x, y corner lies, not whether the object is active. The far
    // edges are excluded: a corner at x equal to the screen width counts as off screen.
    bool on_screen(const std::string& path) const {
        const auto rect = engine::ui::rect_of(harness.require(path)).screen_rect();
        return rect.x >= 0 && rect.y >= 0 && rect.x < engine::ui::Screen::width() && rect.y < engine::ui::Screen::height();
    }

    testing_support::EngineHarness harness;
    // Built from the harness, so it has to be declared after it.
    testing_support::UiDriver ui{harness};
};

TEST_F(EditorWidgets, ControlsOverTheProgramAreaShowTheirTipAfterASecond) {
    const std::string tip = "Editor_Plain_Tips/ToolTip";
    const int tips_order = harness.require("Editor_Plain_Tips").get_component<engine::ui::Canvas>()->sorting_order();
    // Roots without a canvas are skipped. The order must be strictly greater, as an equal one
    // would not settle which is drawn on top.
    for (engine::SceneObject* root : engine::SceneObject::roots())
        if (auto* other = root->get_component<engine::ui::Canvas>(); other && root->name() != "Editor_Plain_Tips")
            EXPECT_GT(tips_order, other->sorting_order()) << "drawn above " << root->name();
    const struct {
        const char* control;
        const char* text;
    } cases[] = {
        {"Drop_Panel/Viewport/Code", "Show the code made from your blocks"},
        {"Sarvento_Controls/Controls/Play_Button_Sarvento", "Play the program kept on the board"},
        {"Sarvento_Controls/Arduino_Mode", "Write the program as an Arduino sketch; the editor starts again"},
    };
    for (const auto& c : cases) {
        ui.move(ui.center_of(c.control));
        // The two steps add up to 1.2 seconds over the control: the first check falls at 0.5,
        // before the tip is due, the second after it.
        harness.step(0.5);
        EXPECT_FALSE(on_screen(tip)) << c.control << ": not before a second";
        harness.step(0.7);
        EXPECT_TRUE(on_screen(tip)) << c.control;
        EXPECT_EQ(harness.require(tip + "/Text").get_component<engine::ui::Text>()->text(), c.text);
        // Leaving the control also makes the next case start its wait from nothing.
        ui.move({640, 700});
        harness.frames(2);
        EXPECT_FALSE(on_screen(tip)) << c.control << ": gone when the pointer leaves";
    }
}

TEST_F(EditorWidgets, TheConnectingPanelsSpinnerTurnsWhileItShows) {
    // The panel is switched on directly, so no connection has to be attempted.
    harness.require("Editor_Panels/Connecting_Panel").set_active(true);
    const auto angle = [&] { return harness.require("Editor_Panels/Connecting_Panel/Looking/Spinner").transform().local_rotation(); };
    const auto before = angle();
    harness.step(0.1);
    // Any change about z passes; the direction and speed of the turn are left open.
    EXPECT_NE(angle().z, before.z);
}

}  // namespace
