/*
 * Builds the scene that Arduino-mode tests run in: the Sarvento flag and the mode are set first,
 * then the generator, the registry, a 1280 by 800 code view and the port panel are created. The
 * two line views are shared through the registry, and the sketch's also with the program, so a
 * test can compare what is shown with the generated text. A test may call ports() again to replace
 * the default slots.
 */
#include "ArduinoModeFixture.h"

#include "RenderTestScene.h"

#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LineView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"

namespace {

// A scroll view of code as the editor's code view has it.
engine::ui::LineView& code_view(const std::string& name, engine::SceneObject& parent, engine::Vec2 at, engine::Vec2 size,
                                engine::ui::Color ink) {
    // The viewport masks, the content is what the scroll view is given to move, and the lines sit
    // inside the content; all three start at the same size.
    engine::SceneObject& viewport = testing_support::make_placed_rect(name, parent, at, size);
    viewport.add_component<engine::ui::RectMask>();
    engine::SceneObject& content = engine::ui::create_ui_object("Content", viewport, {0, 0}, size);
    auto& scroll = viewport.add_component<engine::ui::ScrollRect>();
    scroll.set_content(&content);
    auto& lines = engine::ui::create_ui_object("Lines", content, {0, 0}, size).add_component<engine::ui::LineView>();
    lines.set_font_size(12);
    lines.set_color(ink);
    return lines;
}

}  // namespace

ArduinoModeFixture::ArduinoModeFixture() {
    manager->_isSarvento = true;
    arduino_mode(true);
    arduino = &engine::SceneObject::create("Arduino_Mode_Code").add_component<Arduino_Mode_Code>();
    registry = &engine::SceneObject::create("Inventory").add_component<Inventory>();
    // The code view: the sketch on the left, the Python view on the right.
    auto& view = testing_support::make_render_canvas(1280, 800, "Code_View");
    testing_support::make_coloured_image("Background", view, {0, 0}, {1280, 800}, engine::ui::Color{1, 1, 1, 1});
    const engine::ui::Color ink{0.1f, 0.1f, 0.2f, 1};
    sketch_view = &code_view("Arduino_Code", view, {10, 10}, {620, 780}, ink);
    python_view = &code_view("Python_Code", view, {650, 10}, {620, 780}, ink);
    registry->Arduino_Code_Text = sketch_view;
    registry->Python_Code_Text = python_view;
    // The toolbar's code view shows the timed sketch in the same text when the mode is off.
    program->arduino_code = sketch_view;
    auto& panel_object = engine::SceneObject::create("Panel_Animation");
    auto& panels = panel_object.add_component<Panel_Animation>();
    slots_ = &engine::SceneObject::create("Slots", &panel_object);
    panels.slots = slots_;
    // The instance is reached through the class, so each fixture built points it at its own panel.
    Panel_Animation::Instance = &panels;
    // ports() hangs its slots on slots_, which must be set by now. C, 3 and 4 start with nothing
    // on them.
    ports({{"A", SimulatorBlock_ID::Motor}, {"B", SimulatorBlock_ID::Motor}, {"C", SimulatorBlock_ID::Empty},
           {"1", SimulatorBlock_ID::Led}, {"2", SimulatorBlock_ID::SimpleTouchSensor}, {"3", SimulatorBlock_ID::Empty},
           {"4", SimulatorBlock_ID::Empty}});
}

// Replaces the whole panel: old slots are destroyed from the last to the first until none is left,
// then the new ones are added in the order given.
void ArduinoModeFixture::ports(const std::vector<std::pair<std::string, SimulatorBlock_ID>>& slots) {
    while (slots_->child_count() > 0) engine::SceneObject::destroy_immediate(slots_->child(slots_->child_count() - 1));
    for (const auto& [label, kind] : slots) {
        // Label "A" gives a slot named "portA".
        auto& slot = engine::SceneObject::create("port" + label, slots_);
        // Empty leaves the slot without a child; other kinds, Null included, get a child object
        // carrying the kind.
        if (kind != SimulatorBlock_ID::Empty)
            engine::SceneObject::create("component", &slot).add_component<SimulatorBlock_DragHandler>().blockID = kind;
    }
}

void ArduinoModeFixture::arduino_mode(bool on) { tree.functions().Arduino_Mode(on); }
