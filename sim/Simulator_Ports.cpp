#include "sim/Simulator_Ports.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/services/PortOrder.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockArt.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "sim/IRThresholdSlider.h"
#include "sim/Inventory_Simulator.h"
#include "sim/LiveToolsPanel.h"
#include "sim/ReadingWidget.h"
#include "sim/Sensor_Readings.h"
#include "sim/SimulatorManager.h"
#include "sim/Simulator_Buttons.h"
#include "sim/PortListFilter.h"
#include "sim/Simulator_Slots.h"

namespace {

using engine::SceneObject;
using engine::ui::Color;

constexpr Color slot_colour = Color::rgba8(214, 226, 238);
constexpr Color text_colour = Color::rgba8(30, 40, 50);
constexpr Color lit_colour = Color::rgba8(255, 193, 7);
constexpr engine::Vec2 block_size{124, 36};
constexpr float slot_height = 42, slot_pitch = 44, first_slot_y = 56;

struct ComponentKind {
    SimulatorBlock_ID id;
    const char* template_name;  // also its palette home's name
    const char* phrase;         // the block's caption
    Flowcontrols icon_kind;     // whose icon it shows
};

constexpr std::array<ComponentKind, 11> kinds{{
    {SimulatorBlock_ID::Led, "Led-Block@Simulator", "LED", Flowcontrols::Led},
    {SimulatorBlock_ID::Motor, "Motor-Block@Simulator", "Motor", Flowcontrols::Motor},
    {SimulatorBlock_ID::SimpleTouchSensor, "SimpleTouch-Block@Simulator", "Touch", Flowcontrols::SimpleTouchSensor},
    {SimulatorBlock_ID::IRLine, "IRLine-Block@Simulator", "IR line", Flowcontrols::IRLine},
    {SimulatorBlock_ID::IRObject, "IRObject-Block@Simulator", "IR obstacle", Flowcontrols::IRObject},
    {SimulatorBlock_ID::Servo180, "Servo180-Block@Simulator", "Servo 180", Flowcontrols::Servo180},
    {SimulatorBlock_ID::Servo360, "Servo360-Block@Simulator", "Servo 360", Flowcontrols::Servo360},
    {SimulatorBlock_ID::ColorSensor, "ColorSensor-Block@Simulator", "Colour", Flowcontrols::ColorSensor},
    {SimulatorBlock_ID::Ultrasonic, "Ultrasonic-Block@Simulator", "Ultrasonic", Flowcontrols::Ultrasonic},
    {SimulatorBlock_ID::MPU6050, "MPU6050-Block@Simulator", "Motion", Flowcontrols::MPU6050},
    {SimulatorBlock_ID::Compass, "Compass-Block@Simulator", "Compass", Flowcontrols::Compass},
}};

bool unique_block(SimulatorBlock_ID id) {
    return id == SimulatorBlock_ID::Ultrasonic || id == SimulatorBlock_ID::ColorSensor || id == SimulatorBlock_ID::Compass;
}

SceneObject& box(const std::string& name, SceneObject& parent, engine::Vec2 at, engine::Vec2 size, Color colour) {
    SceneObject& object = engine::ui::create_ui_object(name, &parent);
    engine::ui::rect_of(object).place_at(at, size);
    if (colour != Color::clear()) object.add_component<engine::ui::Image>().set_color(colour);
    return object;
}

engine::ui::Text& text(const std::string& name, SceneObject& parent, engine::Vec2 at, engine::Vec2 size, int font_size,
                       Color colour = text_colour) {
    SceneObject& object = box(name, parent, at, size, Color::clear());
    auto& label = object.add_component<engine::ui::Text>();
    label.set_font_size(font_size);
    label.set_color(colour);
    label.set_alignment(engine::ui::TextAnchor::MiddleCenter);
    label.set_raycast_target(false);
    return label;
}

std::shared_ptr<const engine::ui::Sprite> icon_of(Flowcontrols kind) {
    const char* file = component_icon(kind);
    if (!file) return nullptr;
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->svg = icon_file(file).string();
    sprite->name = file;
    return sprite;
}

// A component block: a coloured tile with the kind's icon and caption.
SceneObject& component_block(SceneObject& parent, const ComponentKind& kind, const BoardFlags& board) {
    const CategoryColours colours = category_colours(block_category(kind.icon_kind));
    SceneObject& block = box(kind.template_name, parent, {0, 0}, block_size, colours.fill);
    if (auto icon = icon_of(kind.icon_kind)) {
        auto& picture = box("Icon", block, {4, 3}, {30, 30}, Color::white()).get_component<engine::ui::Image>()->object();
        auto* image = picture.get_component<engine::ui::Image>();
        image->set_sprite(icon);
        image->set_raycast_target(false);
    }
    auto& caption = text("Caption", block, {36, 0}, {86, 36}, 15, block_label_colour);
    caption.object().add_component<LocalizedText>(kind.phrase, kind.phrase);
    auto& handler = block.add_component<SimulatorBlock_DragHandler>();
    handler.blockID = kind.id;
    handler.AllowedPorts = port_panel::allowed_ports(kind.id, board);
    return block;
}

// The IR threshold slider of a slot. Its panel sits four levels below the slot, so the slot's
// name gives the port; the panel shows the band (child 0), the slider with its number (child 1,
// number at its child 3) and two markers (children 2 and 3).
engine::ui::Slider& threshold_slider(SceneObject& slot, Functions& shared) {
    SceneObject& holder = box("IR", slot, {172, 2}, {86, 38}, Color::clear());
    SceneObject& inner = box("Holder", holder, {0, 0}, {86, 38}, Color::clear());
    SceneObject& frame = box("Box", inner, {0, 0}, {86, 38}, Color::clear());
    SceneObject& panel = box("Threshold", frame, {0, 0}, {86, 38}, Color::clear());
    auto& band = *box("Band", panel, {0, 34}, {86, 4}, lit_colour).get_component<engine::ui::Image>();
    band.set_type(engine::ui::ImageType::Filled);
    band.set_fill_method(engine::ui::FillMethod::Horizontal);
    band.set_fill_amount(1);
    // The track leaves room for half the handle at either end, so the handle stays inside the slot.
    SceneObject& track = box("Slider", panel, {5, 18}, {76, 14}, Color::rgba8(180, 190, 200));
    // The slider stretches the fill from the track's start to the value and centres the handle on
    // the value: their sizes are what they add to that.
    SceneObject& fill = box("Fill", track, {0, 0}, {0, 0}, Color::rgba8(21, 101, 192));
    SceneObject& handle = box("Handle", track, {0, 0}, {10, 4}, Color::rgba8(30, 40, 50));
    engine::ui::rect_of(fill).set_pivot({0.5f, 0.5f});
    engine::ui::rect_of(handle).set_pivot({0.5f, 0.5f});
    // The number is the slider's child 3.
    box("Frame", track, {0, 0}, {76, 14}, Color::clear());
    // The number of the value the slider starts at, before anything moves it.
    text("Number", track, {27, -18}, {54, 18}, 14).set_text("100");
    box("Marker1", panel, {-280, 0}, {2, 2}, Color::clear());
    box("Marker2", panel, {-280, 0}, {2, 2}, Color::clear());
    auto& slider = add_ir_threshold_slider(track, shared, panel);
    slider.set_fill_rect(&fill);
    slider.set_handle_rect(&handle);
    slider.set_value_without_notify(1);
    holder.set_active(false);
    return slider;
}

// The calibrate control of a slot, shown with its IR slider: the board measures the sensor on that
// port and sets its threshold. Its success and failure marks stay until the next calibration.
void calibrate_control(SceneObject& slot, Functions& shared) {
    // Beside the slider's number, above its track; the marks are a bar along its foot.
    SceneObject& control = box("Calibrate", slot, {172, 1}, {32, 16}, Color::rgba8(21, 101, 192));
    text("Caption", control, {0, 0}, {32, 16}, 12, Color::white()).object().add_component<LocalizedText>("Calibrate short", "Cal");
    SceneObject& success = box("Success", control, {0, 15}, {32, 3}, Color::rgba8(46, 160, 67));
    SceneObject& failure = box("Failure", control, {0, 15}, {32, 3}, Color::rgba8(198, 40, 40));
    success.set_active(false);
    failure.set_active(false);
    auto& button = control.add_component<engine::ui::Button>();
    engine::Ref<Functions> owner(&shared);
    engine::Ref<SceneObject> control_ref(&control), success_ref(&success), failure_ref(&failure);
    button.on_click.add([owner, control_ref, success_ref, failure_ref] {
        if (!owner || !control_ref) return;
        if (!owner->isConnected_USB() && !owner->isConnected_WIFI() && !owner->isConnected_BT()) return;
        success_ref->set_active(false);
        failure_ref->set_active(false);
        // Until the board answers or the calibration times out.
        if (auto* b = control_ref->get_component<engine::ui::Button>()) b->set_interactable(false);
        owner->Calibrate_IR_Sensors(*control_ref);
    });
    control.set_active(false);
}

SceneObject& slot_set(const std::string& name, SceneObject& column, std::span<const std::string_view> labels,
                      Functions& shared) {
    SceneObject& set = box(name, column, {20, first_slot_y}, {260, slot_pitch * 7}, Color::clear());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string port(labels[i]);
        SceneObject& slot = box("port" + port, set, {0, static_cast<float>(i) * slot_pitch}, {260, slot_height}, slot_colour);
        slot.set_tag("Simulator-Slot");
        text("Name", slot, {0, 0}, {40, slot_height}, 22).set_text(port);
        SceneObject& lit = box("Lit", slot, {0, 0}, {260, 3}, lit_colour);
        lit.set_active(false);
        auto& port_slot = slot.add_component<Drop_Slot>();
        port_slot.sensor_reading_slot = &reading_widget::build(slot);
        auto& slider = threshold_slider(slot, shared);
        port_slot.IR_Line_Slider = &slider;
        port_slot.IR_Object_Slider = &slider;
        calibrate_control(slot, shared);
    }
    set.set_active(false);
    return set;
}

}  // namespace

void build_simulator_ports(SceneObject& column, Panel_Animation& panels, Inventory& registry, Functions& state, bool quillan) {
    SceneObject& state_object = SceneObject::create("Simulator_Variables");
    column.set_tag("Simulator_Ports");
    // The editor shows the port panel all the time, so live readings run whenever a board is
    // connected and a port holds a component.
    state.Simulator_Panel_Open = true;

    panels.slots_Dorv = &slot_set("Slots_DORV", column, port_order::dorv_panel, state);
    panels.slots_Veka = &slot_set("Slots_VEKA", column, port_order::panel, state);
    panels.slots_Sarvento = &slot_set("Slots_SARVENTO", column, port_order::panel, state);
    panels.slots_Quillan = &slot_set("Slots_Quillan", column, port_order::robot_panel, state);
    for (std::size_t i = 0; i < port_order::robot_panel.size(); ++i)
        engine::ui::rect_of(panels.slots_Quillan->child(i))
            .set_anchored_position({0, static_cast<float>(port_order::robot_panel.size() - 1 - i) * slot_pitch});
    panels.slots = panels.slots_Dorv;
    // The chosen board's picture beside the panel's title; the hub picks it by edition.
    registry.Dorv_Sprite = icon_sprite("board-dorv.svg");
    registry.Blue_Dorv_Sprite = icon_sprite("board-blue-dorv.svg");
    registry.Veka_Sprite = icon_sprite("board-veka.svg");
    registry.Sarvento_Sprite = icon_sprite("board-sarvento.svg");
    registry.Quillan_Sprite = icon_sprite("board-quillan.svg");
    registry.Skarn_Sprite = icon_sprite("board-skarn.svg");
    auto& device_icon = *box("Device_Icon", column, {68, 10}, {44, 37}, Color::white()).get_component<engine::ui::Image>();
    device_icon.set_raycast_target(false);
    device_icon.object().set_active(false);
    registry.Device_Icon_Image = &device_icon;
    registry.SlotsParent_DORV = panels.slots_Dorv;
    registry.SlotsParent_VEKA = panels.slots_Veka;
    registry.SlotsParent_SARVENTO = panels.slots_Sarvento;
    registry.SlotsParent_Quillan = panels.slots_Quillan;

    // The reading records the link's decoders fill, one row per slot index.
    SceneObject& readings = box("Slots_Readings", column, {0, 0}, {0, 0}, Color::clear());
    for (std::string_view label : port_order::panel) {
        SceneObject& row = box("port" + std::string(label), readings, {0, 0}, {0, 0}, Color::clear());
        row.add_component<Sensor_Readings>();
    }
    panels.slots_readings = &readings;

    // The templates are built for both board families; the DORV board has no port for the
    // colour, distance and motion sensors, and blocks there know it from their allowed ports.
    SceneObject& templates_object = box("Simulator_Templates", column, {0, 0}, block_size, Color::clear());
    templates_object.set_active(false);
    auto& templates = state_object.add_component<Inventory_Simulator>();
    auto& pool = box("SimulatorBlocks_Pool", column, {0, 0}, block_size, Color::clear());
    pool.set_active(false);
    registry.SimulatorBlocks_Pool = &pool;

    auto& manager = state_object.add_component<SimulatorManager>();
    manager.templates = &templates;
    // Only the robot's edition is known while the scene is built; the hub says the board's later.
    BoardFlags edition;
    edition._isQuillan = quillan;
    const std::size_t slot_rows = quillan ? port_order::robot_panel.size() : port_order::panel.size();
    SceneObject& homes = box("Simulator_Homes", column, {20, first_slot_y + slot_pitch * static_cast<float>(slot_rows) + 8}, {260, 240},
                             Color::clear());
    std::size_t placed = 0;
    for (const ComponentKind& kind : kinds) {
        templates.Inventory_Items.push_back(&component_block(templates_object, kind, edition));
        if (port_panel::allowed_ports(kind.id, edition).empty()) continue;
        const engine::Vec2 at{static_cast<float>(placed % 2) * (block_size.x + 8), static_cast<float>(placed / 2) * (block_size.y + 4)};
        ++placed;
        SceneObject& home = box(kind.template_name, homes, at, block_size, Color::clear());
        manager.SimulatorBlockParents.push_back(&home);
        // These three exist once, made with the scene; the others are copied from their template.
        if (unique_block(kind.id)) component_block(home, kind, edition);
    }
    auto& buttons = state_object.add_component<Simulator_Buttons>();
    buttons.slots_readings = &readings;
    // The piano, white balance, port reading and recording are the boards' own.
    if (!quillan) build_live_tools(column, homes, buttons);
    state_object.add_component<PortListFilter>();
}
