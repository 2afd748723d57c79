// The 3D views' floating texts and outlines: a text shows where its object is projected, upright
// and unmirrored, rasterised once; an outline bands its shapes in its colour until it is disabled;
// a still scene with both is drawn once.
#include <gtest/gtest.h>

#include <functional>

#include "SceneDrawing.h"
#include "engine/render/SceneRenderer.h"
#include "engine/world/Outline.h"
#include "engine/world/TextMesh.h"

using namespace engine;
using engine::render::CameraView;

namespace {

class LabelAndOutlineDrawing : public scene_drawing::SceneDrawing {
protected:
    world::TextMesh& label(Vec3 at, const std::string& text) {
        SceneObject& o = SceneObject::create("Label");
        o.transform().set_local_position(at);
        auto& mesh = o.add_component<world::TextMesh>();
        mesh.text = text;
        mesh.color = Color{0, 0.8f, 0, 1};
        mesh.line_height = 3;
        return mesh;
    }
    struct Ink {
        int count = 0;
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        std::vector<Vec2> points;
    };
    // The pixels of the picture that pass the test.
    static Ink ink(const ui::Texture& t, const std::function<bool(std::array<int, 3>)>& is_ink) {
        Ink found;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) {
                const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
                if (!is_ink(pixel(t, at))) continue;
                ++found.count;
                found.low = {std::min(found.low.x, at.x), std::min(found.low.y, at.y)};
                found.high = {std::max(found.high.x, at.x), std::max(found.high.y, at.y)};
                found.points.push_back(at);
            }
        return found;
    }
    static bool green(std::array<int, 3> p) { return p[1] > 120 && p[0] < 90 && p[2] < 90; }
    static bool yellow(std::array<int, 3> p) { return p[0] > 200 && p[1] > 200 && p[2] < 60; }
    static int rasterised() { return render::SceneRenderer::shared()->labels().rasterised(); }
};

TEST_F(LabelAndOutlineDrawing, ATextShowsCentredWhereItsObjectIsProjectedAndReadsLeftToRight) {
    CameraView& v = view();
    label({2, 1, 0}, "L");
    harness.frames(1);
    ASSERT_TRUE(v.picture());
    const Ink letter = ink(*v.picture(), green);
    ASSERT_GT(letter.count, 30);
    const Vec2 centre = camera->world_to_pixel({2, 1, 0});
    const Vec2 middle = (letter.low + letter.high) * 0.5f;
    // The glyph sits a little off its line's centre; the line is three units (about 50 pixels) tall.
    EXPECT_NEAR(middle.x, centre.x, 8);
    EXPECT_NEAR(middle.y, centre.y, 14);
    // An L has its stem on the left and its foot at the bottom: more ink left of its middle and
    // below it, as a mirrored or upside-down text would not have.
    int left = 0, below = 0;
    for (Vec2 p : letter.points) {
        left += p.x < middle.x ? 1 : 0;
        below += p.y > middle.y ? 1 : 0;
    }
    EXPECT_GT(left * 10, letter.count * 6);
    EXPECT_GT(below * 10, letter.count * 6);
}

TEST_F(LabelAndOutlineDrawing, AnOutlineBandsItsShapesInItsColourUntilItIsDisabled) {
    CameraView& v = view();
    auto& part = box({0, 0, 0}, Color::red());
    auto& outline = part.object().add_component<world::Outline>();
    outline.color = Color{1, 1, 0, 1};
    outline.width = 0.25f;
    harness.frames(1);
    const Vec2 in_band = camera->world_to_pixel({0.62f, 0, -0.62f}), inside = camera->world_to_pixel({0, 0, -0.5f}),
               beyond = camera->world_to_pixel({1.2f, 0, -0.5f});
    EXPECT_TRUE(yellow(pixel(*v.picture(), in_band)));
    EXPECT_GT(pixel(*v.picture(), inside)[0], 120);
    EXPECT_FALSE(yellow(pixel(*v.picture(), inside)));
    EXPECT_EQ(pixel(*v.picture(), beyond), (std::array<int, 3>{196, 222, 240}));
    // The band goes all round the box's picture: above, below, left and right of it.
    const Ink band = ink(*v.picture(), yellow);
    const Vec2 box_low = camera->world_to_pixel({-0.5f, 0.5f, -0.5f}), box_high = camera->world_to_pixel({0.5f, -0.5f, -0.5f});
    EXPECT_LT(band.low.x, box_low.x);
    EXPECT_LT(band.low.y, box_low.y);
    EXPECT_GT(band.high.x, box_high.x);
    EXPECT_GT(band.high.y, box_high.y);

    outline.set_enabled(false);
    harness.frames(1);
    EXPECT_EQ(v.frames_drawn(), 2);
    EXPECT_EQ(ink(*v.picture(), yellow).count, 0);
    outline.color = Color{1, 1, 1, 0.6f};
    outline.set_enabled(true);
    harness.frames(1);
    EXPECT_EQ(v.frames_drawn(), 3);
    EXPECT_EQ(ink(*v.picture(), yellow).count, 0);
}

TEST_F(LabelAndOutlineDrawing, AStillSceneWithTextsAndOutlinesIsDrawnOnceAndATextRasterisedOnce) {
    CameraView& v = view();
    auto& part = box({0, 0, 0}, Color::red());
    part.object().add_component<world::Outline>().color = Color{1, 1, 0, 1};
    auto& port = label({0, 1.5f, 0}, "A");
    label({-3, 1.5f, 0}, "Threshold 0.5");
    harness.frames(1);
    const int first = rasterised();
    harness.frames(10);
    EXPECT_EQ(v.frames_drawn(), 1);
    EXPECT_EQ(rasterised(), first);

    port.text = "B";
    harness.frames(5);
    EXPECT_EQ(v.frames_drawn(), 2);
    EXPECT_EQ(rasterised(), first + 1);
    // Back to a text already drawn: drawn again, not rasterised again.
    port.text = "A";
    harness.frames(5);
    EXPECT_EQ(v.frames_drawn(), 3);
    EXPECT_EQ(rasterised(), first + 1);
    // Hidden and shown again.
    port.object().set_active(false);
    harness.frames(2);
    port.object().set_active(true);
    harness.frames(2);
    EXPECT_EQ(v.frames_drawn(), 5);
    EXPECT_EQ(rasterised(), first + 1);
}

}  // namespace
