/*
 * Puts a failed flash's message and reason on the failure page, then notifies the UI manager,
 * skipping whichever is absent.
 */
#include "app/firmware/RobotFirmwareUpdate.h"

#include "engine/ui/Text.h"
#include "robot/UI_ManagerLWX.h"

void RobotFirmwareUpdate::report_failure(Failed_Step step, const std::string& why) {
    if (Failure_Text) Failure_Text->set_text(Failure_Message(step));
    if (Failure_Detail) Failure_Detail->set_text(why);
    if (UI_ManagerLWX* ui = UI_ManagerLWX::instance) ui->OnFWUpdateError_UI();
}
