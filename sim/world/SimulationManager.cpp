/*
 * Keeps the playback state and the run timer and carries out the transitions between states. A
 * play press starts, pauses or resumes depending on the present state; a stop also resets the
 * scene, while a finished script only leaves PLAYING, with timer and robot as they ended. A start
 * must pass the block check and SimulationCompiler::CompileProgram(), and a refusal by either
 * leaves its text in message. The compiler component reads the state and the time at each physics
 * step, so a change here acts from its next step.
 */
#include "SimulationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CameraController.h"
#include "Heading.h"
#include "MapManager.h"
#include "Robot.h"
#include "RobotManager.h"
#include "SimulationCompiler.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "editor/BlockLook.h"
#include "editor/BlockTemplate.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

SimulationManager* SimulationManager::Instance = nullptr;

namespace {
Robot* active_robot() { return RobotManager::Instance ? RobotManager::Instance->ActiveRobot.get() : nullptr; }

// Why the check refused the program, for the child who cannot see the flashing blocks behind
// the simulator: the blocks that need a port, by the words on them, or what stopped generation.
std::string refusal(const Generate_Arduino_Code& generator) {
    if (generator.blocks_without_port.empty())
        return Program::instance && Program::instance->outputs_stale() ? Program::instance->stale_reason() : "";
    std::string names;
    for (const std::string& name : generator.blocks_without_port) {
        const BlockTemplate* block = find_block_template(name);
        const std::string label = "\"" + (block ? block_label(*block) : name) + "\"";
        // Names each label once. The quotes belong to the search, so "Motor" is not taken as
        // present because "Motor 2" is.
        if (names.find(label) != std::string::npos) continue;
        names += (names.empty() ? "" : ", ") + label;
    }
    std::string text = PhraseStore::instance().text(
        "Sim_Blocks_Without_Port", "Blocks without a port: {0}. Choose a port in each block's settings.");
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, names);
    return text;
}
}  // namespace

void SimulationManager::on_startup() {
    if (!Instance) Instance = this;
    timer = 0;
    timerText = "00:00:000";
}

void SimulationManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// 75.5 seconds gives "01:15:500". Minutes are not wrapped into hours: 6000 seconds gives
// "100:00:000".
std::string SimulationManager::format_time(double seconds) {
    const long whole = static_cast<long>(seconds);
    // Truncated, so that the field never shows "1000".
    const long ms = std::clamp(static_cast<long>(std::fmod(seconds * 1000, 1000)), 0L, 999L);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%03ld", whole / 60, whole % 60, ms);
    return text;
}

void SimulationManager::on_frame() {
    if (playbackState != PlaybackState::PLAYING) return;
    timer += engine::Time::delta_time();
    const long whole = static_cast<long>(timer);
    mins = static_cast<int>(whole / 60);
    secs = static_cast<int>(whole % 60);
    millis = std::fmod(timer * 1000, 1000);
    timerText = format_time(timer);
}

// The timer moves only in on_frame() while PLAYING, so a pause costs the script no time, and
// physics steps between two frames see the same value.
int SimulationManager::run_time_ms() const { return static_cast<int>(std::floor(timer * 1000)); }

// INACTIVE lasts only while AutoConfig() fills the port table; StopPressed() then resets the scene
// and leaves STOPPED, from which the keypad and a new run can work.
void SimulationManager::PlayerShown() {
    playbackState = PlaybackState::INACTIVE;
    if (RobotManager::Instance) RobotManager::Instance->AutoConfig();
    StopPressed();
    if (Robot* robot = active_robot()) robot->ResetStates();
}

void SimulationManager::PlayPressed() {
    // Not while blocks flash for a missing port, nor with a program that lacks one.
    if (Generate_Arduino_Code* generator = Generate_Arduino_Code::Instance) {
        if (generator->startTimer) return;
        if (!generator->check_for_errors()) {
            engine::Log::error("no port selected");
            message = refusal(*generator);
            return;
        }
    }
    switch (playbackState) {
        case PlaybackState::INACTIVE:
        case PlaybackState::STOPPED: {
            // A start clears the clicks and the timer but does not call ResetRobot(). After a
            // script that finished by itself, the next run therefore begins where the robot
            // stands.
            if (Robot* robot = active_robot()) robot->ResetClicks();
            Reset_Timer();
            SimulationCompiler* compiler = SimulationCompiler::Instance;
            message = compiler ? compiler->CompileProgram() : "";
            // Without a compiler the message is empty too, so the pointer is tested again: PLAYING
            // needs a script that has loaded.
            if (compiler && message.empty()) playbackState = PlaybackState::PLAYING;
            break;
        }
        case PlaybackState::PLAYING:
            playbackState = PlaybackState::PAUSED;
            if (Robot* robot = active_robot()) robot->ResetComponents();
            break;
        // Resuming does not load the script again, so it goes on from the iteration where it
        // paused.
        case PlaybackState::PAUSED: playbackState = PlaybackState::PLAYING; break;
    }
}

void SimulationManager::StopPressed() {
    playbackState = PlaybackState::STOPPED;
    ResetSimulation();
}

void SimulationManager::OnProgramFinished() {
    // Only a running program may become STOPPED here; a state such as PAUSED or INACTIVE is kept.
    if (playbackState == PlaybackState::PLAYING) playbackState = PlaybackState::STOPPED;
}

void SimulationManager::PlayerLeft() {
    // Through STOPPED: nothing of the run goes on.
    playbackState = PlaybackState::INACTIVE;
}

void SimulationManager::ResetSimulation() {
    if (CameraController::Instance) CameraController::Instance->Reset_Camera();
    Reset_Timer();
    Reset_GlobalCompass();
    if (MapManager::Instance && MapManager::Instance->ActiveMap) MapManager::Instance->ActiveMap->ResetObstacles();
    if (Robot* robot = active_robot()) robot->ResetRobot();
}

void SimulationManager::Reset_Timer() {
    timer = 0;
    mins = secs = 0;
    millis = 0;
    timerText = "00:00:000";
}

void SimulationManager::Reset_GlobalCompass() { globalCompassRotation = engine::Quat{}; }

void SimulationManager::Update_GlobalCompass() {
    // Without a target the compass keeps its last rotation.
    if (!CameraTarget) return;
    globalCompassRotation = engine::Quat::euler({0, 0, heading_of(CameraTarget->transform().world_rotation())});
}
