/*
 * Runs the timed wait as a routine on the owning link and keeps its handle, where 0 means that no
 * write is outstanding.
 */
#include "RobotWriteWait.h"

#include "LWXManager.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "codegen/ScriptFiles.h"
#include "engine/core/Log.h"

void RobotWriteWait::start() {
    // Left running, the earlier wait would time out and raise a failed send while the newer write
    // is still in its own wait.
    link_.stop_routine(wait_);
    wait_ = link_.start_routine(wait());
}

void RobotWriteWait::acknowledged() {
    cancel();
    restart_readings_later();
}

void RobotWriteWait::cancel() {
    link_.stop_routine(wait_);
    wait_ = 0;
}

void RobotWriteWait::restart_readings_later() { link_.start_routine(restart_readings()); }

engine::Routine RobotWriteWait::wait() {
    co_await engine::wait_seconds(Dataset::WAIT_FOR_SUCCESSFUL_WRITE_INTERVAL);
    // Cleared before the failure is raised, so a handler that asks waiting() or starts the next
    // write finds no wait left.
    wait_ = 0;
    engine::Log::error("ERROR on writing program / data");
    EventManager::Raise_OnDataOrProgramUnsuccessfullSend();
    restart_readings_later();
}

engine::Routine RobotWriteWait::restart_readings() {
    co_await engine::wait_seconds(0.5);
    if (LWXManager* hub = LWXManager::instance) hub->RestartLiveReadings();
}

std::optional<std::vector<std::uint8_t>> RobotWriteWait::program_packet() {
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::SEND_PROGRAM;
    auto packet = Dataset::CreatePacket_SendVYNProgram(codegen::ScriptFiles::send_file());
    if (!packet) {
        EventManager::Raise_OnDataOrProgramUnsuccessfullSend();
        restart_readings_later();
    }
    return packet;
}
