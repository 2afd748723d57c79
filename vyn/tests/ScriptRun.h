#pragma once
// Runs a script through libnative.so on a stepped clock and records every output change the
// simulator would see, as (time ms, port, value text): the trace to compare with a board's.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "BuiltLibrary.h"

namespace vyn::testing {

struct TraceEntry {
    std::int64_t time_ms;
    std::string port;   // "MOTOR A", "LED 1", "SERVO 2", "BUZZER", "RGB", "LIGHTSF", "LIGHTSB", "ENCODER"
    std::string value;  // a number; "r,g,b" for lights; "state command motion target2 target3" for the encoder
    friend bool operator==(const TraceEntry&, const TraceEntry&) = default;
};
using Trace = std::vector<TraceEntry>;
std::ostream& operator<<(std::ostream& out, const TraceEntry& e);

struct RunOptions {
    std::int64_t until_ms = 10000;  // the run stops here when the program has not finished
    int step_ms = 1;
    // Sets inputs before the iteration at now.
    std::function<void(const NativeLibrary&, std::int64_t now)> inputs;
    // Stands in for the simulator's wheels: while an encoder move runs, each wheel turns one
    // click per iteration toward its target.
    bool drive_wheels = false;
};

struct RunResult {
    Trace trace;
    std::optional<std::int64_t> finished_at;
};

// Loads text through the source-text argument; returns the result and the library's message.
int load_script(std::string_view text, std::string* message = nullptr);
// Runs what is loaded from time 0.
RunResult run_loaded(const RunOptions& options);

}  // namespace vyn::testing
