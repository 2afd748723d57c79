/*
 * Runs a generated sketch in the simulator and turns the lines it prints into a trace that can be
 * compared with another run's. run_sketch appends the source made by scripted_input_source, builds
 * and runs the result, and passes the printed lines through trace_entry until a STOP line ends the
 * program. The board's clock is already running during the setup wait, so kSetupWaitMs is added to
 * input times on the way in and subtracted from output times on the way back. disagreements then
 * sets two such traces side by side, port by port.
 */
#include "BoardTrace.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "ArduinoToolchain.h"

namespace board_trace {
namespace {

// The stand-in's channel names and the trace's port names of the script's ports.
const std::map<std::string, std::string> kOutputNames = {
    {"MOTORA", "MOTOR A"}, {"MOTORB", "MOTOR B"}, {"MOTORC", "MOTOR C"}, {"LED1", "LED 1"}, {"LED2", "LED 3"},
    {"SENSOR1", "LED 2"},  {"SENSOR2", "LED 4"},  {"BUZZER", "BUZZER"},   {"RGB", "RGB"}};
// A change whose port label is not a key here adds no code to the sketch, because
// scripted_input_source loops over these entries and not over the inputs.
const std::map<std::string, std::string> kSensorChannels = {{"2", "SENSOR1"}, {"4", "SENSOR2"}};

}  // namespace

// Reads three fields split by white space and ignores what follows them. "2500 MOTORA 100" becomes
// a change of MOTOR A to "100" at 500 ms; a change during the setup wait gets a negative time.
std::optional<vyn::testing::TraceEntry> trace_entry(const std::string& line) {
    std::istringstream fields(line);
    std::int64_t at = 0;
    std::string channel, value;
    if (!(fields >> at >> channel >> value)) return std::nullopt;
    const auto name = kOutputNames.find(channel);
    if (name == kOutputNames.end()) return std::nullopt;
    return vyn::testing::TraceEntry{at - kSetupWaitMs, name->second, value};
}

std::string scripted_input_source(const std::vector<InputChange>& inputs) {
    std::string text = "\n#include <ScriptedInputs.h>\n\nint scripted_input(uint8_t port, unsigned long now) {\n";
    std::vector<InputChange> ordered = inputs;
    // The generated ifs run one after another and the last true one sets the value, so they must
    // stand in time order. The stable sort lets the later entry win when two share a time.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.at_ms < b.at_ms; });
    for (const auto& [label, channel] : kSensorChannels) {
        std::string reads;
        for (const InputChange& c : ordered)
            if (c.port == label)
                reads += "\t\tif (now >= " + std::to_string(c.at_ms + kSetupWaitMs) + "UL) value = " +
                         std::to_string(c.value) + ";\n";
        // A port without changes gets no branch and falls through to -1, while a scripted port
        // reads 0 before its first change.
        if (reads.empty()) continue;
        text += "\tif (port == " + channel + ") {\n\t\tint value = 0;\n" + reads + "\t\treturn value;\n\t}\n";
    }
    return text + "\treturn -1;\n}\n";
}

BoardRun run_sketch(const std::string& sketch, const std::vector<InputChange>& inputs,
                    const std::filesystem::path& work, std::chrono::milliseconds deadline) {
    BoardRun run;
    {
        // The builder lives in this inner block so that it is destroyed before its folder is
        // removed below.
        arduino_tools::SketchBuilder builder(work);
        const arduino_tools::ProcessResult built = builder.compile(sketch + scripted_input_source(inputs));
        run.built = built.exit_code == 0;
        run.build_output = built.output;
        if (run.built) run.lines = arduino_tools::run_in_simulator(builder.elf(), deadline);
    }
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    for (const std::string& line : run.lines) {
        std::istringstream fields(line);
        std::int64_t at = 0;
        std::string channel;
        if (fields >> at >> channel && channel == "STOP") {
            run.stopped_at = at - kSetupWaitMs;
            break;
        }
        if (auto entry = trace_entry(line)) run.trace.push_back(*entry);
    }
    return run;
}

}  // namespace board_trace

namespace board_trace {

std::vector<std::string> disagreements(const vyn::testing::Trace& one, const vyn::testing::Trace& other,
                                       std::int64_t tolerance_ms) {
    std::vector<std::string> found;
    std::map<std::string, std::vector<std::size_t>> one_by_port, other_by_port;
    for (std::size_t i = 0; i < one.size(); ++i) one_by_port[one[i].port].push_back(i);
    for (std::size_t i = 0; i < other.size(); ++i) other_by_port[other[i].port].push_back(i);
    for (const auto& [port, _] : other_by_port)
        if (!one_by_port.contains(port)) found.push_back(port + " changes only in the second run");
    for (const auto& [port, mine] : one_by_port) {
        // For a port that changes only in the first run this inserts an empty list, so it is
        // reported as a count against 0 times.
        const std::vector<std::size_t>& theirs = other_by_port[port];
        if (mine.size() != theirs.size()) {
            found.push_back(port + " changes " + std::to_string(mine.size()) + " times in the first run, " +
                            std::to_string(theirs.size()) + " times in the second");
            continue;
        }
        for (std::size_t k = 0; k < mine.size(); ++k) {
            const auto& a = one[mine[k]];
            const auto& b = other[theirs[k]];
            if (a.value != b.value) found.push_back(port + " change " + std::to_string(k) + ": " + a.value + " against " + b.value);
            // A difference equal to the tolerance still agrees: with 50 ms, 1000 and 1050 match
            // but 1000 and 1051 do not.
            if (std::abs(b.time_ms - a.time_ms) > tolerance_ms)
                found.push_back(port + " change " + std::to_string(k) + " to " + a.value + " at " + std::to_string(a.time_ms) +
                                " ms in the first run, " + std::to_string(b.time_ms) + " ms in the second");
        }
    }
    return found;
}

std::string describe(const vyn::testing::Trace& trace) {
    std::ostringstream out;
    for (const auto& e : trace) out << "  " << e << "\n";
    return out.str();
}

}  // namespace board_trace
