// A preview of the block pictures: one block of every shape and category laid out as the canvas
// would at two zoom steps, written as PNG files next to the test (block-art-preview-*.png) for
// people to look at, and probed so a picture that stops drawing fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "EngineHarness.h"
#include "RenderProbe.h"
#include "RenderTestScene.h"
#include "testing/Screenshot.h"
#include "editor/BlockArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;
using C = BlockCategory;
using P = BlockPart;

// Lays pictures out in canvas units under a content object scaled by the zoom, as the canvas
// holds its blocks; every picture is a sprite naming its SVG file, rasterised by the drawing.
class Preview {
public:
    Preview(float zoom, Vec2 size_units)
        : screen_(testing_support::make_render_canvas(static_cast<int>(std::ceil(size_units.x * zoom)),
                                                      static_cast<int>(std::ceil(size_units.y * zoom)))),
          canvas_(testing_support::make_placed_rect("Drop_Content", screen_, {0, 0}, size_units)) {
        canvas_.transform().set_local_scale({zoom, zoom, zoom});
        const float tile = editor_picture(EditorPicture::CanvasTile).size.x;
        for (float y = 0; y < size_units.y; y += tile)
            for (float x = 0; x < size_units.x; x += tile)
                picture(editor_picture_file(EditorPicture::CanvasTile), editor_picture(EditorPicture::CanvasTile),
                        {x, y}, {tile, tile});
    }

    void picture(const std::filesystem::path& file, const BlockPicture& table, Vec2 at, Vec2 size) {
        auto sprite = std::make_shared<ui::Sprite>();
        sprite->svg = file.string();
        sprite->border = table.border;
        auto& image =
            testing_support::make_coloured_image(file.filename().string(), canvas_, at, size, ui::Color::white());
        image.set_sprite(sprite);
        if (table.border != ui::Edges{}) image.set_type(ui::ImageType::Sliced);
    }
    void part(P part, C category, Vec2 at, Vec2 size) {
        picture(block_picture_file(part, category), block_picture(part), at, size);
    }
    void part(P part, C category, Vec2 at) { this->part(part, category, at, block_picture(part).size); }

    // Icons and labels are placed by the middle of their left side.
    void icon(const char* name, Vec2 left_middle, float size = 110) {
        picture(icon_file(name), {name, {48, 48}, {}}, {left_middle.x, left_middle.y - size / 2}, {size, size});
    }
    void label(const std::string& text, Vec2 left_middle, float font = 72) {
        const float height = font * 1.6f;
        auto& label = testing_support::make_label("Label " + text, canvas_, {left_middle.x, left_middle.y - height / 2},
                                                  {1200, height}, text, static_cast<int>(std::lround(font)),
                                                  block_label_colour);
        label.set_font_style(ui::FontStyle::Bold);
        label.set_alignment(ui::TextAnchor::MiddleLeft);
    }
    // A statement with its icon and label, its top-left corner at (x, y).
    void statement(C category, const char* icon, const std::string& text, Vec2 at, float width = 600) {
        part(P::Statement, category, at, {width, block_picture(P::Statement).size.y});
        this->icon(icon, {at.x + 40, at.y + face_middle});
        label(text, {at.x + 180, at.y + face_middle});
    }
    // A value block with an optional icon before its text.
    void value(P shape, C category, const std::string& text, Vec2 at, Vec2 size, const char* icon = nullptr) {
        part(shape, category, at, size);
        float x = at.x + size.y * 0.45f;
        if (icon) {
            this->icon(icon, {x, at.y + size.y / 2}, size.y * 0.7f);
            x += size.y * 0.8f;
        }
        label(text, {x, at.y + size.y / 2}, size.y * 0.5f);
    }

    // The middle of a statement's face, below its transparent top band and above its tab.
    static constexpr float face_middle = 24 + (215 - 48) / 2.0f;

private:
    SceneObject& screen_;
    SceneObject& canvas_;
};

constexpr Vec2 preview_size{2700, 1860};

// A small program: Start, an LED, a repeat loop around a motor, an if-else on a comparison,
// wait-until, variables and values of every kind, a function, the palette tabs and the bin.
// Positions follow the layout: a next block starts connector_overlap above the bottom of the
// block before it, a container's body part 164 below its top, its body at the arm's width.
void lay_out_program(Preview& p) {
    using namespace block_geometry;
    const float statement_h = block_picture(P::Statement).size.y;
    const float hat_h = block_picture(P::Hat).size.y;
    const float hat_middle = hat_h - tab_depth - (statement_h - 48) / 2;
    const float face = Preview::face_middle;
    const float body_y = 164;                // the body part under an empty top bar
    const float body_h = statement_h + 132;  // a body holding one statement
    const float slot_y = face - 40;          // an 80-high input on the face

    // Palette tabs, one per category, the first one highlighted (wider).
    for (int c = 0; c < block_category_count; ++c)
        p.part(P::Tab, static_cast<C>(c), {0, 40.0f + c * 110}, {c == 0 ? 100.0f : 75.0f, 100});

    // Column one: Start, LED, repeat around a motor, and where a dragged block would go.
    float x = 180, y = 40;
    p.part(P::Hat, C::Control, {x, y});
    p.icon("play.svg", {x + 40, y + hat_middle});
    p.label("Start", {x + 180, y + hat_middle});
    y += hat_h - connector_overlap;
    p.statement(C::Output, "led.svg", "LED  A", {x, y}, 760);
    p.part(P::SlotValue, C::Output, {x + 520, y + slot_y});
    y += statement_h - connector_overlap;

    p.part(P::ContainerBody, C::Control, {x, y + body_y}, {980, body_h});
    p.part(P::ContainerTop, C::Control, {x, y}, {980, 215});
    p.icon("repeat.svg", {x + 40, y + face});
    p.label("repeat", {x + 180, y + face});
    p.value(P::ValueRound, C::Operators, "10", {x + 480, y + slot_y}, {192, 80});
    p.label("times", {x + 700, y + face});
    p.statement(C::Output, "motor.svg", "Motor  B", {x + container_arm_width, y + 215 - connector_overlap}, 720);
    p.picture(editor_picture_file(EditorPicture::Connector), editor_picture(EditorPicture::Connector),
              {x - 70, y - statement_h + 120}, {53, 320});
    y += 215 + body_h - connector_overlap - connector_overlap;
    p.part(P::SlotStatementLit, C::Control, {x, y + top_padding});

    // A function definition and its call; a variable declaration.
    y += 300;
    p.part(P::Hat, C::Functions, {x, y}, {800, hat_h});
    p.icon("function.svg", {x + 40, y + hat_middle});
    p.label("define  dance", {x + 180, y + hat_middle});
    y += hat_h - connector_overlap;
    p.statement(C::Functions, "function.svg", "dance", {x, y});
    y += statement_h + 40;
    p.part(P::Root, C::Variables, {x, y}, {800, 167});
    p.icon("variable.svg", {x + 40, y + 167 / 2.0f});
    p.label("variable  score", {x + 180, y + 167 / 2.0f});

    // Column two: if-else on a comparison with a plugged sensor, then wait-until and set.
    x = 1320, y = 40;
    const float condition_x = 300, condition_y = 50;
    const float compare_w = 631, compare_h = 120;
    const float top_w = compare_w + condition_x + block_picture(P::ContainerTop).border.right - 65 + 300;
    const float top_h = compare_h + condition_y + block_picture(P::ContainerTop).border.bottom - 53;
    const float middle_y = y + body_y + (top_h - 215);
    const float down_y = middle_y + body_h - connector_overlap - 5;
    p.part(P::ContainerBody, C::Control, {x, down_y}, {top_w, body_h});
    p.part(P::IfElseMiddle, C::Control, {x, middle_y}, {top_w, body_h});
    p.part(P::ContainerTop, C::Control, {x, y}, {top_w, top_h});
    p.icon("if.svg", {x + 40, y + condition_y + compare_h / 2});
    p.label("if", {x + 180, y + condition_y + compare_h / 2});
    const Vec2 compare{x + condition_x, y + condition_y};
    p.part(P::CompareLeftHex, C::Operators, compare, {220, compare_h});
    p.part(P::CompareMiddle, C::Operators, {compare.x + 219, compare.y}, {191, compare_h});
    p.part(P::CompareRightHex, C::Operators, {compare.x + 410, compare.y}, {220, compare_h});
    p.value(P::ValueRound, C::Sensors, "cm", {compare.x + 21, compare.y + 20}, {192, 80}, "ultrasonic.svg");
    p.label("<", {compare.x + 285, compare.y + compare_h / 2});
    p.part(P::SlotValue, C::Operators, {compare.x + 415, compare.y + 20});
    p.statement(C::Output, "buzzer.svg", "Buzzer", {x + container_arm_width, y + top_h - connector_overlap}, 700);
    p.label("else", {x + 50, middle_y + body_h - tab_depth - 129 / 2.0f});
    p.statement(C::Output, "servo.svg", "Servo  90\u00B0", {x + container_arm_width, down_y + 5}, 700);
    y = down_y + body_h - connector_overlap;

    p.part(P::Statement, C::Control, {x, y}, {930, statement_h});
    p.icon("wait.svg", {x + 40, y + face});
    p.label("wait until", {x + 180, y + face});
    p.part(P::SlotConditionLit, C::Control, {x + 660, y + slot_y});
    y += statement_h - connector_overlap;
    p.statement(C::Variables, "variable.svg", "set  score", {x, y}, 900);
    p.part(P::SlotValueLit, C::Variables, {x + 660, y + slot_y});

    // Values lying free on the canvas.
    y += statement_h + 60;
    p.value(P::ValueRound, C::Variables, "score", {x, y}, {300, 120});
    p.value(P::ValueHex, C::Operators, "true", {x + 340, y}, {260, 120});
    p.value(P::ValueHex, C::Sensors, "touched", {x + 640, y}, {480, 120}, "touch.svg");
    y += 160;
    p.value(P::ValueRound, C::Sensors, "colour", {x, y}, {440, 120}, "colour-sensor.svg");
    p.value(P::ValueRound, C::Sensors, "heading", {x + 480, y}, {480, 120}, "compass.svg");
    y += 160;
    const Vec2 sum{x, y};
    p.part(P::CompareLeftRound, C::Operators, sum, {220, compare_h});
    p.part(P::CompareMiddle, C::Operators, {sum.x + 219, sum.y}, {191, compare_h});
    p.part(P::CompareRightRound, C::Operators, {sum.x + 410, sum.y}, {220, compare_h});
    p.value(P::ValueRound, C::Variables, "score", {sum.x + 21, sum.y + 20}, {192, 80});
    p.label("+", {sum.x + 290, sum.y + compare_h / 2});
    p.value(P::ValueRound, C::Operators, "1", {sum.x + 415, sum.y + 20}, {192, 80});

    // The bin, closed and with its lid lifted.
    p.picture(editor_picture_file(EditorPicture::BinClosed), editor_picture(EditorPicture::BinClosed),
              {preview_size.x - 500, preview_size.y - 300}, {200, 240});
    p.picture(editor_picture_file(EditorPicture::BinOpen), editor_picture(EditorPicture::BinOpen),
              {preview_size.x - 260, preview_size.y - 300}, {200, 240});
}

class BlockArtPreview : public ::testing::TestWithParam<float> {
protected:
    testing_support::EngineHarness harness;
};

TEST_P(BlockArtPreview, AProgramOfEveryShapeDrawsInItsCategoryColours) {
    const float zoom = GetParam();
    Preview preview(zoom, preview_size);
    lay_out_program(preview);
    char name[64];
    std::snprintf(name, sizeof name, "block-art-preview-%.2f.png", zoom);
    auto shot = testing_support::screenshot(std::filesystem::current_path() / name);
    ASSERT_TRUE(shot.has_value());
    EXPECT_FALSE(harness.logged("cannot be read"));

    // A face of each block in its category's fill, the canvas between them.
    auto at = [&](Vec2 units) { return Vec2{units.x * zoom, units.y * zoom}; };
    auto fill_of = [](C category) {
        const auto c = category_colours(category).fill;
        return testing_support::Rgba{static_cast<std::uint8_t>(std::lround(c.r * 255)),
                                     static_cast<std::uint8_t>(std::lround(c.g * 255)),
                                     static_cast<std::uint8_t>(std::lround(c.b * 255)), 255};
    };
    const struct {
        Vec2 units;
        testing_support::Rgba colour;
    } probes[] = {
        {{180 + 560, 40 + 200}, fill_of(C::Control)},          // Start, right of its label
        {{180 + 680, 247 + 170}, fill_of(C::Output)},          // the LED's face, below its input
        {{180 + 30, 414 + 300}, fill_of(C::Control)},          // the repeat's arm
        {{180 + 940, 414 + 280}, {0xEE, 0xF2, 0xF8, 255}},     // the repeat's mouth shows the canvas
        {{1320 + 1200, 40 + 150}, fill_of(C::Control)},        // the if's top bar, right of the condition
    };
    for (const auto& probe : probes) {
        const Vec2 px = at(probe.units);
        EXPECT_TRUE(testing_support::pixel_near(*shot, static_cast<int>(px.x), static_cast<int>(px.y), probe.colour, 6))
            << "zoom " << zoom << " at " << probe.units.x << ", " << probe.units.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, BlockArtPreview, ::testing::Values(0.22f, 0.7f));

}  // namespace
