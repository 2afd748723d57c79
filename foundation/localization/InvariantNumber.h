#pragma once
// Numbers in texts always use "." as the decimal point, whatever the user's regional settings.
// Parsing accepts white space around the number, a leading or trailing sign or parentheses for a
// negative number, a currency sign, a decimal point and an exponent. A text that is no number
// throws std::invalid_argument; one out of range throws std::out_of_range.
#include <string>

class InvariantNumber {
public:
    static double parse(const std::string& text);
    // As parse, and the value must be a whole number in the range of a 32-bit integer.
    static int parse_int(const std::string& text);
    // General format with seven significant digits, no group separators ("0.5", "1E+07").
    static std::string format(float value);
    static std::string format(int value);
};
