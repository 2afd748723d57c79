#pragma once
// A generated timed sketch run in simavr against the library stand-in, with its touch and IR
// inputs scripted by time, and what it printed turned into the interpreter's trace form, so that
// one program's two runs can be laid side by side.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ScriptRun.h"

namespace board_trace {

// A sensor input that reads value from at_ms of the run on; before its first entry it reads 0.
struct InputChange {
    std::string port;  // the port label, "2" or "4" (the Uno stand-in reads sensors only there)
    std::int64_t at_ms;
    int value;
};

struct BoardRun {
    bool built = false;
    std::string build_output;
    vyn::testing::Trace trace;              // times from the start of the program
    std::optional<std::int64_t> stopped_at;  // the sketch halted the board (the program's end)
    std::vector<std::string> lines;          // as printed, for failure messages
};

// The sketch's setup waits this long after configuring the ports before the program starts.
constexpr std::int64_t kSetupWaitMs = 2000;

// Compiles sketch with the scripted inputs appended and runs it until it halts the board or
// deadline passes. work is a folder of its own, removed afterwards.
BoardRun run_sketch(const std::string& sketch, const std::vector<InputChange>& inputs,
                    const std::filesystem::path& work, std::chrono::milliseconds deadline);

// The body of scripted_input for these changes, appended to a sketch.
std::string scripted_input_source(const std::vector<InputChange>& inputs);

// A printed line "<millis> <channel> <value>" as a trace entry, or nothing for lines that are
// not output changes.
std::optional<vyn::testing::TraceEntry> trace_entry(const std::string& line);

// Where two runs of one program disagree, one text per disagreement: every port must change
// through the same values in the same order, each change within tolerance_ms of the other run's;
// so changes of different ports further apart than twice the tolerance keep their order too.
std::vector<std::string> disagreements(const vyn::testing::Trace& one, const vyn::testing::Trace& other,
                                       std::int64_t tolerance_ms);
// One entry a line, for failure messages.
std::string describe(const vyn::testing::Trace& trace);

}  // namespace board_trace
