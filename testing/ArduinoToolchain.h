#pragma once
// Debian's Arduino builder and simavr, run as processes with an argument vector, for compiling
// and running generated sketches against the controller library stand-in in assets/arduino.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace arduino_tools {

struct ProcessResult {
    int exit_code = -1;
    bool timed_out = false;
    std::string output;  // standard output and standard error together
};

// Runs argv[0] (searched on PATH) and collects its output; killed when the deadline passes, or as
// soon as enough(output so far) holds when it is given.
ProcessResult run(const std::vector<std::string>& argv, std::chrono::milliseconds deadline,
                  const std::function<bool(const std::string&)>& enough = {});

// The program's path on PATH, nothing when it is not installed.
std::optional<std::filesystem::path> find_program(const std::string& name);

// Compiles sketches for the Uno, one at a time, into one build folder kept between them so that
// the core is compiled once.
class SketchBuilder {
public:
    explicit SketchBuilder(std::filesystem::path work_folder);
    static bool installed();

    // Writes text as sketch/sketch.ino and compiles it.
    ProcessResult compile(const std::string& text);
    std::filesystem::path elf() const { return build_ / "sketch.ino.elf"; }

private:
    std::filesystem::path sketch_, build_;
};

// Compiles a sketch file in a build folder of its own, removed afterwards (tests of many sketches
// run side by side).
ProcessResult compile_sketch_file(const std::filesystem::path& file);

// Runs a compiled sketch in simavr until the sketch halts the board, it has printed line_limit
// lines (0: no limit; for sketches that loop for ever) or the deadline passes, and returns the
// lines it printed on its serial port.
std::vector<std::string> run_in_simulator(const std::filesystem::path& elf, std::chrono::milliseconds deadline,
                                          std::size_t line_limit = 0);

}  // namespace arduino_tools
