/*
 * Finds an outside program, runs it as a child process and passes its output on in batches while
 * counting how long it has been silent. A caller resolves the path with locate, constructs the run
 * from it and then calls take_lines regularly, because the silence limit is checked nowhere else
 * and a run that is not polled is not timed out.
 */
#include "ToolRun.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Settings.h"

namespace fs = std::filesystem;

namespace {

// The error_code overload turns a missing path into false instead of an exception. The
// regular-file test keeps out folders, which can carry the execute bit too.
bool executable(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<fs::path> ToolRun::locate(const std::string& setting, const std::string& name) {
    const std::string chosen = engine::Settings::get_string(setting, name);
    if (chosen.empty()) return std::nullopt;
    if (chosen.find('/') != std::string::npos) {
        if (executable(chosen)) return fs::path(chosen);
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty PATH entry, which a shell reads as the current folder, is passed over.
        if (folder.empty()) continue;
        const fs::path candidate = fs::path(folder) / chosen;
        if (executable(candidate)) return candidate;
    }
    return std::nullopt;
}

void ToolRun::Write_Script_For_The_Record(const fs::path& script, const std::string& tool_name,
                                          const std::vector<std::string>& arguments) {
    std::ofstream out(script, std::ios::trunc);
    out << "#!/bin/sh\n" << tool_name;
    for (const std::string& argument : arguments) {
        std::string quoted = "'";
        // A quote inside an argument closes the quoting, adds an escaped quote and opens it again:
        // it's becomes 'it'\''s'.
        for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        out << ' ' << quoted << "'";
    }
    out << "\n";
}

ToolRun::ToolRun(const fs::path& tool, const std::vector<std::string>& arguments, double silence_limit)
    : process_(std::make_unique<platform::Process>(tool.string(), arguments,
                                                   platform::Process::Options{.capture_output = true})),
      silence_limit_(silence_limit) {}

std::vector<platform::Process::Line> ToolRun::take_lines(double delta) {
    std::vector<platform::Process::Line> lines = process_->take_lines();
    if (!lines.empty() || process_->exit_status()) {
        silent_for_ = 0;
        return lines;
    }
    silent_for_ += delta;
    // timed_out_ stays set, so the kill is sent once even if the process takes several frames to
    // go.
    if (silent_for_ >= silence_limit_ && !timed_out_) {
        timed_out_ = true;
        process_->kill();
    }
    return lines;
}
