/*
 * Builds the robot scene's 2D sensor readout and the picture that marks parts on the robot. The
 * main builder adds LWX_LiveReadings to the link object, lays out the rows through small helpers
 * and stores a pointer to each changing widget in that component; the values set here are only
 * starting ones. The part picture goes to RobotPartInfo and the Inventory instead. Positions are
 * absolute and derived from shared constants, so changing a row height or the name column moves
 * several blocks. The link object must already carry LWX_BluetoothManager for the test program
 * panel to be built.
 */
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
// Under the robot's two connectors and its component blocks in the port panel's column, where
// nothing else lies: the rows are short so that the whole view fits the column's foot.
constexpr float TOP = 318;
constexpr float ROW = 22;
// Taller than a sensor row, because each one holds a reading widget and not just text.
constexpr float MODULE_ROW = 30;
// Room for the longest name in every language ("Delante izquierda").
constexpr float NAME = 140;
// Leaves room for eight sensor rows and the heading: row 7 starts at 28 + 22 * 7 = 182 and ends at
// 204, and the heading starts at 206. A ninth row would run into the heading unless this grows
// too.
constexpr float MODULES_Y = 230;
constexpr float HEADING_Y = MODULES_Y - 24;
const engine::ui::Color DETECTED = engine::ui::Color::rgba8(67, 160, 71);
const engine::ui::Color NOT_DETECTED = engine::ui::Color::rgba8(176, 190, 197);

float row_y(int row) { return 28 + ROW * static_cast<float>(row); }

// A sensor's row: its name, its state text and the two marks after it (not detected, detected).
engine::ui::Text& state_row(engine::SceneObject& panel, const std::string& name, const std::string& phrase, int row) {
    label(name + "_Label", panel, phrase, {8, row_y(row)}, {NAME, ROW}, 13, Palette::text, TextAnchor::MiddleLeft);
    engine::ui::Text& value = plain_label(name, panel, {8 + NAME, row_y(row)}, {44, ROW}, 13, Palette::text, TextAnchor::MiddleLeft);
    // Both marks are children of the state text and lie on the same spot just past its 44 width,
    // so switching one off and the other on changes the colour in place. The row starts as not
    // detected, in step with the text FALSE.
    box("Off", value.object(), {44, 5}, {12, 12}, NOT_DETECTED);
    box("On", value.object(), {44, 5}, {12, 12}, DETECTED).set_active(false);
    value.set_text("FALSE");
    return value;
}

// A line sensor's row: its cell, then its brightness as a number and as a bar.
void line_row(engine::SceneObject& panel, const std::string& name, const std::string& phrase, int row, engine::ui::Text*& state,
              engine::ui::Text*& number, engine::ui::Image*& bar) {
    // The three out parameters are references to the caller's pointers, so the view's fields are
    // filled directly. The state widget gets the suffix _Value, which keeps it apart from the two
    // _Analog_ ones.
    state = &state_row(panel, name + "_Value", phrase, row);
    // Starts 60 past the name column, clear of the mark, which ends at 44 + 12 = 56. The number
    // ends at 92 and the bar begins at 96.
    number = &plain_label(name + "_Analog_Value", panel, {8 + NAME + 60, row_y(row)}, {32, ROW}, 13);
    bar = box(name + "_Analog_Image_Value", panel, {8 + NAME + 96, row_y(row) + 4}, {8, 14}, engine::ui::Color::white())
              .get_component<engine::ui::Image>();
}

// Returns the group and not its texts. The children are Value, Caption and Gap for R, G and B in
// turn, then Colour. The names repeat, so a name alone does not tell the three numbers apart;
// their order does.
engine::SceneObject& colour_row(engine::SceneObject& panel, const std::string& name, const std::string& phrase, int row) {
    label(name + "_Label", panel, phrase, {8, row_y(row)}, {NAME, ROW}, 13, Palette::text, TextAnchor::MiddleLeft);
    engine::SceneObject& group = box(name, panel, {8 + NAME, row_y(row)}, {WIDTH - 16 - NAME, ROW}, engine::ui::Color::clear());
    const char* captions[] = {"R", "G", "B"};
    for (int k = 0; k < 3; ++k) {
        plain_label("Value", group, {k * 40.0f + 12, 0}, {26, ROW}, 12, Palette::text).set_text("0");
        plain_label("Caption", group, {k * 40.0f, 0}, {12, ROW}, 12, Palette::quiet_button).set_text(captions[k]);
        box("Gap", group, {k * 40.0f + 38, 4}, {1, ROW - 8}, Palette::slot);
    }
    // The swatch follows the third gap line, which stands at 2 * 40 + 38 = 118. It ends at 122 +
    // 18 = 140, inside the group's width of 300 - 16 - 140 = 144.
    box("Colour", group, {122, 2}, {ROW - 4, ROW - 4}, engine::ui::Color::black());
    return group;
}

// The modules a connector can hold, in type order (child index = type - 1), each the port
// panel's reading widget; the connector's caption goes with the module heading.
engine::SceneObject& connector(engine::SceneObject& panel, engine::SceneObject& heading, const std::string& name,
                               const std::string& phrase, float y) {
    // The caption is a child of the heading, so its y is taken relative to it: connector A at 230
    // becomes 24, and B at 260 becomes 54. Hiding the heading hides both captions as well.
    label(name + "_Label", heading, phrase, {0, y - HEADING_Y}, {NAME, MODULE_ROW}, 13, Palette::text, TextAnchor::MiddleLeft);
    engine::SceneObject& group = box(name, panel, {8 + NAME, y}, {WIDTH - 16 - NAME, MODULE_ROW}, engine::ui::Color::clear());
    for (int type = 1; type <= MODULE_TYPES; ++type) {
        engine::SceneObject& element = reading_widget::build(group);
        element.set_name("Module_" + std::to_string(type));
        // Every module type is laid on the same spot, so two active at once would cover each
        // other.
        engine::ui::rect_of(element).place_at({0, 0}, {86, MODULE_ROW});
    }
    // Hidden until a module is to be shown; the captions are hidden separately, through the
    // heading.
    group.set_active(false);
    return group;
}

// Builds the picture panel with two views of the robot, a red mark for each part, and a
// RobotPartInfo that holds pointers to them. Marks are children of their view, so their
// coordinates count from the view's corner and hiding a view hides its marks.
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
    // Covers much of the same panel area as the top view, so the two are alternatives and cannot
    // be read together.
    info.BackView = &box("BackView", panel, {80, 120}, {240, 160}, body);
    box("Wheels", *info.BackView, {0, 120}, {240, 40}, Palette::quiet_button);
    info.IRColorBackLeft = &box("IRColorBackLeft", *info.BackView, {40, 130}, {40, 24}, mark);
    info.IRColorBackRight = &box("IRColorBackRight", *info.BackView, {160, 130}, {40, 24}, mark);
    // Closing only deactivates the panel. The captured reference stays valid after this function
    // returns because it refers to the panel object itself, not to a local.
    button("Close", panel, "Close", {140, 360}, {120, 44}, [&panel] { panel.set_active(false); }, Palette::quiet_button, 22);
    panel.set_active(false);
    registry.LWX_Info_Panel = &panel;
}

}  // namespace

void build_robot_live_readings_panel(engine::SceneObject& link, engine::SceneObject& port_panel, Inventory& registry) {
    auto& view = link.add_component<LWX_LiveReadings>();
    // The height is 230 for the sensor part and heading, two module rows of 30 and a margin of 4,
    // 294 in all.
    engine::SceneObject& panel = box("Robot_Live_Panel", port_panel, {0, TOP}, {WIDTH, MODULES_Y + 2 * MODULE_ROW + 4}, Palette::panel);
    view.myCanvasGroup = &panel.add_component<engine::ui::CanvasGroup>();
    // The panel stays active but starts fully transparent. Without the next line the unseen panel
    // would still catch clicks meant for what lies beneath it.
    view.myCanvasGroup->set_alpha(0);
    view.myCanvasGroup->set_blocks_raycasts(false);
    label("Title", panel, "Robot sensors", {8, 2}, {WIDTH - 16, 26}, 16, Palette::text, TextAnchor::MiddleLeft);
    view.Prox_FrontLeft_Value = &state_row(panel, "Prox_FrontLeft_Value", "Front left", 0);
    view.Prox_FrontRight_Value = &state_row(panel, "Prox_FrontRight_Value", "Front right", 1);
    view.Prox_Rear_Value = &state_row(panel, "Prox_Rear_Value", "Rear", 2);
    line_row(panel, "Prox_BottomLeft", "Line left", 3, view.Prox_BottomLeft_Value, view.Prox_BottomLeft_Analog_Value,
             view.Prox_BottomLeft_Analog_Image_Value);
    line_row(panel, "Prox_BottomRight", "Line right", 4, view.Prox_BottomRight_Value, view.Prox_BottomRight_Analog_Value,
             view.Prox_BottomRight_Analog_Image_Value);
    view.Color_BottomLeft_Value = &colour_row(panel, "Color_BottomLeft_Value", "Colour left", 5);
    view.Color_BottomRight_Value = &colour_row(panel, "Color_BottomRight_Value", "Colour right", 6);
    label("Distance_Label", panel, "Distance", {8, row_y(7)}, {NAME, ROW}, 13, Palette::text, TextAnchor::MiddleLeft);
    view.Ultrasonic_Value = &plain_label("Ultrasonic_Value", panel, {8 + NAME, row_y(7)}, {80, ROW}, 13, Palette::text, TextAnchor::MiddleLeft);
    // Must exist before the connectors, which hang their captions on it.
    view.RJPortsTitle = &label("RJPortsTitle", panel, "Modules", {8, HEADING_Y}, {WIDTH - 16, 22}, 14, Palette::text, TextAnchor::MiddleLeft).object();
    view.RJPortsTitle->set_active(false);
    view.PortAParent = &connector(panel, *view.RJPortsTitle, "PortAParent", "Connector A", MODULES_Y);
    view.PortBParent = &connector(panel, *view.RJPortsTitle, "PortBParent", "Connector B", MODULES_Y + MODULE_ROW);
    // The developer's view of every raw value, kept out of a child's sight.
    engine::ui::Text& debug = plain_label("DebugStringInputfield", panel, {12, 0}, {WIDTH - 24, 10}, 10);
    debug.set_rich_text(true);
    debug.object().set_active(false);
    view.DebugStringInputfield = &debug;

    build_part_pictures(registry);
    // Fills further fields of the same view. If the 3D model cannot be loaded it returns early,
    // and the panel built above stays usable.
    build_robot_model_view(view, registry);
    if (auto* layer = link.get_component<LWX_BluetoothManager>()) build_robot_test_program_panel(*layer);
}
