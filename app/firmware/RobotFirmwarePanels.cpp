/*
 * Builds the robot's update panel and shares its parts out: the registry receives the installing
 * and failure pages, while the flasher receives the two texts it fills when a flash fails. The
 * offer and the try-again control both call LWX_FWBegin, so a retry takes the same path as a first
 * start.
 */
#include "app/firmware/RobotFirmwarePanels.h"

#include "app/firmware/FirmwarePages.h"
#include "app/firmware/RobotFirmwareUpdate.h"
#include "app/ShellUi.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "robot/UI_ManagerLWX.h"

using namespace shell_ui;
using firmware_pages::page;
using firmware_pages::progress_slider;

void build_robot_firmware_panels(Inventory& registry, UI_ManagerLWX& ui, RobotFirmwareUpdate& flasher) {
    engine::SceneObject& layer = canvas("Robot_Firmware", Layer::panels);
    auto& panel = firmware_pages::update_panel(
        "Robot_FW_Update_Panel", layer,
        {"New firmware for the robot", "Updating the robot. Keep it plugged in.", "The robot is up to date"},
        [&ui] { ui.LWX_FWBegin(); }, registry);
    // Child 1 is the slider the installing phase fills, one step a second.
    auto& installing = page("Update_Installing", panel, "Installing on the robot. Keep it plugged in.");
    // The range equals the length of the phase in seconds, so one step a second fills the slider
    // just as the phase ends.
    progress_slider(installing, {60, 170}).set_max_value(UI_ManagerLWX::INSTALL_SECONDS);
    const firmware_pages::FailurePage failed = firmware_pages::failure_page(panel, "The robot's update failed", [&ui] { ui.LWX_FWBegin(); });
    flasher.Failure_Text = failed.message;
    flasher.Failure_Detail = failed.detail;

    registry.LWX_FW_UpdateInstalling = &installing;
    registry.LWX_FW_UpdateError = failed.page;
}
