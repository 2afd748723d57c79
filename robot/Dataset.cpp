// The robot link's shared state, as it stands before any robot has answered.
#include "robot/Dataset.h"

#include "foundation/state/EventManager.h"

namespace {
// Local to this file, so other code has to go through the setter and cannot change the flag
// without the event.
bool vyn_program_is_running = false;
}

std::string Dataset::portConnected;
write_data_commands_quillan Dataset::WRITE_COMMANDS = write_data_commands_quillan::NONE;
std::uint8_t Dataset::HARDWARE_VERSION = 1;
std::uint8_t Dataset::FIRMWARE_VERSION = 1;
float Dataset::LIVE_READINGS_TIMER = 0.5f;
float Dataset::SLOW_LIVE_READINGS_TIMER = 0.5f;
float Dataset::FAST_LIVE_READINGS_TIMER_BLE = 0.2f;
float Dataset::FAST_LIVE_READINGS_TIMER_SERIAL = 0.05f;
int Dataset::MANUAL_STEPS_MOVEMENT = 0;
int Dataset::MANUAL_STEPS_ROTATE = 0;
std::string Dataset::Device_Nickname;
bool Dataset::RestartReadings = false;
bool Dataset::SIMULATOR_PANEL_OPEN = false;
bool Dataset::DontTriggerOnValueChanged = false;
std::uint8_t Dataset::IRRearThreshold = 0;
std::uint8_t Dataset::IRFrontLeftThreshold = 0;
std::uint8_t Dataset::IRFrontRightThreshold = 0;
int Dataset::STEP_DISTANCE = 0;
// The members' own initialisers apply: numbers start at 0 and the module list is empty.
internal_periph_data_t Dataset::per_internal;
who_am_i_data_t Dataset::who_am_i_data;

bool Dataset::VYN_PROGRAM_IS_RUNNING() { return vyn_program_is_running; }

void Dataset::VYN_PROGRAM_IS_RUNNING(bool value) {
    // Setting the same value again raises nothing, so listeners hear about changes alone.
    if (value == vyn_program_is_running) return;
    vyn_program_is_running = value;
    // Raised after the flag is stored, so a listener that asks the getter sees the new value, and
    // one that sets it again returns at once.
    EventManager::Raise_OnVYNProgramIsPlaying(value);
}
