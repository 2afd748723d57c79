#include "app/robot/RobotSettingsPanel.h"

#include "app/robot/RobotControlsRow.h"
#include "app/ShellUi.h"
#include "foundation/state/EventManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "robot/UI_ManagerLWX.h"

using namespace shell_ui;

namespace {

engine::ui::CanvasGroup& group(const std::string& name, engine::SceneObject& panel, float y, float height, const std::string& title) {
    engine::SceneObject& object = box(name, panel, {20, y}, {520, height}, Palette::slot);
    label("Title", object, title, {12, 4}, {496, 32}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    return object.add_component<engine::ui::CanvasGroup>();
}

}  // namespace

void build_robot_settings_panel(engine::SceneObject& controls, UI_ManagerLWX& ui) {
    engine::SceneObject& layer = canvas("Robot_Settings", Layer::panels);
    engine::SceneObject& panel = box("Robot_Settings_Panel", layer, {360, 70}, {560, 580}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Robot settings", {20, 10}, {520, 40}, 28);

    ui.Nickname_CanvasGroup = &group("Nickname", panel, 60, 96, "Robot name");
    engine::SceneObject& nickname = ui.Nickname_CanvasGroup->object();
    ui.Nickname_InputField = &input_field("Nickname_InputField", nickname, {12, 42}, {360, 44});
    button("Rename", nickname, "Rename", {384, 42}, {124, 44}, [&ui] { ui.ChangeNickname(); }, Palette::button, 22);

    ui.ChangeDefaultDegreesPanel = &group("Degrees", panel, 166, 86, "Manual turn");
    ui.ManualDegreesToggle = &check_box("ManualDegreesToggle", ui.ChangeDefaultDegreesPanel->object(), "Turn 90 degrees", {12, 42}, {496, 36});
    ui.ManualDegreesToggle->on_value_changed.add([&ui](bool on) { ui.SetManualDegrees(on); });

    ui.ChangeDefaultStepDistancePanel = &group("Steps", panel, 262, 140, "Manual move and step distance");
    engine::SceneObject& steps = ui.ChangeDefaultStepDistancePanel->object();
    label("Move", steps, "Manual move", {12, 42}, {240, 40}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    ui.ManualStepsDropdown = &dropdown("ManualStepsDropdown", steps, {268, 42}, {240, 40}, 20, {"1", "2", "3", "4", "5", "6"});
    ui.ManualStepsDropdown->on_value_changed.add([&ui](int option) { ui.SetManualSteps(option); });
    label("Distance", steps, "Step distance", {12, 92}, {240, 40}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    ui.Step_Distance_Inputfield = &input_field("Step_Distance_Inputfield", steps, {268, 92}, {240, 40});
    ui.Step_Distance_Inputfield->on_end_edit.add([&ui](const std::string&) { ui.Set_Step_Distance(); });

    ui.Calibrate_Quillan_Colors_CanvasGroup = &group("Calibration", panel, 412, 96, "Colour sensors");
    engine::ui::Button& calibrate = button("Calibrate_Quillan_Color_Sensors", ui.Calibrate_Quillan_Colors_CanvasGroup->object(),
                                           "Calibrate", {12, 42}, {300, 44}, [&ui] { ui.Calibrate_Color_Sensors(); }, Palette::accent, 22);
    // After the idle label: busy, done, failed.
    for (const char* mark : {"\u2026", "\u2713", "\u2717"}) {
        engine::ui::Text& text = plain_label(std::string("Mark_") + mark, calibrate.object(), {0, 0}, {300, 44}, 26, Palette::light_text);
        text.set_text(mark);
        text.object().set_active(false);
    }
    ui.Calibrate_Quillan_Color_Sensors = &calibrate;

    button("Close", panel, "Close", {420, 522}, {120, 44}, [&panel] { panel.set_active(false); }, Palette::quiet_button, 22);
    panel.set_active(false);

    button("Settings_Button_Robot", controls, "\u2699", RobotControlsRow::at(RobotControlsRow::Settings), RobotControlsRow::BUTTON,
           [&panel] {
               panel.set_active(true);
               EventManager::Raise_On_Settings_Panel_Open();
           },
           Palette::accent, 22);
}
