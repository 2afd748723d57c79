/*
 * Writes the reason first, then asks the UI manager, if there is one, to show the failure.
 */
#include "app/RobotFirmwareUpdate.h"

#include "engine/ui/Text.h"
#include "robot/UI_ManagerLWX.h"

void RobotFirmwareUpdate::report_failure(const std::string& why) {
    if (reason) reason->set_text(why);
    if (UI_ManagerLWX* ui = UI_ManagerLWX::instance) ui->OnFWUpdateError_UI();
}
