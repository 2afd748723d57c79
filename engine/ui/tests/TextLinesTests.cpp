// Texts keep their split into lines between frames; every change that moves a line break or
// recolours a run must show in the next split.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

using namespace ui_test;

namespace {

// Lines as text, each run with its colour's red byte: enough to see breaks, runs and colours.
std::vector<std::string> describe(const std::vector<ui::TextLine>& lines) {
    std::vector<std::string> out;
    for (const ui::TextLine& line : lines) {
        std::ostringstream s;
        s << line.width << ":";
        for (const ui::TextRun& run : line.runs) s << "[" << run.text << "|" << run.color.r << "]";
        out.push_back(s.str());
    }
    return out;
}

// Every character 10 pixels wide, whatever the font.
class WideMeasurer : public ui::TextMeasurer {
public:
    float width(std::string_view text, float, ui::FontStyle) const override {
        return 10.0f * static_cast<float>(text.size());
    }
    float line_height(float font_size, ui::FontStyle) const override { return font_size; }
};

struct Change {
    const char* name;
    std::function<void(ui::Text&)> apply;
};

class KeptTextLines : public ::testing::TestWithParam<Change> {
protected:
    ui::Text& make_label(const std::string& name) {
        SceneObject& object = make_placed_rect(name, canvas, {}, {60, 100});
        auto& text = object.add_component<ui::Text>();
        text.set_font_size(10);  // the estimate: 5.5 pixels a character
        text.set_text("<color=#FF0000>red</color> and blue words");
        return text;
    }
    void TearDown() override { ui::TextMeasurer::set_current(nullptr); }

    testing_support::EngineHarness harness;
    SceneObject& canvas = make_canvas();
};

TEST_P(KeptTextLines, FollowEveryChange) {
    ui::Text& drawn = make_label("Drawn");
    const std::vector<std::string> before = describe(drawn.lines());
    describe(drawn.lines_for_width(-1));  // the preferred size asked for too
    ui::Text& fresh = make_label("Fresh");  // its lines not asked for yet
    GetParam().apply(drawn);
    GetParam().apply(fresh);
    EXPECT_EQ(describe(drawn.lines()), describe(fresh.lines()));
    EXPECT_EQ(describe(drawn.lines_for_width(-1)), describe(fresh.lines_for_width(-1)));
    EXPECT_NE(describe(drawn.lines()), before) << "the change should show in the lines";
}

INSTANTIATE_TEST_SUITE_P(
    Text, KeptTextLines,
    ::testing::Values(
        Change{"NewText", [](ui::Text& t) { t.set_text("one two three four five"); }},
        Change{"Narrower", [](ui::Text& t) { ui::rect_of(t.object()).set_size_delta({30, 100}); }},
        Change{"LargerFont", [](ui::Text& t) { t.set_font_size(14); }},
        Change{"BoldFont", [](ui::Text& t) { t.set_font_style(ui::FontStyle::Bold); }},
        Change{"OtherColour", [](ui::Text& t) { t.set_color(ui::Color{0.5f, 0, 0, 1}); }},
        Change{"NoMarkup", [](ui::Text& t) { t.set_rich_text(false); }},
        Change{"NoWrapping", [](ui::Text& t) { t.set_horizontal_overflow(ui::HorizontalOverflow::Overflow); }},
        Change{"OtherMeasurer",
               [](ui::Text&) { ui::TextMeasurer::set_current(std::make_shared<const WideMeasurer>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptTextLinesOfACopy, FollowTheCopysOwnWidth) {
    testing_support::EngineHarness harness;
    SceneObject& canvas = make_canvas();
    SceneObject& wide = make_placed_rect("Wide", canvas, {}, {200, 100});
    auto& text = wide.add_component<ui::Text>();
    text.set_font_size(10);
    text.set_text("red and blue words");
    ASSERT_EQ(text.lines().size(), 1u);

    SceneObject& copy = SceneObject::instantiate(wide, &canvas);
    ui::rect_of(copy).set_size_delta({40, 100});
    EXPECT_GT(copy.get_component<ui::Text>()->lines().size(), 1u);
    EXPECT_EQ(text.lines().size(), 1u);
}

// Fonts have no picture for a tab, so indented code would show boxes: a tab is four spaces wide.
TEST(TextTabs, StandForFourSpacesInLinesAndRuns) {
    testing_support::EngineHarness harness;
    ui::TextMeasurer::set_current(std::make_shared<const WideMeasurer>());
    SceneObject& canvas = make_canvas();
    auto& text = make_placed_rect("Code", canvas, {}, {400, 100}).add_component<ui::Text>();
    text.set_text("if x:\n\tled()\n\t\tstop()");
    EXPECT_EQ(text.plain_text(), "if x:\n    led()\n        stop()");
    EXPECT_EQ(describe(text.lines()), (std::vector<std::string>{"50:[if x:|1]", "90:[    led()|1]", "140:[        stop()|1]"}));
    ui::TextMeasurer::set_current(nullptr);
}

// A wrapped text breaks between words; a word wider than its box makes the whole text smaller
// instead of breaking in the middle ("Movimient/o"); a one-line text can shrink to fit its box.
TEST(TextSize, ShrinksToFitItsLongestWordOrItsOneLineInsteadOfBreakingOrRunningOut) {
    // Each character half as wide as the font is tall.
    class SizedMeasurer : public ui::TextMeasurer {
    public:
        float width(std::string_view text, float size, ui::FontStyle) const override {
            return 0.5f * size * static_cast<float>(text.size());
        }
        float line_height(float size, ui::FontStyle) const override { return size; }
    };
    testing_support::EngineHarness harness;
    ui::TextMeasurer::set_current(std::make_shared<const SizedMeasurer>());
    SceneObject& canvas = make_canvas();
    const struct {
        float width;
        int size;
        std::vector<std::string> lines;
    } cases[] = {
        {400, 20, {"190:[Movimiento adelante|1]"}},
        {120, 20, {"100:[Movimiento|1]", "80:[adelante|1]"}},
        {60, 12, {"60:[Movimiento|1]", "48:[adelante|1]"}},
    };
    for (const auto& c : cases) {
        auto& text = make_placed_rect("Words", canvas, {}, {c.width, 100}).add_component<ui::Text>();
        text.set_font_size(20);
        text.set_text("Movimiento adelante");
        EXPECT_EQ(text.shown_font_size(), c.size) << c.width;
        EXPECT_EQ(describe(text.lines()), c.lines) << c.width;
        EXPECT_FLOAT_EQ(text.line_height(), static_cast<float>(c.size)) << c.width;
    }
    // One line that shrinks to fit: "New folder" on a small button.
    auto& button = make_placed_rect("Button", canvas, {}, {60, 40}).add_component<ui::Text>();
    button.set_font_size(20);
    button.set_text("New folder");
    button.set_horizontal_overflow(ui::HorizontalOverflow::Overflow);
    EXPECT_EQ(button.shown_font_size(), 20) << "it runs past its box unless asked to shrink";
    button.set_shrink_to_fit(true);
    EXPECT_EQ(button.shown_font_size(), 12);
    EXPECT_EQ(describe(button.lines()), std::vector<std::string>{"60:[New folder|1]"});
    ui::rect_of(button.object()).set_size_delta({200, 40});
    EXPECT_EQ(button.shown_font_size(), 20) << "a wider box takes it back";
    ui::TextMeasurer::set_current(nullptr);
}

}  // namespace
