#pragma once
// Pixel probes for drawing tests: read one pixel of a picture (a screenshot, a read-back frame)
// and compare it with an expected colour within a tolerance.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "engine/ui/Texture.h"

namespace testing_support {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& c);

// The opaque colours drawing tests expect most.
namespace probe_colours {
inline constexpr Rgba black{0, 0, 0, 255};
inline constexpr Rgba white{255, 255, 255, 255};
inline constexpr Rgba red{255, 0, 0, 255};
inline constexpr Rgba green{0, 255, 0, 255};
inline constexpr Rgba blue{0, 0, 255, 255};
inline constexpr Rgba magenta{255, 0, 255, 255};
}  // namespace probe_colours

// Transparent black outside the picture.
Rgba pixel_at(const engine::ui::Texture& picture, int x, int y);

// Passes when every channel is within tolerance of the expected one.
::testing::AssertionResult pixel_near(const engine::ui::Texture& picture, int x, int y, Rgba expected,
                                      int tolerance = 2);

// How many pixels in the region x0 <= x < x1, y0 <= y < y1 are within tolerance of a colour
// (for texts, whose exact pixels depend on the font).
int count_pixels_near(const engine::ui::Texture& picture, int x0, int y0, int x1, int y1, Rgba colour,
                      int tolerance = 40);

}  // namespace testing_support
