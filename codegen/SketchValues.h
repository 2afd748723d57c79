#pragma once
// The forms a user's value may take in the timed sketch. Values are written into C++ as they
// stand, so only numbers, plain words and pins pass: nothing that could end an expression, a
// string or a comment early.
#include <string_view>

namespace codegen {

// A decimal number: optional sign, digits, optional "." and digits (".5" and "2." included).
bool is_decimal_number(std::string_view text);
// A decimal number, or a word of letters, digits and "_" not starting with a digit (true, HIGH,
// a variable's name), at most 32 characters.
bool is_value_word(std::string_view text);
// A pin of the board: a number of one or two digits, or A0 to A7.
bool is_pin(std::string_view text);

}  // namespace codegen
