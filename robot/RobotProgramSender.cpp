#include "RobotProgramSender.h"

#include "LWXManager.h"
#include "SendingPanel.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/services/ProgramOutputs.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/ScriptFiles.h"
#include "link/LinkMessage.h"

void RobotProgramSender::on_enable() {
    subscriptions_.add(EventManager::OnDataOrProgramSentSuccessfully.add([this] { finish(nullptr); }));
    subscriptions_.add(EventManager::OnDataOrProgramUnsuccessfullSend.add([this] { finish(NO_ANSWER); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { finish(LOST_WHILE_SENDING); }));
}

void RobotProgramSender::on_disable() { subscriptions_.clear(); }

void RobotProgramSender::Send() {
    // The robot takes programs over its cable and over Bluetooth LE; Wi-Fi carries none.
    const Connection_Status link = Dataset::connectionStatus;
    if (sending_) return;
    if (link != Connection_Status::USB_CONNECTED && link != Connection_Status::BT_CONNECTED) {
        link_message::show(NEEDS_CABLE_OR_BLUETOOTH);
        return;
    }
    if (Generate_Arduino_Code* generator = Generate_Arduino_Code::Instance) generator->Generate_Code();
    // An outdated script must not reach the robot as if it were the program on the canvas.
    if (const auto reason = ProgramOutputs::stale_reason()) {
        link_message::show(link_message::stale_program, *reason);
        return;
    }
    // Too long for the packet's length digits, or a character the robot's text cannot hold.
    if (!Dataset::CreatePacket_SendVYNProgram(codegen::ScriptFiles::send_file())) {
        link_message::show(CANNOT_CARRY);
        return;
    }
    sending_ = true;
    if (closing_) stop_routine(closing_);
    closing_ = 0;
    sending_panel::show(true);
    if (LWXManager* hub = LWXManager::instance) hub->CheckIfLiveReadingsRunningAndStopThemForRestart();
    invoke("Raise_OnSendProgram", SEND_DELAY, [] { EventManager::Raise_OnSendProgram(); });
}

void RobotProgramSender::finish(const char* message) {
    if (!sending_) return;
    // The acknowledgement of another write (a setting) does not end a program's send.
    if (!message && Dataset::WRITE_COMMANDS != write_data_commands_quillan::SEND_PROGRAM) return;
    cancel_invoke("Raise_OnSendProgram");
    sending_ = false;
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::NONE;
    if (message) {
        sending_panel::hide_and_reset();
        link_message::show(message);
        return;
    }
    closing_ = start_routine(close_panel());
}

engine::Routine RobotProgramSender::close_panel() {
    co_await sending_panel::close_with_animation();
    closing_ = 0;
}
