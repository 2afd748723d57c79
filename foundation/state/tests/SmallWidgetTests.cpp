// The small widgets scenes attach to their objects: typing text, children switched on one by one,
// a panel closed by a click outside it, a dropdown list that fits its content, the edition look and
// a row that switches its toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "foundation/widgets/AnimatedText.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/Color_Panels.h"
#include "foundation/state/Disable_Animation.h"
#include "foundation/widgets/EnableOneByOne.h"
#include "foundation/widgets/FlexibleDropdown.h"
#include "foundation/widgets/SwitchWhole.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;
using engine::SceneObject;

namespace {

// The members are initialised in the order they are declared, so the harness exists before the
// pointer driver and the screen that depend on it. The constructor body runs after them, when the
// screen is there to receive its canvas.
class Widgets : public ::testing::Test {
protected:
    Widgets() { screen.add_component<ui::Canvas>(); }

    // Takes the corner and then the size, so {500, 0} with {300, 300} spans 500 to 800 across and
    // 0 to 300 down the other axis. The click positions in the tests are chosen from these ranges.
    SceneObject& box(const std::string& name, SceneObject& parent, engine::Vec2 at, engine::Vec2 size) {
        SceneObject& object = ui::create_ui_object(name, &parent);
        ui::rect_of(object).place_at(at, size);
        object.add_component<ui::Image>();
        return object;
    }

    testing_support::EngineHarness harness{0.01};
    testing_support::UiDriver pointer{harness};
    SceneObject& screen = ui::create_ui_object("Screen", nullptr);
};

TEST_F(Widgets, AnimatedTextTypesOneLetterAFrameAndStartsAgain) {
    SceneObject& object = ui::create_ui_object("Title", &screen);
    // The object stays off until the message is set, because typing begins the moment it is
    // switched on.
    object.set_active(false);
    auto& text = object.add_component<ui::Text>();
    text.set_text("old");
    auto& typing = object.add_component<AnimatedText>();
    typing.message = "Olá";
    object.set_active(true);
    // The first letter is typed at once, then one more after each frame and pause; the last
    // letter is followed by the first one again.
    const auto watch = [&](int frames) {
        // Records the current text and then each change, so frames in which the text stays the
        // same add no entry. The result is the order of the texts and does not depend on how many
        // frames each one lasted.
        std::vector<std::string> seen{text.text()};
        for (int i = 0; i < frames; ++i) {
            harness.frames(1);
            if (seen.back() != text.text()) seen.push_back(text.text());
        }
        return seen;
    };
    // The last letter of the message takes two bytes in UTF-8. Typing byte by byte would show up
    // here as an extra entry between "Ol" and the full word.
    EXPECT_EQ(watch(9), (std::vector<std::string>{"O", "Ol", "Olá", "O", "Ol"}));
    // A new message is picked up when the typing starts again.
    typing.message = "Hi";
    const std::vector<std::string> later = watch(12);
    // Only the last three entries are compared, because the earlier ones may still belong to the
    // old message being typed to its end.
    EXPECT_EQ(std::vector<std::string>(later.end() - 3, later.end()), (std::vector<std::string>{"H", "Hi", "H"}));
}

TEST_F(Widgets, AnimatedTextWithAnEmptyMessageWaitsAFrameInsteadOfHangingIt) {
    SceneObject& object = ui::create_ui_object("Title", &screen);
    object.set_active(false);
    auto& text = object.add_component<ui::Text>();
    auto& typing = object.add_component<AnimatedText>();
    object.set_active(true);  // would never return if the routine did not wait
    harness.frames(3);
    EXPECT_EQ(text.text(), "");
    // The waiting routine reads the message again on a later pass, so a text set after the start
    // still appears. With a single letter the restart shows the same text, which makes the result
    // independent of the exact frame.
    typing.message = "A";
    harness.frames(2);
    EXPECT_EQ(text.text(), "A");
}

// The rows are switched off one by one as well as through their list, so that switching the list
// on does not reveal them by itself. One row is on at once, and the others follow at one per
// frame.
TEST_F(Widgets, EnableOneByOneSwitchesOneChildOnPerFrame) {
    SceneObject& list = ui::create_ui_object("List", &screen);
    list.set_active(false);
    std::vector<SceneObject*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(&ui::create_ui_object("Row" + std::to_string(i), &list));
        rows.back()->set_active(false);
    }
    list.add_component<EnableOneByOne>();
    list.set_active(true);
    const auto active_count = [&] {
        int n = 0;
        for (auto* row : rows) n += row->active_self() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(active_count(), 1);
    for (int expected = 2; expected <= 3; ++expected) {
        harness.frames(1);
        EXPECT_EQ(active_count(), expected);
    }
}

// The panel covers 500 to 800 across and its background 0 to 400, so the clicks at 600 and 100
// land inside them and keep it open. The click at 1000, 600 hits an unrelated box and the one at
// 1200, 50 hits no box at all; both close it. The outside clicks use a different pointer button
// each, since any of the three must close the panel.
TEST_F(Widgets, DisableAnimationClosesOnlyOnAClickOutsideThePanelAndItsBackground) {
    SceneObject& background = box("Shade", screen, {0, 0}, {400, 400});
    SceneObject& panel = box("Panel", screen, {500, 0}, {300, 300});
    auto& animator = panel.add_component<ui::PanelAnimator>();
    animator.set_bool("Open", true);
    panel.add_component<Disable_Animation>().Background = &background;
    box("Elsewhere", screen, {900, 500}, {200, 200});
    harness.frames(1);
    struct Case {
        engine::Vec2 at;
        ui::PointerButton button;
        bool stays_open;
    };
    for (const Case c : {Case{{600, 100}, ui::PointerButton::Left, true}, Case{{100, 100}, ui::PointerButton::Left, true},
                         Case{{1000, 600}, ui::PointerButton::Right, false}, Case{{1000, 600}, ui::PointerButton::Middle, false},
                         Case{{1200, 50}, ui::PointerButton::Left, false}}) {
        // Opened again for each case, as an earlier click may have closed it. Without this a case
        // that expects a closed panel could pass without its click doing anything.
        animator.set_bool("Open", true);
        harness.frames(1);
        pointer.click(c.at, c.button);
        EXPECT_EQ(animator.get_bool("Open"), c.stays_open) << c.at.x << "," << c.at.y;
    }

    // A button outside that opens the panel (a failed save raising its message): the press and
    // release of that click may fall in one frame, and the panel stays open.
    SceneObject& opener = box("Opener", screen, {900, 100}, {200, 100});
    opener.add_component<ui::Button>().on_click.add([&animator] { animator.set_bool("Open", true); });
    harness.frames(1);
    pointer.click(engine::Vec2{1000, 150});
    EXPECT_TRUE(animator.get_bool("Open"));
    // Two more frames would reveal a close that was merely delayed. The click after that shows the
    // panel still closes on an ordinary click outside, so staying open applied to the opening
    // click alone.
    harness.frames(2);
    EXPECT_TRUE(animator.get_bool("Open"));
    pointer.click(engine::Vec2{1000, 600});
    EXPECT_FALSE(animator.get_bool("Open"));
}

// The list sits two levels above the content. Its first size, 300 by 500, is kept in size; the
// width of 300 stays although the content is 120 wide, and the height follows the content from 90
// to 150.
TEST_F(Widgets, FlexibleDropdownKeepsTheListAsTallAsItsContentAndAsWideAsItWas) {
    SceneObject& list = box("Template", screen, {0, 0}, {300, 500});
    SceneObject& viewport = ui::create_ui_object("Viewport", &list);
    SceneObject& content = ui::create_ui_object("Content", &viewport);
    ui::rect_of(content).place_at({0, 0}, {120, 90});
    auto& flexible = content.add_component<FlexibleDropdown>();
    harness.frames(1);
    EXPECT_EQ(flexible.size, (engine::Vec2{300, 500}));
    EXPECT_EQ(ui::rect_of(list).size_delta(), (engine::Vec2{300, 90}));
    // Nothing tells the widget about the new size; it has to notice the change by itself on the
    // next frame.
    ui::rect_of(content).set_size_delta({120, 150});
    harness.frames(1);
    EXPECT_EQ(ui::rect_of(list).size_delta(), (engine::Vec2{300, 150}));
}

TEST_F(Widgets, FindBlockerMovesTheBlockerUnderTheMainPanelAndDoesNothingWithoutOne) {
    SceneObject& blocker = box("Blocker", screen, {10, 10}, {50, 50});
    // An odd scale is set first so that the check for a scale of 1 below shows a real reset.
    blocker.transform().set_local_scale({2, 2, 2});
    auto& flexible = screen.add_component<FlexibleDropdown>();
    flexible.FindBlocker();  // no main panel: left where it is, and no crash
    EXPECT_EQ(blocker.parent(), &screen);

    SceneObject& main_panel = box("Main", screen, {100, 100}, {400, 300});
    // The panel is named Main, so it is this tag that marks it as the main panel.
    main_panel.set_tag("MainPanel");
    flexible.FindBlocker();
    ASSERT_EQ(blocker.parent(), &main_panel);
    // Zero offsets on both corners together with a size equal to the panel's 400 by 300 mean the
    // blocker is stretched over its new parent and no longer has its own 50 by 50.
    EXPECT_EQ(ui::rect_of(blocker).offset_min(), (engine::Vec2{0, 0}));
    EXPECT_EQ(ui::rect_of(blocker).offset_max(), (engine::Vec2{0, 0}));
    EXPECT_EQ(blocker.transform().local_scale(), (engine::Vec3{1, 1, 1}));
    harness.frames(1);
    EXPECT_EQ(ui::rect_of(blocker).size(), (engine::Vec2{400, 300}));

    SceneObject::destroy_immediate(blocker);
    flexible.FindBlocker();  // no blocker: nothing to do
}

TEST_F(Widgets, ColorPanelsFollowTheEdition) {
    const ui::Color dorv = ui::Color::rgba8(200, 0, 0), other = ui::Color::rgba8(0, 0, 200);
    for (const bool is_dorv : {true, false}) {
        BoardFlags flags;
        flags._isDorv = is_dorv;
        BoardFlags::Current = &flags;
        SceneObject& object = ui::create_ui_object("Bar", &screen);
        // Kept off until both colours are set, because the widget picks its colour when it is
        // switched on.
        object.set_active(false);
        auto& image = object.add_component<ui::Image>();
        auto& look = object.add_component<Color_Panels>();
        look.DorvColor = dorv;
        look.DefaultColor = other;
        object.set_active(true);
        EXPECT_EQ(image.color(), is_dorv ? dorv : other);
        // Current points at the flags of this round, which go out of scope here, so it must be
        // cleared first. The check above is an EXPECT, which lets the loop reach this line even
        // when it fails.
        BoardFlags::Current = nullptr;
    }
}

// The toggle is put on without a notification, then flipped off and on again. Two recorded changes
// show that each flip also tells the toggle's listeners.
TEST_F(Widgets, SwitchWholeFlipsTheFirstChildsToggleAndTwiceRestoresIt) {
    SceneObject& row = box("Row", screen, {0, 0}, {400, 60});
    auto& toggle = box("Toggle", row, {0, 0}, {60, 60}).add_component<ui::Toggle>();
    toggle.set_is_on_without_notify(true);
    int changes = 0;
    toggle.on_value_changed.add([&](bool) { ++changes; });
    auto& whole = row.add_component<SwitchWhole>();
    whole.Invoke_Switch();
    EXPECT_FALSE(toggle.is_on());
    whole.Invoke_Switch();
    EXPECT_TRUE(toggle.is_on());
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(harness.logged("pressed"));
}

}  // namespace
