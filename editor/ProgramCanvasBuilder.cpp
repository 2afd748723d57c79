#include "editor/ProgramCanvasBuilder.h"

#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TriggerBox.h"
#include "engine/ui/Ui.h"

#include "editor/BlockArt.h"
#include "editor/Drop_Slot.h"
#include "editor/Scroll_Content.h"
#include "editor/Start_Flow_Arduino.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

// Where the Start block stands: near the top-left corner of what a reset zoom shows, below the
// two rows of buttons over the program area's top.
constexpr Vec2 kStartPosition{2700, 3730};

ui::Button& round_button(const std::string& name, SceneObject& parent, const std::string& sign, Vec2 at) {
    SceneObject& object = ui::create_ui_object(name, parent, at, {48, 48});
    object.add_component<ui::Image>().set_color(ui::Color::rgba8(0x15, 0x65, 0xC0));
    auto& label = ui::create_ui_object("Label", object, {0, 0}, {48, 48}).add_component<ui::Text>();
    label.set_text(sign);
    label.set_font_size(30);
    label.set_color(ui::Color::white());
    label.set_alignment(ui::TextAnchor::MiddleCenter);
    label.set_raycast_target(false);
    return object.add_component<ui::Button>();
}

// Ties an object to the viewport's bottom-right (or top-right) corner.
void pin_right(SceneObject& object, float y_anchor, Vec2 from_corner) {
    auto& rect = ui::rect_of(object);
    const Vec2 size = rect.size_delta();
    rect.set_anchors({1, y_anchor}, {1, y_anchor});
    rect.set_pivot({1, y_anchor});
    rect.set_anchored_position(from_corner);
    rect.set_size_delta(size);
}

// The bin's wobble when a block goes in.
void wobble(SceneObject& bin, float progress) {
    const float s = 1 + 0.15f * std::sin(progress * 3.14159f);
    bin.transform().set_local_scale({s, s, s});
}

}  // namespace

ProgramCanvas build_program_canvas(SceneObject& drop_panel, SceneObject& viewport_area,
                                   const SceneObject& start_template) {
    ProgramCanvas made;
    made.viewport = &viewport_area;
    viewport_area.add_component<ui::RectMask>();

    SceneObject& canvas = ui::create_ui_object("Drop_Content", &viewport_area);
    auto& rect = ui::rect_of(canvas);
    rect.set_anchors({0, 0}, {0, 0});
    rect.set_pivot({0, 0});
    rect.set_size_delta({30035, 30000});
    canvas.transform().set_local_scale({Scroll_Content::original_zoom, Scroll_Content::original_zoom, 1});
    // A faint dot grid shows a child where blocks can go.
    auto& grid = canvas.add_component<ui::Image>();
    show_picture(grid, editor_sprite(EditorPicture::CanvasTile));
    grid.set_type(ui::ImageType::Tiled);
    auto& content = canvas.add_component<Scroll_Content>();
    canvas.add_component<Start_Flow_Arduino>();
    made.canvas = &canvas;

    auto& scroll = drop_panel.add_component<ui::ScrollRect>();
    scroll.set_viewport(&viewport_area);
    scroll.set_content(&canvas);
    scroll.set_movement_type(ui::MovementType::Unrestricted);
    // The canvas stops where the pointer lets go: a gliding canvas moves the blocks away from
    // the child's next tap.
    scroll.set_inertia(false);

    // The Start block heads the program; its next-block slot (child 0) holds the main chain.
    SceneObject& start = SceneObject::instantiate(start_template, &canvas);
    start.set_name("Start-Block");
    start.set_as_first_sibling();
    ui::rect_of(start).place_at(kStartPosition, ui::rect_of(start).size_delta());
    made.start = &start;

    // Zoom buttons at the viewport's top-right corner.
    SceneObject& zoom = ui::create_ui_object("Zoom", viewport_area, {0, 0}, {164, 48});
    pin_right(zoom, 0, {-12, 12});
    round_button("Zoom_In", zoom, "+", {0, 0}).on_click.add([&content] { content.Zoom_In(); });
    round_button("Zoom_Out", zoom, "-", {58, 0}).on_click.add([&content] { content.Zoom_Out(); });
    round_button("Zoom_Original", zoom, "=", {116, 0}).on_click.add([&content] { content.Zoom_Original(); });

    // The bin: the scroll view's last child, at the viewport's bottom-right corner.
    SceneObject& bin = ui::create_ui_object("Bin", drop_panel, {0, 0}, {96, 96});
    bin.set_tag("Bin");
    auto& bin_rect = ui::rect_of(bin);
    bin_rect.set_anchors({1, 1}, {1, 1});
    bin_rect.set_pivot({1, 1});
    bin_rect.set_anchored_position({-340, -22});
    SceneObject& lid = ui::create_ui_object("Picture", bin, {0, 0}, {96, 96});
    show_picture(lid.add_component<ui::Image>(), editor_sprite(EditorPicture::BinClosed));
    auto& bin_slot = bin.add_component<Drop_Slot>();
    bin_slot.slotType = SlotType::TYPE_BIN;
    bin_slot.OpenBin = editor_sprite(EditorPicture::BinOpen);
    bin_slot.ClosedBin = editor_sprite(EditorPicture::BinClosed);
    bin.add_component<ui::TriggerBox>();
    bin.add_component<ui::CanvasGroup>().set_alpha(0.5f);
    bin.add_component<ui::PanelAnimator>().add_state("Bin_Animation", 0.3, wobble);
    made.bin = &bin;
    return made;
}
