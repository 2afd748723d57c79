#pragma once
// What user text may be before a generator writes it. Names of variables and functions become
// names in the controller script and in the C++ sketch the desktop compiles and flashes, and any
// field of a script line is cut at commas and line breaks; text that breaks either rule would
// change what the program does instead of being part of it, so the generators refuse it and name
// the block. The editor's fields check the same rule where the text is typed.
#include <string>
#include <string_view>

class Arduino_Element;

namespace codegen {

// [A-Za-z_][A-Za-z0-9_]*, at most 32 characters, and neither a C++ keyword, a name the Arduino
// core or the controller library defines, nor one of the names the generators write themselves
// (step counters, timers, condition flags, body functions, sensor readings).
bool is_valid_name(std::string_view name);

// Text that keeps its place in a script line: no ",", "\r" or "\n".
bool is_plain_field(std::string_view text);

// The text itself when it passes, else a GenerationError naming the block and what the text is.
const std::string& checked_name(const Arduino_Element& block, const std::string& name, std::string_view what);
const std::string& checked_field(const Arduino_Element& block, const std::string& text);

}  // namespace codegen
