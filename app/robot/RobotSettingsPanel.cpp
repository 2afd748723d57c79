/*
 * Builds the robot settings panel and the button in the controls row that opens it. Each setting
 * sits in a titled group whose CanvasGroup, like most of the input widgets, is stored in
 * UI_ManagerLWX. User changes travel through callbacks, most to that manager and a few straight to
 * the LWXManager hub. The callbacks hold references to both, so both must outlive the panel.
 */
#include "app/robot/RobotSettingsPanel.h"

#include "app/robot/RobotControlsRow.h"
#include "app/ShellUi.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/state/EventManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "robot/LWXManager.h"
#include "robot/UI_ManagerLWX.h"

using namespace shell_ui;

namespace {

constexpr float COLUMN = 420;
// RIGHT is 20 + 420 + 20 = 460. The right column then ends at 880, leaving the same margin of 20
// inside the panel's width of 900.
constexpr float LEFT = 20, RIGHT = LEFT + COLUMN + 20;

// Returns the CanvasGroup and not the box, so that the manager can hold the group as one unit.
// Callers reach the box through object() to put controls in it.
engine::ui::CanvasGroup& group(const std::string& name, engine::SceneObject& panel, engine::Vec2 at, float height, const std::string& title) {
    engine::SceneObject& object = box(name, panel, at, {COLUMN, height}, Palette::slot);
    label("Title", object, title, {12, 4}, {COLUMN - 24, 32}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    return object.add_component<engine::ui::CanvasGroup>();
}

// A caption and the dropdown beside it, on one row of a group; the options are phrase names,
// shown in the current language.
engine::ui::Dropdown& choice_row(engine::SceneObject& parent, const std::string& name, const std::string& caption, float y,
                                 std::initializer_list<const char*> options) {
    label(name + "_Caption", parent, caption, {12, y}, {170, 40}, 18, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    std::vector<std::string> shown;
    // Phrases are looked up once, while the panel is built. Only the shown words depend on the
    // language; callbacks receive the option's index, so the order of each list is what gives an
    // index its meaning.
    for (const char* option : options) shown.push_back(PhraseStore::instance().text(option, option));
    return dropdown(name, parent, {188, y}, {COLUMN - 200, 40}, 18, shown);
}

}  // namespace

// The left groups start at 60, 166 and 262 and the right ones at 60, 210 and 306. With gaps of 10
// both columns end at 402, so making a group taller means moving those below it and the note at
// the foot.
void build_robot_settings_panel(engine::SceneObject& controls, UI_ManagerLWX& ui, LWXManager& hub) {
    engine::SceneObject& layer = canvas("Robot_Settings", Layer::panels);
    engine::SceneObject& panel = box("Robot_Settings_Panel", layer, {170, 110}, {2 * COLUMN + 60, 500}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Robot settings", {20, 10}, {2 * COLUMN + 20, 40}, 28);

    // What the robot does by itself: its name, and how far one press of its own arrows drives it.
    ui.Nickname_CanvasGroup = &group("Nickname", panel, {LEFT, 60}, 96, "Robot name");
    engine::SceneObject& nickname = ui.Nickname_CanvasGroup->object();
    ui.Nickname_InputField = &input_field("Nickname_InputField", nickname, {12, 42}, {264, 44});
    button("Rename", nickname, "Rename", {288, 42}, {120, 44}, [&ui] { ui.ChangeNickname(); }, Palette::button, 22);

    ui.ChangeDefaultDegreesPanel = &group("Degrees", panel, {LEFT, 166}, 86, "Manual turn");
    ui.ManualDegreesToggle = &check_box("ManualDegreesToggle", ui.ChangeDefaultDegreesPanel->object(), "Turn 90 degrees", {12, 42}, {COLUMN - 24, 36});
    ui.ManualDegreesToggle->on_value_changed.add([&ui](bool on) { ui.SetManualDegrees(on); });

    ui.ChangeDefaultStepDistancePanel = &group("Steps", panel, {LEFT, 262}, 140, "Manual move and step distance");
    engine::SceneObject& steps = ui.ChangeDefaultStepDistancePanel->object();
    // How far one press of the robot's forward or back arrow drives it.
    ui.ManualStepsDropdown = &choice_row(steps, "ManualStepsDropdown", "Manual move", 42,
                                         {"Very short", "Short", "Middle", "Long", "Very long", "Longest"});
    // Passes the position in the list above: Very short is 0 and Longest is 5. Reordering the
    // options would change what a choice sends.
    ui.ManualStepsDropdown->on_value_changed.add([&ui](int option) { ui.SetManualSteps(option); });
    label("Distance", steps, "Step distance", {12, 92}, {170, 40}, 18, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    ui.Step_Distance_Inputfield = &input_field("Step_Distance_Inputfield", steps, {188, 92}, {COLUMN - 200, 40});
    // Runs when editing ends, not at each key, so a half-typed number is not applied. The text is
    // dropped because Set_Step_Distance takes no argument; the field's pointer is stored on the
    // line before.
    ui.Step_Distance_Inputfield->on_end_edit.add([&ui](const std::string&) { ui.Set_Step_Distance(); });

    // What the robot's sensors and its recording do.
    ui.IRSensitivity_CanvasGroup = &group("Obstacle_Sensors", panel, {RIGHT, 60}, 140, "Obstacle sensors");
    engine::SceneObject& sensors = ui.IRSensitivity_CanvasGroup->object();
    ui.IRSensorDropdown = &choice_row(sensors, "IRSensorDropdown", "Sensor", 42, {"Rear", "Front left", "Front right"});
    // Choosing a sensor goes to the UI manager, with 0 for Rear, 1 for Front left and 2 for Front
    // right.
    ui.IRSensorDropdown->on_value_changed.add([&ui](int sensor) { ui.ShowIRSensitivity(sensor); });
    ui.IRSensitivityDropdown = &choice_row(sensors, "IRSensitivityDropdown", "Sensitivity", 92, {"Low", "Medium", "High"});
    // The hub gets the level alone, such as 1 for Medium, and no sensor index from here.
    ui.IRSensitivityDropdown->on_value_changed.add([&hub](int option) { hub.SetIRThresholds(option); });

    ui.RecordMode_CanvasGroup = &group("Record_Mode", panel, {RIGHT, 210}, 86, "Recording on the robot");
    ui.RecordModeToggle = &check_box("RecordModeToggle", ui.RecordMode_CanvasGroup->object(), "Record moves from its buttons",
                                     {12, 42}, {COLUMN - 24, 36});
    ui.RecordModeToggle->on_value_changed.add([&hub](bool on) { hub.SetRecordMode(on); });

    ui.Calibrate_Quillan_Colors_CanvasGroup = &group("Calibration", panel, {RIGHT, 306}, 96, "Colour sensors");
    engine::ui::Button& calibrate = button("Calibrate_Quillan_Color_Sensors", ui.Calibrate_Quillan_Colors_CanvasGroup->object(),
                                           "Calibrate", {12, 42}, {300, 44}, [&ui] { ui.Calibrate_Color_Sensors(); }, Palette::accent, 22);
    // After the idle label, at the button's end clear of its word: busy, done, failed.
    for (const char* mark : {"\u2026", "\u2713", "\u2717"}) {
        // The three marks share one spot, 256 + 44 = 300, at the right end of the button, so only
        // one should be active at a time. They become children in the order of the list.
        engine::ui::Text& text = plain_label(std::string("Mark_") + mark, calibrate.object(), {256, 0}, {44, 44}, 26, Palette::light_text);
        text.set_text(mark);
        text.object().set_active(false);
    }
    ui.Calibrate_Quillan_Color_Sensors = &calibrate;

    // Over Wi-Fi the robot takes a new name only.
    ui.Wifi_Note = &label("Wifi_Note", panel, "Over Wi-Fi only the name can change. Connect the robot with its cable or over Bluetooth for the rest.",
                          {LEFT, 416}, {2 * COLUMN - 120, 70}, 18, Palette::text, engine::ui::TextAnchor::MiddleLeft).object();
    ui.Wifi_Note->set_active(false);
    // The x is 840 + 40 - 140 = 740, just where the note ends (20 + 720), so the two stand side by
    // side. The right edge lines up with the right column at 880.
    button("Close", panel, "Close", {2 * COLUMN + 40 - 140, 428}, {140, 50}, [&panel] { panel.set_active(false); }, Palette::quiet_button, 22);
    panel.set_active(false);

    button("Settings_Button_Robot", controls, "\u2699", RobotControlsRow::at(RobotControlsRow::Settings), RobotControlsRow::BUTTON,
           [&panel] {
               // The panel is made active before the event is raised, so listeners run with it
               // already open. Closing raises no such event here.
               panel.set_active(true);
               EventManager::Raise_On_Settings_Panel_Open();
           },
           Palette::accent, 22);
}
