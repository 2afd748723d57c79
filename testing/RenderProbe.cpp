/*
 * Reads RGBA pixels from a texture's byte array and compares them channel by channel, alpha
 * included. Both the single-pixel assertion and the region count go through the same
 * bounds-checked read and the same comparison.
 */
#include "RenderProbe.h"

#include <cstdlib>

namespace testing_support {

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    // The casts make the channels print as numbers; a uint8_t would be written as a character.
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

Rgba pixel_at(const engine::ui::Texture& picture, int x, int y) {
    if (picture.empty() || x < 0 || y < 0 || x >= picture.width || y >= picture.height) return {0, 0, 0, 0};
    // Rows are packed four bytes to a pixel: in a picture 100 wide, (3, 2) starts at byte (2 * 100
    // + 3) * 4 = 812.
    const std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

namespace {
bool close_to(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}
}  // namespace

// A region may reach past the picture: pixels out there read as transparent black and count only
// if the colour is that close to it.
int count_pixels_near(const engine::ui::Texture& picture, int x0, int y0, int x1, int y1, Rgba colour, int tolerance) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += close_to(pixel_at(picture, x, y), colour, tolerance);
    return count;
}

::testing::AssertionResult pixel_near(const engine::ui::Texture& picture, int x, int y, Rgba expected, int tolerance) {
    Rgba actual = pixel_at(picture, x, y);
    if (close_to(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of " << picture.name << " is " << actual
                                         << ", expected " << expected << " within " << tolerance;
}

}  // namespace testing_support
