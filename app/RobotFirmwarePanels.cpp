/*
 * Builds the robot's firmware panel and links it to its users. The update and retry buttons both
 * start UI_ManagerLWX's update, the flasher gets the label for its failure reason, and the
 * registry gets the installing and failure pages so that other code can reach them.
 */
#include "app/RobotFirmwarePanels.h"

#include "app/FirmwarePages.h"
#include "app/RobotFirmwareUpdate.h"
#include "app/ShellUi.h"
#include "app/shared/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "robot/UI_ManagerLWX.h"

using namespace shell_ui;
using firmware_pages::page;
using firmware_pages::progress_slider;

void build_robot_firmware_panels(Inventory& registry, UI_ManagerLWX& ui, RobotFirmwareUpdate& flasher) {
    engine::SceneObject& layer = canvas("Robot_Firmware", 7);
    auto& panel = firmware_pages::update_panel(
        "Robot_FW_Update_Panel", layer,
        {"New firmware for the robot", "Updating the robot. Keep it plugged in.", "The robot is up to date"},
        [&ui] { ui.LWX_FWBegin(); }, registry);
    // Child 1 is the slider the installing phase fills, one step a second.
    auto& installing = page("Update_Installing", panel, "Installing on the robot. Keep it plugged in.");
    progress_slider(installing, {60, 170}).set_max_value(UI_ManagerLWX::INSTALL_SECONDS);
    auto& failed = page("Update_Error", panel, "The update did not finish. Keep the robot plugged in and try again.");
    // A plain pointer, so this label has to live as long as the flasher may report a failure.
    flasher.reason = &plain_label("Reason", failed, {20, 140}, {460, 50}, 16);
    // The handlers hold ui and panel by reference; both must outlive these buttons.
    button("Try_Again", failed, "Try again", {60, 200}, {170, 60}, [&ui] { ui.LWX_FWBegin(); }, Palette::accent);
    button("Close", failed, "Close", {270, 200}, {170, 60}, [&panel] { panel.set_active(false); }, Palette::quiet_button);

    registry.LWX_FW_UpdateInstalling = &installing;
    registry.LWX_FW_UpdateError = &failed;
}
