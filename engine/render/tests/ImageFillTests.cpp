#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ImageFill.h"

namespace engine::render {
namespace {

using ui::FillMethod;
using ui::FillOrigin;
using ui::Rect;

struct LinearCase {
    FillMethod method;
    FillOrigin origin;
    float amount;
    TexturedPiece expected;
};

TEST(ImageFill, LinearFillsCutFromTheirOrigin) {
    const TexturedPiece whole{{0, 0, 40, 20}, {10, 10, 200, 100}};
    const LinearCase cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {{0, 0, 10, 20}, {10, 10, 50, 100}}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {{30, 0, 10, 20}, {160, 10, 50, 100}}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {{0, 10, 40, 10}, {10, 60, 200, 50}}},
        {FillMethod::Vertical, FillOrigin::Top, 0.5f, {{0, 0, 40, 10}, {10, 10, 200, 50}}},
        // The default origin (Left) of a vertical fill is its first one: the bottom.
        {FillMethod::Vertical, FillOrigin::Left, 0.5f, {{0, 10, 40, 10}, {10, 60, 200, 50}}},
        {FillMethod::Horizontal, FillOrigin::Left, 1.5f, whole},
    };
    for (const auto& c : cases) {
        auto shown = linear_fill(whole, c.method, c.origin, c.amount);
        ASSERT_TRUE(shown.has_value()) << "amount " << c.amount;
        EXPECT_EQ(*shown, c.expected) << "method " << int(c.method) << " origin " << int(c.origin);
    }
}

TEST(ImageFill, NothingShowsAtZeroOrBelow) {
    const TexturedPiece whole{{0, 0, 4, 4}, {0, 0, 4, 4}};
    EXPECT_FALSE(linear_fill(whole, FillMethod::Horizontal, FillOrigin::Left, 0).has_value());
    EXPECT_FALSE(linear_fill(whole, FillMethod::Vertical, FillOrigin::Bottom, -1).has_value());
    EXPECT_EQ(radial_fill(FillOrigin::Top, true, 0).count, 0u);
}

// The area of the fan, as a fraction of the unit square.
float fan_area(const FanPolygon& fan) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < fan.count; ++i) {
        Vec2 a = fan.points[i] - fan.points[0], b = fan.points[i + 1] - fan.points[0];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

TEST(ImageFill, RadialFillSweepsItsShareOfTheFullTurn) {
    const float start_degrees[] = {0, 90, 180, 270};  // Top, Right, Bottom, Left
    const FillOrigin origins[] = {FillOrigin::Top, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Left};
    for (float amount : {0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 0.95f})
        for (bool clockwise : {true, false})
            for (int o = 0; o < 4; ++o) {
                FanPolygon fan = radial_fill(origins[o], clockwise, amount);
                ASSERT_GE(fan.count, 3u);
                // The angle of the last point, clockwise on screen from straight up.
                Vec2 end = fan.points[fan.count - 1] - fan.points[0];
                float degrees = std::atan2(end.x, -end.y) * 180.0f / 3.14159265f;
                float expected = start_degrees[o] + (clockwise ? 1 : -1) * amount * 360.0f;
                float difference = std::remainder(degrees - expected, 360.0f);
                EXPECT_NEAR(difference, 0.0f, 0.01f) << "amount " << amount << " clockwise " << clockwise << " origin " << o;
            }
}

TEST(ImageFill, RadialFillAtEighthsCoversThatShareOfTheSquare) {
    // Each eighth of a turn from an edge's middle covers an eighth of the square.
    for (int eighths = 1; eighths <= 8; ++eighths)
        for (bool clockwise : {true, false})
            EXPECT_NEAR(fan_area(radial_fill(FillOrigin::Right, clockwise, eighths / 8.0f)), eighths / 8.0f, 1e-4f)
                << eighths << " eighths";
}

TEST(ImageFill, RadialFillTurnsTheChosenWay) {
    // A quarter from the top, clockwise on screen, ends at the middle of the right edge.
    FanPolygon clockwise = radial_fill(FillOrigin::Top, true, 0.25f);
    ASSERT_EQ(clockwise.count, 4u);
    EXPECT_NEAR(clockwise.points[1].x, 0.5f, 1e-5f);
    EXPECT_NEAR(clockwise.points[1].y, 0.0f, 1e-5f);
    EXPECT_NEAR(clockwise.points[2].x, 1.0f, 1e-5f);  // the top-right corner
    EXPECT_NEAR(clockwise.points[2].y, 0.0f, 1e-5f);
    EXPECT_NEAR(clockwise.points[3].x, 1.0f, 1e-5f);
    EXPECT_NEAR(clockwise.points[3].y, 0.5f, 1e-5f);

    FanPolygon anticlockwise = radial_fill(FillOrigin::Top, false, 0.25f);
    ASSERT_EQ(anticlockwise.count, 4u);
    EXPECT_NEAR(anticlockwise.points[3].x, 0.0f, 1e-5f);
    EXPECT_NEAR(anticlockwise.points[3].y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::render
