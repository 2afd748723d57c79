/*
 * Converts between numbers and text without consulting the locale. normalise first reduces the
 * accepted spellings to one plain form, parse hands that to from_chars, and parse_int adds the
 * whole-number and range checks on top. Formatting goes through to_chars. Errors quote the
 * caller's original text, not the reduced one.
 */
#include "foundation/localization/InvariantNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

// A fixed list, because std::isspace depends on the C locale and is undefined for negative char
// values, which UTF-8 bytes can be.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Removes a currency sign at either end ("$", "€", "¤").
bool strip_currency(std::string_view& text) {
    // The signs are compared as UTF-8 bytes. The first match returns, so one sign goes at most:
    // "$5$" becomes "5$" and is rejected later.
    for (std::string_view sign : {std::string_view("$"), std::string_view("\xE2\x82\xAC"), std::string_view("\xC2\xA4")}) {
        if (text.starts_with(sign)) {
            text.remove_prefix(sign.size());
            return true;
        }
        if (text.ends_with(sign)) {
            text.remove_suffix(sign.size());
            return true;
        }
    }
    return false;
}

void trim(std::string_view& text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
}

[[noreturn]] void not_a_number(const std::string& text) {
    throw std::invalid_argument("Not a number: \"" + text + "\"");
}

// The number's text reduced to [-]digits[.digits][e[-]digits], ready for from_chars.
std::string normalise(const std::string& original) {
    std::string_view text(original);
    trim(text);
    bool negative = false, signed_already = false;
    // Parentheses count as the sign, so "(5)" gives "-5" while "(-5)" is refused by take_sign.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = signed_already = true;
        text = text.substr(1, text.size() - 2);
        trim(text);
    }
    if (strip_currency(text)) trim(text);
    auto take_sign = [&](char c) {
        if (signed_already) not_a_number(original);
        signed_already = true;
        negative = c == '-';
    };
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        take_sign(text.front());
        text.remove_prefix(1);
    } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
        take_sign(text.back());
        text.remove_suffix(1);
    }
    trim(text);

    // A plus is dropped, because from_chars does not accept one in front of a number.
    std::string out = negative ? "-" : "";
    bool digits = false, point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            out += c;
            digits = true;
        } else if (c == '.' && !point) {
            out += c;
            point = true;
        } else {
            break;
        }
    }
    // A lone point or an empty text ends here, while ".5" and "5." pass.
    if (!digits) not_a_number(original);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        bool exponent_digits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            out += text[i];
            exponent_digits = true;
        }
        if (!exponent_digits) not_a_number(original);
    }
    // Anything left over makes the text invalid, such as the second point in "1.2.3" or the comma
    // in "1,000".
    if (i != text.size()) not_a_number(original);
    return out;
}

}  // namespace

double InvariantNumber::parse(const std::string& text) {
    const std::string number = normalise(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Checked before the general error below so that "1e999" is reported as out of range and not
    // as malformed.
    if (error == std::errc::result_out_of_range || std::isinf(value))
        throw std::out_of_range("Number out of range: \"" + text + "\"");
    if (error != std::errc() || end != number.data() + number.size()) not_a_number(text);
    return value;
}

int InvariantNumber::parse_int(const std::string& text) {
    const double value = parse(text);
    // The range is tested while the value is still a double, since converting one that does not
    // fit is undefined. "1e3" gives 1000; "2.5" and "3000000000" throw.
    if (value != std::floor(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::out_of_range("Not a whole number in range: \"" + text + "\"");
    return static_cast<int>(value);
}

std::string InvariantNumber::format(float value) {
    // Handled by hand because to_chars would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 48> buffer{};
    // Seven significant digits turn 12345678 into "1.234568e+07". The result has no terminating
    // zero, so the string is built up to result.ptr.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    std::string out(buffer.data(), result.ptr);
    // The general format writes "1e+07"; the program's texts use "1E+07".
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::string InvariantNumber::format(int value) { return std::to_string(value); }
