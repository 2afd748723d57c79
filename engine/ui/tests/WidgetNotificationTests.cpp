/*
 * Drives toggles, a slider, dropdowns and input fields through their setters and through simulated
 * clicks and keys, then checks the value, the text shown and the notifications sent. A recorder
 * hooked to a widget's callback appends to a list, and comparing the whole list shows missing,
 * repeated and misordered calls alike. Setters named without_notify must change the state and
 * leave that list as it was. Widgets are placed at fixed spots on the 800 x 600 canvas, and a
 * frame is run between building them and the first click.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiDriver.h"
#include "UiTestScene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace ui_test;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the driver takes the harness, and
    // the canvas is created while the harness already exists.
    testing_support::EngineHarness harness;
    testing_support::UiDriver driver{harness};
    SceneObject& canvas = make_canvas();
};

// Each change is logged as the toggle's index with + for on or - for off, so one list shows the
// order across the whole group.
TEST_F(WidgetTest, ToggleNotifiesOnlyOnChangeAndAGroupKeepsOneOn) {
    SceneObject& group_object = make_placed_rect("Group", canvas, {0, 0}, {300, 50});
    auto& group = group_object.add_component<ui::ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<ui::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        SceneObject& t = make_panel("T" + std::to_string(i), group_object, {i * 100.0f, 0}, {90, 50});
        auto& toggle = t.add_component<ui::Toggle>();
        toggle.set_group(&group);
        toggle.on_value_changed.add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    toggles[0]->set_is_on(true);
    toggles[0]->set_is_on(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));

    // Turning toggle 1 on silently also turns toggle 0 off silently: the group still keeps one on,
    // and no "0-" is logged.
    toggles[1]->set_is_on_without_notify(true);
    EXPECT_FALSE(toggles[0]->is_on());
    EXPECT_EQ(changes.size(), 1u);

    harness.frames(1);
    driver.click("Canvas/Group/T2");
    // The group reports the toggle that goes off before the one that comes on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "1-", "2+"}));
    driver.click("Canvas/Group/T2");  // the only one on stays on
    EXPECT_TRUE(toggles[2]->is_on());
    EXPECT_EQ(changes.size(), 3u);

    // With switching off allowed, the same click that did nothing above turns the last toggle off
    // and reports it.
    group.set_allow_switch_off(true);
    driver.click("Canvas/Group/T2");
    EXPECT_FALSE(group.any_toggles_on());
    EXPECT_EQ(changes.back(), "2-");
}

TEST_F(WidgetTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    SceneObject& object = make_panel("Slider", canvas, {0, 0}, {200, 20});
    auto& slider = object.add_component<ui::Slider>();
    slider.set_min_value(0);
    slider.set_max_value(10);
    slider.set_whole_numbers(true);
    std::vector<float> seen;
    slider.on_value_changed.add([&](float v) { seen.push_back(v); });

    slider.set_value(3.4f);
    slider.set_value(3.2f);   // rounds to the same 3
    slider.set_value(42);     // clamps to 10
    // The silent 5 is missing from the list but is the value, halfway along the range 0 to 10.
    slider.set_value_without_notify(5);
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));
    EXPECT_FLOAT_EQ(slider.value(), 5);
    EXPECT_FLOAT_EQ(slider.normalized_value(), 0.5f);

    // Pressing at three quarters of the track sets the value there.
    harness.frames(1);
    // The slider spans x from 0 to 200, so x 150 is 0.75 of the range 0 to 10, which is 7.5 before
    // rounding.
    driver.click(Vec2{150, 10});
    EXPECT_FLOAT_EQ(slider.value(), 8);  // 7.5 rounds up
    EXPECT_EQ(seen.back(), 8);
}

// A dropdown with a list template laid out as the toolkit expects.
ui::Dropdown& make_dropdown(SceneObject& canvas) {
    SceneObject& object = make_panel("Port", canvas, {100, 100}, {150, 30});
    auto& dropdown = object.add_component<ui::Dropdown>();
    SceneObject& label = make_placed_rect("Label", object, {0, 0}, {150, 30});
    dropdown.set_caption_text(&label.add_component<ui::Text>());
    // The list opened later is found by the names used here: Viewport, Content, and one item
    // object for each option, with its own Item Label.
    SceneObject& templ = make_panel("Template", object, {0, 30}, {150, 90});
    SceneObject& viewport = make_placed_rect("Viewport", templ, {0, 0}, {150, 90});
    SceneObject& content = make_placed_rect("Content", viewport, {0, 0}, {150, 30});
    SceneObject& item = make_panel("Item", content, {0, 0}, {150, 30});
    item.add_component<ui::Toggle>();
    SceneObject& item_label = make_placed_rect("Item Label", item, {0, 0}, {150, 30});
    dropdown.set_item_text(&item_label.add_component<ui::Text>());
    dropdown.set_list_template(&templ);
    return dropdown;
}

TEST_F(WidgetTest, DropdownNotifiesOnChangeAllowsNoChoiceAndPicksFromItsPopup) {
    auto& dropdown = make_dropdown(canvas);
    dropdown.add_options(std::vector<std::string>{"A", "B", "C"});
    std::vector<int> seen;
    dropdown.on_value_changed.add([&](int v) { seen.push_back(v); });
    ui::Text* caption = dropdown.caption_text();

    // Options have indexes 0 to 2, and -1 means no choice. Of these five calls only the first,
    // third and fifth change the value, which gives 2, -1, 2.
    dropdown.set_value(2);
    dropdown.set_value(2);
    dropdown.set_value(-1);
    dropdown.set_value(-7);  // clamps to -1: no change
    dropdown.set_value(9);   // clamps to 2
    EXPECT_EQ(seen, (std::vector<int>{2, -1, 2}));
    EXPECT_EQ(caption->text(), "C");
    // The caption follows a silent change too; only the callback is skipped.
    dropdown.set_value_without_notify(-1);
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(seen.size(), 3u);

    // Rebuilding the list keeps the choice where it still exists.
    dropdown.set_value_without_notify(1);
    // The choice is kept by index, not by text: 1 was "B" and is "Y" after the rebuild.
    dropdown.clear_options();
    dropdown.add_options(std::vector<std::string>{"X", "Y"});
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(caption->text(), "Y");

    harness.frames(1);
    driver.click("Canvas/Port");
    ASSERT_TRUE(dropdown.is_expanded());
    EXPECT_NE(harness.find("Canvas/Blocker"), nullptr);
    // An item is named by its index and its option's text, so this path changes if either does.
    SceneObject* first = harness.find("Canvas/Port/Dropdown List/Viewport/Content/Item 0: X");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->find_child("Item Label")->get_component<ui::Text>()->text(), "X");
    driver.click("Canvas/Port/Dropdown List/Viewport/Content/Item 0: X");
    EXPECT_FALSE(dropdown.is_expanded());
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(seen.back(), 0);
    // The list counts as closed right after the click, but the blocker is looked for only after
    // another frame has run.
    harness.frames(1);
    EXPECT_EQ(harness.find("Canvas/Blocker"), nullptr);

    // A click beside an open list lands on the blocker and only closes it.
    driver.click("Canvas/Port");
    ASSERT_TRUE(dropdown.is_expanded());
    // This point is far from the button and its list, which span x from 100 to 250. The count
    // stays at the four changes made so far.
    driver.click(Vec2{700, 500});
    EXPECT_FALSE(dropdown.is_expanded());
    EXPECT_EQ(seen.size(), 4u);
}

// Escape closes an open list and no one else sees the key: a panel under it stays open.
TEST_F(WidgetTest, EscapeClosesAnOpenDropdownListAndGoesNoFurther) {
    auto& dropdown = make_dropdown(canvas);
    dropdown.add_options(std::vector<std::string>{"A", "B"});
    harness.frames(1);
    driver.click("Canvas/Port");
    ASSERT_TRUE(dropdown.is_expanded());
    EXPECT_EQ(ui::Dropdown::expanded(), &dropdown);
    driver.key(ui::Key::Escape);
    EXPECT_FALSE(dropdown.is_expanded());
    EXPECT_EQ(ui::Dropdown::expanded(), nullptr);
    // The key was pressed, yet the input no longer reports it: the dropdown has used it up for
    // others that ask.
    EXPECT_FALSE(ui::EventSystem::current().input().key_went_down(ui::Key::Escape));
    EXPECT_EQ(dropdown.value(), 0) << "the choice stays";
    driver.key(ui::Key::Escape);
    harness.frames(1);
    EXPECT_EQ(dropdown.value(), 0);
}

// One row of typed input and the text that should remain; a limit of 0 means no limit.
struct TypingCase {
    ui::ContentType type;
    int limit;
    const char* typed;
    const char* expected;
};

// Tests declared with TEST_F on this fixture have no parameter and must not call GetParam.
class InputFieldTest : public WidgetTest, public ::testing::WithParamInterface<TypingCase> {
protected:
    ui::InputField& make_field() {
        SceneObject& object = make_panel("Field", canvas, {0, 0}, {300, 30});
        auto& field = object.add_component<ui::InputField>();
        SceneObject& text = make_placed_rect("Text", object, {0, 0}, {300, 30});
        field.set_text_component(&text.add_component<ui::Text>());
        harness.frames(1);
        return field;
    }
};

TEST_P(InputFieldTest, TypingPassesTheContentTypeAndLimit) {
    auto& field = make_field();
    field.set_content_type(GetParam().type);
    field.set_character_limit(GetParam().limit);
    driver.click("Canvas/Field");
    ASSERT_TRUE(field.is_focused());
    driver.type(GetParam().typed);
    EXPECT_EQ(field.text(), GetParam().expected);
    // The text component is compared with display_text, not text, as what is shown may differ from
    // what is stored, for instance in a password field.
    EXPECT_EQ(field.text_component()->text(), field.display_text());
}

// A number keeps a minus only at its start, and a decimal number only its first point: "-1.2.5x"
// loses the second point and the x, leaving "-1.25". A name loses its leading spaces and gets a
// capital at the start of a word, but not after the apostrophe.
INSTANTIATE_TEST_SUITE_P(ContentTypes, InputFieldTest,
                         ::testing::Values(TypingCase{ui::ContentType::Standard, 0, "Hi <b>!", "Hi <b>!"},
                                           TypingCase{ui::ContentType::Standard, 4, "abcdef", "abcd"},
                                           TypingCase{ui::ContentType::IntegerNumber, 0, "-12-3.4a", "-1234"},
                                           TypingCase{ui::ContentType::IntegerNumber, 3, "98765", "987"},
                                           TypingCase{ui::ContentType::DecimalNumber, 0, "-1.2.5x", "-1.25"},
                                           TypingCase{ui::ContentType::Alphanumeric, 0, "a b_9!Z", "ab9Z"},
                                           TypingCase{ui::ContentType::Name, 0, "  ann o'neil", "Ann O'neil"},
                                           TypingCase{ui::ContentType::Password, 0, "s3cret", "s3cret"}));

TEST_F(InputFieldTest, EditingNotifiesChangesAndEndsOnEnterOrEscape) {
    auto& field = make_field();
    // Shared, as the field may still end its edit while the test's objects are torn down.
    auto changes = std::make_shared<std::vector<std::string>>();
    auto ends = std::make_shared<std::vector<std::string>>();
    auto& changed = *changes;
    auto& ended = *ends;
    // The callbacks hold copies of the shared pointers, so the lists live as long as the field can
    // call them; the references above only shorten the checks.
    field.on_value_changed.add([changes](const std::string& t) { changes->push_back(t); });
    field.on_end_edit.add([ends](const std::string& t) { ends->push_back(t); });

    field.set_text("12");
    field.set_text("12");
    field.set_text_without_notify("34");
    EXPECT_EQ(changed, (std::vector<std::string>{"12"}));

    driver.click("Canvas/Field");  // focusing selects everything
    // The selected "34" is replaced, so the text becomes "5" and not "345". The next call types
    // two characters but gives one notification, "567".
    driver.type("5");
    driver.type("67");
    // Shift with Left selects the 7, and Backspace deletes the selection, leaving "56".
    driver.key(ui::Key::Left, ui::ShiftModifier);
    driver.key(ui::Key::Backspace);
    EXPECT_EQ(field.text(), "56");
    driver.key(ui::Key::Enter);
    EXPECT_FALSE(field.is_focused());
    EXPECT_EQ(changed, (std::vector<std::string>{"12", "5", "567", "56"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"56"}));

    // Escape takes the edit back; a click elsewhere also ends an edit.
    driver.click("Canvas/Field");
    // The 9 replaces the selected "56" until Escape brings it back. Escape still ends the edit,
    // which adds the second "56" to the ends.
    driver.type("9");
    driver.key(ui::Key::Escape);
    EXPECT_EQ(field.text(), "56");
    driver.click("Canvas/Field");
    // End drops the selection made by focusing and puts the caret last, so the 7 is appended
    // instead of replacing "56".
    driver.key(ui::Key::End);
    driver.type("7");
    driver.click(Vec2{700, 500});
    EXPECT_EQ(ended, (std::vector<std::string>{"56", "56", "567"}));

    // A read-only field may be clicked, but neither typing nor deleting changes its text.
    field.set_read_only(true);
    driver.click("Canvas/Field");
    driver.type("x");
    driver.key(ui::Key::Backspace);
    EXPECT_EQ(field.text(), "567");
}

}  // namespace
