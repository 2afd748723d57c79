#include "RenderProbe.h"

#include <cstdlib>

namespace testing_support {

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

Rgba pixel_at(const engine::ui::Texture& picture, int x, int y) {
    if (picture.empty() || x < 0 || y < 0 || x >= picture.width || y >= picture.height) return {0, 0, 0, 0};
    const std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult pixel_near(const engine::ui::Texture& picture, int x, int y, Rgba expected, int tolerance) {
    Rgba actual = pixel_at(picture, x, y);
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of " << picture.name << " is " << actual
                                         << ", expected " << expected << " within " << tolerance;
}

}  // namespace testing_support
