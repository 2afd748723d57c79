/*
 * Composes small pictures from a 3 x 3 source and reads single pixels back. A list of pieces, from
 * nine_slice or built by hand, pairs source rectangles with target ones, and compose_picture fills
 * an output of the given size from them, tinted. The source's red frame, white middle and clear
 * corner show which source pixel an output pixel came from.
 */
#include <gtest/gtest.h>

#include "RenderProbe.h"
#include "engine/render/ImageComposer.h"
#include "engine/render/NineSlice.h"

namespace engine::render {
namespace {

using testing_support::pixel_at;
using testing_support::Rgba;

// 3 x 3: a red frame around a white middle pixel; the top-left pixel is see-through.
ui::Texture framed() {
    ui::Texture t;
    t.width = t.height = 3;
    t.name = "framed";
    for (int i = 0; i < 9; ++i) {
        bool middle = i == 4;
        t.pixels.insert(t.pixels.end(), {255, std::uint8_t(middle ? 255 : 0), std::uint8_t(middle ? 255 : 0),
                                         std::uint8_t(i == 0 ? 0 : 255)});
    }
    return t;
}

TEST(ImageComposer, NineSliceKeepsTheFrameOnePixelWideAtAnySize) {
    ui::Texture t = framed();
    // Borders of 1 at scale 1 leave a middle of 18 x 8, from (1, 1) to (18, 8), the two corners
    // tested below.
    ui::Texture out = compose_picture(t, nine_slice({0, 0, 3, 3}, {1, 1, 1, 1}, {0, 0, 20, 10}, 1), 20, 10,
                                      ui::Color::white());
    ASSERT_EQ(out.width, 20);
    ASSERT_EQ(out.height, 10);
    EXPECT_EQ(pixel_at(out, 0, 0), (Rgba{255, 0, 0, 0}));
    EXPECT_EQ(pixel_at(out, 10, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel_at(out, 19, 9), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel_at(out, 1, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixel_at(out, 18, 8), (Rgba{255, 255, 255, 255}));
}

TEST(ImageComposer, StretchingSamplesTheNearestPixelAndTintsIt) {
    ui::Texture t = framed();
    PieceList whole;
    // Each source pixel covers a 3 x 3 block, so column 2 still reads the red frame and column 3
    // the white middle. Half of 255 is 127.5, which rounds to 128.
    whole.add({{0, 0, 3, 3}, {0, 0, 9, 9}});
    ui::Texture out = compose_picture(t, whole, 9, 9, ui::Color{0.5f, 1, 0, 0.25f});
    EXPECT_EQ(pixel_at(out, 4, 4), (Rgba{128, 255, 0, 255}));  // the middle pixel, tinted; alpha untouched
    EXPECT_EQ(pixel_at(out, 2, 4), (Rgba{128, 0, 0, 255}));
    EXPECT_EQ(pixel_at(out, 3, 4), (Rgba{128, 255, 0, 255}));
}

TEST(ImageComposer, PiecesWithFractionalEdgesLeaveNoGaps) {
    ui::Texture t = framed();
    PieceList halves;
    halves.add({{1, 1, 1, 1}, {0, 0, 3.4f, 5}});
    // The seam at 3.4 runs through column 3, which one of the two pieces must claim.
    halves.add({{1, 1, 1, 1}, {3.4f, 0, 3.6f, 5}});
    ui::Texture out = compose_picture(t, halves, 7, 5, ui::Color::white());
    for (int x = 0; x < 7; ++x) EXPECT_EQ(pixel_at(out, x, 2).a, 255) << "column " << x;
}

}  // namespace
}  // namespace engine::render
