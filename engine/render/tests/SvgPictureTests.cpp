/*
 * Checks that SVG files are rasterised at the size they are shown at, first on SvgPicture alone
 * and then on images drawn by UiDrawer. Each test writes its SVG into the harness folder and looks
 * at pixels on both sides of edges whose place follows from the scale. Others follow how rasters
 * are kept: which are reused, which is dropped, and how many are made from frame to frame.
 * Unreadable files must give a placeholder and a log line on both levels.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "RenderTestScene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/SvgPicture.h"
#include "engine/render/UiDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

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
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when its path is returned.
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

    // The square runs from a quarter to three quarters of the width. At 40 pixels the scale is
    // 0.4, which puts its edges at 25 * 0.4 = 10 and 75 * 0.4 = 30.
    struct Case {
        int width;
        int left_edge;  // first red column
        int right_edge;  // first clear column after the square
    };
    for (const Case& c : {Case{40, 10, 30}, Case{400, 100, 300}}) {
        auto raster = picture.raster(c.width, c.width / 2);
        ASSERT_EQ(raster->width, c.width);
        ASSERT_EQ(raster->height, c.width / 2);
        // The raster is half as high as wide, so a quarter of the width is its middle row.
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
    // The box allows a scale of 4 across but 1 down. The smaller one wins, so the raster is 100 x
    // 50 and does not fill the width.
    auto raster = picture.raster(400, 50);
    EXPECT_EQ(raster->width, 100);
    EXPECT_EQ(raster->height, 50);
    auto scaled = picture.raster_at_scale(0.5f);
    EXPECT_EQ(scaled->width, 50);
    EXPECT_EQ(scaled->height, 25);
    // The square now starts half-way into pixel 12.
    EXPECT_TRUE(clear_at(*scaled, 11, 12));
    // The edge falls at 25 * 0.5 = 12.5, so half of this pixel is covered and its alpha is about
    // 128.
    EXPECT_NEAR(pixel_at(*scaled, 12, 12).a, 128, 8);
    EXPECT_TRUE(pixel_near(*scaled, 13, 12, colours::red));
}

TEST_F(SvgPictureTest, KeptRastersAreReusedAndTheLeastRecentlyUsedIsDropped) {
    // Room for two rasters, so that the third size has to push one out.
    SvgPicture picture(write("square.svg", square_svg), 2);
    auto small = picture.raster(20, 10);
    auto large = picture.raster(200, 100);
    EXPECT_EQ(picture.raster(20, 10), small);
    // A scale of 0.2 comes to 20 x 10, so it must find the raster made by size. The comparison is
    // of pointers: an equal copy would not pass.
    EXPECT_EQ(picture.raster_at_scale(0.2f), small);

    // small was used last, so the third size pushes out large.
    auto middle = picture.raster(60, 30);
    EXPECT_EQ(picture.kept_rasters(), 2u);
    EXPECT_EQ(picture.raster(20, 10), small);
    EXPECT_EQ(picture.raster(60, 30), middle);
    // Asked for last, because making this raster again pushes out another one and would upset the
    // checks above.
    EXPECT_NE(picture.raster(200, 100), large);
}

TEST_F(SvgPictureTest, OversizedRequestsAreCappedToTheLargestSide) {
    SvgPicture picture(write("square.svg", square_svg));
    auto raster = picture.raster(100000, 50000);
    // The request is 2 to 1 like the picture, so capping the width halves the height along with it
    // and keeps the proportions.
    EXPECT_EQ(raster->width, SvgPicture::largest_side);
    EXPECT_EQ(raster->height, SvgPicture::largest_side / 2);
    // A scale of zero must still give a raster with pixels, so callers need not handle an empty
    // one.
    auto nothing = picture.raster_at_scale(0);
    EXPECT_FALSE(nothing->empty());
}

TEST_F(SvgPictureTest, MissingOrBrokenFilesGiveThePlaceholderAndALogLine) {
    write("broken.svg", "this is no picture");
    write("empty.svg", "");
    for (const char* name : {"absent.svg", "broken.svg", "empty.svg"}) {
        SvgPicture picture(harness.root_folder() / name);
        EXPECT_FALSE(picture.readable()) << name;
        // The log line is expected from the constructor, before any raster is asked for.
        EXPECT_TRUE(harness.logged(name)) << name;
        // Both ways of asking must lead to the placeholder: magenta in the corner and black four
        // pixels along.
        for (auto raster : {picture.raster(64, 64), picture.raster_at_scale(2)}) {
            ASSERT_FALSE(raster->empty()) << name;
            EXPECT_EQ(pixel_at(*raster, 0, 0), colours::magenta) << name;
            EXPECT_EQ(pixel_at(*raster, 4, 0), colours::black) << name;
        }
        // Placeholders do not count as kept rasters and so take no room from real ones.
        EXPECT_EQ(picture.kept_rasters(), 0u) << name;
    }
}

// Red ends ten units wide either side of a green middle: the ends are nine-slice borders.
constexpr const char* banded_svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
<rect x="0" y="0" width="100" height="50" fill="#ff0000"/>
<rect x="10" y="0" width="80" height="50" fill="#00ff00"/>
</svg>)";

// Images whose sprites name SVG files, drawn by the drawer a window uses.
class SvgImageTest : public SvgPictureTest {
protected:
    // Adds an image to the canvas whose sprite names the SVG file. The tint is white so that the
    // file's own colours reach the screen, and a border other than the default turns on
    // nine-slicing.
    ui::Image& image(const std::string& file, Vec2 at, Vec2 size, ui::Edges border = {}) {
        auto sprite = std::make_shared<ui::Sprite>();
        sprite->svg = file;
        sprite->border = border;
        auto& picture = testing_support::make_coloured_image(file, canvas, at, size, ui::Color::white());
        picture.set_sprite(sprite);
        if (border != ui::Edges{}) picture.set_type(ui::ImageType::Sliced);
        return picture;
    }
    // Draws one frame and captures it. A failed capture is recorded as a test failure and gives an
    // empty texture, so the caller carries on.
    ui::Texture drawn() {
        drawer.draw_frame();
        auto picture = Screenshot::capture(target.renderer());
        EXPECT_TRUE(picture.has_value());
        return picture.value_or(ui::Texture{});
    }

    // The order of these members matters: the drawer is built from the renderer and the fonts, so
    // it comes after them and is destroyed first. The harness in the base class exists before all
    // of them.
    SceneObject& canvas = testing_support::make_render_canvas(600, 200);
    SoftwareCanvas target{600, 200};
    FontLibrary fonts;
    UiDrawer drawer{target.renderer(), fonts};
};

TEST_F(SvgImageTest, AnImageIsDrawnFromARasterOfItsOwnSize) {
    const auto file = write("square.svg", square_svg).string();
    image(file, {0, 0}, {40, 20});
    image(file, {0, 50}, {200, 100});
    ui::Texture shot = drawn();
    // Each row runs through the middle of one image. The first is drawn at scale 0.4, with edges
    // at 10 and 30; the second at scale 2, with edges at 25 * 2 = 50 and 75 * 2 = 150.
    const struct {
        int y, left_edge, right_edge;
    } cases[] = {{10, 10, 30}, {100, 50, 150}};
    for (const auto& c : cases) {
        EXPECT_TRUE(pixel_near(shot, c.left_edge - 1, c.y, colours::black)) << c.y;
        EXPECT_TRUE(pixel_near(shot, c.left_edge, c.y, colours::red)) << c.y;
        EXPECT_TRUE(pixel_near(shot, c.right_edge - 1, c.y, colours::red)) << c.y;
        EXPECT_TRUE(pixel_near(shot, c.right_edge, c.y, colours::black)) << c.y;
    }
}

TEST_F(SvgImageTest, NineSlicedImagesKeepTheirBordersAtTheCanvasScale) {
    canvas.get_component<ui::Canvas>()->set_scale_factor(2);
    // At two pixels a unit, 300 x 50 units cover 600 x 100 pixels, the full width of the target,
    // and row 50 is the middle. Each border takes 20 pixels, so red ends after column 19 and
    // returns at 580.
    image(write("banded.svg", banded_svg).string(), {0, 0}, {300, 50}, {10, 0, 10, 0});
    ui::Texture shot = drawn();
    // Borders of ten units at two pixels a unit; the middle stretched between them.
    for (auto [x, colour] : {std::pair{0, colours::red}, {19, colours::red}, {20, colours::green},
                             {579, colours::green}, {580, colours::red}, {599, colours::red}})
        EXPECT_TRUE(pixel_near(shot, x, 50, colour)) << x;
}

TEST_F(SvgImageTest, AFrameThatChangesNothingRasterisesNothing) {
    ui::Image& square = image(write("square.svg", square_svg).string(), {0, 0}, {40, 20});
    drawn();
    // The count is taken after a first frame, which had to make the raster; later checks look at
    // the growth from here.
    const std::size_t first = drawer.svg_pictures().rasterisations();
    EXPECT_GE(first, 1u);
    drawn();
    EXPECT_EQ(drawer.svg_pictures().rasterisations(), first);
    // Doubling the size calls for a raster that is not kept yet, so the next frame must add
    // exactly one.
    ui::rect_of(square.object()).place_at({0, 0}, {80, 40});
    drawn();
    EXPECT_EQ(drawer.svg_pictures().rasterisations(), first + 1) << "a new size is rasterised once";
}

TEST_F(SvgImageTest, AMissingSvgDrawsThePlaceholder) {
    image((harness.root_folder() / "absent.svg").string(), {0, 0}, {64, 64});
    ui::Texture shot = drawn();
    EXPECT_TRUE(harness.logged("absent.svg"));
    // The drawer shows the placeholder in the image's place, so a missing file is visible on
    // screen as well as logged.
    EXPECT_TRUE(pixel_near(shot, 2, 2, colours::magenta));
}

}  // namespace
}  // namespace engine::render
