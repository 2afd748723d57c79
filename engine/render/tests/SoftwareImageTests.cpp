/*
 * Checks SoftwareImage, which blends pixels straight into the memory surface of a SoftwareCanvas,
 * first alone and then through Painter. The first tests draw on a surface filled with a known
 * colour and compare exact pixels, covering blending, clipping, empty images and conversion from
 * another layout. The parameterised test draws one picture twice, once through the renderer's
 * texture and once from its pixels, and accepts a small difference for rounding.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/SoftwareImage.h"
#include "engine/render/TextureCache.h"

namespace engine::render {
namespace {

// A picture with every kind of pixel: opaque, see-through and translucent, in runs and alone.
std::shared_ptr<ui::Texture> mixed_picture() {
    auto t = std::make_shared<ui::Texture>();
    t->width = 9;
    t->height = 6;
    t->name = "mixed";
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            // Columns 0 to 2 are opaque and 3 to 4 clear. From column 5 on alpha runs from 40 * 1
            // + 0 = 40 at the top left to 40 * 4 + 50 = 210 at the bottom right, so it fits a byte
            // and never reaches 0 or 255.
            std::uint8_t alpha = x < 3 ? 255 : x < 5 ? 0 : static_cast<std::uint8_t>(40 * (x - 4) + 10 * y);
            t->pixels.insert(t->pixels.end(), {static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(200 - 20 * y),
                                               static_cast<std::uint8_t>(90 + 15 * x), alpha});
        }
    return t;
}

std::uint32_t pixel(const SDL_Surface& s, int x, int y) {
    // The pitch is in bytes, so it is divided by 4 to step over rows of 32-bit pixels. The mask
    // drops the top byte, which leaves a value to compare with 0xRRGGBB.
    return static_cast<const std::uint32_t*>(s.pixels)[y * (s.pitch / 4) + x] & 0xFFFFFFu;
}

TEST(SoftwareImage, CopiesOpaqueBlendsTranslucentAndSkipsSeeThroughPixels) {
    // One pixel of each kind: opaque, half see-through, and clear. The clear one still carries the
    // colour 99, which must not show up in the target.
    const std::uint8_t rgba[] = {10, 20, 30, 255, 200, 100, 0, 128, 99, 99, 99, 0};
    SoftwareImage image(rgba, 3, 1);
    SoftwareCanvas canvas(4, 2);
    SDL_Surface* target = SoftwareCanvas::surface_of(canvas.renderer());
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(SoftwareImage::can_draw_into(*target));
    SDL_FillRect(target, nullptr, 0x406080);

    // The three pixels land on columns 1 to 3 of row 1; column 0 and row 0 stay as filled and show
    // that nothing is written outside the image.
    image.blend_into(*target, {0, 0, 4, 2}, 1, 1, 255);
    EXPECT_EQ(pixel(*target, 0, 1), 0x406080u);
    EXPECT_EQ(pixel(*target, 1, 1), 0x0A141Eu);
    // 200 * 128 / 255 + 0x40 * 127 / 255 and so on, rounded.
    EXPECT_EQ(pixel(*target, 2, 1), (132u << 16) | (98u << 8) | 64u);
    EXPECT_EQ(pixel(*target, 3, 1), 0x406080u);
    EXPECT_EQ(pixel(*target, 1, 0), 0x406080u);
}

TEST(SoftwareImage, StaysInsideTheClipAndTheTarget) {
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    SoftwareImage image(white.data(), 4, 4);
    SoftwareCanvas canvas(6, 6);
    SDL_Surface* target = SoftwareCanvas::surface_of(canvas.renderer());
    ASSERT_NE(target, nullptr);
    SDL_FillRect(target, nullptr, 0);
    // The image spans columns -1 to 2 and rows 3 to 6. The clip starts at column 2 and the target
    // ends at row 5, so one column of three pixels is left.
    image.blend_into(*target, {2, 0, 2, 6}, -1, 3, 255);  // partly left of and below the target
    // Here the target's edges do the cutting: columns 4 to 7 shrink to 4 and 5, rows -2 to 1 to 0
    // and 1.
    image.blend_into(*target, {0, 0, 6, 6}, 4, -2, 255);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            bool first = x >= 2 && x < 3 && y >= 3;
            bool second = x >= 4 && y < 2;
            EXPECT_EQ(pixel(*target, x, y), first || second ? 0xFFFFFFu : 0u) << x << ", " << y;
        }
}

TEST(SoftwareImage, AnImageWithoutPixelsDrawsNothing) {
    // With no width there are no pixels to read, so null data is accepted and the height of 5 is
    // reported as 0 too.
    SoftwareImage empty(nullptr, 0, 5);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.height(), 0);
    SoftwareCanvas canvas(2, 2);
    SDL_Surface* target = SoftwareCanvas::surface_of(canvas.renderer());
    ASSERT_NE(target, nullptr);
    SDL_FillRect(target, nullptr, 0x123456);
    empty.blend_into(*target, {0, 0, 2, 2}, 0, 0, 255);
    EXPECT_EQ(pixel(*target, 0, 0), 0x123456u);
}

TEST(SoftwareImage, SurfacesOfOtherLayoutsAreConverted) {
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(rgba, nullptr);
    const std::uint8_t bytes[] = {1, 2, 3, 255, 4, 5, 6, 0};
    // The surface has a single row, so the bytes can be copied in one go without regard to its
    // pitch.
    std::memcpy(rgba->pixels, bytes, sizeof bytes);
    SoftwareImage image(*rgba);
    // The surface is freed before the image is drawn, so the image must hold its own copy of the
    // pixels.
    SDL_FreeSurface(rgba);
    EXPECT_EQ(image.width(), 2);
    EXPECT_EQ(image.height(), 1);
    SoftwareCanvas canvas(2, 1);
    SDL_Surface* target = SoftwareCanvas::surface_of(canvas.renderer());
    SDL_FillRect(target, nullptr, 0x777777);
    image.blend_into(*target, {0, 0, 2, 1}, 0, 0, 255);
    EXPECT_EQ(pixel(*target, 0, 0), 0x010203u);
    EXPECT_EQ(pixel(*target, 1, 0), 0x777777u);
}

TEST(SoftwareCanvas, NamesTheSurfaceOfItsOwnRendererOnly) {
    SDL_Renderer* gone = nullptr;
    {
        SoftwareCanvas canvas(3, 3);
        gone = canvas.renderer();
        EXPECT_NE(SoftwareCanvas::surface_of(gone), nullptr);
    }
    // The canvas went out of scope with its renderer, so the old pointer must no longer lead to a
    // surface.
    EXPECT_EQ(SoftwareCanvas::surface_of(gone), nullptr);
    EXPECT_EQ(SoftwareCanvas::surface_of(nullptr), nullptr);
}

// Drawing a picture with its pixels must look as drawing it through the renderer does.
struct DirectCase {
    const char* name;
    ui::Rect target;                // where the picture goes, in screen pixels
    // No value means no clipping at all, whereas an empty rectangle hides everything.
    std::optional<ui::Rect> clip;
    float fade;
};

class DirectDrawing : public ::testing::TestWithParam<DirectCase> {};

TEST_P(DirectDrawing, MatchesTheRenderer) {
    const DirectCase& c = GetParam();
    auto picture = mixed_picture();
    SoftwareImage pixels(picture->pixels.data(), picture->width, picture->height);
    ItemSpace screen = ItemSpace::of(ui::Rect{0, 0, 24, 16});
    // Every call builds a fresh canvas, so the two results share nothing. With null the painter
    // has just the texture to draw from; otherwise it also gets the pixels.
    auto draw = [&](const SoftwareImage* given) {
        SoftwareCanvas canvas(24, 16);
        // Declared after the canvas, so the cached textures are released before their renderer is
        // destroyed.
        TextureCache textures(canvas.renderer());
        Painter painter(canvas.renderer());
        EXPECT_TRUE(painter.draws_into_memory());
        painter.clear(ui::Color{0.2f, 0.5f, 0.9f, 1});
        painter.set_clip(c.clip);
        painter.draw(textures.get(picture), {{0, 0, 9, 6}, c.target}, screen, ui::Color::white().with_alpha(c.fade),
                     given);
        return Screenshot::capture(canvas.renderer()).value_or(ui::Texture{});
    };
    ui::Texture through_renderer = draw(nullptr), direct = draw(&pixels);
    ASSERT_EQ(direct.pixels.size(), through_renderer.pixels.size());
    // A failed capture yields an empty texture. Were both empty, the sizes would match and the
    // loop below would pass without comparing anything.
    ASSERT_FALSE(direct.pixels.empty());
    // SDL's own blend divides by 256 where ours rounds a division by 255: a few levels apart.
    for (std::size_t i = 0; i < direct.pixels.size(); ++i)
        ASSERT_LE(std::abs(direct.pixels[i] - through_renderer.pixels[i]), 3)
            << "pixel " << i / 4 % 24 << ", " << i / 4 / 24 << " channel " << i % 4;
}

// The cases vary what can make the two routes differ: fractional positions such as 5.7, rectangles
// over two corners of the 24 x 16 canvas, clips, a fade, and a stretch of 9 x 6 to 18 x 12.
INSTANTIATE_TEST_SUITE_P(
    Painter, DirectDrawing,
    ::testing::Values(DirectCase{"WholePixels", {5, 4, 9, 6}, std::nullopt, 1},
                      DirectCase{"BetweenPixels", {5.7f, 3.4f, 9, 6}, std::nullopt, 1},
                      DirectCase{"PartlyOffTheTopLeft", {-3.5f, -2.2f, 9, 6}, std::nullopt, 1},
                      DirectCase{"PartlyOffTheBottomRight", {19, 13, 9, 6}, std::nullopt, 1},
                      DirectCase{"Clipped", {5, 4, 9, 6}, ui::Rect{7, 5, 4, 3}, 1},
                      DirectCase{"HiddenByAnEmptyClip", {5, 4, 9, 6}, ui::Rect{7, 5, 0, 0}, 1},
                      DirectCase{"Faded", {5, 4, 9, 6}, std::nullopt, 0.5f},
                      DirectCase{"Stretched", {2, 2, 18, 12}, std::nullopt, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::render
