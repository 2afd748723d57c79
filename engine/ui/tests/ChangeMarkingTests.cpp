// The layout pass does only what changed: nothing in an idle frame, the placements below a moved
// transform without a walk of the whole hierarchy, the items of a subtree taken out of the draw
// list and put in again where it moved, came or went, a full walk when objects are made or the
// canvases drawn as layers of their own change.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"

using namespace ui_test;

namespace {

// A block with a label on a canvas, among other blocks, and a free holder.
// Members are public: the tables of cases reach them.
class ChangeMarkingTest : public ::testing::Test {
public:
    // The extra panels start at y 400, clear of the block, so most points probed below meet just
    // the block and its label. The frames run before each test body, so the counters read there
    // already include the passes that placed these objects.
    ChangeMarkingTest() {
        for (int i = 0; i < 20; ++i) make_panel("Other" + std::to_string(i), canvas, {i * 30.0f, 400}, {20, 20});
        // The label covers 105..195 by 105..135 on the screen, inside the block's 100..200 by
        // 100..140. Tests that want the block itself hit aim at the rim between the two, such as
        // {198, 138}.
        make_placed_rect("Label", block, {5, 5}, {90, 30}).add_component<ui::Text>().set_text("Wait 1 s");
        harness.frames(2);
    }

    // Fails the test without stopping it when the object has no item, and hands back an empty item
    // so that the caller's comparison can still run. The reference points into the draw list, so
    // use it before the next change or frame.
    const ui::DrawItem& item_of(const SceneObject& object) {
        for (const ui::DrawItem& item : ui::draw_list())
            if (item.object == &object) return item;
        ADD_FAILURE() << object.name() << " is not drawn";
        static ui::DrawItem none;
        return none;
    }

    // Members are built in this order: the harness has to exist before the runtime is looked up
    // and objects are made, and the canvas before the two objects placed on it.
    testing_support::EngineHarness harness;
    ui::UiRuntime& runtime = ui::UiRuntime::current();
    SceneObject& canvas = make_canvas();
    SceneObject& block = make_panel("Block", canvas, {100, 100}, {100, 40});
    SceneObject& holder = make_placed_rect("Holder", canvas, {300, 200}, {200, 100});
};

TEST_F(ChangeMarkingTest, AnIdleFrameLaysOutNothingAndChangesNothingDrawn) {
    const auto passes = runtime.layout_passes();
    const auto version = runtime.visible_version();
    // Several frames rather than one: a pass that marked something for the next frame would keep
    // the count rising.
    harness.frames(5);
    EXPECT_EQ(runtime.layout_passes(), passes);
    EXPECT_EQ(runtime.visible_version(), version);
}

TEST_F(ChangeMarkingTest, AMovedBlockUpdatesItsSubtreeWithoutWalkingTheCanvas) {
    const auto passes = runtime.layout_passes(), full = runtime.full_passes(), version = runtime.visible_version();
    ui::rect_of(block).set_anchored_position({150, 120});
    harness.frames(1);
    // One more pass with no more full passes means that the move was handled by a partial one.
    EXPECT_EQ(runtime.layout_passes(), passes + 1);
    EXPECT_EQ(runtime.full_passes(), full);
    EXPECT_GT(runtime.visible_version(), version);
    EXPECT_EQ(item_of(block).rect, (ui::Rect{150, 120, 100, 40}));
    EXPECT_EQ(item_of(*block.find_child("Label")).rect, (ui::Rect{155, 125, 90, 30}));
    EXPECT_EQ(ui::rect_of(*block.find_child("Label")).screen_rect(), (ui::Rect{155, 125, 90, 30}));
    // The pointer finds it where it is now (beside its label, which takes hits too).
    EXPECT_EQ(ui::EventSystem::current().raycast({248, 158}), &block);
    // This point lay in the block's old place and is left of the new one, which starts at x 150,
    // so a hit here would mean a stale rectangle.
    EXPECT_EQ(ui::EventSystem::current().raycast({120, 110}), nullptr);
}

// Blocks nest in each other's slots, so a program is a chain as deep as it is long: a moved
// object deep in it starts from what its parent was handed, whatever lies above.
TEST_F(ChangeMarkingTest, AMovedObjectDeepInAChainIsPlacedWithoutTheChainAboveIt) {
    SceneObject& group_holder = make_placed_rect("Faded", canvas, {0, 0}, {800, 600});
    auto& group = group_holder.add_component<ui::CanvasGroup>();
    group.set_alpha(0.5f);
    group_holder.add_component<ui::RectMask>();
    std::vector<SceneObject*> chain{&group_holder};
    // Each link sits {1, 2} inside the one before, so chain[n] is at {n, 2n}: chain[199] at {199,
    // 398} and the last, chain[200], at {200, 400}.
    for (int i = 0; i < 200; ++i) chain.push_back(&make_panel("Link" + std::to_string(i), *chain.back(), {1, 2}, {10, 10}));
    harness.frames(1);
    SceneObject& deep = *chain[150];
    SceneObject& deepest = *chain.back();

    const auto placed = runtime.objects_placed(), full = runtime.full_passes();
    ui::rect_of(deepest).set_anchored_position({3, 4});
    harness.frames(1);
    EXPECT_EQ(runtime.full_passes(), full);
    // The count goes up by the moved object alone. Placing it by way of its ancestors would add up
    // to 200 more.
    EXPECT_EQ(runtime.objects_placed(), placed + 1);
    EXPECT_EQ(item_of(deepest).rect, (ui::Rect{199 + 3, 398 + 4, 10, 10}));
    // The alpha and the clip come from the group holder 200 levels up, so they must reach the
    // object although nothing between is placed again.
    EXPECT_FLOAT_EQ(item_of(deepest).alpha, 0.5f);
    EXPECT_TRUE(item_of(deepest).clipped);

    // Moved with the object above it in one frame, and faded further: placed under its new place.
    ui::rect_of(deepest).set_anchored_position({1, 2});
    // The deepest object is marked before its ancestor, so its new place must not be worked out
    // from the old place of the chain. The ancestor goes 10 to the right and the deepest returns
    // to its first offset: 200 + 10 = 210, and y stays 400.
    ui::rect_of(deep).set_anchored_position({11, 2});
    group.set_alpha(0.25f);
    harness.frames(1);
    EXPECT_EQ(item_of(deepest).rect, (ui::Rect{210, 400, 10, 10}));
    EXPECT_FLOAT_EQ(item_of(deepest).alpha, 0.25f);
    EXPECT_EQ(ui::rect_of(deepest).screen_rect(), (ui::Rect{210, 400, 10, 10}));
    // The parent ends at y 408, so it isn't hit. Other7, at {210, 400} and 20 wide, does cover the
    // point, but it lies under the chain because "Faded" was made after it.
    EXPECT_EQ(ui::EventSystem::current().raycast({219, 409}), &deepest);
}

// Copies the objects and their order numbers out of the hits, so that a result can be compared
// with one taken after the draw list has been made again.
std::vector<std::pair<const SceneObject*, int>> hits_at(Vec2 point) {
    std::vector<std::pair<const SceneObject*, int>> out;
    for (const auto& hit : ui::EventSystem::current().raycast_all(point)) out.emplace_back(hit.object, hit.order);
    return out;
}

// The draw list as a pass over the whole hierarchy makes it.
std::vector<ui::DrawItem> whole_pass_list() {
    // Marks the whole structure as changed, so that the list asked for next comes from a full
    // pass. It also means that each case of the test below starts from a fully made list, not from
    // one mended by the case before.
    ui::UiRuntime::structure_changed();
    return ui::draw_list();
}

// Each change is applied to the same scene and the mended draw list is compared with the one a
// full pass makes of the same hierarchy. The items, their places in the list and the hits at a
// point must all agree.
TEST_F(ChangeMarkingTest, ChangesOfTheHierarchyMendTheDrawListAsAWholePassWouldMakeIt) {
    SceneObject& faded = make_placed_rect("Faded", canvas, {20, 20}, {300, 300});
    faded.add_component<ui::CanvasGroup>().set_alpha(0.5f);
    faded.add_component<ui::RectMask>();
    SceneObject& inner = make_panel("Inner", faded, {10, 10}, {40, 40});
    make_panel("InnerChild", inner, {2, 2}, {10, 10});
    SceneObject& loose = ui::create_ui_object("Loose");
    harness.frames(1);
    struct Case {
        const char* name;
        std::function<void(ChangeMarkingTest&)> change;
        bool whole;  // only a pass over the whole hierarchy can do it
    };
    // The cases build on each other and must stay in this order: "switched on" undoes "switched
    // off", "back" takes the block out of the group it was just put in, and the layer case adds
    // the Canvas that the next one looks up. The checks after the loop rely on the block ending in
    // the holder.
    const Case cases[] = {
        {"brought to the front", [](ChangeMarkingTest& t) { t.block.set_as_last_sibling(); }, false},
        {"sent to the back", [](ChangeMarkingTest& t) { t.block.set_sibling_index(0); }, false},
        {"re-parented", [](ChangeMarkingTest& t) { t.block.set_parent(&t.holder, false); }, false},
        {"into a faded, clipped group", [&](ChangeMarkingTest& t) { t.block.set_parent(&inner, false); }, false},
        {"back, and the group out in the same frame",
         [&](ChangeMarkingTest& t) {
             // The block leaves "Inner" before "Inner" itself moves, so one frame has to take
             // apart a subtree that has just lost a part, without carrying the block along.
             t.block.set_parent(&t.canvas, false);
             inner.set_parent(&t.holder, false);
         },
         false},
        {"switched off", [](ChangeMarkingTest& t) { t.block.set_active(false); }, false},
        {"switched on", [](ChangeMarkingTest& t) { t.block.set_active(true); }, false},
        {"a picture switched off", [](ChangeMarkingTest& t) { t.block.get_component<ui::Image>()->set_enabled(false); }, false},
        {"a picture switched on", [](ChangeMarkingTest& t) { t.block.get_component<ui::Image>()->set_enabled(true); }, false},
        {"out of every canvas", [&](ChangeMarkingTest& t) { t.block.set_parent(&loose, false); }, false},
        {"into the canvas again", [](ChangeMarkingTest& t) { t.block.set_parent(&t.holder, false); }, false},
        {"drawn as a layer of its own",
         [](ChangeMarkingTest& t) { t.block.add_component<ui::Canvas>().set_override_sorting(true); }, true},
        {"in its parent's layer again",
         [](ChangeMarkingTest& t) { t.block.get_component<ui::Canvas>()->set_override_sorting(false); }, false},
        {"new object", [](ChangeMarkingTest& t) { make_panel("New", t.canvas, {0, 0}, {5, 5}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for every case, because the full pass forced at the end of the case before
        // counts too.
        const auto full = runtime.full_passes(), version = runtime.visible_version();
        c.change(*this);
        harness.frames(1);
        EXPECT_EQ(runtime.full_passes() - full, c.whole ? 1u : 0u);
        EXPECT_GT(runtime.visible_version(), version);
        // A copy, since the full pass further down replaces the list.
        const std::vector<ui::DrawItem> mended = ui::draw_list();
        // Every graphic knows its place in the mended list: a change of its look names its item.
        const auto changes = runtime.changes_made();
        for (const ui::DrawItem& item : mended) ui::UiRuntime::appearance_changed(*item.graphic);
        // The graphics are marked in list order, so the changes must read 0, 1, 2 and so on up to
        // the last item. A graphic that kept its place from before the mend would give a wrong or
        // repeated number.
        std::vector<std::size_t> places(mended.size());
        std::iota(places.begin(), places.end(), std::size_t{0});
        const auto named = runtime.changes_since(changes);
        // The result can be empty, and it is dereferenced next, so the test stops here in that
        // case.
        ASSERT_TRUE(named);
        EXPECT_EQ(std::vector<std::size_t>(named->begin(), named->end()), places);
        // Must be taken before whole_pass_list(), or both sides would be hits on the fully made
        // list. While the block is in the holder it covers 400..500 by 300..340 and its label
        // 405..495 by 305..335, so the point meets both; in the cases that leave the block
        // elsewhere or hidden it checks that no hit is left behind.
        const auto hits = hits_at({450, 330});
        EXPECT_EQ(mended, whole_pass_list());
        EXPECT_EQ(hits, hits_at({450, 330}));
    }
    EXPECT_EQ(item_of(block).rect, (ui::Rect{400, 300, 100, 40})) << "placed inside the holder now";
    EXPECT_EQ(ui::EventSystem::current().raycast({402, 338}), &block) << "beside its label";
}

TEST_F(ChangeMarkingTest, AChangeThatLeavesEverythingInPlaceDrawsNothingNew) {
    const auto version = runtime.visible_version();
    engine::SceneObject::create("Helper");  // not a UI object: nothing drawn changes
    // The position the block already has. What is checked is the version of what is drawn, not the
    // number of passes, so a pass that finds nothing different is allowed.
    ui::rect_of(block).set_anchored_position({100, 100});
    block.get_component<ui::Image>()->set_color(ui::Color::white());
    harness.frames(1);
    EXPECT_EQ(runtime.visible_version(), version);
}

TEST_F(ChangeMarkingTest, WhatOnlyLooksDifferentIsDrawnWithoutLayout) {
    const auto passes = runtime.layout_passes(), version = runtime.visible_version();
    block.get_component<ui::Image>()->set_color({1, 0, 0, 1});
    harness.frames(1);
    // The two counters part here: no layout pass has run, yet the version rises, so that the new
    // colour is noticed.
    EXPECT_EQ(runtime.layout_passes(), passes);
    EXPECT_GT(runtime.visible_version(), version);
}

TEST_F(ChangeMarkingTest, AnObjectMovedWhileSwitchedOffIsPlacedWhenShownAgain) {
    holder.set_active(false);
    harness.frames(1);
    // Both the move and the new child come while the holder is off. The block keeps its own {100,
    // 100} under the new parent, which gives {110, 110}; using the holder's old place would give
    // {400, 300}.
    ui::rect_of(holder).set_anchored_position({10, 10});
    block.set_parent(&holder, false);
    harness.frames(1);
    // The rectangle is right even while hidden, and the draw item must match it once the holder is
    // on again.
    EXPECT_EQ(ui::rect_of(block).screen_rect(), (ui::Rect{110, 110, 100, 40}));
    holder.set_active(true);
    harness.frames(1);
    EXPECT_EQ(item_of(block).rect, (ui::Rect{110, 110, 100, 40}));
}

TEST_F(ChangeMarkingTest, ASwitchOfTheRaycastFlagIsSeenAtOnceWithoutALayoutPass) {
    SceneObject& cover = make_panel("Cover", canvas, {90, 90}, {50, 50});
    harness.frames(1);
    const auto before = hits_at({110, 110});
    // The cover spans 90..140 both ways, so the point meets the cover, the label and the block,
    // topmost first. The entries are read by index below, so a wrong count has to stop the test.
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0].first, &cover);
    EXPECT_EQ(before[2].first, &block);
    const auto passes = runtime.layout_passes(), version = runtime.visible_version();

    cover.get_component<ui::Image>()->set_raycast_target(false);
    // Asked before any frame has run: the flag counts at once. The remaining hits must be equal in
    // their order numbers too, because the cover keeps its item in the draw list.
    EXPECT_EQ(hits_at({110, 110}), (std::vector{before[1], before[2]})) << "the rest keep their order";
    harness.frames(1);
    EXPECT_EQ(runtime.layout_passes(), passes);
    EXPECT_EQ(runtime.visible_version(), version);
    EXPECT_EQ(item_of(cover).rect, (ui::Rect{90, 90, 50, 50})) << "still drawn";

    cover.get_component<ui::Image>()->set_raycast_target(true);
    EXPECT_EQ(hits_at({110, 110}), before);
}

TEST_F(ChangeMarkingTest, ARaycastFlagSwitchedInTheFrameOfAMoveIsHitWhereTheGraphicIsNow) {
    auto& image = *block.get_component<ui::Image>();
    // The same two setters in both orders: a flag switch must not use the rectangle from before
    // the move, nor a move bring back the old flag.
    const std::vector<std::function<void(Vec2, bool)>> orders = {
        [&](Vec2 to, bool on) {
            ui::rect_of(block).set_anchored_position(to);
            image.set_raycast_target(on);
        },
        [&](Vec2 to, bool on) {
            image.set_raycast_target(on);
            ui::rect_of(block).set_anchored_position(to);
        },
    };
    for (const auto& change : orders) {
        const auto full = runtime.full_passes();
        change({150, 120}, false);
        EXPECT_EQ(ui::EventSystem::current().raycast({248, 158}), nullptr);
        harness.frames(1);
        EXPECT_EQ(ui::EventSystem::current().raycast({248, 158}), nullptr);
        // Moved back and switched on with no frame between, so the raycast itself has to work with
        // the new place. {198, 138} is in the block at {100, 100}, and {248, 158} was in it at
        // {150, 120}.
        change({100, 100}, true);
        EXPECT_EQ(ui::EventSystem::current().raycast({198, 138}), &block);
        EXPECT_EQ(ui::EventSystem::current().raycast({248, 158}), nullptr);
        change({150, 120}, true);
        harness.frames(1);
        EXPECT_EQ(ui::EventSystem::current().raycast({248, 158}), &block);
        EXPECT_EQ(ui::EventSystem::current().raycast({102, 102}), nullptr);
        // Puts the block back as it was, so that the second order starts from the same state.
        change({100, 100}, true);
        EXPECT_EQ(runtime.full_passes(), full);
    }
}

TEST_F(ChangeMarkingTest, ARaycastFlagSwitchedWhileHiddenHoldsWhenShownAgain) {
    auto& image = *block.get_component<ui::Image>();
    // Off comes first, so that the second round has a flag to switch back on.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        block.set_active(false);
        harness.frames(1);
        image.set_raycast_target(on);
        harness.frames(1);
        block.set_active(true);
        harness.frames(1);
        // The point is beside the label, which still takes hits, so with the block's flag off
        // nothing is left to find.
        EXPECT_EQ(ui::EventSystem::current().raycast({198, 138}), on ? &block : nullptr);
    }
}

TEST_F(ChangeMarkingTest, ALayoutGroupPutsBackAChildMovedByHand) {
    SceneObject& row = make_placed_rect("Row", canvas, {0, 500}, {300, 50});
    row.add_component<ui::HorizontalLayoutGroup>();
    SceneObject& first = make_panel("First", row, {0, 0}, {50, 50});
    make_panel("Second", row, {0, 0}, {50, 50});
    harness.frames(1);
    // Read after a frame, when the group has placed the child, and kept as a copy to compare with
    // after the move.
    const ui::Rect placed = ui::rect_of(first).screen_rect();
    ui::rect_of(first).set_anchored_position({200, 0});
    harness.frames(1);
    EXPECT_EQ(ui::rect_of(first).screen_rect(), placed);
}

TEST_F(ChangeMarkingTest, ATextThatGrowsResizesItsFittedParent) {
    auto& label = *block.find_child("Label")->get_component<ui::Text>();
    SceneObject& box = make_placed_rect("Box", canvas, {0, 0}, {10, 10});
    auto& fitted = make_placed_rect("Fitted", box, {0, 0}, {10, 10}).add_component<ui::Text>();
    fitted.set_horizontal_overflow(ui::HorizontalOverflow::Overflow);
    // The fitter sits on the text's own object, so the new text has to change the size of that
    // object and not just its look.
    fitted.object().add_component<ui::ContentSizeFitter>().set_horizontal_fit(ui::FitMode::PreferredSize);
    fitted.set_text("Go");
    harness.frames(1);
    const float narrow = ui::rect_of(fitted.object()).rect().width;
    fitted.set_text("Go on and on");
    harness.frames(1);
    // Twelve characters against two. A factor of three shows the growth without depending on exact
    // letter widths.
    EXPECT_GT(ui::rect_of(fitted.object()).rect().width, narrow * 3);
    EXPECT_EQ(label.text(), "Wait 1 s");
}

}  // namespace
