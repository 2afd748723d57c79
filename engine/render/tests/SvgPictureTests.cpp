#include <gtest/gtest.h>

#include <fstream>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "engine/render/SvgPicture.h"

namespace engine::render {
namespace {

using testing_support::pixel_at;
using testing_support::pixel_near;
using testing_support::Rgba;
namespace colours = testing_support::probe_colours;

// Fully transparent, whatever colour the rasteriser leaves in it.
bool clear_at(const ui::Texture& picture, int x, int y) { return pixel_at(picture, x, y).a == 0; }

// A red square in the middle half of a 100 x 50 picture; the rest is transparent.
constexpr const char* square_svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
<rect x="25" y="0" width="50" height="50" fill="#ff0000"/>
</svg>)";

class SvgPictureTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        auto file = harness.root_folder() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    testing_support::EngineHarness harness;
};

TEST_F(SvgPictureTest, EdgesStayCrispAtEverySize) {
    SvgPicture picture(write("square.svg", square_svg));
    ASSERT_TRUE(picture.readable());
    EXPECT_EQ(picture.width(), 100);
    EXPECT_EQ(picture.height(), 50);

    struct Case {
        int width;
        int left_edge;  // first red column
        int right_edge;  // first clear column after the square
    };
    for (const Case& c : {Case{40, 10, 30}, Case{400, 100, 300}}) {
        auto raster = picture.raster(c.width, c.width / 2);
        ASSERT_EQ(raster->width, c.width);
        ASSERT_EQ(raster->height, c.width / 2);
        const int y = c.width / 4;
        // One pixel either side of each edge is wholly one colour: nothing was blurred by scaling up.
        EXPECT_TRUE(clear_at(*raster, c.left_edge - 1, y)) << c.width;
        EXPECT_TRUE(pixel_near(*raster, c.left_edge, y, colours::red)) << c.width;
        EXPECT_TRUE(pixel_near(*raster, c.right_edge - 1, y, colours::red)) << c.width;
        EXPECT_TRUE(clear_at(*raster, c.right_edge, y)) << c.width;
    }
}

TEST_F(SvgPictureTest, ASizeThatDoesNotFitKeepsTheProportions) {
    SvgPicture picture(write("square.svg", square_svg));
    auto raster = picture.raster(400, 50);
    EXPECT_EQ(raster->width, 100);
    EXPECT_EQ(raster->height, 50);
    auto scaled = picture.raster_at_scale(0.5f);
    EXPECT_EQ(scaled->width, 50);
    EXPECT_EQ(scaled->height, 25);
    // The square now starts half-way into pixel 12.
    EXPECT_TRUE(clear_at(*scaled, 11, 12));
    EXPECT_NEAR(pixel_at(*scaled, 12, 12).a, 128, 8);
    EXPECT_TRUE(pixel_near(*scaled, 13, 12, colours::red));
}

TEST_F(SvgPictureTest, KeptRastersAreReusedAndTheLeastRecentlyUsedIsDropped) {
    SvgPicture picture(write("square.svg", square_svg), 2);
    auto small = picture.raster(20, 10);
    auto large = picture.raster(200, 100);
    EXPECT_EQ(picture.raster(20, 10), small);
    EXPECT_EQ(picture.raster_at_scale(0.2f), small);

    // small was used last, so the third size pushes out large.
    auto middle = picture.raster(60, 30);
    EXPECT_EQ(picture.kept_rasters(), 2u);
    EXPECT_EQ(picture.raster(20, 10), small);
    EXPECT_EQ(picture.raster(60, 30), middle);
    EXPECT_NE(picture.raster(200, 100), large);
}

TEST_F(SvgPictureTest, OversizedRequestsAreCappedToTheLargestSide) {
    SvgPicture picture(write("square.svg", square_svg));
    auto raster = picture.raster(100000, 50000);
    EXPECT_EQ(raster->width, SvgPicture::largest_side);
    EXPECT_EQ(raster->height, SvgPicture::largest_side / 2);
    auto nothing = picture.raster_at_scale(0);
    EXPECT_FALSE(nothing->empty());
}

TEST_F(SvgPictureTest, MissingOrBrokenFilesGiveThePlaceholderAndALogLine) {
    write("broken.svg", "this is no picture");
    write("empty.svg", "");
    for (const char* name : {"absent.svg", "broken.svg", "empty.svg"}) {
        SvgPicture picture(harness.root_folder() / name);
        EXPECT_FALSE(picture.readable()) << name;
        EXPECT_TRUE(harness.logged(name)) << name;
        for (auto raster : {picture.raster(64, 64), picture.raster_at_scale(2)}) {
            ASSERT_FALSE(raster->empty()) << name;
            EXPECT_EQ(pixel_at(*raster, 0, 0), colours::magenta) << name;
            EXPECT_EQ(pixel_at(*raster, 4, 0), colours::black) << name;
        }
        EXPECT_EQ(picture.kept_rasters(), 0u) << name;
    }
}

}  // namespace
}  // namespace engine::render
