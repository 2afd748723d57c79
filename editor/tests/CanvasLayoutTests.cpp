// The canvas: the layout pass around bodies, conditions and operands, the zoom limits and fitting
// the canvas to its blocks. Programs come from the tree builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockArt.h"
#include "editor/Scroll_Content.h"
#include "editor/Start_Flow_Arduino.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using engine::Vec2;
using testing_support::block;
using testing_support::BlockTree;
using S = SlotType;

namespace {

Vec2 size_of(const SceneObject& o) { return engine::ui::rect_of(o).size_delta(); }
Vec2 position_of(const SceneObject& o) { return engine::ui::rect_of(o).anchored_position(); }

// The harness and the tree are members, so both are ready when the constructor body adds
// components to the canvas. The derived fixtures rely on the same order, as their constructors run
// after this one.
class CanvasLayout : public ::testing::Test {
protected:
    CanvasLayout() {
        // As in the editor, the scroll view is a canvas, so the blocks' own canvases nest in it.
        tree.canvas().parent()->parent()->add_component<engine::ui::Canvas>();
        layout = &tree.canvas().add_component<Start_Flow_Arduino>();
    }
    // The layout pass is started only through here, so the tree is relinked before each pass, also
    // after a test has destroyed a block between two passes.
    void lay_out() {
        tree.relink();
        layout->lay_out();
    }
    testing_support::EngineHarness harness;
    BlockTree tree;
    Start_Flow_Arduino* layout = nullptr;
};

// One row for a loop's body part. start_height matters for an empty body, where the result depends
// on it: 300 stays 300 while 700 is cut to 412. With blocks inside, the result follows from the
// blocks.
struct BodyCase {
    const char* name;
    int blocks;             // Wait blocks in the body
    float start_height;     // body height before the pass
    float expected_height;  // body height after it
};

class ContainerBodies : public CanvasLayout, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(ContainerBodies, TheBodyPartFitsWhatTheBodyHolds) {
    std::vector<testing_support::BlockDescription> body;
    for (int i = 0; i < GetParam().blocks; ++i) body.push_back(block("Wait-Block"));
    SceneObject& repeat = *tree.program({block("REPEAT-Block").body(body)})[0];
    SceneObject& down = repeat.child(3);
    // Only the height is seeded and the width is kept, so the pass starts from a known height.
    engine::ui::rect_of(down).set_size_delta({size_of(down).x, GetParam().start_height});
    lay_out();
    EXPECT_FLOAT_EQ(size_of(down).y, GetParam().expected_height);
    EXPECT_EQ(tree.record(repeat).control_children, GetParam().blocks);
    // Child 0 has to follow the body part, child 3, in width and height.
    EXPECT_EQ(size_of(repeat.child(0)), size_of(down));
    // The whole block is the 215 top bar plus the body part, less an overlap of 48. With one Wait
    // that is 215 + 302 - 48 = 469.
    EXPECT_FLOAT_EQ(size_of(repeat).y, 215 + GetParam().expected_height - 48);
}

// Height of one Wait block. A filled body is the sum of its blocks, less 49 for each joint between
// neighbours, plus 132. One block gives 170 + 132 = 302; three have two joints and give 510 - 98 +
// 132 = 544.
constexpr float wait_height = 170;
INSTANTIATE_TEST_SUITE_P(Canvas, ContainerBodies,
                         ::testing::Values(BodyCase{"EmptyLowKeepsItsHeight", 0, 300, 300},
                                           BodyCase{"EmptyTallIsCutTo412", 0, 700, 412},
                                           BodyCase{"OneBlock", 1, 300, wait_height + 132},
                                           BodyCase{"ThreeBlocksOverlapByTheirConnectors", 3, 300,
                                                    3 * wait_height - 49 * 2 + 132}),
                         [](const auto& info) { return std::string(info.param.name); });

// The inner body holds two Waits: 340 - 49 + 132 = 423. The outer body then takes the inner loop's
// full height plus 132. Sizing the outer loop first would use the height the inner one had before
// the pass, so the order shows in the second expectation.
TEST_F(CanvasLayout, AnInnerLoopIsSizedBeforeTheLoopAroundIt) {
    auto made = tree.program({block("REPEAT-Block").body({block("WHILE-Block").body({block("Wait-Block"), block("Wait-Block")})})});
    lay_out();
    SceneObject& outer = *made[0];
    SceneObject& inner = *made[1];
    EXPECT_FLOAT_EQ(size_of(inner.child(3)).y, 2 * wait_height - 49 + 132);
    EXPECT_FLOAT_EQ(size_of(outer.child(3)).y, size_of(inner).y + 132);
}

TEST_F(CanvasLayout, AConditionGrowsTheTopBarAndTakingItAwayResetsIt) {
    auto made = tree.program({block("WHILE-Block").in(S::TYPE_20, block("ArithmeticCheck-Block")).body({block("Wait-Block")})});
    SceneObject& loop = *made[0];
    lay_out();
    // Copied by value before the condition is removed, as the second pass resizes the same bar.
    const Vec2 top = size_of(loop.child(2));
    EXPECT_GT(top.x, 930);
    EXPECT_EQ(size_of(loop.child(1)), top);
    const float moved = position_of(loop.child(3)).y;
    // The body part rests at 164 and moves down by whatever the top bar gains over 215. A bar 260
    // high would put it at 164 + 45 = 209.
    EXPECT_FLOAT_EQ(moved, 164 + top.y - 215);

    // The blocks come back in the order loop, condition, body, so made[1] is the condition and
    // made[2] the Wait. It is destroyed at once so that the next pass no longer meets it; made[1]
    // must not be used afterwards.
    SceneObject::destroy_immediate(*made[1]);
    lay_out();
    // The width of its kind, or as wide as the Wait standing in its mouth.
    const float holding = std::max(930.0f, block_geometry::container_arm_width + size_of(*made[2]).x);
    EXPECT_EQ(size_of(loop.child(2)), (Vec2{holding, 215}));
    EXPECT_FLOAT_EQ(position_of(loop.child(3)).y, 164);
    // Child 0 moves together with the body part, so it has to return to 164 as well.
    EXPECT_FLOAT_EQ(position_of(loop.child(0)).y, 164);
}

TEST_F(CanvasLayout, IfElseStacksItsElsePartBelowTheThenPart) {
    auto made = tree.program({block("IFELSE-Block").body({block("Wait-Block")}).else_body({block("Wait-Block"), block("Wait-Block")})});
    lay_out();
    SceneObject& if_else = *made[0];
    const SceneObject& middle = if_else.child(4);
    const SceneObject& down = if_else.child(5);
    EXPECT_FLOAT_EQ(size_of(middle).y, wait_height + 132);
    // Blocks in the else part overlap by 51, not by the 49 of a loop body: 340 - 51 + 132 = 421.
    EXPECT_FLOAT_EQ(size_of(down).y, 2 * wait_height - 51 + 132);
    // The else part starts where the then part ends, less 53. With a then part of 302 it lies 249
    // below it.
    EXPECT_FLOAT_EQ(position_of(down).y, position_of(middle).y + size_of(middle).y - 53);
    // One block in the then part and two in the else part: the count covers both bodies.
    EXPECT_EQ(tree.record(if_else).control_children, 3);
    // The top bar and both parts, less 103 for their overlaps: 215 + 421 + 302 - 103 = 835.
    EXPECT_FLOAT_EQ(size_of(if_else).y, 215 + size_of(down).y + size_of(middle).y - 103);
}

// The operands are functions, so each test builds its own description when it runs. An empty
// optional means that side stays unplugged.
struct CompareCase {
    const char* name;
    std::function<std::optional<testing_support::BlockDescription>()> left, right;
    Vec2 expected_size;
};

std::optional<testing_support::BlockDescription> none() { return std::nullopt; }
std::optional<testing_support::BlockDescription> number() { return block("Number-Block"); }
// A sum with a number in its right operand: 684 x 165.
std::optional<testing_support::BlockDescription> sum() {
    return block("ArithmeticOperators-Block").in(S::TYPE_21, block("Number-Block"));
}

class CompareBlocks : public CanvasLayout, public ::testing::WithParamInterface<CompareCase> {};

// A Number is 240 x 120, a compare block 631 x 120 before anything is plugged into it; a plugged
// block widens its side by its width - 192 + 5 and, on the taller side, heightens the block by
// its height - 80 + 5.
TEST_P(CompareBlocks, TheBlockGrowsAroundItsOperandsAndOnlyOneSideSetsTheHeight) {
    // in() changes the description it is called on, so the results of the next two calls can be
    // dropped.
    auto description = block("ArithmeticCheck-Block");
    if (auto left = GetParam().left()) description.in(S::TYPE_20, *left);
    if (auto right = GetParam().right()) description.in(S::TYPE_21, *right);
    // The compare block is tested inside a WaitUntil, which comes first in the returned list, so
    // the compare block is at index 1 whatever operands it holds.
    SceneObject& compare = *tree.program({block("WaitUntil-Block").in(S::TYPE_20, description)})[1];
    lay_out();
    EXPECT_EQ(size_of(compare), GetParam().expected_size);
}

// A Number adds 240 - 192 + 5 = 53 to the width and 120 - 80 + 5 = 45 to the height; a sum adds
// 684 - 192 + 5 = 497 and 165 - 80 + 5 = 90. Widths add up over both sides while the height takes
// the larger one, so a sum beside a Number gives 1181 x 210 on either side.
INSTANTIATE_TEST_SUITE_P(Canvas, CompareBlocks,
                         ::testing::Values(CompareCase{"NothingPlugged", none, none, {631, 120}},
                                           CompareCase{"RightOnly", none, number, {631 + 53, 120 + 45}},
                                           CompareCase{"LeftOnly", number, none, {631 + 53, 120 + 45}},
                                           // Equally tall: the right side decides, the height grows once.
                                           CompareCase{"BothEquallyTall", number, number, {631 + 106, 120 + 45}},
                                           CompareCase{"TallerLeftWins", sum, number, {631 + 497 + 53, 120 + 90}},
                                           CompareCase{"TallerRightWins", number, sum, {631 + 53 + 497, 120 + 90}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected size is worked out from the condition as laid out, the slot's offset and the
// picture's borders, so it follows a change to the condition's size or the artwork. The 65 and 53
// are fixed deductions.
TEST_F(CanvasLayout, WaitUntilTakesTheSizeOfItsConditionWithoutTheExtraWidth) {
    auto made = tree.program({block("WaitUntil-Block").in(S::TYPE_20, block("IRLine-Block"))});
    lay_out();
    SceneObject& wait = *made[0];
    const Vec2 condition = size_of(*made[1]);
    const Vec2 slot = position_of(wait.child(2).child(1));
    const engine::ui::Edges borders = block_picture(BlockPart::ContainerTop).border;
    EXPECT_EQ(size_of(wait), (Vec2{condition.x + slot.x + borders.right - 65, condition.y + slot.y + borders.bottom - 53}));
    EXPECT_EQ(size_of(wait.child(1)), size_of(wait));
}

class CanvasZoom : public CanvasLayout {
protected:
    CanvasZoom() {
        content = &tree.canvas().add_component<Scroll_Content>();
        // A frame runs before the reset, so each zoom test begins from the state Zoom_Original
        // leaves: scale 0.22 and the full canvas size.
        harness.frames(1);
        content->Zoom_Original();
    }
    float zoom() const { return tree.canvas().transform().local_scale().x; }
    Scroll_Content* content = nullptr;
};

// A hundred steps are more than enough to reach either limit. The tolerance leaves room for
// stopping up to about 0.01 from the limit, so the value reached is remembered and one more step
// must leave it unchanged.
TEST_F(CanvasZoom, ZoomStopsAtItsLimitsAndTheResetRestoresSizeAndPlace) {
    for (int i = 0; i < 100; ++i) content->Zoom_In();
    EXPECT_NEAR(zoom(), 0.70f, 0.0101f);
    const float at_limit = zoom();
    content->Zoom_In();
    EXPECT_FLOAT_EQ(zoom(), at_limit);
    for (int i = 0; i < 100; ++i) content->Zoom_Out();
    EXPECT_NEAR(zoom(), 0.09f, 0.0101f);
    const float at_bottom = zoom();
    content->Zoom_Out();
    EXPECT_FLOAT_EQ(zoom(), at_bottom);

    content->Zoom_Original();
    EXPECT_FLOAT_EQ(zoom(), 0.22f);
    EXPECT_EQ(size_of(tree.canvas()), (Vec2{30035, 30000}));
    EXPECT_FLOAT_EQ(tree.canvas().transform().local_position().z, 1);
    // Where it places the canvas, the program in the middle of the view, is seen in the editor
    // scene (CanvasPan).
}

// Besides the shift of 40 on both axes, startingWidth must stay at 30035: a zoom step may not
// alter the size that the content calculation uses as its minimum.
TEST_F(CanvasZoom, EachStepMovesTheCanvasSoTheViewStaysNearWhatWasShown) {
    const engine::Vec3 before = tree.canvas().transform().local_position();
    content->Zoom_In();
    const engine::Vec3 after = tree.canvas().transform().local_position();
    EXPECT_FLOAT_EQ(after.x, before.x - 40);
    EXPECT_FLOAT_EQ(after.y, before.y - 40);
    EXPECT_FLOAT_EQ(content->startingWidth, 30035);
}

// expected_position is read only when allow_reposition is true, which is why the other rows leave
// it empty.
struct ContentCase {
    const char* name;
    bool allow_reposition;
    Vec2 far_block;      // where the farthest block lies (canvas units)
    Vec2 expected_size;
    Vec2 expected_position;
};

class ContentSize : public CanvasZoom, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(ContentSize, TheCanvasGrowsToHoldItsBlocksButNeverBelowItsStartingSize) {
    // The minimum is lowered from about 30000 so that a block at 3000 can lie beyond it; at the
    // usual size no row would make the canvas grow.
    content->startingWidth = 4000;
    content->startingHeight = 800;
    SceneObject& far = tree.make("Wait-Block");
    engine::ui::rect_of(far).place_at(GetParam().far_block, size_of(far));
    content->Calculate_Content_Size(GetParam().allow_reposition);
    // The grown width is the far block's x plus two block widths, 3000 + 1800 = 4800, whereas the
    // grown height is its y alone, 3000. Each axis falls back to its starting size when the blocks
    // need less.
    EXPECT_EQ(size_of(tree.canvas()), GetParam().expected_size);
    if (GetParam().allow_reposition) {
        const engine::Vec3 at = tree.canvas().transform().local_position();
        // The shift is the growth scaled by the 0.22 zoom set in the fixture: (4000 - 4800) * 0.22
        // = -176 across and -(3000 - 800) * 0.22 = -484 down. Without growth the canvas goes to
        // (0, 0).
        EXPECT_NEAR(at.x, GetParam().expected_position.x, 0.01);
        EXPECT_NEAR(at.y, GetParam().expected_position.y, 0.01);
    }
}

// The Start block (900 wide) lies at (0, 0); a Wait block is 900 wide too.
INSTANTIATE_TEST_SUITE_P(
    Canvas, ContentSize,
    ::testing::Values(ContentCase{"InsideKeepsTheStartingSize", false, {50, 300}, {4000, 800}, {}},
                      ContentCase{"FarBlockGrowsIt", false, {3000, 3000}, {2 * 900 + 3000, 3000}, {}},
                      ContentCase{"FarBlockGrowsAndMovesIt", true, {3000, 3000}, {4800, 3000},
                                  {(4000 - 4800) * 0.22f, -(3000 - 800) * 0.22f}},
                      ContentCase{"InsideGoesBackToTheCorner", true, {50, 300}, {4000, 800}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
