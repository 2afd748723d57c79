#pragma once
// Byte helpers of the robot tests: texts as bytes, and the link state put back between tests.
#include <cstdint>
#include <string>
#include <vector>

#include "robot/Dataset.h"

namespace robot_test {

inline std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

inline std::vector<std::uint8_t> joined(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The shared robot state as it is before any robot answered.
inline void reset_robot_state() {
    Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::NONE;
    Dataset::HARDWARE_VERSION = 1;
    Dataset::FIRMWARE_VERSION = 1;
    Dataset::LIVE_READINGS_TIMER = 0.5f;
    Dataset::MANUAL_STEPS_MOVEMENT = 0;
    Dataset::MANUAL_STEPS_ROTATE = 0;
    Dataset::RestartReadings = false;
    Dataset::SIMULATOR_PANEL_OPEN = false;
    Dataset::per_internal = {};
    Dataset::who_am_i_data = {};
    Dataset::VYN_PROGRAM_IS_RUNNING(false);
}

}  // namespace robot_test
