#pragma once
// The command line of Debian's Arduino builder for one sketch, as an argument vector to run
// directly, and the same line as the build script "compiler.sh" holds it for people and tools that
// read that script. The script is only written, never run: paths with shell characters in them
// reach the builder unchanged through the vector.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace build_tools {

struct BuilderInputs {
    // 0: the 8 MHz board family, 1: the Sarvento board (the link's device type).
    int device_type = -1;
    std::filesystem::path libraries;     // the controller library and the libraries it uses
    std::filesystem::path build_folder;  // where the image is written
    std::filesystem::path sketch;        // the .ino file
};

inline constexpr const char* kBuilderProgram = "arduino-builder";

// The board the builder compiles for; empty for a device type it cannot build for.
std::string board_of(int device_type);

// The arguments after the program's name; empty for a device type with no board.
std::vector<std::string> builder_arguments(const BuilderInputs& inputs);

// text inside double quotes as a POSIX shell reads it back unchanged: \ " $ and ` escaped.
std::string shell_quoted(std::string_view text);

// The script's text: the program and the values in double quotes, the options bare, one line
// ending in a blank and a line break; empty when there are no arguments.
std::string compiler_script(const std::vector<std::string>& arguments);

// Writes the file whole or not at all (a temporary file renamed over it), readable, writable and
// runnable by its owner only. Throws std::filesystem::filesystem_error.
void write_private_file(const std::filesystem::path& file, std::string_view text);

}  // namespace build_tools
