#pragma once
// The messages a child sees when a program cannot be opened or saved, in the current language:
// which file, which line, and what is wrong with it.
#include <filesystem>
#include <string>

#include "files/ProgramReader.h"

namespace program_messages {

std::string open_failed(const std::filesystem::path& path, const program_text::LoadFailure& failure);
std::string save_failed(const std::filesystem::path& path);
// Shows the text in the editor's message strip (logged as well, also when there is none).
void show(const std::string& text);

}  // namespace program_messages
