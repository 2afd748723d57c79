/*
 * Checks how nine_slice cuts a region of a picture into pieces and lays them out in a target
 * rectangle, comparing exact source and target rectangles. The pieces come row by row from the top
 * left, three to a row when all borders are present, and those without area are left out. The last
 * argument scales the borders as drawn, not as cut from the picture.
 */
#include <gtest/gtest.h>

#include "engine/render/NineSlice.h"

namespace engine::render {
namespace {

using ui::Edges;
using ui::Rect;

TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
    // A 30 x 30 picture with 10-pixel borders drawn into 100 x 50.
    PieceList pieces = nine_slice({0, 0, 30, 30}, {10, 10, 10, 10}, {0, 0, 100, 50}, 1);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0], (TexturedPiece{{0, 0, 10, 10}, {0, 0, 10, 10}}));      // top-left
    EXPECT_EQ(pieces[1], (TexturedPiece{{10, 0, 10, 10}, {10, 0, 80, 10}}));    // top edge
    EXPECT_EQ(pieces[2], (TexturedPiece{{20, 0, 10, 10}, {90, 0, 10, 10}}));    // top-right
    // The middle takes what the borders leave: 100 - 10 - 10 = 80 wide and 50 - 10 - 10 = 30 high.
    EXPECT_EQ(pieces[4], (TexturedPiece{{10, 10, 10, 10}, {10, 10, 80, 30}}));  // middle
    EXPECT_EQ(pieces[8], (TexturedPiece{{20, 20, 10, 10}, {90, 40, 10, 10}}));  // bottom-right
}

TEST(NineSlice, FollowsTheSourceRegionAndTargetOffset) {
    PieceList pieces = nine_slice({64, 32, 20, 20}, {4, 4, 4, 4}, {5, 7, 40, 40}, 1);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0], (TexturedPiece{{64, 32, 4, 4}, {5, 7, 4, 4}}));
    // The far corner is measured from the far edges: 64 + 20 - 4 = 80 in the picture, 5 + 40 - 4 =
    // 41 in the target.
    EXPECT_EQ(pieces[8], (TexturedPiece{{80, 48, 4, 4}, {41, 43, 4, 4}}));
}

TEST(NineSlice, BordersScaleWithTheCanvas) {
    PieceList pieces = nine_slice({0, 0, 30, 30}, {10, 10, 10, 10}, {0, 0, 100, 100}, 2);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].target, (Rect{0, 0, 20, 20}));
    // Each border is drawn 10 * 2 = 20 wide, so 100 - 40 = 60 remain.
    EXPECT_EQ(pieces[4].target, (Rect{20, 20, 60, 60}));
}

TEST(NineSlice, BordersShrinkTogetherWhenTheTargetIsTooSmall) {
    // 10 + 30 border pixels into a 20-pixel-wide target: both shrink by half and the middle column vanishes.
    PieceList pieces = nine_slice({0, 0, 60, 60}, {10, 0, 30, 0}, {0, 0, 20, 50}, 1);
    ASSERT_EQ(pieces.size(), 2u);
    // The factor is 20 / (10 + 30) = 0.5, so the borders are drawn 5 and 15 wide, yet their source
    // columns are still cut at the full 10 and 30. With no top or bottom border there is a single
    // row.
    EXPECT_EQ(pieces[0], (TexturedPiece{{0, 0, 10, 60}, {0, 0, 5, 50}}));
    EXPECT_EQ(pieces[1], (TexturedPiece{{30, 0, 30, 60}, {5, 0, 15, 50}}));
}

TEST(NineSlice, NoBordersGiveOneStretchedPiece) {
    PieceList pieces = nine_slice({0, 0, 16, 16}, {}, {3, 4, 50, 60}, 1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], (TexturedPiece{{0, 0, 16, 16}, {3, 4, 50, 60}}));
}

TEST(NineSlice, AnEmptyTargetGivesNothing) {
    // One side of zero is enough; the height here is 20.
    EXPECT_TRUE(nine_slice({0, 0, 16, 16}, {4, 4, 4, 4}, {0, 0, 0, 20}, 1).empty());
}

}  // namespace
}  // namespace engine::render
