#pragma once
// Script text to the compiled program.
#include <cstddef>
#include <string>
#include <string_view>

#include "Program.h"

namespace vyn {

constexpr std::size_t kMaxScriptBytes = 1 << 20;
constexpr std::size_t kMaxNesting = 64;

// Fills program from text. Returns an empty text, or the error naming its line ("line 3: ...").
std::string parse_script(std::string_view text, Program& program);

}  // namespace vyn
