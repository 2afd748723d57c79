#include "SketchValues.h"

namespace codegen {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

}  // namespace

bool is_decimal_number(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    std::size_t digits = 0;
    bool point = false;
    for (char c : text) {
        if (is_digit(c)) ++digits;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    return digits > 0;
}

bool is_value_word(std::string_view text) {
    if (is_decimal_number(text)) return true;
    if (text.empty() || text.size() > 32 || !is_word_start(text.front())) return false;
    for (char c : text)
        if (!is_word_start(c) && !is_digit(c)) return false;
    return true;
}

bool is_pin(std::string_view text) {
    if (text.size() == 2 && text[0] == 'A') return text[1] >= '0' && text[1] <= '7';
    if (text.empty() || text.size() > 2) return false;
    for (char c : text)
        if (!is_digit(c)) return false;
    return true;
}

}  // namespace codegen
