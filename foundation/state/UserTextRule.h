#pragma once
// What text a user may give a block. Variable and function names become names in the controller
// script and in the C++ sketch the desktop compiles and flashes, and every field of a script line
// ends at a comma or a line break; a text that breaks these rules would change what the program
// does instead of being part of it. The editor's fields refuse it where it is typed and the
// generators refuse it again, since a program file can carry anything.
#include <cstddef>
#include <string>
#include <string_view>

namespace user_text {

inline constexpr std::size_t longest_name = 32;

enum class NameProblem {
    None,
    Malformed,      // not letters, digits and "_", starts with a digit, empty or too long
    GeneratorName,  // a word the generators or the languages they write use themselves
};

// [A-Za-z_][A-Za-z0-9_]*, at most longest_name characters, and not a generator's own name.
NameProblem name_problem(std::string_view name);
inline bool is_valid_name(std::string_view name) { return name_problem(name) == NameProblem::None; }

// C++ keywords, names the board's core and the controller library define, and the globals the
// generators declare themselves (step counters, timers, readings, the line-follow function): a
// user's variable or function of such a name would collide with them in the sketch.
bool is_generator_name(std::string_view name);

// Text that keeps its place in a script line: no ",", "\r" or "\n".
bool is_plain_field(std::string_view text);

// A board address as typed: only hexadecimal digits and ":" are kept. (Number fields filter
// their text through their content type.)
std::string keep_hex_address(std::string_view text);

}  // namespace user_text
