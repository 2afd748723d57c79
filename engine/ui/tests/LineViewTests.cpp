// A long text in a scroll view: labels for the lines in view only, read only while the view is
// seen, indented by its tabs, and the scroll view's content as large as the whole text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Component.h"
#include "engine/ui/LineView.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

using namespace ui_test;

namespace {

// Keeps the text, as a generator keeps its output.
class TextOwner : public engine::Copyable<TextOwner> {
public:
    std::string text;
    int reads = 0;
};

// A 300 x 200 viewport under a mask, its content and the view; the text has 1,000 numbered lines.
struct CodeScroll {
    CodeScroll() {
        viewport.add_component<ui::RectMask>();
        scroll.set_content(&content);
        scroll.set_inertia(false);
        view.set_font_size(16);
        view.set_padding({10, 5});
        for (int i = 0; i < 1000; ++i) owner.text += std::string(static_cast<std::size_t>(i % 3), '\t') + "line " + std::to_string(i) + "\n";
        show();
    }

    void show() {
        view.show(owner, [this]() -> const std::string& {
            ++owner.reads;
            return owner.text;
        });
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const ui::Text* label : view.labels()) texts.push_back(label->text());
        return texts;
    }
    float line_height() const { return view.line_height(); }

    testing_support::EngineHarness harness;
    SceneObject& canvas = make_canvas();
    SceneObject& area = make_placed_rect("Area", canvas, {100, 100}, {300, 200});
    SceneObject& viewport = make_placed_rect("Viewport", area, {0, 0}, {300, 200});
    SceneObject& content = make_placed_rect("Content", viewport, {0, 0}, {300, 200});
    ui::ScrollRect& scroll = viewport.add_component<ui::ScrollRect>();
    ui::LineView& view = make_placed_rect("Lines", content, {0, 0}, {300, 200}).add_component<ui::LineView>();
    TextOwner& owner = engine::SceneObject::create("Owner").add_component<TextOwner>();
};

class LineViewTest : public ::testing::Test, public CodeScroll {};

TEST_F(LineViewTest, OnlyTheLinesInViewGetLabelsAndTheContentHoldsTheWholeText) {
    harness.frames(1);
    const std::size_t in_view = static_cast<std::size_t>(std::floor((200 - 5) / line_height())) + 1;
    ASSERT_EQ(view.labels().size(), in_view);
    EXPECT_EQ(shown().front(), "line 0");
    EXPECT_EQ(shown()[1], "line 1") << "its tab is an indent, not text";
    EXPECT_EQ(view.line_count(), 1000u) << "the final line feed starts no line";
    EXPECT_FLOAT_EQ(ui::rect_of(content).size_delta().y, 2 * 5 + 1000 * line_height());

    // Each tab indents by four spaces, as a label draws a tab.
    const float tab = ui::TextMeasurer::current().width("    ", 16, ui::FontStyle::Normal);
    const auto labels = view.labels();
    EXPECT_FLOAT_EQ(ui::rect_of(labels[2]->object()).screen_rect().left(), 100 + 10 + 2 * tab);
    EXPECT_FLOAT_EQ(ui::rect_of(labels[2]->object()).screen_rect().top(), 100 + 5 + 2 * line_height());
}

TEST_F(LineViewTest, ScrollingShowsTheLinesNowInViewInTheSameFrame) {
    harness.frames(1);
    engine::ui::PointerEvent wheel;
    wheel.scroll_delta = {0, -1};
    // A notch moves three lines: the padding above the first line still shows a part of line 2.
    scroll.on_scroll(wheel);
    EXPECT_EQ(view.first_line_shown(), 2u);
    scroll.on_scroll(wheel);
    EXPECT_EQ(view.first_line_shown(), 5u);
    EXPECT_EQ(shown().front(), "line 5");
    // To the end: the last line is the last label.
    scroll.set_vertical_normalized_position(0);
    EXPECT_EQ(shown().back(), "line 999");
    harness.frames(1);
    EXPECT_EQ(shown().back(), "line 999");
}

TEST(LineView, AViewNobodySeesNeverReadsItsText) {
    struct Case {
        const char* name;
        std::function<void(CodeScroll&)> hide;
    };
    const Case cases[] = {
        {"slid out of its masked area", [](CodeScroll& t) {
             t.area.add_component<ui::RectMask>();
             ui::rect_of(t.viewport).set_anchored_position({400, 0});
         }},
        {"off the screen", [](CodeScroll& t) { ui::rect_of(t.area).set_anchored_position({900, 100}); }},
        {"switched off", [](CodeScroll& t) { t.view.object().set_active(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CodeScroll t;
        c.hide(t);
        t.harness.frames(1);
        const int reads = t.owner.reads;
        for (int i = 0; i < 5; ++i) {
            t.owner.text += "more\n";
            t.show();
            t.harness.frames(1);
        }
        EXPECT_EQ(t.owner.reads, reads);
    }
}

TEST_F(LineViewTest, AChangedTextIsShownWhenTheViewIsNextSeen) {
    area.add_component<ui::RectMask>();
    ui::rect_of(viewport).set_anchored_position({400, 0});
    harness.frames(1);
    owner.text = "only\n\tline\n";
    show();
    harness.frames(1);
    ui::rect_of(viewport).set_anchored_position({0, 0});
    harness.frames(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"only", "line"}));
    EXPECT_FLOAT_EQ(ui::rect_of(content).size_delta().y, 2 * 5 + 2 * line_height());
}

TEST_F(LineViewTest, AViewWhoseOwnerIsGoneShowsNothing) {
    harness.frames(1);
    engine::SceneObject::destroy_immediate(owner.object());
    EXPECT_EQ(view.text(), "");
    scroll.set_vertical_normalized_position(0.5f);
    harness.frames(1);
    EXPECT_TRUE(view.labels().empty());
    EXPECT_EQ(view.line_count(), 0u);
}

}  // namespace
