#pragma once
// Text and number forms of the controller script: upper case, whole numbers, fixed decimals with
// "." whatever the user's locale, and the robot's rotation step count computed exactly.
#include <optional>
#include <string>
#include <string_view>

namespace codegen {

// Upper case of the ASCII letters; other bytes (UTF-8 included) stay as they are.
std::string upper(std::string_view text);

// A whole decimal number with an optional sign and nothing else around it.
std::optional<long long> whole_number(std::string_view text);

// value with exactly `decimals` digits after ".".
std::string fixed(double value, int decimals);

// The smallest whole number not below degrees x 0.28, computed on the decimal digits so that
// 50 degrees gives 14 (binary floating point gives 15 for every multiple of 25). nullopt when
// the text is not a plain decimal number.
std::optional<long long> rotation_steps(std::string_view degrees);

}  // namespace codegen
