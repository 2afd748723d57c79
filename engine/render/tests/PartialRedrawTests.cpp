// A frame after a change draws only the parts that changed: what it leaves on the target must be,
// pixel for pixel, what a whole frame of the same scene draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "RenderTestScene.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/Display.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RoundedRectSprite.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/render/UiDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine::render {
namespace {

using testing_support::make_coloured_image;
using testing_support::make_label;
using testing_support::make_placed_rect;

// The scene, the render targets and the check for a fully drawn window share this size, so it can
// only be changed for all of them together.
constexpr int width = 240, height = 180;

// Overlapping items, a masked scrolled area, a faded group, texts (one running past its
// rectangle), a turned item, a stretched picture and a part-filled dial, over a background.
struct Scene {
    // Members are built from top to bottom, so a parent has to stand above its children, as the
    // block does above its label. They are references: a Scene that goes out of scope destroys
    // none of these objects.
    SceneObject& canvas = testing_support::make_render_canvas(width, height);
    ui::Image& background = make_coloured_image("Background", canvas, {0, 0}, {width, height}, {0.2f, 0.2f, 0.25f, 1});
    // The helpers below hand back the object they were given, so that a reference member can be
    // made and set up in one expression.
    ui::Image& block = rounded(make_coloured_image("Block", canvas, {20, 20}, {80, 30}, {1, 0, 0, 1}));
    ui::Text& label = make_label("Label", block.object(), {4, 4}, {72, 22}, "Go on", 14, ui::Color::white());
    // Half transparent and over the block's lower right part, x 60 to 100 and y 35 to 50. When the
    // block changes there, both have to be drawn again, in order, for the blend to come out right.
    ui::Image& overlay = make_coloured_image("Overlay", canvas, {60, 35}, {60, 40}, {0, 0, 1, 0.5f});
    SceneObject& viewport = masked(make_placed_rect("Viewport", canvas, {130, 10}, {100, 80}));
    // Larger than the 100 by 80 viewport, so the mask hides part of it and scrolling brings other
    // parts into view.
    SceneObject& content = make_placed_rect("Content", viewport, {0, 0}, {160, 240});
    // Reaches to x 130 and y 90 in the content, so the mask cuts it at the right and at the
    // bottom.
    ui::Image& inner = make_coloured_image("Inner", content, {70, 50}, {60, 40}, {0, 0.8f, 0, 1});
    ui::Text& inner_label = make_label("InnerLabel", content, {5, 5}, {90, 20}, "Motor A", 14, ui::Color::white());
    // Starts at y 150 while the viewport shows only the first 80, so nothing of it is visible.
    ui::Image& out_of_sight = make_coloured_image("OutOfSight", content, {10, 150}, {40, 40}, {1, 1, 0, 1});
    SceneObject& group = faded(make_placed_rect("Group", canvas, {10, 100}, {100, 60}));
    ui::Image& faded_image = make_coloured_image("Faded", group, {0, 0}, {60, 40}, {1, 1, 0, 1});
    ui::Text& faded_label = make_label("FadedLabel", group, {20, 30}, {80, 24}, "Wait 1 s", 14, ui::Color::white());
    // The words need more than the 30 pixels of their rectangle, so the area to redraw must follow
    // the drawn text and not the rectangle.
    ui::Text& wide = overflowing(make_label("Wide", canvas, {115, 100}, {30, 20}, "Overflowing words", 14,
                                            {1, 0.8f, 0.3f, 1}));
    ui::Image& turned = rounded(turn(make_coloured_image("Turned", canvas, {0, 0}, {44, 24}, {0.9f, 0.4f, 0.9f, 1}),
                                     {180, 140}, 30));
    ui::RawImage& raw = stretched(make_placed_rect("Raw", canvas, {205, 95}, {30, 30}));
    ui::Image& dial = quarter_filled(make_coloured_image("Dial", canvas, {120, 128}, {36, 36}, {0.3f, 0.9f, 0.9f, 1}));

    static ui::Image& rounded(ui::Image& image) {
        image.set_sprite(rounded_rect_sprite(6));
        image.set_type(ui::ImageType::Sliced);
        return image;
    }
    static ui::Image& quarter_filled(ui::Image& image) {
        image.set_sprite(rounded_rect_sprite(6));
        image.set_type(ui::ImageType::Filled);
        image.set_fill_method(ui::FillMethod::Radial360);
        image.set_fill_amount(0.25f);
        return image;
    }
    static SceneObject& masked(SceneObject& object) {
        object.add_component<ui::RectMask>();
        return object;
    }
    static SceneObject& faded(SceneObject& object) {
        // The alpha is set on the group, so a change to it must redraw the children although none
        // of them changed.
        object.add_component<ui::CanvasGroup>().set_alpha(0.6f);
        return object;
    }
    static ui::Text& overflowing(ui::Text& text) {
        text.set_horizontal_overflow(ui::HorizontalOverflow::Overflow);
        return text;
    }
    static ui::Image& turn(ui::Image& image, Vec2 centre, float degrees) {
        ui::RectTransform& rt = ui::rect_of(image.object());
        // With the pivot in the middle, the anchored position is the item's centre and a rotation
        // turns it on the spot.
        rt.set_pivot({0.5f, 0.5f});
        rt.set_anchored_position(centre);
        rt.set_local_rotation(Quat::axis_angle({0, 0, 1}, degrees));
        return image;
    }
    static ui::RawImage& stretched(SceneObject& object) {
        auto pixels = std::make_shared<ui::Texture>();
        pixels->width = 2;
        pixels->height = 2;
        // Four RGBA pixels, row by row: red, green, blue and a half-transparent white that lets
        // the background through.
        pixels->pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        auto& raw = object.add_component<ui::RawImage>();
        raw.set_texture(pixels);
        return raw;
    }
};

// A camera's picture over the block and the overlay: opaque, nothing under it shows; otherwise
// its half-transparent pixels let them through.
std::shared_ptr<ui::Texture> picture(ui::Color colour, bool opaque) {
    auto texture = std::make_shared<ui::Texture>();
    texture->width = texture->height = 4;
    // Every pixel gets the same colour. The conversion cuts off the fraction, so an alpha of 0.5
    // becomes 127.
    for (int i = 0; i < 16; ++i)
        for (float channel : {colour.r, colour.g, colour.b, opaque ? 1.0f : 0.5f})
            texture->pixels.push_back(static_cast<std::uint8_t>(channel * 255));
    // The flag has to agree with the alpha written above: it is set only when every pixel is at
    // 255.
    texture->opaque = opaque;
    return texture;
}

// The first call adds the screen object; later calls find it by name and only exchange its
// texture, which is a new object each time.
void show_picture(Scene& s, ui::Color colour, bool opaque) {
    SceneObject* screen = s.canvas.find_child("Screen");
    // Spans x 15 to 125 and y 15 to 85, which holds both the block and the overlay in their first
    // places.
    if (!screen) screen = &make_placed_rect("Screen", s.canvas, {15, 15}, {110, 70});
    ui::RawImage* raw = screen->get_component<ui::RawImage>();
    if (!raw) raw = &screen->add_component<ui::RawImage>();
    raw->set_texture(picture(colour, opaque));
}

// Moves relative to the present place, so a second step with the opposite offset brings the object
// back.
void move_by(SceneObject& object, Vec2 by) {
    ui::RectTransform& rt = ui::rect_of(object);
    rt.set_anchored_position(rt.anchored_position() + by);
}

// Passes when no channel of any pixel differs by more than one level.
::testing::AssertionResult same_pictures(const ui::Texture& drawn, const ui::Texture& whole) {
    // The sizes are compared first, because one index below reads both pictures.
    if (drawn.width != whole.width || drawn.height != whole.height) return ::testing::AssertionFailure() << "sizes differ";
    int differing = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x) {
            std::size_t at = (static_cast<std::size_t>(y) * drawn.width + x) * 4;
            // Only red, green and blue are compared; alpha is left out. The break counts a pixel
            // once, however many of its channels differ.
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(drawn.pixels[at + c] - whole.pixels[at + c]) > 1) {
                    // The old count is tested before it grows, so the position is kept for the
                    // first differing pixel alone.
                    if (differing++ == 0) first_x = x, first_y = y;
                    break;
                }
        }
    if (differing == 0) return ::testing::AssertionSuccess();
    std::size_t at = (static_cast<std::size_t>(first_y) * drawn.width + first_x) * 4;
    std::ostringstream out;
    out << differing << " pixels differ, the first at " << first_x << ", " << first_y << ": drawn "
        << int(drawn.pixels[at]) << " " << int(drawn.pixels[at + 1]) << " " << int(drawn.pixels[at + 2])
        << ", whole frame " << int(whole.pixels[at]) << " " << int(whole.pixels[at + 1]) << " "
        << int(whole.pixels[at + 2]);
    return ::testing::AssertionFailure() << out.str();
}

// A failed capture becomes an empty picture, which same_pictures tells from a real one by its
// size.
ui::Texture picture_of(SDL_Renderer* renderer) { return Screenshot::capture(renderer).value_or(ui::Texture{}); }

// A whole frame of the scene as it is now, on a target of its own.
ui::Texture whole_frame(FontLibrary& fonts) {
    SoftwareCanvas target(width, height);
    // A new drawer on a new target has no earlier frame to build on, so its picture can serve as
    // the reference. It shares the caller's fonts so that the glyphs come out the same.
    UiDrawer drawer(target.renderer(), fonts);
    drawer.draw_frame();
    return picture_of(target.renderer());
}

bool draws_everything(const UiDrawer& drawer) {
    const auto& area = drawer.drawn_area();
    // One rectangle equal to the target. Several that cover it together would not count.
    return area.size() == 1 && area.front() == ui::Rect{0, 0, width, height};
}

class PartialRedrawTest : public ::testing::Test {
protected:
    // The measurer is set for the whole process, not for this fixture. The fonts exist by now, as
    // members are initialised before the constructor's body.
    PartialRedrawTest() { ui::TextMeasurer::set_current(std::make_shared<TtfTextMeasurer>(fonts)); }
    // Takes back whichever measurer is current, including one a test has put in place, so that
    // none carries over to the next test.
    ~PartialRedrawTest() override { ui::TextMeasurer::set_current(nullptr); }

    testing_support::EngineHarness harness;
    // Shared, because the text measurer keeps a hold on the fonts too, while the drawers take them
    // by reference.
    std::shared_ptr<FontLibrary> fonts = std::make_shared<FontLibrary>();
};

struct Change {
    // Also becomes the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Each step is drawn as one changed frame and compared with a whole frame.
    std::vector<std::function<void(Scene&)>> steps;
};

class ChangedFrame : public PartialRedrawTest, public ::testing::WithParamInterface<Change> {};

// One target and one drawer last through all the steps, so whatever a step leaves stale is still
// there when the next one is compared. The reference is drawn afresh after each step.
TEST_P(ChangedFrame, LeavesWhatAWholeFrameDraws) {
    Scene scene;
    SoftwareCanvas target(width, height);
    UiDrawer drawer(target.renderer(), *fonts);
    ASSERT_TRUE(drawer.draw_frame_if_changed());
    // The starting picture must be right, or a later difference could not be blamed on a partial
    // redraw.
    ASSERT_TRUE(same_pictures(picture_of(target.renderer()), whole_frame(*fonts)));
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        GetParam().steps[i](scene);
        // An ASSERT: if the change went unnoticed, the target would still hold the picture of the
        // step before.
        ASSERT_TRUE(drawer.draw_frame_if_changed());
        // Every listed step changes something visible, so some area must have been drawn.
        EXPECT_FALSE(drawer.drawn_area().empty());
        EXPECT_FALSE(draws_everything(drawer)) << "a change in part of the window draws only that part";
        EXPECT_TRUE(same_pictures(picture_of(target.renderer()), whole_frame(*fonts)));
    }
}

// Each entry starts from a new Scene and its steps build on one another. The places are chosen so
// that items cross: the overlay moved to (100, 100) reaches down to 140 and covers the top 12 rows
// of the dial, which starts at 128; the inner item moved by 25 starts at 95 and shows only 5
// pixels before the mask's edge at 100. Sibling index 1 puts the block back right above the
// background. The last argument names the tests after their entries.
INSTANTIATE_TEST_SUITE_P(
    UiDrawer, ChangedFrame,
    ::testing::Values(
        Change{"BlockMovedByAPixelAndBack",
               {[](Scene& s) { move_by(s.block.object(), {1, 1}); }, [](Scene& s) { move_by(s.block.object(), {-1, -1}); }}},
        Change{"BlockMovedUnderTheOverlay", {[](Scene& s) { move_by(s.block.object(), {30, 12}); }}},
        Change{"BlockRecolouredUnderALaterItem", {[](Scene& s) { s.block.set_color({0, 1, 0, 1}); }}},
        Change{"OverlayHiddenAndShown",
               {[](Scene& s) { s.overlay.object().set_active(false); },
                [](Scene& s) { s.overlay.object().set_active(true); }}},
        Change{"BlockMovedIntoTheMaskedContent",
               {[](Scene& s) {
                   s.block.object().set_parent(&s.content, false);
                   // Set after the change of parent, as the position counts from the new one. The
                   // block then runs from 40 to 120 in the content, and the mask cuts its last 20
                   // pixels.
                   ui::rect_of(s.block.object()).set_anchored_position({40, 30});
               }}},
        Change{"BlockRaisedAboveTheOverlayAndLowered",
               {[](Scene& s) { s.block.object().set_as_last_sibling(); },
                [](Scene& s) { s.block.object().set_sibling_index(1); }}},
        Change{"ContentScrolledUnderTheMask",
               {[](Scene& s) { move_by(s.content, {-20, -15}); }, [](Scene& s) { move_by(s.content, {3, 1}); }}},
        Change{"GroupFadedFurther",
               {[](Scene& s) { s.group.get_component<ui::CanvasGroup>()->set_alpha(0.3f); }}},
        Change{"TextsChanged",
               {[](Scene& s) { s.label.set_text("Stop now"); },
                [](Scene& s) { s.wide.set_text("Overflowing words, and more of them"); },
                [](Scene& s) { s.faded_label.set_color({0, 1, 1, 1}); }}},
        Change{"TurnedItemTurnedAndMovedOverTheGroup",
               {[](Scene& s) { ui::rect_of(s.turned.object()).set_local_rotation(Quat::axis_angle({0, 0, 1}, 55)); },
                [](Scene& s) { move_by(s.turned.object(), {-90, 0}); }}},
        Change{"StretchedPictureMovedByAPixel", {[](Scene& s) { move_by(s.raw.object(), {-1, 1}); }}},
        Change{"OverlayMovedAcrossTheDialAndTheDialFilled",
               {[](Scene& s) { ui::rect_of(s.overlay.object()).set_anchored_position({100, 100}); },
                [](Scene& s) { ui::rect_of(s.overlay.object()).set_anchored_position({100, 118}); },
                [](Scene& s) { s.dial.set_fill_amount(0.6f); },
                [](Scene& s) { move_by(s.overlay.object(), {3, -25}); }}},
        Change{"InnerItemMovedAcrossTheMaskEdge", {[](Scene& s) { move_by(s.inner.object(), {25, 0}); }}},
        Change{"PicturesOverOtherItemsChanged",
               {[](Scene& s) { show_picture(s, {0.2f, 0.6f, 1, 1}, true); },
                [](Scene& s) { show_picture(s, {1, 0.6f, 0.2f, 1}, true); },
                [](Scene& s) {
                    // The block changes in the same step, hidden under the opaque picture. The
                    // next step makes the picture half transparent, and the block must then show
                    // through in its new colour.
                    show_picture(s, {0.3f, 1, 0.3f, 1}, true);
                    s.block.set_color({1, 1, 0, 1});
                },
                [](Scene& s) { show_picture(s, {0.3f, 0.3f, 1, 1}, false); },
                [](Scene& s) { s.label.set_text("Under it"); }}},
        Change{"ItemAddedAndDestroyed",
               {[](Scene& s) { make_coloured_image("New", s.canvas, {90, 60}, {50, 50}, {1, 0.5f, 0, 0.7f}); },
                [](Scene& s) { SceneObject::destroy_immediate(*s.canvas.find_child("New")); }}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartialRedrawTest, AChangeOutOfSightDrawsNothingAndAnUncoveredWindowDrawsEverything) {
    Scene scene;
    SoftwareCanvas target(width, height);
    UiDrawer drawer(target.renderer(), *fonts);
    drawer.draw_frame_if_changed();
    // Moves from y 150 to 155 in the content, below the visible 80 both before and after.
    move_by(scene.out_of_sight.object(), {5, 5});
    // A frame counts as drawn because the scene changed, even though no part of the target needed
    // drawing.
    ASSERT_TRUE(drawer.draw_frame_if_changed());
    EXPECT_TRUE(drawer.drawn_area().empty());
    // Nothing has changed since the last frame; the argument alone asks for all of it, as when a
    // window is uncovered.
    ASSERT_TRUE(drawer.draw_frame_if_changed(true));
    EXPECT_TRUE(draws_everything(drawer));
}

// Texts measured by other fonts split otherwise, though none of them changed.
TEST_F(PartialRedrawTest, AnotherTextMeasurerDrawsEverything) {
    Scene scene;
    SoftwareCanvas target(width, height);
    UiDrawer drawer(target.renderer(), *fonts);
    drawer.draw_frame_if_changed();
    // No object of the scene is touched; only the measurer is another one.
    ui::TextMeasurer::set_current(std::make_shared<ui::EstimatedTextMeasurer>());
    ASSERT_TRUE(drawer.draw_frame_if_changed());
    EXPECT_TRUE(draws_everything(drawer));
    // The reference is measured by the new measurer as well, since it is the current one for the
    // whole process.
    EXPECT_TRUE(same_pictures(picture_of(target.renderer()), whole_frame(*fonts)));
}

// The real window: a changed frame is drawn into the window's pixels and only its parts are
// sent to the display; what the window then holds is the whole frame.
TEST_F(PartialRedrawTest, TheWindowHoldsTheWholeFrameAfterChangedFrames) {
    // The test needs a real window, so it is skipped where the environment names no X display.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    auto display = Display::open(harness.engine(), {"zuzadozo", width, height, width, height});
    ASSERT_TRUE(display) << "a display is set, yet no window opened";
    // The reference frame has exactly this size, so on a display that gives the window other
    // pixels the comparison would mean nothing.
    ASSERT_EQ(display->window().pixel_size(), (Vec2{width, height}));
    Scene scene;
    // Lets the first frames pass, so that the changes below are drawn on top of a finished
    // picture.
    harness.frames(2);
    move_by(scene.block.object(), {7, 3});
    harness.frames(1);
    scene.inner_label.set_text("Motor B");
    // Two changes in one frame: a text, and the scrolled content that holds it.
    move_by(scene.content, {-4, -6});
    harness.frames(1);
    EXPECT_TRUE(same_pictures(picture_of(display->window().renderer()), whole_frame(*fonts)));
}

// After the window grows its pixels are new: the next frame draws all of them.
TEST_F(PartialRedrawTest, AResizedWindowIsDrawnWhole) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    auto display = Display::open(harness.engine(), {"zuzadozo", width, height, width, height});
    ASSERT_TRUE(display) << "a display is set, yet no window opened";
    Scene scene;
    harness.frames(2);
    // The window system may answer a resize later, so the new size cannot be expected when this
    // call returns.
    SDL_SetWindowSize(SDL_RenderGetWindow(display->window().renderer()), width + 60, height + 40);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Events are polled until the new size arrives, for five seconds at most. The steady clock
    // keeps that limit right even if the system time is set meanwhile.
    while (display->window().pixel_size() != Vec2{width + 60, height + 40} && std::chrono::steady_clock::now() < deadline)
        display->poll_events();
    ASSERT_EQ(display->window().pixel_size(), (Vec2{width + 60, height + 40})) << "the display did not resize the window";
    // A small change after the resize: drawn in part, it would leave most of the new pixels empty.
    move_by(scene.block.object(), {2, 2});
    harness.frames(1);

    // whole_frame() draws at the first size, so the reference for the larger window is made here.
    SoftwareCanvas whole(width + 60, height + 40);
    UiDrawer drawer(whole.renderer(), *fonts);
    drawer.draw_frame();
    EXPECT_TRUE(same_pictures(picture_of(display->window().renderer()), picture_of(whole.renderer())));
}

TEST(DamageRegion, JoinsWhatOverlapsKeepsWhatLiesApartAndStaysInWholePixelsOnTheTarget) {
    struct Case {
        const char* name;
        std::vector<ui::Rect> added;
        std::vector<ui::Rect> expected;
    };
    // The target is 300 by 200. An area without width adds nothing. Edges move outwards to whole
    // pixels: 10.5 + 4.1 = 14.6 becomes 15, and 10.2 + 3 = 13.2 becomes 14. The near pair is
    // joined across a gap of 2 pixels, from 30 to 32. The third area in the chain spans 15 to 105,
    // touches both earlier ones and pulls them into 10 to 110. In the last case 300 * 110 is 55
    // percent of the target, enough for the region to become all of it.
    const Case cases[] = {
        {"nothing", {{10, 10, 0, 5}}, {}},
        {"grown to whole pixels", {{10.5f, 10.2f, 4.1f, 3}}, {{10, 10, 5, 4}}},
        {"kept on the target", {{-5, 190, 20, 20}}, {{0, 190, 15, 10}}},
        {"overlapping joined", {{10, 10, 20, 20}, {25, 25, 20, 20}}, {{10, 10, 35, 35}}},
        {"near ones joined", {{10, 10, 20, 20}, {32, 10, 20, 20}}, {{10, 10, 42, 20}}},
        {"apart kept apart", {{10, 10, 20, 20}, {200, 150, 20, 20}}, {{10, 10, 20, 20}, {200, 150, 20, 20}}},
        {"a join that reaches a third takes it too",
         {{10, 10, 10, 10}, {100, 100, 10, 10}, {15, 15, 90, 90}},
         {{10, 10, 100, 100}}},
        {"most of the target is all of it", {{0, 0, 300, 110}}, {{0, 0, 300, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new region for each case, so that no area carries over from the one before.
        DamageRegion region({0, 0, 300, 200});
        for (const ui::Rect& r : c.added) region.add(r);
        EXPECT_EQ(region.rects(), c.expected);
    }
}

TEST(DamageRegion, ManyScatteredAreasBecomeAFewThatHoldThemAll) {
    DamageRegion region({0, 0, 1000, 1000});
    std::vector<ui::Rect> added;
    // The remainders scatter the 8 by 8 areas over 0 to 899, so all of them lie inside the 1000 by
    // 1000 target and none is cut.
    for (int i = 0; i < 30; ++i) added.push_back({static_cast<float>(i * 97 % 900), static_cast<float>(i * 53 % 900), 8, 8});
    for (const ui::Rect& r : added) region.add(r);
    const auto& rects = region.rects();
    // The number of rectangles is bounded, however many areas were added.
    EXPECT_LE(rects.size(), DamageRegion::most_rects);
    for (const ui::Rect& r : added)
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const ui::Rect& held) {
            // One rectangle must hold the whole area; being covered by two together is not enough.
            return held.left() <= r.left() && held.top() <= r.top() && held.right() >= r.right() &&
                   held.bottom() >= r.bottom();
        })) << r.x << ", " << r.y;
    // Compares each pair once. With no overlaps, no pixel belongs to two rectangles.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(rects[i].overlaps(rects[j]));
}

}  // namespace
}  // namespace engine::render
