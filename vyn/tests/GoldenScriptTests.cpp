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

// When each golden program ends with no inputs set; nullopt: it is still running after a minute
// (a forever loop, an output on without duration, or a wait for an input nobody gives).
const std::map<std::string, std::optional<std::int64_t>> kEnds = {
    {"buzzer", 1000},
    {"colour_window_clamps", std::nullopt},
    {"empty_program", 0},
    {"functions", 11000},  // the parallel blink, then beep: 1 s and ten 1 s turns
    {"if_else", 1000},
    {"if_empty_condition", 0},
    {"led", std::nullopt},  // on with duration 0 holds its step
    {"line_follow", std::nullopt},
    {"loose_chain_ignored", 1000},
    {"motor", 3000},
    {"operands", std::nullopt},
    {"operands_without_port", std::nullopt},
    {"repeat_count_plugged", 0},  // n was never set: no turn
    {"repeat_duration", 5000},
    {"repeat_forever", std::nullopt},
    {"repeat_nested", 9000},  // twice (three 1 s turns and 1 s), then 1 s
    {"repeat_until", std::nullopt},
    {"rgb", 2000},
    {"robot_colour_new_firmware", std::nullopt},
    {"robot_lights", 2000},
    {"robot_move", 8000},  // an "OFF" move with a duration still takes its time
    {"robot_operands", std::nullopt},
    {"robot_ports", 6000},
    {"robot_step_block_plugged_speed", 2420},
    {"robot_step_blocks", 5840},  // 0.5 s, steps up to 3.42 s + 0.708 s, 0.5 s, 0.708 s; seen on the next 10 ms
    {"robot_steps_and_rotation", 2420},  // the wheels turn one click per 10 ms iteration
    {"servo", 0},
    {"setup_root", 3000},
    {"two_motor_calibration_0", 4000},
    {"two_motor_calibration_1", 4000},
    {"two_motor_calibration_2", 4000},
    {"two_motor_calibration_3", 4000},
    {"two_motor_calibration_4", 4000},
    {"two_motor_off_without_ports", 1000},
    {"two_motor_plugged_speed_in_loop", 10000},
    {"variables", 0},
    {"wait", 2500},
    {"while", 0},  // nothing within 20 cm: the ultrasonic reads 999
};

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GoldenScripts, LoadFromTheirFileAndRunAsExpected) {
    const NativeLibrary& lib = NativeLibrary::get();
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
