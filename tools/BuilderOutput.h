#pragma once
// Reading what the Arduino builder prints: its progress lines (machine logger) and, when it
// fails, the lines that say why.
#include <optional>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace build_tools {

// The percentage of a line "===info ||| Progress {0} ||| [41.18]", nothing for any other line.
std::optional<float> progress_of(const std::string& line);

// The lines to show for a failed build, at most max_lines: the compiler's error lines, else
// everything the builder wrote to its standard error, else the error lines of its output. The
// builder's own machine-logger lines are never among them.
std::vector<std::string> failure_lines(const std::vector<platform::Process::Line>& lines, std::size_t max_lines);

}  // namespace build_tools
