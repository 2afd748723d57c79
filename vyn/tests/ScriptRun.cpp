/*
 * Loads scripts into the shared library and runs them on a clock that the loop steps itself, with
 * no real waiting. Each pass sets the inputs and the time, runs one iteration, and compares a
 * snapshot of all outputs with the previous one; the differences form the trace.
 */
#include "ScriptRun.h"

#include <algorithm>
#include <map>

namespace vyn::testing {
namespace {

constexpr int kPortSlots[] = {1, 2, 3, 4, 10, 11, 12};

// Slots below 10 keep their number and 10 onwards become letters: 10 gives A, 12 gives C.
std::string port_label(int slot) { return slot < 10 ? std::to_string(slot) : std::string(1, static_cast<char>('A' + slot - 10)); }

std::string colour(int r, int g, int b) { return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b); }

// Every output of the library as the trace names it.
std::map<std::string, std::string> outputs(const NativeLibrary& lib) {
    // The map's sorted keys fix the order of changes that share a time: LED 1 comes before MOTOR
    // B. Expected traces must list them in that order.
    std::map<std::string, std::string> out;
    for (int slot : kPortSlots) {
        out["MOTOR " + port_label(slot)] = std::to_string(lib.motor(slot));
        out["LED " + port_label(slot)] = std::to_string(lib.led(slot));
        out["SERVO " + port_label(slot)] = std::to_string(lib.servo(slot));
    }
    out["BUZZER"] = std::to_string(lib.buzzer());
    out["RGB"] = colour(lib.rgb_red(), lib.rgb_green(), lib.rgb_blue());
    out["LIGHTSF"] = colour(lib.front_red(), lib.front_green(), lib.front_blue());
    out["LIGHTSB"] = colour(lib.rear_red(), lib.rear_green(), lib.rear_blue());
    out["ENCODER"] = std::to_string(lib.encoder_state()) + " " + std::to_string(lib.encoder_command()) + " " +
                     std::to_string(lib.motion_value()) + " " + std::to_string(lib.encoder2_set_position()) + " " +
                     std::to_string(lib.encoder3_set_position());
    return out;
}

// Moves one click at most and stays put on the target, so a wheel cannot overshoot.
int toward(int live, int target) { return live < target ? live + 1 : live > target ? live - 1 : live; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const TraceEntry& e) {
    return out << "{" << e.time_ms << ", \"" << e.port << "\", \"" << e.value << "\"}";
}

// The copy supplies the closing null that a string_view may lack. The message is filled on success
// as well as on failure.
int load_script(std::string_view text, std::string* message) {
    const NativeLibrary& lib = built_library();
    const int result = lib.load_program("", std::string(text).c_str(), "");
    if (message) *message = lib.load_message();
    return result;
}

RunResult run_loaded(const RunOptions& options) {
    const NativeLibrary& lib = built_library();
    RunResult result;
    // Taken before the first iteration, so the trace holds changes only; an output that stays at
    // its starting value does not appear.
    auto last = outputs(lib);
    int live2 = 0, live3 = 0;
    // The end time is included. The step must be above 0, or the clock stands still.
    for (std::int64_t now = 0; now <= options.until_ms; now += options.step_ms) {
        if (options.inputs) options.inputs(lib, now);
        // The state is the one the previous iteration left, so wheels first turn on the pass after
        // a move starts: at 1 ms steps, a 28-click move begun at 700 arrives at 728.
        if (options.drive_wheels && lib.encoder_state() == 2) {
            live2 = toward(live2, lib.encoder2_set_position());
            live3 = toward(live3, lib.encoder3_set_position());
        }
        lib.set_encoder2_live_position(live2);
        lib.set_encoder3_live_position(live3);
        lib.set_time(static_cast<int>(now));
        const std::string answer = lib.execute_iteration();
        auto current = outputs(lib);
        for (const auto& [port, value] : current)
            if (last[port] != value) result.trace.push_back({now, port, value});
        last = std::move(current);
        // Tested after the comparison, so changes made by the finishing iteration are still in the
        // trace.
        if (answer == "finished") {
            result.finished_at = now;
            break;
        }
    }
    return result;
}

}  // namespace vyn::testing
