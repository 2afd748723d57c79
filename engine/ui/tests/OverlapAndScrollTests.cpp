#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "UiDriver.h"
#include "UiTestScene.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/TriggerBox.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace ui_test;

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

class OverlapRecorder : public engine::Copyable<OverlapRecorder>, public ui::OverlapHandler {
public:
    explicit OverlapRecorder(Journal journal) : journal_(std::move(journal)) {}
    void on_overlap_continues(ui::TriggerBox& other) override { note("continues", other); }
    void on_overlap_ended(ui::TriggerBox& other) override { note("ended", other); }

private:
    void note(const char* what, ui::TriggerBox& other) {
        journal_->push_back(object().name() + " " + what + " " + other.object().name());
    }
    Journal journal_;
};

// A box whose reports go to the journal.
SceneObject& recorded_box(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, const Journal& journal) {
    SceneObject& object = make_placed_rect(name, parent, at, size);
    object.add_component<ui::TriggerBox>();
    object.add_component<OverlapRecorder>(journal);
    return object;
}

TEST(OverlapTest, BoxDraggedAcrossTwoOthersReportsContinuesEachStepAndEndedOnce) {
    testing_support::EngineHarness harness(0.02);  // one fixed step per frame
    SceneObject& canvas = make_canvas();
    auto journal = std::make_shared<std::vector<std::string>>();
    SceneObject& block = recorded_box("Block", canvas, {0, 0}, {20, 20}, journal);
    for (auto [name, x] : {std::pair{"SlotA", 30.0f}, std::pair{"SlotB", 60.0f}})
        recorded_box(name, canvas, {x, 0}, {20, 20}, journal);
    harness.frames(1);
    EXPECT_TRUE(journal->empty());

    std::vector<std::vector<std::string>> steps;
    for (float x : {15.0f, 25.0f, 45.0f, 55.0f, 90.0f, 90.0f}) {
        ui::rect_of(block).set_anchored_position({x, 0});
        harness.frames(1);
        steps.push_back(*journal);
        journal->clear();
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(steps[0], (V{"Block continues SlotA", "SlotA continues Block"}));
    EXPECT_EQ(steps[1], (V{"Block continues SlotA", "SlotA continues Block"}));
    // Over both at once: pairs in the order the boxes were enabled.
    EXPECT_EQ(steps[2], (V{"Block continues SlotA", "SlotA continues Block", "Block continues SlotB", "SlotB continues Block"}));
    EXPECT_EQ(steps[3], (V{"Block ended SlotA", "SlotA ended Block", "Block continues SlotB", "SlotB continues Block"}));
    EXPECT_EQ(steps[4], (V{"Block ended SlotB", "SlotB ended Block"}));
    EXPECT_TRUE(steps[5].empty());

    // A box switched off while overlapping ends its pairs once.
    ui::rect_of(block).set_anchored_position({30, 0});
    harness.frames(1);
    journal->clear();
    block.get_component<ui::TriggerBox>()->set_enabled(false);
    harness.frames(2);
    EXPECT_EQ(*journal, (V{"Block ended SlotA", "SlotA ended Block"}));
}

// Only boxes that moved are tested again, against those near them on the screen: a box moving
// across the screen, past the edges of the grid's squares and off screen, meets exactly the boxes
// it overlaps, whether they lie far apart, across a square's edge, stretch over many squares, or
// were moved there with their parent or resized while it stood still.
TEST(OverlapTest, AMovingBoxMeetsExactlyTheBoxesItOverlapsWhereverTheyLie) {
    testing_support::EngineHarness harness(0.02);
    SceneObject& canvas = make_canvas();
    auto journal = std::make_shared<std::vector<std::string>>();
    SceneObject& mover = recorded_box("Mover", canvas, {0, 0}, {30, 30}, journal);
    struct Placed {
        const char* name;
        Vec2 at, size;
    };
    std::vector<ui::TriggerBox*> boxes;
    for (const Placed& p : std::vector<Placed>{{"Left", {-2000, 10}, {40, 40}},
                                               {"EdgeA", {240, 10}, {15, 15}},
                                               {"EdgeB", {257, 10}, {15, 15}},
                                               {"Far", {3000, 300}, {40, 40}},
                                               {"Long", {-4000, 500}, {90000, 20}},
                                               {"Under", {500, 100}, {20, 20}}})
        boxes.push_back(&make_placed_rect(p.name, canvas, p.at, p.size).add_component<ui::TriggerBox>());
    SceneObject& carrier = make_placed_rect("Carrier", canvas, {600, 600}, {10, 10});
    boxes.push_back(&make_placed_rect("Carried", carrier, {0, 0}, {20, 20}).add_component<ui::TriggerBox>());
    ui::TriggerBox& grown = make_placed_rect("Grown", canvas, {760, 100}, {10, 10}).add_component<ui::TriggerBox>();
    boxes.push_back(&grown);
    harness.frames(1);

    struct Step {
        Vec2 mover;
        std::function<void()> also;
    };
    const std::vector<Step> steps{
        {{-1990, 20}, [] {}},
        {{245, 0}, [] {}},
        {{3005, 305}, [] {}},
        {{1000, 495}, [] {}},
        {{505, 95}, [] {}},
        // The mover stays; a box comes to it with its parent, another grows over it.
        {{505, 95}, [&] { ui::rect_of(carrier).set_anchored_position({510, 100}); }},
        {{690, 90}, [] {}},
        {{690, 90}, [&] { grown.set_size({120, 120}); }},
        {{5000, 5000}, [] {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ui::rect_of(mover).set_anchored_position(steps[i].mover);
        steps[i].also();
        journal->clear();
        harness.frames(1);
        std::set<std::string> met;
        for (const std::string& line : *journal)
            if (line.starts_with("Mover continues ")) met.insert(line.substr(16));
        std::set<std::string> expected;
        const ui::Rect at = mover.get_component<ui::TriggerBox>()->screen_box();
        for (ui::TriggerBox* box : boxes)
            if (box->screen_box().overlaps(at)) expected.insert(box->object().name());
        EXPECT_EQ(met, expected) << "step " << i;
    }
}

// Boxes switched off leave the list of boxes and switched on again join its end; a copy of a
// box is a box of its own. The reports follow that order through every change.
TEST(OverlapTest, ReportsFollowTheOrderBoxesWereEnabledInAcrossRemovalsAndCopies) {
    testing_support::EngineHarness harness(0.02);
    SceneObject& canvas = make_canvas();
    auto journal = std::make_shared<std::vector<std::string>>();
    recorded_box("W", canvas, {0, 0}, {20, 20}, journal);
    std::map<std::string, ui::TriggerBox*> boxes;
    for (const char* name : {"B", "C", "D", "E", "F"})
        boxes[name] = &make_placed_rect(name, canvas, {5, 5}, {20, 20}).add_component<ui::TriggerBox>();
    auto reported = [&] {
        journal->clear();
        harness.frames(1);
        std::string order;
        for (const std::string& line : *journal)
            if (line.starts_with("W continues ")) order += line.substr(12) + " ";
        return order;
    };
    using Step = std::pair<std::function<void()>, std::string>;
    SceneObject* copy = nullptr;
    const std::vector<Step> steps{
        {[] {}, "B C D E F "},
        {[&] { for (const char* name : {"C", "D", "E", "F"}) boxes[name]->set_enabled(false); }, "B "},
        {[&] { boxes["E"]->set_enabled(true); boxes["C"]->set_enabled(true); }, "B E C "},
        {[&] { copy = &SceneObject::instantiate(boxes["B"]->object(), &canvas); }, "B E C B(Clone) "},
        {[&] { copy->get_component<ui::TriggerBox>()->set_enabled(false); }, "B E C "},
        {[&] { boxes["E"]->set_enabled(false); }, "B C "},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(reported(), steps[i].second) << "step " << i;
    }
}

class ScrollViewTest : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
    testing_support::UiDriver driver{harness};
    SceneObject& canvas = make_canvas();
    SceneObject& view = make_panel("View", canvas, {100, 100}, {200, 100});
    SceneObject& content = make_placed_rect("Content", view, {0, 0}, {200, 400});
    ui::ScrollRect& scroll = view.add_component<ui::ScrollRect>();

    void SetUp() override {
        scroll.set_content(&content);
        scroll.set_horizontal(false);
        scroll.set_inertia(false);
        harness.frames(1);
    }
    float content_top() { return ui::rect_of(content).screen_rect().y; }
};

TEST_F(ScrollViewTest, DraggingAndTheWheelMoveContentButNeverPastItsEdges) {
    EXPECT_FLOAT_EQ(scroll.vertical_normalized_position(), 1);  // the top shows
    driver.drag(Vec2{200, 180}, Vec2{200, 130});  // five steps of 10: the first one starts the drag
    EXPECT_NEAR(content_top(), 100 - 50, 1e-3f);
    driver.drag(Vec2{200, 180}, Vec2{200, 900});  // far down: clamped at the top edge
    EXPECT_NEAR(content_top(), 100, 1e-3f);
    driver.drag(Vec2{200, 190}, Vec2{200, -900});  // far up: the bottom edge stops it
    EXPECT_NEAR(content_top(), 100 - 300, 1e-3f);
    EXPECT_NEAR(scroll.vertical_normalized_position(), 0, 1e-5f);

    scroll.set_scroll_sensitivity(30);
    driver.scroll("Canvas/View", {0, 2});  // away from the user: towards the top
    EXPECT_NEAR(content_top(), 100 - 240, 1e-3f);

    scroll.set_vertical_normalized_position(0.5f);
    EXPECT_NEAR(content_top(), 100 - 150, 1e-3f);
}

TEST_F(ScrollViewTest, ContentFollowsThePointerOneToOneFromWhereItWasPressed) {
    // Steps of 3: the drag starts only once the pointer is 10 pixels away, and those first
    // pixels count too.
    driver.drag(Vec2{200, 180}, Vec2{200, 150}, 10);
    EXPECT_NEAR(content_top(), 100 - 30, 1e-3f);
    driver.drag(Vec2{200, 150}, Vec2{200, 163}, 13);
    EXPECT_NEAR(content_top(), 100 - 17, 1e-3f);
}

TEST_F(ScrollViewTest, ScrollbarFollowsAndDrivesThePosition) {
    SceneObject& bar_object = make_panel("Bar", canvas, {300, 100}, {10, 100});
    SceneObject& handle = make_panel("Handle", bar_object, {0, 0}, {10, 10});
    auto& bar = bar_object.add_component<ui::Scrollbar>();
    bar.set_direction(ui::SlideDirection::BottomToTop);
    bar.set_handle_rect(&handle);
    scroll.set_vertical_scrollbar(&bar);
    scroll.set_vertical_normalized_position(0.25f);
    EXPECT_NEAR(bar.value(), 0.25f, 1e-5f);
    EXPECT_NEAR(bar.size(), 0.25f, 1e-5f);

    bar.set_value(1);
    EXPECT_NEAR(content_top(), 100, 1e-3f);
    // The content grows (a layout adds rows): the position stays inside the new range.
    ui::rect_of(content).set_size_delta({200, 150});
    harness.frames(1);
    EXPECT_NEAR(content_top(), 100, 1e-3f);
}

}  // namespace
