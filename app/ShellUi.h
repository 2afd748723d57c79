#pragma once
// Small builders for the shell's screens: a screen-filling canvas that keeps its reference area
// on screen, coloured boxes, localised labels and buttons. Positions are in canvas units of a 1280 x 720 reference screen, measured
// from the parent's top-left corner, y down. One palette keeps every screen in the same colours.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Dropdown;
class InputField;
class Toggle;
}
}  // namespace engine

namespace shell_ui {

// Every text colour stands out at least 4.5:1 from the colours it is drawn on.
struct Palette {
    static constexpr engine::ui::Color background = engine::ui::Color::rgba8(236, 243, 250);
    static constexpr engine::ui::Color bar = engine::ui::Color::rgba8(35, 87, 137);
    static constexpr engine::ui::Color panel = engine::ui::Color::rgba8(255, 255, 255);
    static constexpr engine::ui::Color accent = engine::ui::Color::rgba8(191, 54, 12);
    static constexpr engine::ui::Color button = engine::ui::Color::rgba8(21, 101, 192);
    static constexpr engine::ui::Color quiet_button = engine::ui::Color::rgba8(84, 110, 122);
    static constexpr engine::ui::Color text = engine::ui::Color::rgba8(30, 40, 50);
    static constexpr engine::ui::Color light_text = engine::ui::Color::rgba8(255, 255, 255);
    static constexpr engine::ui::Color shade = engine::ui::Color::rgba8(20, 30, 40, 170);
    static constexpr engine::ui::Color slot = engine::ui::Color::rgba8(214, 226, 238);
};

// The layers the shell's canvases draw in, back to front. Each promises what lies under it: no
// control of a layer stands over a later layer's panel, so an open panel hides what it covers and
// takes the presses meant for it, and a message strip shows above every control.
enum class Layer : int {
    screen = 0,           // a scene's own screen: the toolbar, the palette, the program area and its buttons
    views = 1,            // views standing over the program area (the robot's live readings and 3D view)
    screen_controls = 2,  // controls over the program area kept on a layer of their own
    side_views = 3,       // a view opened beside the program (the code), over what stands over the area
    windows = 5,          // floating windows over the screen (the simulator)
    panels = 10,          // pop-up panels and cards, each modal while it shows
    prompts = 50,         // questions asked over any panel (save first?)
    dragged = 55,         // a block being dragged, and the shield that keeps other fingers off meanwhile
    console = 90,         // the developer build's console
    dialogs = 100,        // the file dialog and the message pop-up
    tips = 200,           // tool tips, over whatever they name
    messages = 2000,      // message strips, above every control (the blocks' context panel at 1100 too)
};

// A root canvas scaled from 1280 x 720, drawn in its layer.
engine::SceneObject& canvas(const std::string& name, Layer layer = Layer::screen);
// Draws the object and what is below it in a layer of its own, wherever it stands in its canvas.
void draw_in_layer(engine::SceneObject& object, Layer layer);
// A box at (x, y) of size (w, h) inside parent; a clear colour makes an invisible group.
engine::SceneObject& box(const std::string& name, engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                         engine::ui::Color color);
// The reference screen every position is laid out on.
constexpr engine::Vec2 reference_size{1280, 720};
// A message strip's place and bounds (MessageStrips lays the strips out): its bottom clear of the
// row of buttons along the program area's bottom, and at most so tall that the strips and a failed
// build's panel stack within the screen.
constexpr float message_strip_bottom = 68;
constexpr float message_strip_tallest = 150;
constexpr int smallest_message_font = 16;
// Keeps a box's top and makes its bottom edge follow the parent's, margin above it.
void stretch_to_bottom(engine::SceneObject& object, float margin);
// Keeps a box's left edge and makes its right edge follow the parent's, margin inside it.
void stretch_across(engine::SceneObject& object, float margin);
// Ties a box to a point of its parent ({0.5, 0.5} the middle, {1, 0} the top-right corner) where
// it stands on the reference screen, so it keeps its place to that point when the window's shape
// differs. For boxes on a canvas or on a box as large as the reference.
void anchor_to(engine::SceneObject& object, engine::Vec2 anchor);
// Ties a box's top-right corner to its parent's, `offset` from it (x leftwards negative), for
// parents of any size.
void pin_top_right(engine::SceneObject& object, engine::Vec2 offset);
// A box that fills its parent.
engine::SceneObject& fill(const std::string& name, engine::SceneObject& parent, engine::ui::Color color);
// A hidden modal card: a dimmed layer filling the parent (a canvas, or a box as large as the
// reference) with a card of this size in its middle, its title along the card's top. The card is
// the layer's child "Card".
engine::SceneObject& modal_card(const std::string& name, engine::SceneObject& parent, engine::Vec2 size,
                                const std::string& title, int title_size = 28);
// A label whose text its owner sets.
engine::ui::Text& plain_label(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                              engine::Vec2 size, int font_size, engine::ui::Color color = Palette::text,
                              engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// A label showing the phrase in the current language (the phrase name is its English text).
engine::ui::Text& label(const std::string& name, engine::SceneObject& parent, const std::string& phrase,
                        engine::Vec2 position, engine::Vec2 size, int font_size,
                        engine::ui::Color color = Palette::text,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// on_click may be empty when the caller adds its listeners itself.
engine::ui::Button& button(const std::string& name, engine::SceneObject& parent, const std::string& phrase,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> on_click,
                           engine::ui::Color color = Palette::button, int font_size = 26);

// Sizes the object to what its content needs, across and down (its layout group's or text's sizes).
void size_to_content(engine::SceneObject& object);
// A dropdown showing its chosen option, with a check mark at that option in its opened list, which
// is as tall as its options.
engine::ui::Dropdown& dropdown(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                               engine::Vec2 size, int font_size, const std::vector<std::string>& options);

// An editable line: its first child is the background a failed entry flashes red.
engine::ui::InputField& input_field(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                                    engine::Vec2 size, int font_size = 22);
// A switch with a tick that shows while it is on; the whole row, label too, takes the click.
engine::ui::Toggle& check_box(const std::string& name, engine::SceneObject& parent, const std::string& phrase,
                              engine::Vec2 position, engine::Vec2 size);

}  // namespace shell_ui
