#pragma once
// What the fake outside tools share: text quoted for their shell scripts, and the lines of the
// files they record into.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::string single_quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testing_support
