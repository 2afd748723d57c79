// Every script the generator's golden files hold loads and runs to its end, or keeps running
// where the program never ends, under a stepped clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ScriptRun.h"

namespace vyn::testing {
namespace {

// When each golden program ends with no inputs set, in the board's time: every step starts on a
// loop pass (every 100 ms, 30 ms more for each body a container calls) after the one before it
// ended, and the end comes on a pass of its own; nullopt: it is still running after a minute
// (a forever loop, an output on without duration, or a wait for an input nobody gives).
const std::map<std::string, std::optional<std::int64_t>> kEnds = {
    {"buzzer", 1100},
    {"colour_window_clamps", std::nullopt},
    {"editor_functions_and_variables", 7180},
    {"empty_program", 100},
    {"functions", 14600},
    {"if_else", 2500},
    {"if_empty_condition", 100},
    {"led", std::nullopt},  // on with duration 0 holds its step
    {"line_follow", std::nullopt},
    {"loose_chain_ignored", 1100},
    {"motor", 3200},
    {"operands", std::nullopt},
    {"operands_without_port", std::nullopt},
    {"repeat_count_plugged", 100},
    {"repeat_duration", 5170},
    {"repeat_forever", std::nullopt},
    {"repeat_nested", 12700},
    {"repeat_until", std::nullopt},
    {"rgb", 2200},
    {"robot_colour_new_firmware", std::nullopt},
    {"robot_lights", 2200},
    {"robot_move", 8400},
    {"robot_operands", std::nullopt},
    {"robot_ports", 6600},
    {"robot_step_block_plugged_speed", 2700},
    {"robot_step_blocks", 6400},
    {"robot_steps_and_rotation", 3400},
    {"servo", 100},
    {"setup_root", 3300},
    {"two_motor_calibration_0", 4400},
    {"two_motor_calibration_1", 4400},
    {"two_motor_calibration_2", 4400},
    {"two_motor_calibration_3", 4400},
    {"two_motor_calibration_4", 4400},
    {"two_motor_off_without_ports", 1100},
    {"two_motor_plugged_speed_in_loop", 13100},
    {"variables", 400},
    {"wait", 2600},
    {"while", 100},
};

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GoldenScripts, LoadFromTheirFileAndRunAsExpected) {
    const NativeLibrary& lib = built_library();
    for (const auto& [name, end] : kEnds) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = std::filesystem::path(ZZ_VYN_GOLDEN_DIR) / (name + ".vyn");
        ASSERT_EQ(lib.load_program(path.c_str(), "", ""), 0) << lib.load_message();
        EXPECT_EQ(std::string(lib.source_text()), read(path));
        RunOptions options;
        options.until_ms = 60000;
        options.step_ms = 10;
        options.drive_wheels = true;
        EXPECT_EQ(run_loaded(options).finished_at, end);
    }
}

TEST(GoldenScripts, EveryGoldenScriptIsInTheTable) {
    for (const auto& entry : std::filesystem::directory_iterator(ZZ_VYN_GOLDEN_DIR))
        if (entry.path().extension() == ".vyn") EXPECT_TRUE(kEnds.contains(entry.path().stem().string())) << entry.path();
}

}  // namespace
}  // namespace vyn::testing
