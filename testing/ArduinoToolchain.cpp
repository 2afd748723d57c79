/*
 * Runs outside programs as child processes and builds on that to compile Arduino sketches and read
 * back what they print. Both compiling and simulating go through run, which gathers output over a
 * pipe until the child closes it, the deadline passes or the caller has enough. A failure to start
 * is reported in the result instead of being thrown, with the exit code left at -1. The
 * simulator's coloured text is reduced to plain serial lines before it is returned.
 */
#include "ArduinoToolchain.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace arduino_tools {
namespace fs = std::filesystem;

// An unset PATH counts as empty and finds nothing. Empty entries are skipped, so the middle one of
// /usr/local/bin::/usr/bin does not stand for the current folder.
std::optional<fs::path> find_program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// argv must hold at least the program's name, since at(0) throws on an empty vector.
ProcessResult run(const std::vector<std::string>& argv, std::chrono::milliseconds deadline,
                  const std::function<bool(const std::string&)>& enough) {
    ProcessResult result;
    const auto program = find_program(argv.at(0));
    if (!program) {
        result.output = argv[0] + " is not installed";
        return result;
    }
    int pipe_ends[2];
    // Close-on-exec drops both original ends in the child; the copies made by dup2 lack the flag,
    // so the child keeps only its standard output and error.
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    // A child that reads its input meets end of file at once instead of waiting on the test's
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program->c_str(), &actions, nullptr, args.data(), environ);
    // The parent's own write end is closed next; while it stayed open, read could never report end
    // of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    if (spawned != 0) {
        ::close(pipe_ends[0]);
        result.output = "could not start " + argv[0];
        return result;
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    char buffer[4096];
    for (;;) {
        // The time left is worked out afresh on each pass, so output arriving in pieces does not
        // extend the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timed_out = true;
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd watched{pipe_ends[0], POLLIN, 0};
        // A poll that runs out or is interrupted by a signal goes back to the deadline check.
        if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(got));
        // The test sees all output so far, not just the latest piece. A child killed here has
        // timed_out false and exit_code -1.
        if (enough && enough(result.output)) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    ::close(pipe_ends[0]);
    // The child is waited for on every path, killed or not, so that no zombie is left.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!result.timed_out && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    return result;
}

SketchBuilder::SketchBuilder(fs::path work_folder)
    : sketch_(work_folder / "sketch" / "sketch.ino"), build_(work_folder / "build") {
    fs::create_directories(sketch_.parent_path());
    fs::create_directories(build_);
}

bool SketchBuilder::installed() {
    return find_program("arduino-builder") && fs::exists("/usr/share/arduino/hardware/arduino/avr/boards.txt");
}

ProcessResult SketchBuilder::compile(const std::string& text) {
    {
        // The inner block closes the stream, so the whole text is on disk before the builder opens
        // it.
        std::ofstream out(sketch_, std::ios::binary | std::ios::trunc);
        out << text;
    }
    return run({"arduino-builder", "-hardware", "/usr/share/arduino/hardware", "-hardware", "/usr/share/arduino-builder",
                "-tools", "/usr/bin", "-libraries", ZZ_ARDUINO_LIBRARIES_DIR, "-fqbn", "arduino:avr:uno", "-build-path",
                build_.string(), "-prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=__DECIMAL_DIG__", sketch_.string()},
               std::chrono::seconds(120));
}

ProcessResult compile_sketch_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {-1, false, "cannot read " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    // The process id keeps test processes running side by side out of each other's folders:
    // blink/main.ino in process 41 builds in zz_sketch_build_41_blink_main.
    const fs::path work = fs::temp_directory_path() / ("zz_sketch_build_" + std::to_string(::getpid()) + "_" +
                                                       file.parent_path().filename().string() + "_" + file.stem().string());
    ProcessResult result = SketchBuilder(work).compile(text.str());
    // With an error code, a failed clean-up does not throw and the compile result still comes
    // back.
    std::error_code ec;
    fs::remove_all(work, ec);
    return result;
}

namespace {

// simavr prints each line of the serial port in colour, with its line break shown as "..".
std::vector<std::string> serial_lines(const std::string& simulator_output) {
    std::vector<std::string> lines;
    std::stringstream output(simulator_output);
    for (std::string line; std::getline(output, line);) {
        std::string plain;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Drops a colour sequence up to its closing m; the loop's own step then passes the m.
            // ESC[32mhi.. becomes hi.. and is returned as hi.
            if (line[i] == '\x1b') {
                while (i < line.size() && line[i] != 'm') ++i;
                continue;
            }
            plain += line[i];
        }
        if (plain.size() < 2 || plain.compare(plain.size() - 2, 2, "..") != 0) continue;
        lines.push_back(plain.substr(0, plain.size() - 2));
    }
    return lines;
}

}  // namespace

std::vector<std::string> run_in_simulator(const fs::path& elf, std::chrono::milliseconds deadline,
                                          std::size_t line_limit) {
    std::function<bool(const std::string&)> enough;
    if (line_limit > 0)
        enough = [line_limit](const std::string& output) { return serial_lines(output).size() >= line_limit; };
    std::vector<std::string> lines =
        serial_lines(run({"simavr", "-m", "atmega328p", "-f", "16000000", elf.string()}, deadline, enough).output);
    // One read can bring several lines at once, so the output may pass the limit before the child
    // is killed.
    if (line_limit > 0 && lines.size() > line_limit) lines.resize(line_limit);
    return lines;
}

}  // namespace arduino_tools
