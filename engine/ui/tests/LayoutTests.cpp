/*
 * Checks the rectangles, text runs and draw order that the layout gives, against numbers worked
 * out by hand. Most tests build a small canvas, set the anchors, groups or text, call
 * refresh_layout() and read screen rectangles; a change made after that needs another refresh
 * before the rectangles are read again. Screen rectangles are in pixels with y running down, while
 * sizes and offsets set on objects are in canvas units, multiplied by the canvas scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace ui_test;
using engine::ui::Rect;

namespace {

void expect_rect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class LayoutTest : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
};

TEST_F(LayoutTest, AnchoredRectsUnderACanvasScaledFromItsReferenceResolution) {
    SceneObject& canvas = make_canvas();
    ui::Screen::set_size(1600, 1200);
    // The scale is 1600 / 800 = 1200 / 600 = 2, the same both ways, so how width and height are
    // blended does not matter here.
    canvas.get_component<ui::Canvas>()->set_reference_resolution({800, 600});

    SceneObject& centred = ui::create_ui_object("Centred", &canvas);
    ui::RectTransform& c = ui::rect_of(centred);
    c.set_size_delta({100, 50});
    c.set_anchored_position({10, 20});

    SceneObject& stretched = ui::create_ui_object("Stretched", &canvas);
    ui::RectTransform& s = ui::rect_of(stretched);
    s.set_anchors({0, 0}, {1, 1});
    s.set_offset_min({10, 20});
    s.set_offset_max({-30, -40});

    SceneObject& corner = ui::create_ui_object("Corner", &stretched);
    ui::RectTransform& k = ui::rect_of(corner);
    k.set_anchors({1, 1}, {1, 1});
    k.set_pivot({1, 1});
    k.set_size_delta({20, 10});

    ui::refresh_layout();
    EXPECT_FLOAT_EQ(canvas.get_component<ui::Canvas>()->scale_factor(), 2.0f);
    // In canvas units the middle is {400, 300}; plus {10, 20} and minus half the size gives {360,
    // 295}, doubled on the screen.
    expect_rect(c.screen_rect(), {720, 590, 200, 100});
    // The offsets are measured from the two anchored corners: left 10, top 20, right 800 - 30 =
    // 770, bottom 600 - 40 = 560. That is 760 x 540 units, or 1520 x 1080 pixels.
    expect_rect(s.screen_rect(), {20, 40, 1520, 1080});
    // Anchor and pivot are both the far corner, so this rectangle ends exactly where its parent
    // does, at {770, 560}, and starts at {750, 550}.
    expect_rect(k.screen_rect(), {1500, 1100, 40, 20});
    EXPECT_FLOAT_EQ(s.rect().width, 760);

    // The screen grows: stretched rectangles follow, fixed-size ones keep their size in canvas units.
    ui::Screen::set_size(3200, 2400);
    ui::refresh_layout();
    // The scale is now 4 and the canvas is still 800 x 600 units, so every number is twice the one
    // before.
    expect_rect(c.screen_rect(), {1440, 1180, 400, 200});
    expect_rect(k.screen_rect(), {3000, 2200, 80, 40});
}

TEST_F(LayoutTest, ScaleBlendsWidthAndHeightRatios) {
    struct Case {
        float match;
        float expected;
    };
    SceneObject& canvas = make_canvas();
    auto& c = *canvas.get_component<ui::Canvas>();
    c.set_reference_resolution({800, 600});
    ui::Screen::set_size(1600, 600);
    // The width ratio is 2 and the height ratio 1. Halfway gives the square root of 2, not 1.5:
    // the blend is between powers of the ratios, so that doubling and halving weigh the same.
    for (Case k : {Case{0, 2}, Case{1, 1}, Case{0.5f, std::sqrt(2.0f)}}) {
        c.set_match_width_or_height(k.match);
        EXPECT_NEAR(c.scale_factor(), k.expected, 1e-5f) << "match " << k.match;
    }
}

TEST_F(LayoutTest, ReparentingKeepsTheScreenPlaceAndWorldMovesAnchoredPosition) {
    SceneObject& canvas = make_canvas();
    SceneObject& a = make_placed_rect("A", canvas, {100, 100}, {300, 300});
    SceneObject& b = make_placed_rect("B", canvas, {400, 50}, {200, 200});
    ui::rect_of(b).set_local_scale({2, 2, 1});
    SceneObject& child = make_placed_rect("Child", a, {10, 20}, {40, 30});
    ui::refresh_layout();
    // A copy taken before the change of parent, as the rectangle to be kept.
    Rect before = ui::rect_of(child).screen_rect();

    child.set_parent(&b, true);
    ui::refresh_layout();
    expect_rect(ui::rect_of(child).screen_rect(), before);
    // The new parent is scaled by 2, so the child needs half the scale to stay as large on the
    // screen.
    EXPECT_NEAR(ui::rect_of(child).local_scale().x, 0.5f, 1e-5f);

    // Moving in world (screen) space moves the anchored position by the same amount in parent units.
    engine::Vec3 p = child.transform().world_position();
    // World y runs the same way as screen y here, so -20 moves the child up. Under a parent scaled
    // by 2, the 40 pixels across are 20 units of the anchored position.
    child.transform().set_world_position({p.x + 40, p.y - 20, p.z});
    Vec2 anchored = ui::rect_of(child).anchored_position();
    ui::refresh_layout();
    EXPECT_NEAR(ui::rect_of(child).screen_rect().x, before.x + 40, 1e-3f);
    EXPECT_NEAR(ui::rect_of(child).screen_rect().y, before.y - 20, 1e-3f);
    child.transform().set_local_scale({1, 1, 1});  // a scale change leaves the anchored position alone
    EXPECT_EQ(ui::rect_of(child).anchored_position(), anchored);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndFitterSizesToThem) {
    SceneObject& canvas = make_canvas();
    SceneObject& list = make_placed_rect("List", canvas, {0, 0}, {200, 10});
    auto& group = list.add_component<ui::VerticalLayoutGroup>();
    // Left, top, right, bottom, as the results show: the rows start at {5, 10}, are 200 - 5 - 5 =
    // 190 wide, and 20 is left below the last one.
    group.set_padding({5, 10, 5, 20});
    group.set_spacing(4);
    group.set_child_control_height(true);
    group.set_child_control_width(true);
    group.set_child_force_expand_height(false);
    list.add_component<ui::ContentSizeFitter>().set_vertical_fit(ui::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        SceneObject& row = make_placed_rect("Row" + std::to_string(i), list, {0, 0}, {10, 10});
        row.add_component<ui::LayoutElement>().set_preferred_height(30 + 10 * i);
    }
    SceneObject& loose = make_placed_rect("Loose", list, {50, 70}, {10, 10});
    // Keeps its own place and size, and adds nothing to the stack or to the fitted height.
    loose.add_component<ui::LayoutElement>().set_ignore_layout(true);

    ui::refresh_layout();
    // With preferred heights of 30, 40 and 50 the rows start at 10, 10 + 30 + 4 = 44 and 44 + 40 +
    // 4 = 88. The list was made 10 high, so the 158 checked below comes from the fitter.
    expect_rect(ui::rect_of(*list.find_child("Row0")).screen_rect(), {5, 10, 190, 30});
    expect_rect(ui::rect_of(*list.find_child("Row1")).screen_rect(), {5, 44, 190, 40});
    expect_rect(ui::rect_of(*list.find_child("Row2")).screen_rect(), {5, 88, 190, 50});
    expect_rect(ui::rect_of(loose).screen_rect(), {50, 70, 10, 10});
    EXPECT_FLOAT_EQ(ui::rect_of(list).rect().height, 10 + 30 + 4 + 40 + 4 + 50 + 20);

    // A row switched off leaves the stack and the fitter shrinks.
    list.find_child("Row1")->set_active(false);
    ui::refresh_layout();
    // The third row takes the place of the second, and one gap goes with the row: a gap left
    // behind would put it at 48.
    expect_rect(ui::rect_of(*list.find_child("Row2")).screen_rect(), {5, 44, 190, 50});
    EXPECT_FLOAT_EQ(ui::rect_of(list).rect().height, 10 + 30 + 4 + 50 + 20);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibility) {
    SceneObject& canvas = make_canvas();
    SceneObject& bar = make_placed_rect("Bar", canvas, {0, 0}, {400, 50});
    auto& group = bar.add_component<ui::HorizontalLayoutGroup>();
    group.set_child_control_width(true);
    // With forced expansion off, spare room goes by flexible width, so "Fixed" stays at its
    // preferred 90.
    group.set_child_force_expand_width(false);
    group.set_spacing(10);
    SceneObject& fixed = make_placed_rect("Fixed", bar, {}, {10, 10});
    fixed.add_component<ui::LayoutElement>().set_preferred_width(90);
    SceneObject& one = make_placed_rect("One", bar, {}, {10, 10});
    one.add_component<ui::LayoutElement>().set_flexible_width(1);
    SceneObject& three = make_placed_rect("Three", bar, {}, {10, 10});
    three.add_component<ui::LayoutElement>().set_flexible_width(3);
    ui::refresh_layout();
    // 400 - 90 - 2 * 10 = 290 spare, shared 1 : 3.
    EXPECT_NEAR(ui::rect_of(fixed).screen_rect().width, 90, 1e-3f);
    EXPECT_NEAR(ui::rect_of(one).screen_rect().x, 100, 1e-3f);
    EXPECT_NEAR(ui::rect_of(one).screen_rect().width, 72.5f, 1e-3f);
    // The second element starts at 90 + 10 = 100 and takes 290 / 4 = 72.5; the third starts one
    // gap later and takes 217.5, which ends exactly at 400.
    EXPECT_NEAR(ui::rect_of(three).screen_rect().x, 182.5f, 1e-3f);
    EXPECT_NEAR(ui::rect_of(three).screen_rect().width, 217.5f, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheChosenCorner) {
    SceneObject& canvas = make_canvas();
    SceneObject& grid = make_placed_rect("Grid", canvas, {0, 0}, {300, 300});
    auto& g = grid.add_component<ui::GridLayoutGroup>();
    g.set_cell_size({50, 40});
    g.set_spacing({10, 5});
    g.set_constraint(ui::GridConstraint::FixedColumnCount);
    g.set_constraint_count(2);
    for (int i = 0; i < 3; ++i) make_placed_rect("Cell" + std::to_string(i), grid, {}, {1, 1});
    ui::refresh_layout();
    expect_rect(ui::rect_of(*grid.find_child("Cell0")).screen_rect(), {0, 0, 50, 40});
    expect_rect(ui::rect_of(*grid.find_child("Cell1")).screen_rect(), {60, 0, 50, 40});
    // Two columns are full after Cell1, so Cell2 opens a row at 40 + 5 = 45.
    expect_rect(ui::rect_of(*grid.find_child("Cell2")).screen_rect(), {0, 45, 50, 40});
    // Axis 1 is the vertical one: two rows of 40 and one gap of 5.
    EXPECT_FLOAT_EQ(g.sizes(1).preferred, 85);

    g.set_start_corner(ui::GridCorner::UpperRight);
    ui::refresh_layout();
    // The corner changes the order in which the cells are filled, not where the block of cells
    // lies. The two columns still start at the left edge, so the first cell is at 60 and not
    // against the grid's right edge at 250.
    expect_rect(ui::rect_of(*grid.find_child("Cell0")).screen_rect(), {60, 0, 50, 40});
}

TEST_F(LayoutTest, TextSplitsColourTagsIntoRunsAndWrapsAtWords) {
    SceneObject& canvas = make_canvas();
    SceneObject& label = make_placed_rect("Label", canvas, {}, {60, 100});
    auto& text = label.add_component<ui::Text>();
    text.set_color(ui::Color::black());
    text.set_font_size(10);  // the estimate: 5.5 pixels a character
    text.set_text("<color=#FF0000>red</color> and <color=blue>blue</color> <b>x");
    const auto& runs = text.runs();
    // Stops the test on a wrong count, since the runs are read by index below. The text between
    // and after the tags forms runs of its own, which makes four.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "red");
    EXPECT_EQ(runs[0].color, ui::Color::rgba8(255, 0, 0));
    EXPECT_EQ(runs[1].text, " and ");
    EXPECT_EQ(runs[1].color, ui::Color::black());
    EXPECT_EQ(runs[2].text, "blue");
    EXPECT_EQ(runs[3].text, " <b>x");  // markup we do not know stays text
    EXPECT_EQ(text.plain_text(), "red and blue <b>x");

    // 60 pixels hold 10 characters: "red and" fits, "blue <b>x" does too.
    auto lines = text.lines();
    ASSERT_EQ(lines.size(), 2u);
    // begin and end are offsets into the plain text, without the colour tags. At 5.5 pixels a
    // character "red and blue" needs 66 and has to break; the space at the break belongs to
    // neither line.
    EXPECT_EQ(text.plain_text().substr(lines[0].begin, lines[0].end - lines[0].begin), "red and");
    EXPECT_EQ(text.plain_text().substr(lines[1].begin, lines[1].end - lines[1].begin), "blue <b>x");
    // A line cuts the runs again at its own bounds: "blue" in its colour, then " <b>x" in the
    // text's own.
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[0].text, "blue");

    text.set_rich_text(false);
    EXPECT_EQ(text.runs().size(), 1u);
    EXPECT_EQ(text.plain_text(), text.text());
}

TEST_F(LayoutTest, DrawListFollowsHierarchyThenCanvasSortingWithMasksAndGroupAlpha) {
    SceneObject& front = make_canvas("Front", 5);
    SceneObject& back = make_canvas("Back", 0);
    make_panel("FrontPanel", front, {0, 0}, {100, 100});
    SceneObject& viewport = make_panel("Viewport", back, {10, 10}, {50, 50});
    viewport.add_component<ui::RectMask>();
    viewport.add_component<ui::CanvasGroup>().set_alpha(0.5f);
    SceneObject& inside = make_panel("Inside", viewport, {20, 20}, {100, 100});
    SceneObject& raised = make_panel("Raised", inside, {0, 0}, {10, 10});
    auto& raised_canvas = raised.add_component<ui::Canvas>();
    // Without this the panel would be drawn straight after "Inside". With it, its canvas is sorted
    // among the others by its own number.
    raised_canvas.set_override_sorting(true);
    raised_canvas.set_sorting_order(10);
    make_panel("Later", back, {0, 0}, {5, 5});

    std::vector<std::string> names;
    for (const ui::DrawItem& item : ui::draw_list()) names.push_back(item.object->name());
    // Canvases go by sorting order, 0, 5 and 10, although "Front" was made before "Back". Within a
    // canvas a parent comes before its children, and they come before its next sibling.
    EXPECT_EQ(names, (std::vector<std::string>{"Viewport", "Inside", "Later", "FrontPanel", "Raised"}));

    const auto& list = ui::draw_list();
    // The mask cuts what is below it, not the graphic on its own object.
    EXPECT_FALSE(list[0].clipped);
    EXPECT_TRUE(list[1].clipped);
    expect_rect(list[1].clip, {10, 10, 50, 50});
    // The item keeps its full rectangle, 10 + 20 = 30 from each edge and 100 x 100, reaching past
    // the mask. The cut is carried apart from it, in clip.
    expect_rect(list[1].rect, {30, 30, 100, 100});
    EXPECT_FLOAT_EQ(list[1].alpha, 0.5f);
    EXPECT_TRUE(list[4].clipped);  // a raised canvas is still cut by the mask above it
    // The numbers run on through the whole list rather than starting again with each canvas.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].order, static_cast<int>(i));
}

}  // namespace
