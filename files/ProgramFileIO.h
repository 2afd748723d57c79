#pragma once
// Reading and writing whole program files. A file is refused by its size before it is read, and
// a save goes to a temporary file in the same folder that replaces the old file only once it is
// written completely, so a failed or interrupted save never leaves half a program.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "files/ProgramReader.h"

namespace program_files {

// The whole text of the file, or why it cannot be had.
std::variant<std::string, program_text::LoadFailure> read_program_file(const std::filesystem::path& path);

// Writes bytes to an open file; false when the write failed. The tests hand in one that fails.
using WriteBytes = std::function<bool(int descriptor, std::string_view bytes)>;
bool write_all(int descriptor, std::string_view bytes);

// Replaces the file at path by bytes, or leaves it as it was and answers why not.
std::optional<std::string> replace_file(const std::filesystem::path& path, std::string_view bytes,
                                        const WriteBytes& write = write_all);

}  // namespace program_files
