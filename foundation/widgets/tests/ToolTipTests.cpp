// Tool tips: the localised tip panel with its triggers and the plain-text tip panel, stepped on the
// virtual clock and driven by the pointer.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "foundation/widgets/Find_TipText.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/TipTextManager.h"
#include "foundation/widgets/Tip_Text.h"
#include "foundation/widgets/ToolTipHandler.h"
#include "foundation/widgets/ToolTipManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;
using engine::SceneObject;

namespace {

// The translations are picked by position with the "lang" setting. The empty third text of Tip_Led
// is deliberate: it exercises the fallback to the phrase name.
const char* kPhrases = R"({"phrases": [
  {"name": "Tip_Led", "translations": ["Turns a LED on or off", "Liga ou desliga um LED", ""]},
  {"name": "Tip_Motor", "translations": ["Turns a motor", "Roda um motor", "Gira un motor"]}
]})";

// Two controls share one localised tip: Led covers x 100 to 300 and y 100 to 200, Motor the same x
// and y 300 to 400. The tests enter them at (150, 150) and (150, 350) and use (600, 600) as a
// point outside both.
class TipText : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PhraseStore::instance().add_table(kPhrases, "tips.json"));
        screen.add_component<ui::Canvas>();
        // Only this name carries the "-txt" ending, so names with and without it are both covered.
        led = &control("Led", {100, 100}, "Tip_Led-txt");
        motor = &control("Motor", {100, 300}, "Tip_Motor");
        harness.frames(1);
        ASSERT_EQ(Tip_Text::Instance, &tip);
    }
    // The phrase store is a single shared instance, so phrases left in it would be there for the
    // next test.
    void TearDown() override { PhraseStore::instance().clear(); }

    SceneObject& control(const std::string& name, engine::Vec2 at, const std::string& phrase) {
        SceneObject& object = ui::create_ui_object(name, &screen);
        ui::rect_of(object).place_at(at, {200, 100});
        object.add_component<ui::Image>();
        object.add_component<TipTextManager>().the_name = phrase;
        return object;
    }

    std::string shown() const { return tip.Tip_Text_txt->get_component<ui::Text>()->text(); }
    engine::Vec3 where() const { return tip.transform().world_position(); }

    // The order matters: the driver needs the harness, and the tip is built on the screen.
    testing_support::EngineHarness harness;
    testing_support::UiDriver pointer{harness};
    SceneObject& screen = ui::create_ui_object("Screen", nullptr);
    Tip_Text& tip = Tip_Text::build(screen);
    SceneObject* led = nullptr;
    SceneObject* motor = nullptr;
};

TEST_F(TipText, ShowsThePhraseNextToThePointerOneSecondAfterEntering) {
    // Entering sets the text at once; only showing the panel waits. That is why the text can be
    // checked while the tip is still hidden.
    pointer.move({150, 150});
    EXPECT_EQ(shown(), "Turns a LED on or off");  // the name without its "-txt"
    EXPECT_FALSE(tip.is_shown());
    // The two steps bracket the delay: 0.9 s is too early, 1.1 s in total is past it.
    harness.step(0.9);
    EXPECT_FALSE(tip.is_shown());
    harness.step(0.2);
    ASSERT_TRUE(tip.is_shown());
    // A tenth of its width to the right, a tenth of its height above the pointer; as wide as
    // its words need.
    const engine::Vec2 size = ui::rect_of(tip.object()).size();
    EXPECT_LT(size.x, 480);
    EXPECT_GT(size.x, 150);
    // For a tip 200 wide and 40 high this means x = 150 + 20 = 170 and y = 150 - 4 = 146; y grows
    // downwards, so a smaller y is higher.
    EXPECT_FLOAT_EQ(where().x, 150 + size.x / 10);
    EXPECT_FLOAT_EQ(where().y, 150 - size.y / 10);
    // Placed once: it does not follow the pointer inside the control.
    pointer.move({160, 170});
    EXPECT_FLOAT_EQ(where().x, 150 + size.x / 10);
    pointer.move({600, 600});
    EXPECT_FALSE(tip.is_shown());
}

TEST_F(TipText, ShowsTheCurrentLanguageOrThePhraseNameWhenItHasNoText) {
    struct Case {
        int language;
        engine::Vec2 over;
        const char* expected;
    };
    // Language 2 appears twice: Led has no text there and shows its name, while Motor has one.
    for (const Case c : {Case{1, {150, 150}, "Liga ou desliga um LED"}, Case{2, {150, 150}, "Tip_Led"},
                         Case{2, {150, 350}, "Gira un motor"}, Case{0, {150, 350}, "Turns a motor"}}) {
        engine::Settings::set_int("lang", c.language);
        // Leaving first makes each case a fresh entry, which is when the text is looked up in the
        // language set just before.
        pointer.move({600, 600});
        pointer.move(c.over);
        EXPECT_EQ(shown(), c.expected) << c.language;
    }
    // The other tests expect texts in the first language.
    engine::Settings::set_int("lang", 0);
    // A name that no phrase has shows as it is.
    tip.Set_Text("Nothing-txt here");
    // The "-txt" is taken out wherever it stands in the name, not only at its end.
    EXPECT_EQ(shown(), "Nothing here");
}

TEST_F(TipText, MovingOnWithinASecondShowsOnlyTheSecondControlsTipASecondAfterIt) {
    pointer.move({150, 150});
    harness.step(0.6);
    pointer.move({150, 350});
    // By now 1.2 s have passed since the first control was entered but only 0.6 s since the
    // second. A wait left running from the first would show the tip here.
    harness.step(0.6);
    EXPECT_FALSE(tip.is_shown()) << "the first control's tip never shows";
    EXPECT_EQ(shown(), "Turns a motor");
    // This makes 1.1 s on the second control.
    harness.step(0.5);
    EXPECT_TRUE(tip.is_shown());
    EXPECT_FLOAT_EQ(where().y, 350 - ui::rect_of(tip.object()).size().y / 10);
}

TEST_F(TipText, LeavingBeforeASecondNeverShowsItAndAPrimaryClickHidesIt) {
    pointer.move({150, 150});
    harness.step(0.5);
    pointer.move({600, 150});
    // Long enough for a wait that was not cancelled to run out.
    harness.step(2);
    EXPECT_FALSE(tip.is_shown());

    pointer.move({150, 150});
    harness.step(1.1);
    ASSERT_TRUE(tip.is_shown());
    pointer.press(ui::PointerButton::Right);
    pointer.release(ui::PointerButton::Right);
    EXPECT_TRUE(tip.is_shown()) << "only the primary button hides it";
    pointer.press();
    EXPECT_FALSE(tip.is_shown());
    pointer.release();
    // The pointer is still over the control, so this checks that a click hides the tip for good
    // and does not start a new wait.
    harness.step(1.5);
    EXPECT_FALSE(tip.is_shown());
}

TEST_F(TipText, ATipThatWouldLeaveTheScreenStaysInsideIt) {
    control("Top", {0, 0}, "Tip_Motor");
    // Starts 60 from the right edge and is 200 wide, so the pointer can get close to that edge
    // while still on the control.
    control("Corner", {engine::ui::Screen::size().x - 60, 400}, "Tip_Led");
    // The two new controls were added after the frame in SetUp and need one of their own.
    harness.frames(1);
    pointer.move({100, 20});
    harness.step(1.1);
    const engine::Vec2 size = ui::rect_of(tip.object()).size();
    // The tip's position is its lower left corner, so y minus the height is its top edge. With a
    // height of 40 the usual place would put that edge at 20 - 4 - 40 = -24, off the screen, so
    // the tip goes below the pointer.
    EXPECT_GE(where().y - size.y, 20) << "below the pointer at the top edge";
    pointer.move({engine::ui::Screen::size().x - 10, 450});
    harness.step(1.1);
    // Pushed left until its right edge meets the screen's; the height above the pointer stays the
    // usual one.
    EXPECT_FLOAT_EQ(where().x + ui::rect_of(tip.object()).size().x, engine::ui::Screen::size().x);
    // Uses the height measured for the first tip, so both phrases are expected to give tips of
    // equal height.
    EXPECT_FLOAT_EQ(where().y, 450 - size.y / 10);
}

TEST_F(TipText, StopAndRepositionKeepTheText) {
    auto& forwarder = screen.add_component<Find_TipText>();
    forwarder.Set_Text("Tip_Motor");
    // After stopping, no wait may be left to show the tip; Reposition then starts a full second
    // again and finds the text unchanged.
    tip.Stop_Reposition();
    harness.step(1.5);
    EXPECT_FALSE(tip.is_shown());
    tip.Reposition();
    harness.step(1.1);
    EXPECT_TRUE(tip.is_shown());
    EXPECT_EQ(shown(), "Turns a motor");
    forwarder.Disable_TipText();
    EXPECT_FALSE(tip.is_shown());
}

// This tip is never switched off: it is hidden by moving it to (5000, 5000), so the tests check
// its position instead of a shown flag.
class PlainToolTip : public ::testing::Test {
protected:
    void SetUp() override {
        screen.add_component<ui::Canvas>();
        SceneObject& panel = ui::create_ui_object("Tool_Tip", &screen);
        ui::rect_of(panel).place_at({0, 0}, {200, 40});
        SceneObject& words = ui::create_ui_object("Text", &panel);
        text = &words.add_component<ui::Text>();
        manager = &panel.add_component<ToolTipManager>();
        // The text box is linked before the first frame runs.
        manager->toolTipTextBox = text;
        SceneObject& button = ui::create_ui_object("Button", &screen);
        ui::rect_of(button).place_at({100, 100}, {200, 100});
        button.add_component<ui::Image>();
        handler = &button.add_component<ToolTipHandler>();
        handler->toolTipText = "Sends the program";
        harness.frames(1);
    }

    engine::Vec3 where() const { return manager->transform().world_position(); }

    testing_support::EngineHarness harness;
    testing_support::UiDriver pointer{harness};
    SceneObject& screen = ui::create_ui_object("Screen", nullptr);
    ui::Text* text = nullptr;
    ToolTipManager* manager = nullptr;
    ToolTipHandler* handler = nullptr;
};

TEST_F(PlainToolTip, ShowsTheTextAboveThePointerASecondLaterUntilTheControlIsLeft) {
    EXPECT_EQ(handler->ReturnData(false).shown, false);
    // The data names the handler's own object as the control the tip belongs to.
    EXPECT_EQ(handler->ReturnData(true).rect.get(), &handler->object());
    pointer.move({150, 150});
    EXPECT_EQ(text->text(), "Sends the program");
    harness.step(0.9);
    EXPECT_NE(where().x, 150);
    harness.step(0.2);
    EXPECT_FLOAT_EQ(where().x, 150);
    // Ten above the pointer, 150 - 10, whatever the tip's size.
    EXPECT_FLOAT_EQ(where().y, 140);
    // A click does not hide this tip.
    pointer.press();
    pointer.release();
    EXPECT_FLOAT_EQ(where().x, 150);
    pointer.move({600, 600});
    EXPECT_EQ(where(), (engine::Vec3{5000, 5000, 0}));
}

TEST_F(PlainToolTip, LeavingEarlyCancelsItAndADisabledManagerHearsNothing) {
    pointer.move({150, 150});
    harness.step(0.5);
    pointer.move({600, 600});
    // 1.5 s after entering, so a wait that was not cancelled would have moved the tip by now.
    harness.step(1);
    EXPECT_EQ(where(), (engine::Vec3{5000, 5000, 0}));
    manager->set_enabled(false);
    // The event is static and outlives the manager, so a subscription left behind would reach a
    // manager that is disabled or gone.
    EXPECT_EQ(ToolTipManager::OnToolTip.subscriber_count(), 0u);
    pointer.move({150, 150});
    harness.step(1.5);
    EXPECT_EQ(where(), (engine::Vec3{5000, 5000, 0}));
}

}  // namespace
