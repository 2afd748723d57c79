// The port panel's blocks placed for a loaded program, the robot of the command line or a
// device's report, and the Destroyer where removed blocks wait to be destroyed.
#include <array>

#include "app/shared/BoardFlags.h"
#include "app/shared/SimulatorBlock_DragHandler.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "files/File_Browser_Functions_Editor.h"

namespace {

using engine::SceneObject;
using K = Flowcontrols;
using S = SimulatorBlock_ID;

bool is_move(K kind) { return kind == K::MoveForward || kind == K::MoveBackward || kind == K::MoveLeft || kind == K::MoveRight; }

bool is_unique(S id) { return id == S::ColorSensor || id == S::Ultrasonic || id == S::MPU6050 || id == S::Compass; }

// The port-panel block a slot holds: its first child, when that is one.
SimulatorBlock_DragHandler* held_block(const SceneObject& slot) {
    return slot.child_count() > 0 ? slot.child(0).get_component<SimulatorBlock_DragHandler>() : nullptr;
}

S component_of(const std::string& port_template) {
    if (port_template == "Led-Block") return S::Led;
    if (port_template == "Motor-Block") return S::Motor;
    if (port_template == "SimpleTouch-Block") return S::SimpleTouchSensor;
    if (port_template == "IRObject-Block") return S::IRObject;
    if (port_template == "Servo180-Block") return S::Servo180;
    if (port_template == "Servo360-Block") return S::Servo360;
    if (port_template == "ProxColorSensor-Block") return S::ProximityColor;
    return S::Null;
}

// A port-panel block made from its template name. The port panel's own block templates replace
// this plain tile, which shows the component's name.
SceneObject& make_port_block(const std::string& port_template, SceneObject& slot) {
    const std::string name = port_template + "@Simulator";
    SceneObject& block = engine::ui::create_ui_object(name, &slot);
    block.set_as_first_sibling();
    const engine::Vec2 size = engine::ui::rect_of(slot).size();
    engine::ui::rect_of(block).place_at({size.x * 0.25f, 4}, {size.x * 0.75f - 4, size.y - 8});
    block.add_component<engine::ui::Image>().set_color(engine::ui::Color::rgba8(255, 196, 64));
    SceneObject& label = engine::ui::create_ui_object("Label", &block);
    engine::ui::rect_of(label).place_at({8, 0}, {size.x * 0.75f - 20, size.y - 8});
    auto& text = label.add_component<engine::ui::Text>();
    text.set_text(port_template.substr(0, port_template.find("-Block")));
    text.set_font_size(22);
    text.set_alignment(engine::ui::TextAnchor::MiddleLeft);
    block.add_component<SimulatorBlock_DragHandler>().blockID = component_of(port_template);
    return block;
}

}  // namespace

SceneObject* File_Browser_Functions_Editor::port_slot(const std::string& label) const {
    const std::string name = "port" + label;
    for (std::size_t i = 1; i < Simulator_Ports.size(); ++i)
        if (Simulator_Ports[i] && Simulator_Ports[i]->name() == name) return Simulator_Ports[i].get();
    return nullptr;
}

void File_Browser_Functions_Editor::Create_Block_In_Simulator(Flowcontrols kind, const std::vector<std::string>& fields,
                                                              const std::string& template_name) {
    ++Inventory_Blocks::count;
    std::string label = fields.size() > 3 ? fields[3] : "NULL";
    // The robot's panel names its ports differently.
    if (BoardFlags::Current && BoardFlags::Current->_isQuillan && !is_move(kind)) {
        if (label == "A") label = "1";
        else if (label == "B") label = "A";
    }
    if (label == "NULL") return;
    const auto place = [this](const std::string& port, const std::string& port_template) {
        SceneObject* slot = port_slot(port);
        if (slot && !held_block(*slot)) make_port_block(port_template, *slot);
    };
    switch (kind) {
        case K::Led:
        case K::Motor:
        case K::Touch:
        case K::Servo180:
        case K::SimpleTouchSensor:
        case K::Servo360:
        case K::IRObject: return place(label, template_name);
        case K::LWX_Motor: return place(label, "Motor-Block");
        case K::BooleanTouchSensor: return place(label, "SimpleTouch-Block");
        case K::BooleanIRSensor: return place(label, "IRObject-Block");
        case K::BooleanProxColorSensor:
        case K::ProxColorSensor:
        case K::ProxColorSensorGetValue:
        case K::ProxColorSensorBrightnessValue: return place(label, "ProxColorSensor-Block");
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight: {
            const auto dash = label.find('-');
            place(label.substr(0, dash), "Motor-Block");
            if (dash != std::string::npos) place(label.substr(dash + 1, label.find('-', dash + 1) - dash - 1), "Motor-Block");
            return;
        }
        case K::ColorSensor:
        case K::ColorSensorGetValue:
        case K::Ultrasonic:
        case K::MPU6050:
        case K::Compass:
            // The single colour, distance and motion sensors live in the port panel's palette,
            // which this scene does not have yet.
            engine::Log::debug("No port-panel palette holds the sensor for " + template_name + " on port " + label);
            return;
        default: return;
    }
}

void File_Browser_Functions_Editor::clear_port_slots() {
    std::vector<SceneObject*> removed;
    for (std::size_t i = 1; i < Simulator_Ports.size(); ++i)
        if (Simulator_Ports[i])
            if (SimulatorBlock_DragHandler* held = held_block(*Simulator_Ports[i]); held && !is_unique(held->blockID))
                removed.push_back(&held->object());
    for (SceneObject* block : removed) move_to_destroyer(*block);
}

void File_Browser_Functions_Editor::Clear_Simulator_BLocks() {
    clear_port_slots();
    start_routine(Clear_Destroyer(0.1));
}

void File_Browser_Functions_Editor::Call_Clear_Destroyer() { start_routine(Clear_Destroyer(0.1)); }

engine::Routine File_Browser_Functions_Editor::Clear_Destroyer(double seconds) {
    co_await engine::wait_seconds(seconds);
    if (Start_Block)
        if (auto* id = Start_Block->get_component<Block_ID>(); id && !id->Slots.empty() && id->Slots.front())
            id->Slots.front()->isFull = false;
    if (!Destroyer) co_return;
    for (SceneObject* removed : Destroyer->children()) SceneObject::destroy(*removed);
}
