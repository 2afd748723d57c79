/*
 * Turns text into numbers and numbers into text without the user's locale having a say. The
 * functions keep no state and do not call each other. Both parsers answer text they cannot read
 * with nullopt, while fixed answers a failed conversion with an empty string.
 */
#include "ScriptText.h"

#include <charconv>
#include <array>

namespace codegen {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::optional<long long> whole_number(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse has to end at the last character, so "12a" is refused; a number too large for long
    // long is refused through error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string fixed(double value, int decimals) {
    // to_chars ignores the locale, so "." stays the separator whatever the user's settings.
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

std::optional<long long> rotation_steps(std::string_view degrees) {
    bool negative = false;
    if (!degrees.empty() && (degrees.front() == '-' || degrees.front() == '+')) {
        negative = degrees.front() == '-';
        degrees.remove_prefix(1);
    }
    const auto point = degrees.find('.');
    std::string digits(degrees.substr(0, point));
    std::string fraction = point == std::string_view::npos ? "" : std::string(degrees.substr(point + 1));
    // At most 15 digits keep the mantissa below 10^15, so mantissa x 28 and a denominator of up to
    // 10^17 both fit in long long.
    if ((digits.empty() && fraction.empty()) || digits.size() + fraction.size() > 15) return std::nullopt;
    for (char c : digits + fraction)
        if (c < '0' || c > '9') return std::nullopt;
    // degrees = mantissa / 10^k, so degrees x 28 / 100 = mantissa x 28 / (100 x 10^k).
    long long mantissa = digits.empty() && fraction.empty() ? 0 : std::stoll(digits + fraction);
    long long denominator = 100;
    for (std::size_t i = 0; i < fraction.size(); ++i) denominator *= 10;
    const long long numerator = mantissa * 28;
    if (negative) return -(numerator / denominator);  // ceiling of a negative quotient
    // Adding denominator - 1 rounds up: "12.5" gives 3500 over 1000, so 4499 / 1000 = 4, while
    // "-12.5" left above with -3.
    return (numerator + denominator - 1) / denominator;
}

}  // namespace codegen
