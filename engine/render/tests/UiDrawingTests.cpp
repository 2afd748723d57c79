// Screenshots of small scenes, drawn in memory, written as PNG, read back and probed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "RenderTestScene.h"
#include "testing/Screenshot.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageTiling.h"
#include "engine/render/LineChartDrawing.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/RoundedRectSprite.h"
#include "engine/render/UiScreenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine::render {
namespace {

using testing_support::count_pixels_near;
using testing_support::make_coloured_image;
using testing_support::make_label;
using testing_support::make_placed_rect;
using testing_support::make_render_canvas;
using testing_support::pixel_near;

using namespace testing_support::probe_colours;

// These float colours are what the tests draw with. The lower-case names, such as red and white,
// are the colours that the probes compare pixels with.
const ui::Color Red{1, 0, 0, 1};
const ui::Color Green{0, 1, 0, 1};
const ui::Color Blue{0, 0, 1, 1};

// Each test adds its objects to a 200 x 150 canvas, takes a picture with shot() and probes single
// pixels or counts them in a region. Positions run right and down from the top-left corner, so a
// layout position can be used directly as a pixel position while the canvas has scale 1.
class UiDrawingTest : public ::testing::Test {
protected:
    // Anchors at opposite corners with a zero size delta stretch the background over the whole
    // canvas, also when a test changes the canvas's scale. This is why the probes expect white
    // wherever nothing else was drawn.
    UiDrawingTest() : canvas(make_render_canvas(200, 150)) {
        auto& background = ui::create_ui_object("Background", &canvas).add_component<ui::Image>();
        ui::rect_of(background.object()).set_anchors({0, 0}, {1, 1});
        ui::rect_of(background.object()).set_size_delta({0, 0});
    }

    // Draws the scene as it is now and overwrites the file of an earlier call. An ASSERT cannot be
    // used in a function that returns a value, so a failure is recorded by the EXPECT and the test
    // goes on with an empty texture.
    ui::Texture shot() {
        auto picture = testing_support::screenshot(harness.root_folder() / "shot.png");
        EXPECT_TRUE(picture.has_value());
        return picture.value_or(ui::Texture{});
    }

    // Must stay declared before canvas: members are initialised in this order, and the canvas is
    // made in the constructor's initialiser list, when the engine has to be running already.
    testing_support::EngineHarness harness;
    SceneObject& canvas;
};

TEST_F(UiDrawingTest, ImagesShowTheirColoursWhereLaidOut) {
    make_coloured_image("Red", canvas, {10, 10}, {40, 30}, Red);
    ui::Texture f = shot();
    ASSERT_EQ(f.width, 200);
    ASSERT_EQ(f.height, 150);
    // The image covers columns 10 to 49 and rows 10 to 39. The probes take its first and last
    // pixels, then column 50 and row 40, the first ones outside it.
    EXPECT_TRUE(pixel_near(f, 10, 10, red));
    EXPECT_TRUE(pixel_near(f, 49, 39, red));
    EXPECT_TRUE(pixel_near(f, 50, 20, white));
    EXPECT_TRUE(pixel_near(f, 20, 40, white));
}

TEST_F(UiDrawingTest, LaterSiblingsDrawOverEarlierOnes) {
    make_coloured_image("Under", canvas, {10, 10}, {40, 30}, Red);
    // The two images share columns 30 to 49, so the probe at x = 40 lies in both and the one at x
    // = 20 lies in the red one alone.
    make_coloured_image("Over", canvas, {30, 10}, {40, 30}, Blue);
    ui::Texture f = shot();
    EXPECT_TRUE(pixel_near(f, 20, 20, red));
    EXPECT_TRUE(pixel_near(f, 40, 20, blue));
}

TEST_F(UiDrawingTest, CanvasGroupAlphaFadesItsSubtree) {
    SceneObject& group = make_placed_rect("Faded", canvas, {0, 0}, {200, 150});
    group.add_component<ui::CanvasGroup>().set_alpha(0.5f);
    make_coloured_image("Blue", group, {60, 10}, {40, 30}, Blue);
    // The image's own alpha multiplies with the group's.
    make_coloured_image("HalfRed", group, {110, 10}, {40, 30}, ui::Color{1, 0, 0, 0.5f});
    ui::Texture f = shot();
    // Blue at alpha 0.5 over white leaves 255 x 0.5 = 127.5 of red and green. The half red has
    // alpha 0.5 x 0.5 = 0.25, which leaves 255 x 0.75 = 191.25 of green and blue. The tolerance of
    // 3 takes up the rounding.
    EXPECT_TRUE(pixel_near(f, 80, 20, {127, 127, 255, 255}, 3));
    EXPECT_TRUE(pixel_near(f, 130, 20, {255, 191, 191, 255}, 3));
}

TEST_F(UiDrawingTest, MasksClipTheirChildren) {
    // The viewport shows columns 110 to 149 and rows 10 to 39. Its content starts at (90, 0) on
    // the canvas and reaches past the viewport on all four sides, so each edge has something to
    // cut.
    SceneObject& viewport = make_placed_rect("Viewport", canvas, {110, 10}, {40, 30});
    viewport.add_component<ui::RectMask>();
    SceneObject& content = make_placed_rect("Content", viewport, {-20, -10}, {80, 80});
    make_coloured_image("Green", content, {0, 0}, {80, 80}, Green);
    // A mask inside a mask clips to the overlap of both.
    SceneObject& inner = make_placed_rect("Inner", content, {30, 0}, {100, 15});
    // The inner mask covers columns 120 to 219 and rows 0 to 14 of the canvas. Its overlap with
    // the viewport is columns 120 to 149 and rows 10 to 14, so blue shows at (125, 12) and green
    // again at (125, 18).
    inner.add_component<ui::RectMask>();
    make_coloured_image("Blue", inner, {0, 0}, {100, 100}, Blue);
    ui::Texture f = shot();
    EXPECT_TRUE(pixel_near(f, 120, 30, green));
    EXPECT_TRUE(pixel_near(f, 149, 39, green));
    EXPECT_TRUE(pixel_near(f, 109, 30, white));
    EXPECT_TRUE(pixel_near(f, 150, 30, white));
    EXPECT_TRUE(pixel_near(f, 120, 40, white));
    EXPECT_TRUE(pixel_near(f, 125, 12, blue));
    EXPECT_TRUE(pixel_near(f, 149, 12, blue));
    EXPECT_TRUE(pixel_near(f, 125, 18, green));
}

TEST_F(UiDrawingTest, RoundedSlicedSpritesKeepTheirCornersAtAnySize) {
    auto& panel = make_coloured_image("Panel", canvas, {10, 60}, {120, 40}, ui::Color::black());
    panel.set_sprite(rounded_rect_sprite(10));
    // Slicing keeps the corners at their own size and stretches the parts between them. Without it
    // the corners would be stretched along with the 120 x 40 panel.
    panel.set_type(ui::ImageType::Sliced);
    ui::Texture f = shot();
    EXPECT_TRUE(pixel_near(f, 70, 80, black));   // middle
    EXPECT_TRUE(pixel_near(f, 70, 60, black));   // the top edge between the corners
    EXPECT_TRUE(pixel_near(f, 10, 80, black));   // the left edge between the corners
    // With a radius of 10 the arc's centre is at (20, 70). This pixel's middle is about 13.4 away
    // from it, so it lies outside, while that of (14, 64) is about 7.8 away and lies inside.
    EXPECT_TRUE(pixel_near(f, 10, 60, white));   // outside the rounded corner
    EXPECT_TRUE(pixel_near(f, 129, 99, white));
    EXPECT_TRUE(pixel_near(f, 14, 64, black));   // inside the corner's arc
}

TEST_F(UiDrawingTest, FillAmountsShowPartOfTheImage) {
    auto& bar = make_coloured_image("Bar", canvas, {10, 10}, {100, 20}, Red);
    bar.set_type(ui::ImageType::Filled);
    bar.set_fill_method(ui::FillMethod::Horizontal);
    // 28 of the 100 columns are filled, 10 to 37. The probes at 36 and 40 stand a little to either
    // side of that edge.
    bar.set_fill_amount(0.28f);
    auto& level = make_coloured_image("Level", canvas, {150, 10}, {20, 100}, Blue);
    level.set_type(ui::ImageType::Filled);
    level.set_fill_method(ui::FillMethod::Vertical);
    // Filling from the bottom leaves the lower 50 of rows 10 to 109, so blue starts at row 60,
    // between the probes at 55 and 62.
    level.set_fill_origin(ui::FillOrigin::Bottom);
    level.set_fill_amount(0.5f);
    ui::Texture f = shot();
    EXPECT_TRUE(pixel_near(f, 12, 20, red));
    EXPECT_TRUE(pixel_near(f, 36, 20, red));
    EXPECT_TRUE(pixel_near(f, 40, 20, white));
    EXPECT_TRUE(pixel_near(f, 160, 105, blue));
    EXPECT_TRUE(pixel_near(f, 160, 62, blue));
    EXPECT_TRUE(pixel_near(f, 160, 55, white));
}

TEST_F(UiDrawingTest, PicturesAndMissingPicturesShow) {
    auto pixels = std::make_shared<ui::Texture>();
    pixels->width = 2;
    pixels->height = 1;
    // One red and one blue pixel, four bytes each. Stretched to 40 columns they meet at x = 30,
    // and the probes at 15 and 45 keep well away from there, where the colours may blend.
    pixels->pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    make_placed_rect("Raw", canvas, {10, 10}, {40, 20}).add_component<ui::RawImage>().set_texture(pixels);

    auto missing = std::make_shared<ui::Sprite>();
    // Loading a file that does not exist still gives a texture to draw. It shows as magenta, and
    // the log names the file.
    missing->texture = PictureLoader::load(harness.root_folder() / "no-such-picture.png");
    make_coloured_image("Missing", canvas, {100, 10}, {32, 32}, ui::Color::white()).set_sprite(missing);
    ui::Texture f = shot();
    EXPECT_TRUE(pixel_near(f, 15, 20, red));
    EXPECT_TRUE(pixel_near(f, 45, 20, blue));
    EXPECT_TRUE(pixel_near(f, 101, 11, magenta));
    EXPECT_TRUE(harness.logged("no-such-picture.png"));
}

// A 10 x 10 picture, red on its left half and blue on its right, repeated over a wide image whose
// right part a mask cuts away.
TEST_F(UiDrawingTest, TiledImagesRepeatTheirPictureAtItsOwnSize) {
    auto halves = std::make_shared<ui::Texture>();
    halves->width = 10;
    halves->height = 10;
    // Fills the picture row by row, four bytes to a pixel, 400 bytes in all, as the width and
    // height above require.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            for (std::uint8_t byte : {std::uint8_t(x < 5 ? 255 : 0), std::uint8_t(0), std::uint8_t(x < 5 ? 0 : 255),
                                      std::uint8_t(255)})
                halves->pixels.push_back(byte);
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->texture = halves;
    SceneObject& viewport = make_placed_rect("Viewport", canvas, {10, 10}, {120, 100});
    viewport.add_component<ui::RectMask>();
    // The image is 500 tiles wide, of which the mask leaves the first 12 in view, columns 10 to
    // 129.
    auto& tiled = make_coloured_image("Tiled", viewport, {0, 0}, {5000, 25}, ui::Color::white());
    tiled.set_sprite(sprite);
    tiled.set_type(ui::ImageType::Tiled);
    ui::Texture f = shot();
    // A tile starts at every tenth column from 10. Column 122 is 2 into its tile and so red, while
    // 127 is 7 into the same tile and so blue.
    for (int x : {12, 22, 52, 122}) EXPECT_TRUE(pixel_near(f, x, 14, red)) << x;
    for (int x : {17, 27, 57, 127}) EXPECT_TRUE(pixel_near(f, x, 14, blue)) << x;
    EXPECT_TRUE(pixel_near(f, 12, 32, red)) << "the third row of tiles is cut to half a tile";
    EXPECT_TRUE(pixel_near(f, 12, 37, white));
    EXPECT_TRUE(pixel_near(f, 135, 14, white)) << "the mask cuts the tiles off";
}

TEST(ImageTiling, OnlyTheVisibleTilesAreListedAndTheEdgeOnesAreCut) {
    const ui::Rect source{0, 0, 10, 10};
    const struct {
        const char* name;
        ui::Rect target;
        ui::Rect visible;
        // In each piece the first rectangle is the part of the picture and the second is the place
        // it is drawn at. Both are cut by the same amount, so a cut tile keeps its scale: the last
        // 5 columns of a 25-wide target take 5 columns of the picture.
        std::vector<TexturedPiece> tiles;
    } cases[] = {
        {"whole tiles then a cut one", {0, 0, 25, 10}, {0, 0, 100, 100},
         {{{0, 0, 10, 10}, {0, 0, 10, 10}}, {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 5, 10}, {20, 0, 5, 10}}}},
        {"starts at the first visible tile", {0, 0, 1000, 10}, {995, 0, 10, 10},
         {{{0, 0, 10, 10}, {990, 0, 10, 10}}}},
        {"laid from the target's corner", {3, 4, 10, 16}, {0, 0, 100, 100},
         {{{0, 0, 10, 10}, {3, 4, 10, 10}}, {{0, 0, 10, 6}, {3, 14, 10, 6}}}},
        {"nothing visible", {0, 0, 100, 100}, {200, 200, 10, 10}, {}},
    };
    for (const auto& c : cases) {
        std::vector<TexturedPiece> listed;
        // The target's edge cuts tiles but the visible area merely selects them: with columns 995
        // to 1005 visible, the tile at 990 is listed whole. The lists are compared in order, so
        // tiles must come left to right, then downwards.
        for_each_tile(source, {10, 10}, c.target, c.visible, [&](const TexturedPiece& p) { listed.push_back(p); });
        EXPECT_EQ(listed, c.tiles) << c.name;
    }
}

TEST_F(UiDrawingTest, RotatedImagesTurnAboutTheirPivot) {
    auto& image = make_coloured_image("Turned", canvas, {0, 0}, {40, 40}, Red);
    ui::RectTransform& rt = ui::rect_of(image.object());
    rt.set_pivot({0.5f, 0.5f});
    // With the pivot in the middle, this places the square's centre at (100, 75), and the turn
    // leaves that point where it is.
    rt.set_anchored_position({100, 75});
    rt.set_local_rotation(Quat::axis_angle({0, 0, 1}, 45));
    ui::Texture f = shot();
    EXPECT_TRUE(pixel_near(f, 100, 75, red));
    // Half the diagonal is 20 x 1.414 = 28.3, so the corner reaches about x = 128. The unturned
    // square would end at 120.
    EXPECT_TRUE(pixel_near(f, 126, 75, red));   // a corner now points right, past the unturned edge
    EXPECT_TRUE(pixel_near(f, 82, 57, white));  // the unturned top-left corner is empty
}

TEST_F(UiDrawingTest, ScaledCanvasesDrawAtTheirScale) {
    // A reference of 100 x 75 on a 200 x 150 picture gives a scale of 2. The image from 5 to 15
    // then covers pixels 10 to 29 both ways.
    canvas.get_component<ui::Canvas>()->set_reference_resolution({100, 75});
    make_coloured_image("Small", canvas, {5, 5}, {10, 10}, Red);
    ui::Texture f = shot();
    EXPECT_TRUE(pixel_near(f, 10, 10, red));
    EXPECT_TRUE(pixel_near(f, 29, 29, red));
    EXPECT_TRUE(pixel_near(f, 31, 31, white));
}

TEST_F(UiDrawingTest, HigherSortingOrderCanvasesDrawOnTop) {
    SceneObject& top = make_render_canvas(200, 150, "Top");
    top.get_component<ui::Canvas>()->set_sorting_order(5);
    make_coloured_image("Blue", top, {10, 10}, {40, 30}, Blue);
    // Made after the top canvas, but below it by sorting order.
    make_coloured_image("Red", canvas, {10, 10}, {40, 30}, Red);
    // Both images fill the same rectangle, and the lower canvas has a full background too, so blue
    // shows here if the sorting order decides and not the order of creation.
    EXPECT_TRUE(pixel_near(shot(), 20, 20, blue));
}

TEST_F(UiDrawingTest, TextsDrawInTheirColoursAndAlignment) {
    make_label("Left", canvas, {10, 10}, {180, 30}, "Hello", 20, ui::Color::black());
    auto& right = make_label("Right", canvas, {10, 50}, {180, 30}, "Hello", 20, ui::Color::black());
    right.set_alignment(ui::TextAnchor::UpperRight);
    make_label("Rich", canvas, {10, 90}, {180, 30}, "<color=#FF0000>MMMM</color><color=#0000FF>MMMM</color>", 20,
               ui::Color::black());
    ui::Texture f = shot();
    // Glyph shapes depend on the font, so the text tests count ink in a region instead of probing
    // pixels. Empty regions on the far side show that the alignment moved the whole word.
    EXPECT_GT(count_pixels_near(f, 10, 10, 70, 40, black), 30);
    EXPECT_EQ(count_pixels_near(f, 120, 10, 190, 40, black), 0);
    EXPECT_EQ(count_pixels_near(f, 10, 50, 120, 80, black), 0);
    EXPECT_GT(count_pixels_near(f, 130, 50, 190, 80, black), 30);
    // The tags must colour the letters and not be drawn. Blue may not appear before column 60,
    // because the four red letters come first.
    EXPECT_GT(count_pixels_near(f, 10, 90, 60, 120, red), 30);
    EXPECT_EQ(count_pixels_near(f, 10, 90, 60, 120, blue), 0);
    EXPECT_GT(count_pixels_near(f, 70, 90, 130, 120, blue), 30);
}

// Columns of a picture region that hold at least one pixel near the colour, as runs of
// neighbouring columns: one run per upright stroke of a row of "I"s.
std::vector<int> ink_runs(const ui::Texture& f, int x0, int y0, int x1, int y1, testing_support::Rgba ink) {
    std::vector<int> runs;
    int length = 0;
    // Runs one step past the last column, so that a stroke touching the right edge is still closed
    // and stored. Ink in columns 3, 4 and 7 gives the runs 2 and 1.
    for (int x = x0; x <= x1; ++x) {
        // The test against x1 comes first, so the extra step counts no pixels. The wide tolerance
        // of 90 also accepts the softened edges of letters.
        const bool inked = x < x1 && count_pixels_near(f, x, y0, x + 1, y1, ink, 90) > 0;
        if (inked) ++length;
        else if (length > 0) runs.push_back(std::exchange(length, 0));
    }
    return runs;
}

// A canvas scaled by 0.8 puts a 20-unit text at 16 pixels on a place between pixels; its letters
// must come out as whole as the same text drawn at 16 pixels on whole pixels.
TEST_F(UiDrawingTest, TextsOnScaledCanvasesKeepEveryColumnOfTheirLetters) {
    make_label("Whole", canvas, {10, 10}, {180, 30}, "IIIIIIII", 16, ui::Color::black());
    SceneObject& scaled = make_render_canvas(200, 150, "Scaled");
    // 200 / 250 = 0.8, and 187.5 is chosen so that the height gives the same scale.
    scaled.get_component<ui::Canvas>()->set_reference_resolution({250, 187.5f});
    // Times 0.8 these become 10.4, 10.64, 10.88 and 11.12 pixels, four different places between
    // whole columns. The row, 63.3, becomes 50.64.
    for (const float x : {13.0f, 13.3f, 13.6f, 13.9f}) {
        auto& label = make_label("Between", scaled, {x, 63.3f}, {225, 37.5f}, "IIIIIIII", 20, ui::Color::black());
        label.set_alignment(ui::TextAnchor::UpperLeft);
        const ui::Texture f = shot();
        const std::vector<int> whole = ink_runs(f, 0, 10, 200, 40, black);
        // Eight letters must give eight separate strokes. This also keeps two empty lists from
        // passing as equal below.
        ASSERT_EQ(whole.size(), 8u);
        EXPECT_EQ(ink_runs(f, 0, 50, 200, 80, black), whole) << "at " << x;
        // The label has to be gone before the next shot, or its strokes would mix with those of
        // the next position.
        SceneObject::destroy_immediate(label.object());
    }
}

TEST_F(UiDrawingTest, ALabelTooShortForItsFirstLineShowsNothing) {
    make_label("Squeezed", canvas, {10, 10}, {180, 8}, "Hello", 20, ui::Color::black());
    // The region reaches well beyond the 8-unit box, so text spilling out of it would be counted
    // as well. The tolerance of 100 catches faint ink too.
    EXPECT_EQ(count_pixels_near(shot(), 0, 0, 200, 60, black, 100), 0);
}

TEST_F(UiDrawingTest, WithoutFontsTextsShowAsPlaceholderBoxes) {
    make_label("Label", canvas, {10, 10}, {180, 30}, "Hello", 20, ui::Color::black());
    // The folder does not exist, so the library finds no fonts. The test saves the picture itself
    // because shot() has no way to pass a font library.
    FontLibrary no_fonts({harness.root_folder() / "no-fonts"});
    ASSERT_TRUE(UiScreenshot::save(harness.root_folder() / "shot.png", no_fonts));
    auto f = PictureLoader::read(harness.root_folder() / "shot.png");
    ASSERT_TRUE(f);
    EXPECT_TRUE(pixel_near(*f, 12, 12, {255, 127, 255, 255}, 3));
    EXPECT_TRUE(harness.logged("placeholder boxes"));
}

TEST_F(UiDrawingTest, LineChartsDrawTheirSeriesInsideThePlot) {
    auto& chart = make_placed_rect("Chart", canvas, {0, 0}, {200, 150}).add_component<ui::LineChart>();
    chart.set_color(ui::Color::white());
    int series = chart.add_series("A0", Red, Red);
    chart.set_y_axis({"Value", 0, 100, 5, false});
    for (int i = 0; i <= 10; ++i) chart.add_point(series, {static_cast<float>(i), 50});
    // The sharp rise to this point starts at x = 10 of 11, far to the right of the columns
    // searched for the level line.
    chart.add_point(series, {11, 500});  // beyond the upper bound: kept on the plot's edge
    ui::Texture f = shot();
    // A level line at half height across the plot, in the series' colour.
    int red_row = -1;
    // Takes the first row from the top in which all 40 pixels of columns 80 to 119 are red. If
    // there is none, red_row stays -1 and the next check stops the test.
    for (int y = 0; y < 150 && red_row < 0; ++y)
        if (count_pixels_near(f, 80, y, 120, y + 1, red, 60) == 40) red_row = y;
    ASSERT_GE(red_row, 0);
    // 50 is the middle of the axis from 0 to 100, so the line lies near row 75. The 12 rows of
    // allowance are for the space that labels take from the plot.
    EXPECT_NEAR(red_row, 75, 12);
    EXPECT_EQ(count_pixels_near(f, 0, 0, 200, 2, red, 60), 0);
    EXPECT_GT(count_pixels_near(f, 0, 0, 200, 150, {64, 64, 64, 255}, 30), 100);  // axes and labels
}

TEST(LineChartLabels, TicksReadAsNumbersWithADecimalPoint) {
    const struct {
        float value, step;
        const char* text;
    } cases[] = {{25, 25, "25"}, {-0.2f, 10, "0"}, {0.5f, 0.25f, "0.50"}, {-1.255f, 0.5f, "-1.25"}, {-0.001f, 0.1f, "0.00"}};
    // The step sets the decimals: none for 10 and 25, two for the steps below 1. A negative value
    // that rounds to zero loses its sign, and -1.255f is stored slightly nearer to zero than
    // written, so it gives -1.25.
    for (const auto& c : cases) EXPECT_EQ(tick_label(c.value, c.step), c.text) << c.value << " step " << c.step;
}

}  // namespace
}  // namespace engine::render
