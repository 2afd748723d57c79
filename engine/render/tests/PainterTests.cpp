/*
 * Draws with a Painter on a small software canvas, reads the pixels back and probes single ones
 * against expected colours. Each test clears to a known background first, so that a pixel left
 * undrawn can be told from a drawn one. The probes mostly stand on both sides of an edge, where a
 * shape that is too large, too small or misplaced shows up. Blended colours are compared with a
 * tolerance, because the rounding may differ by a few levels.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "RenderProbe.h"
#include "engine/render/ImageFill.h"
#include "engine/render/Painter.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/TextureCache.h"

namespace engine::render {
namespace {

using testing_support::pixel_near;

using namespace testing_support::probe_colours;

// Appends the same four RGBA bytes once for each pixel, giving w * h * 4 bytes with no padding
// between rows.
std::shared_ptr<ui::Texture> solid_picture(int w, int h, std::array<std::uint8_t, 4> rgba) {
    auto t = std::make_shared<ui::Texture>();
    t->width = w;
    t->height = h;
    t->name = "solid";
    for (int i = 0; i < w * h; ++i) t->pixels.insert(t->pixels.end(), rgba.begin(), rgba.end());
    return t;
}

class PainterTest : public ::testing::Test {
protected:
    ui::Texture frame() {
        auto picture = Screenshot::capture(canvas.renderer());
        // An EXPECT, because ASSERT macros return without a value and cannot stand in a function
        // that returns one. After a failed capture the test goes on with an empty picture.
        EXPECT_TRUE(picture.has_value());
        return picture.value_or(ui::Texture{});
    }

    // Must stay above the painter, which is built from this canvas's renderer and is destroyed
    // before it.
    SoftwareCanvas canvas{40, 30};
    Painter painter{canvas.renderer()};
    // An item at the origin and as large as the canvas, so that coordinates inside it equal canvas
    // pixels.
    ItemSpace screen = ItemSpace::of(ui::Rect{0, 0, 40, 30});
};

TEST_F(PainterTest, FillCoversExactlyItsRectangle) {
    painter.clear(ui::Color::black());
    painter.fill(screen, {10, 5, 20, 10}, ui::Color{1, 0, 0, 1});
    ui::Texture f = frame();
    EXPECT_TRUE(pixel_near(f, 10, 5, red));
    // The last pixel inside: 10 + 20 - 1 = 29 across and 5 + 10 - 1 = 14 down. Column 30 and row
    // 15 are already outside.
    EXPECT_TRUE(pixel_near(f, 29, 14, red));
    EXPECT_TRUE(pixel_near(f, 9, 5, black));
    EXPECT_TRUE(pixel_near(f, 30, 14, black));
    EXPECT_TRUE(pixel_near(f, 10, 15, black));
}

// Rows of an open list stand between pixels in a scaled window: one row's bottom edge is the
// next one's top edge, and no line of what lies under shows between them.
TEST_F(PainterTest, FillsThatMeetBetweenPixelsLeaveNoSeam) {
    painter.clear(ui::Color::black());
    const float row = 7.92f;
    // The rows run from 2.4 to 10.32, 18.24 and 26.16, so the seams fall inside pixel rows 10 and
    // 18. Were each edge blended by its share of the pixel, black would shine through there.
    for (int i = 0; i < 3; ++i) painter.fill(screen, {4, 2.4f + row * static_cast<float>(i), 20, row}, ui::Color{1, 0, 0, 1});
    ui::Texture f = frame();
    for (int y = 3; y < 25; ++y) EXPECT_TRUE(pixel_near(f, 10, y, red)) << "row " << y;
    EXPECT_TRUE(pixel_near(f, 10, 1, black));
    EXPECT_TRUE(pixel_near(f, 10, 27, black));
}

TEST_F(PainterTest, TranslucentFillBlendsWithWhatIsBelow) {
    painter.clear(ui::Color::white());
    painter.fill(screen, {0, 0, 40, 30}, ui::Color{0, 0, 0, 0.5f});
    // Half of white is left: 255 * 0.5 = 127.5.
    EXPECT_TRUE(pixel_near(frame(), 20, 15, {127, 127, 127, 255}, 3));
}

TEST_F(PainterTest, ClipLimitsDrawingAndLiftsAgain) {
    painter.clear(ui::Color::black());
    painter.set_clip(ui::Rect{0, 0, 20, 30});
    painter.fill(screen, {0, 0, 40, 30}, ui::Color{1, 0, 0, 1});
    ui::Texture clipped = frame();
    EXPECT_TRUE(pixel_near(clipped, 19, 10, red));
    // The clip is 20 wide from 0, so column 19 is the last one drawn.
    EXPECT_TRUE(pixel_near(clipped, 20, 10, black));

    painter.set_clip(std::nullopt);
    painter.fill(screen, {0, 0, 40, 30}, ui::Color{0, 0, 1, 1});
    // Column 35 was outside the lifted clip, and blue tells this fill from the red one before it.
    EXPECT_TRUE(pixel_near(frame(), 35, 10, blue));
}

TEST_F(PainterTest, AnEmptyClipHidesEverything) {
    // SDL reads an empty clip rectangle as "no clip"; a mask of zero size must still hide its content.
    painter.clear(ui::Color::black());
    painter.set_clip(ui::Rect{10, 10, 0, 0});
    painter.fill(screen, {0, 0, 40, 30}, ui::Color{1, 0, 0, 1});
    ui::Texture f = frame();
    // The corner of the empty clip itself, where a clip widened to one pixel would show.
    EXPECT_TRUE(pixel_near(f, 10, 10, black));
    EXPECT_TRUE(pixel_near(f, 0, 0, black));
}

TEST_F(PainterTest, RotatedFillsFollowTheirCorners) {
    // A diamond: a 20 x 20 square turned by 45 degrees around (20, 15).
    const float h = 14.142f;
    // Corners in the order top left, top right, bottom right, bottom left of the unturned square.
    // Each is half a diagonal from the centre: 20 * 1.4142 / 2 = 14.142.
    ItemSpace diamond = ItemSpace::of(std::array<Vec2, 4>{Vec2{20, 15 - h}, Vec2{20 + h, 15}, Vec2{20, 15 + h},
                                                         Vec2{20 - h, 15}});
    EXPECT_FALSE(diamond.axis_aligned());
    painter.clear(ui::Color::black());
    // The rectangle is in the item's own turned coordinates, where the diamond is a plain square
    // with sides of about 20.
    painter.fill(diamond, {0, 0, diamond.size().x, diamond.size().y}, ui::Color{1, 0, 0, 1});
    ui::Texture f = frame();
    EXPECT_TRUE(pixel_near(f, 20, 15, red));
    // 11 pixels right of the centre: inside the diamond, whose tip is 14.142 away, but outside the
    // unturned square, which ends at 30.
    EXPECT_TRUE(pixel_near(f, 31, 15, red));
    EXPECT_TRUE(pixel_near(f, 8, 3, black));   // inside the bounds, outside the diamond
    EXPECT_TRUE(pixel_near(f, 31, 26, black));
}

TEST_F(PainterTest, PicturesAreTintedByColourAndAlpha) {
    TextureCache textures(canvas.renderer());
    auto picture = solid_picture(2, 2, {255, 255, 255, 255});
    SDL_Texture* texture = textures.get(picture);
    // Both draws below need the texture, so the test stops here without one.
    ASSERT_NE(texture, nullptr);
    painter.clear(ui::Color::black());
    // The tint multiplies the picture's colours, so a white picture takes on exactly the tint.
    painter.draw(texture, {{0, 0, 2, 2}, {0, 0, 20, 30}}, screen, ui::Color{0, 0, 1, 1});
    painter.draw(texture, {{0, 0, 2, 2}, {20, 0, 20, 30}}, screen, ui::Color{1, 1, 1, 0.5f});
    ui::Texture f = frame();
    EXPECT_TRUE(pixel_near(f, 5, 5, blue));
    EXPECT_TRUE(pixel_near(f, 30, 5, {128, 128, 128, 255}, 3));
}

// A picture drawn at its own size where its item starts between pixels (a window scaled to a size
// other than the design's) lands on whole pixels with every column of it: none dropped or doubled.
TEST_F(PainterTest, APictureAtItsOwnSizeKeepsEveryColumnBetweenPixels) {
    TextureCache textures(canvas.renderer());
    auto stripes = std::make_shared<ui::Texture>();
    stripes->width = 9;
    stripes->height = 2;
    stripes->name = "stripes";
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x) {
            // Stripes one pixel wide: a dropped or doubled column would shift all that follow it
            // into the wrong colour.
            const std::uint8_t v = x % 2 ? 255 : 0;
            stripes->pixels.insert(stripes->pixels.end(), {v, v, v, 255});
        }
    // The starts lie on both sides of the half: 10.4 rounds to 10, the other three to 11.
    for (const float origin : {10.4f, 10.5f, 10.6f, 10.9999f}) {
        // Red is neither stripe colour, so the probes beside the picture can tell background from
        // stripe.
        painter.clear(ui::Color{1, 0, 0, 1});
        const ItemSpace item = ItemSpace::of(ui::Rect{origin, 3.6f, 20, 10});
        painter.draw(textures.get(stripes), {{0, 0, 9, 2}, {0, 0, 9, 2}}, item, ui::Color::white());
        const ui::Texture f = frame();
        const int left = static_cast<int>(std::lround(origin));
        for (int x = 0; x < 9; ++x) {
            const std::uint8_t v = x % 2 ? 255 : 0;
            // Row 4 is the picture's first, as its top of 3.6 rounds to 4.
            EXPECT_TRUE(pixel_near(f, left + x, 4, {v, v, v, 255})) << "origin " << origin << ", column " << x;
        }
        EXPECT_TRUE(pixel_near(f, left - 1, 4, red)) << origin;
        EXPECT_TRUE(pixel_near(f, left + 9, 4, red)) << origin;
    }
}

TEST_F(PainterTest, PicturesKeepTheirOwnTransparency) {
    TextureCache textures(canvas.renderer());
    auto picture = solid_picture(1, 1, {255, 0, 0, 128});
    painter.clear(ui::Color::white());
    painter.draw(textures.get(picture), {{0, 0, 1, 1}, {0, 0, 40, 30}}, screen, ui::Color::white());
    // The red channel is full in both colours. Green and blue keep what the picture lets through:
    // 255 * (1 - 128 / 255) = 127.
    EXPECT_TRUE(pixel_near(frame(), 20, 15, {255, 127, 127, 255}, 3));
}

TEST_F(PainterTest, RadialFanCoversTheSweptSide) {
    painter.clear(ui::Color::black());
    // Half a turn clockwise from the top covers the right half.
    TexturedPiece whole{{0, 0, 1, 1}, {0, 0, 40, 30}};
    // Without a texture the fan is filled with the plain colour.
    painter.draw_fan(nullptr, whole, radial_fill(ui::FillOrigin::Top, true, 0.5f), screen, ui::Color{1, 0, 0, 1});
    ui::Texture f = frame();
    // Each side is probed above and below the centre, so a sweep that starts elsewhere or turns
    // the other way fails at least one probe.
    EXPECT_TRUE(pixel_near(f, 30, 5, red));
    EXPECT_TRUE(pixel_near(f, 30, 25, red));
    EXPECT_TRUE(pixel_near(f, 10, 5, black));
    EXPECT_TRUE(pixel_near(f, 10, 25, black));
}

TEST_F(PainterTest, PolylinesHaveTheirWidth) {
    painter.clear(ui::Color::black());
    const std::array<Vec2, 3> points{Vec2{2, 15}, Vec2{20, 15}, Vec2{38, 15}};
    painter.draw_polyline(points, 4, ui::Color{1, 0, 0, 1});
    ui::Texture f = frame();
    EXPECT_TRUE(pixel_near(f, 10, 15, red));
    // A width of 4 around y = 15 covers 13 to 17, two pixels on each side of the line.
    EXPECT_TRUE(pixel_near(f, 30, 14, red));
    EXPECT_TRUE(pixel_near(f, 10, 19, black));
    EXPECT_TRUE(pixel_near(f, 10, 10, black));
}

}  // namespace
}  // namespace engine::render
