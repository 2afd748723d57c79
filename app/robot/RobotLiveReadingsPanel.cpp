#include "app/robot/RobotLiveReadingsPanel.h"

#include <string>

#include "app/robot/RobotModelView.h"
#include "app/robot/RobotTestProgramPanel.h"
#include "app/ShellUi.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "robot/LWX_BluetoothManager.h"
#include "robot/LWX_LiveReadings.h"
#include "robot/RobotPartInfo.h"
#include "sim/ReadingWidget.h"

using namespace shell_ui;
using engine::ui::TextAnchor;

namespace {

constexpr float WIDTH = 300;
constexpr int MODULE_TYPES = 13;
constexpr float MODULE_ROW = 42;
constexpr float MODULES_Y = 296;
const engine::ui::Color DETECTED = engine::ui::Color::rgba8(67, 160, 71);
const engine::ui::Color NOT_DETECTED = engine::ui::Color::rgba8(176, 190, 197);

// A sensor's row: its name, its state text and the two marks after it (not detected, detected).
engine::ui::Text& state_row(engine::SceneObject& panel, const std::string& name, const std::string& phrase, float y) {
    label(name + "_Label", panel, phrase, {12, y}, {150, 28}, 16, Palette::text, TextAnchor::MiddleLeft);
    engine::ui::Text& value = plain_label(name, panel, {162, y}, {70, 28}, 16, Palette::text, TextAnchor::MiddleLeft);
    box("Off", value.object(), {76, 6}, {16, 16}, NOT_DETECTED);
    box("On", value.object(), {76, 6}, {16, 16}, DETECTED).set_active(false);
    value.set_text("FALSE");
    return value;
}

engine::SceneObject& colour_row(engine::SceneObject& panel, const std::string& name, const std::string& phrase, float y) {
    label(name + "_Label", panel, phrase, {12, y}, {150, 28}, 16, Palette::text, TextAnchor::MiddleLeft);
    engine::SceneObject& group = box(name, panel, {120, y}, {160, 28}, engine::ui::Color::clear());
    const char* captions[] = {"R", "G", "B"};
    for (int k = 0; k < 3; ++k) {
        plain_label("Value", group, {k * 40.0f + 14, 0}, {28, 28}, 14, Palette::text).set_text("0");
        plain_label("Caption", group, {k * 40.0f, 0}, {14, 28}, 12, Palette::quiet_button).set_text(captions[k]);
        box("Gap", group, {k * 40.0f + 38, 4}, {1, 20}, Palette::slot);
    }
    box("Colour", group, {126, 2}, {24, 24}, engine::ui::Color::black());
    return group;
}

// The modules a connector can hold, in type order (child index = type - 1), each the port
// panel's reading widget; the connector's caption goes with the module heading.
engine::SceneObject& connector(engine::SceneObject& panel, engine::SceneObject& heading, const std::string& name,
                               const std::string& phrase, float y) {
    label(name + "_Label", heading, phrase, {0, y - MODULES_Y}, {150, MODULE_ROW}, 16, Palette::text, TextAnchor::MiddleLeft);
    engine::SceneObject& group = box(name, panel, {162, y}, {WIDTH - 174, MODULE_ROW}, engine::ui::Color::clear());
    for (int type = 1; type <= MODULE_TYPES; ++type) {
        engine::SceneObject& element = reading_widget::build(group);
        element.set_name("Module_" + std::to_string(type));
        engine::ui::rect_of(element).place_at({0, 0}, {86, MODULE_ROW});
    }
    group.set_active(false);
    return group;
}

void build_part_pictures(Inventory& registry) {
    engine::SceneObject& layer = canvas("Robot_Info", Layer::panels);
    engine::SceneObject& panel = box("LWX_Info_Panel", layer, {440, 150}, {400, 420}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    auto& info = panel.add_component<RobotPartInfo>();
    label("Title", panel, "Where is it on the robot?", {0, 8}, {400, 40}, 22);
    const engine::ui::Color body = engine::ui::Color::rgba8(255, 202, 40);
    const engine::ui::Color mark = engine::ui::Color::rgba8(229, 57, 53);
    info.TopView = &box("TopView", panel, {110, 60}, {180, 280}, body);
    info.FrontLights = &box("FrontLights", *info.TopView, {40, 0}, {100, 18}, mark);
    info.BackLights = &box("BackLights", *info.TopView, {40, 262}, {100, 18}, mark);
    info.IRBack = &box("IRBack", *info.TopView, {78, 240}, {24, 24}, mark);
    info.IRFrontLeft = &box("IRFrontLeft", *info.TopView, {8, 24}, {24, 24}, mark);
    info.IRFrontRight = &box("IRFrontRight", *info.TopView, {148, 24}, {24, 24}, mark);
    info.Ultrasonic = &box("Ultrasonic", *info.TopView, {60, 22}, {60, 28}, mark);
    info.BackView = &box("BackView", panel, {80, 120}, {240, 160}, body);
    box("Wheels", *info.BackView, {0, 120}, {240, 40}, Palette::quiet_button);
    info.IRColorBackLeft = &box("IRColorBackLeft", *info.BackView, {40, 130}, {40, 24}, mark);
    info.IRColorBackRight = &box("IRColorBackRight", *info.BackView, {160, 130}, {40, 24}, mark);
    button("Close", panel, "Close", {140, 360}, {120, 44}, [&panel] { panel.set_active(false); }, Palette::quiet_button, 22);
    panel.set_active(false);
    registry.LWX_Info_Panel = &panel;
}

}  // namespace

void build_robot_live_readings_panel(engine::SceneObject& link, Inventory& registry) {
    auto& view = link.add_component<LWX_LiveReadings>();
    engine::SceneObject& layer = canvas("Robot_Live", Layer::views);
    // Over the program area's right side, beside the port panel.
    engine::SceneObject& panel = box("Robot_Live_Panel", layer, {1280 - WIDTH - 320, 230}, {WIDTH, 414}, Palette::panel);
    anchor_to(panel, {1, 0});
    view.myCanvasGroup = &panel.add_component<engine::ui::CanvasGroup>();
    view.myCanvasGroup->set_alpha(0);
    view.myCanvasGroup->set_blocks_raycasts(false);
    label("Title", panel, "Robot sensors", {12, 8}, {WIDTH - 24, 32}, 20, Palette::text, TextAnchor::MiddleLeft);
    view.Prox_FrontLeft_Value = &state_row(panel, "Prox_FrontLeft_Value", "Front left", 46);
    view.Prox_FrontRight_Value = &state_row(panel, "Prox_FrontRight_Value", "Front right", 76);
    view.Prox_Rear_Value = &state_row(panel, "Prox_Rear_Value", "Rear", 106);
    view.Prox_BottomLeft_Value = &state_row(panel, "Prox_BottomLeft_Value", "Line left", 136);
    view.Prox_BottomRight_Value = &state_row(panel, "Prox_BottomRight_Value", "Line right", 166);
    view.Prox_BottomLeft_Analog_Value = &plain_label("Prox_BottomLeft_Analog_Value", panel, {256, 136}, {28, 28}, 14);
    view.Prox_BottomRight_Analog_Value = &plain_label("Prox_BottomRight_Analog_Value", panel, {256, 166}, {28, 28}, 14);
    view.Prox_BottomLeft_Analog_Image_Value =
        box("Prox_BottomLeft_Analog_Image_Value", panel, {286, 142}, {10, 16}, engine::ui::Color::white()).get_component<engine::ui::Image>();
    view.Prox_BottomRight_Analog_Image_Value =
        box("Prox_BottomRight_Analog_Image_Value", panel, {286, 172}, {10, 16}, engine::ui::Color::white()).get_component<engine::ui::Image>();
    view.Color_BottomLeft_Value = &colour_row(panel, "Color_BottomLeft_Value", "Colour left", 200);
    view.Color_BottomRight_Value = &colour_row(panel, "Color_BottomRight_Value", "Colour right", 230);
    label("Distance_Label", panel, "Distance", {12, 262}, {150, 28}, 16, Palette::text, TextAnchor::MiddleLeft);
    view.Ultrasonic_Value = &plain_label("Ultrasonic_Value", panel, {162, 262}, {116, 28}, 16, Palette::text, TextAnchor::MiddleLeft);
    view.RJPortsTitle = &label("RJPortsTitle", panel, "Modules", {12, MODULES_Y}, {WIDTH - 24, 28}, 18, Palette::text, TextAnchor::MiddleLeft).object();
    view.RJPortsTitle->set_active(false);
    view.PortAParent = &connector(panel, *view.RJPortsTitle, "PortAParent", "Connector A", 322);
    view.PortBParent = &connector(panel, *view.RJPortsTitle, "PortBParent", "Connector B", 364);
    // The developer's view of every raw value, kept out of a child's sight.
    engine::ui::Text& debug = plain_label("DebugStringInputfield", panel, {12, 404}, {WIDTH - 24, 10}, 10);
    debug.set_rich_text(true);
    debug.object().set_active(false);
    view.DebugStringInputfield = &debug;

    build_part_pictures(registry);
    build_robot_model_view(view);
    if (auto* layer = link.get_component<LWX_BluetoothManager>()) build_robot_test_program_panel(*layer);
}
