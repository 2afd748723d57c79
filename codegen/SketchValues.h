#pragma once
// The forms a user's value may take in the timed sketch. Values are written into C++ as they
// stand, so only numbers, plain words and pins pass: nothing that could end an expression, a
// string or a comment early.
#include <initializer_list>
#include <string>
#include <string_view>

class Arduino_Element;

namespace codegen {

// A decimal number: optional sign, digits, optional "." and digits (".5" and "2." included).
bool is_decimal_number(std::string_view text);
// A decimal number, or a word of letters, digits and "_" not starting with a digit (true, HIGH,
// a variable's name), at most 32 characters.
bool is_value_word(std::string_view text);
// A pin of the board: a number of one or two digits, or A0 to A7.
bool is_pin(std::string_view text);
// Whether text is one of the allowed texts (operators, types, levels, directions).
bool one_of(std::string_view text, std::initializer_list<const char*> allowed);

// A GenerationError naming the block: what (for example "the pin") holds text that cannot be
// written into a sketch.
[[noreturn]] void refuse_value(const Arduino_Element& block, const std::string& what, const std::string& text);
// The text when it has that form, else refuse_value. A copy, since callers pass a getter's
// result, which may be a temporary.
std::string checked_number(const Arduino_Element& block, const std::string& text, const char* what);
std::string checked_word(const Arduino_Element& block, const std::string& text, const char* what);
std::string checked_pin(const Arduino_Element& block, const std::string& text);

// A two-operand block as C++ writes it: the operator (an arithmetic or a comparison operator from
// its fixed list, else refuse_value) and the texts typed for each side. The two sketches read an
// AND/OR block's word differently, so its C++ operator ("&&" or "||") is the caller's.
struct CompoundParts {
    std::string op, left, right;
};
CompoundParts compound_parts(const Arduino_Element& block, const std::string& logical_operator);

}  // namespace codegen
