// Controls show their state through the tint of their graphic: normal, highlighted under the
// pointer, pressed, selected (keyboard focus) and disabled.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiDriver.h"
#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

using namespace ui_test;

namespace {

// Members are public: the tables of cases reach them.
class SelectableTintTest : public ::testing::Test {
public:
    // Runs once all members below are built, so every test begins with the button already through
    // one frame.
    SelectableTintTest() { harness.frames(1); }

    // Reads the image on the button's own object, even after the button has been given another
    // target graphic.
    ui::Color tint() const { return face.get_component<ui::Image>()->tint(); }

    // The members are built from top to bottom and each needs those above it: the driver takes the
    // harness, the panel its canvas, the button its panel. Changing their order would use a
    // reference before it is bound.
    testing_support::EngineHarness harness;
    testing_support::UiDriver driver{harness};
    SceneObject& canvas = make_canvas();
    SceneObject& face = make_panel("Ok", canvas, {100, 100}, {100, 40});
    ui::Button& button = face.add_component<ui::Button>();
    // The centre of the button, which covers 100 to 200 across and 100 to 140 down.
    const Vec2 inside{150, 120};
    const Vec2 outside{500, 500};
};

// The steps build on each other: each starts from the state the one before it left, so they can't
// be reordered or run alone. Together they fix which state wins when several apply: disabled
// first, then pressed with the pointer inside, then highlighted, then selected, then normal.
TEST_F(SelectableTintTest, EachStateLaysItsColourOverTheGraphicOnTheControlsObject) {
    const ui::ColorBlock colors;
    struct Step {
        const char* name;
        std::function<void(SelectableTintTest&)> act;
        ui::SelectionState state;
        ui::Color tint;
    };
    // Pressing also selects the button, so leaving it shows selected and not normal, until a click
    // elsewhere takes the selection away. Hovering is tracked while the button is disabled:
    // switched on under a resting pointer, it goes straight to highlighted.
    const std::vector<Step> steps{
        {"at rest", [](SelectableTintTest&) {}, ui::SelectionState::Normal, colors.normal},
        {"enter", [](SelectableTintTest& t) { t.driver.move(t.inside); }, ui::SelectionState::Highlighted,
         colors.highlighted},
        {"down", [](SelectableTintTest& t) { t.driver.press(); }, ui::SelectionState::Pressed, colors.pressed},
        {"exit while held", [](SelectableTintTest& t) { t.driver.move(t.outside); }, ui::SelectionState::Selected,
         colors.selected},
        {"back in while held", [](SelectableTintTest& t) { t.driver.move(t.inside); }, ui::SelectionState::Pressed,
         colors.pressed},
        {"up", [](SelectableTintTest& t) { t.driver.release(); }, ui::SelectionState::Highlighted, colors.highlighted},
        {"exit", [](SelectableTintTest& t) { t.driver.move(t.outside); }, ui::SelectionState::Selected,
         colors.selected},
        {"press elsewhere", [](SelectableTintTest& t) { t.driver.click(t.outside); }, ui::SelectionState::Normal,
         colors.normal},
        {"disable", [](SelectableTintTest& t) { t.button.set_interactable(false); }, ui::SelectionState::Disabled,
         colors.disabled},
        {"hover while disabled", [](SelectableTintTest& t) { t.driver.move(t.inside); }, ui::SelectionState::Disabled,
         colors.disabled},
        {"enable under the pointer", [](SelectableTintTest& t) { t.button.set_interactable(true); },
         ui::SelectionState::Highlighted, colors.highlighted},
        {"group switches interaction off",
         [](SelectableTintTest& t) { t.canvas.add_component<ui::CanvasGroup>().set_interactable(false); },
         ui::SelectionState::Disabled, colors.disabled},
    };
    for (const Step& step : steps) {
        // Names the step in a failure message, since all steps share the same two checks.
        SCOPED_TRACE(step.name);
        // No frame runs between the action and the checks, so a change made by a plain setter,
        // such as disabling the button, must show at once.
        step.act(*this);
        EXPECT_EQ(button.state(), step.state);
        EXPECT_EQ(tint(), step.tint);
    }
}

// A panel switched on wakes all its controls at once; each is tinted by the groups above it
// before the next drawing, also below groups nested in groups.
TEST_F(SelectableTintTest, ControlsSwitchedOnTogetherShowWhatTheGroupsAboveThemAllow) {
    SceneObject& panel = make_panel("Panel", canvas, {0, 300}, {400, 200});
    SceneObject& locked = make_panel("Locked", panel, {0, 0}, {200, 100});
    locked.add_component<ui::CanvasGroup>().set_interactable(false);
    SceneObject& inner = make_panel("Inner", locked, {0, 0}, {100, 100});
    // This group allows interaction itself, but it lies inside Locked, and a group can't lift what
    // one above it forbids. The buttons below it must be greyed like those directly in Locked.
    inner.add_component<ui::CanvasGroup>();
    std::vector<ui::Button*> greyed, normal;
    for (SceneObject* holder : {&locked, &inner})
        for (int i = 0; i < 3; ++i)
            greyed.push_back(&make_panel("Greyed", *holder, {10.0f * i, 0}, {10, 10}).add_component<ui::Button>());
    // These hang directly from the panel with no group above them, and show that the lock stays
    // within its own branch.
    for (int i = 0; i < 3; ++i)
        normal.push_back(&make_panel("Normal", panel, {250.0f + 10 * i, 0}, {10, 10}).add_component<ui::Button>());
    // The frame spent switched off makes the next switch a real waking of all nine buttons
    // together. A single frame after it has to be enough for every tint to be right.
    panel.set_active(false);
    harness.frames(1);
    panel.set_active(true);
    harness.frames(1);
    const ui::ColorBlock colors;
    for (ui::Button* control : greyed) EXPECT_EQ(control->object().get_component<ui::Image>()->tint(), colors.disabled);
    for (ui::Button* control : normal) EXPECT_EQ(control->object().get_component<ui::Image>()->tint(), colors.normal);
}

TEST_F(SelectableTintTest, TheStatesLookDifferent) {
    const ui::ColorBlock c;
    const ui::Color looks[] = {c.normal, c.highlighted, c.pressed, c.selected, c.disabled};
    // Compares each pair once, ten pairs for five colours. If two were equal, the tint checks of
    // the other tests could not tell those states apart.
    for (std::size_t i = 0; i < std::size(looks); ++i)
        for (std::size_t j = i + 1; j < std::size(looks); ++j) EXPECT_NE(looks[i], looks[j]) << i << " and " << j;
}

TEST_F(SelectableTintTest, ATargetGraphicSetTakesTheTintAndTheOwnGraphicGetsItsColourBack) {
    SceneObject& mark = make_panel("Mark", face, {0, 0}, {10, 10});
    auto& check = *mark.get_component<ui::Image>();
    driver.move(inside);
    EXPECT_EQ(tint(), button.colors().highlighted);
    // The tint moves over in the call itself, without new pointer input: the old graphic returns
    // to white and the new one takes the colour of the current state.
    button.set_target_graphic(&check);
    EXPECT_EQ(tint(), ui::Color::white());
    EXPECT_EQ(check.tint(), button.colors().highlighted);

    ui::ColorBlock custom;
    custom.highlighted = {1, 0, 0, 1};
    // The button is still highlighted, so new colours must reach its graphic at once and not at
    // the next change of state.
    button.set_colors(custom);
    EXPECT_EQ(check.tint(), custom.highlighted);
}

TEST_F(SelectableTintTest, AToggleTintsItsBackgroundNotItsCheckMark) {
    SceneObject& box = make_panel("Box", canvas, {300, 100}, {40, 40});
    auto& toggle = box.add_component<ui::Toggle>();
    auto& mark = *make_panel("Checkmark", box, {5, 5}, {30, 30}).get_component<ui::Image>();
    // This sets the check mark, not the graphic that takes the tint; the latter stays the image on
    // the toggle's own object.
    toggle.set_graphic(&mark);
    // The point lies on the check mark, which covers 305 to 335 across and 105 to 135 down inside
    // the box. Even with the pointer right over the mark, it is the box that lights up.
    driver.move({320, 120});
    EXPECT_EQ(box.get_component<ui::Image>()->tint(), toggle.colors().highlighted);
    EXPECT_EQ(mark.tint(), ui::Color::white());
}

}  // namespace
