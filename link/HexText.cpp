#include "HexText.h"

#include <stdexcept>

namespace {

void require_even(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("The binary key cannot have an odd number of digits");
}

int require_digit(char c) {
    const int value = HexText::digit_value(c);
    if (value < 0) throw std::invalid_argument(std::string("Not a hexadecimal digit: '") + c + "'");
    return value;
}

}  // namespace

int HexText::digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::vector<std::uint8_t> HexText::to_bytes(std::string_view hex) {
    require_even(hex);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(require_digit(hex[i]) * 16 + require_digit(hex[i + 1])));
    return bytes;
}

std::string HexText::from_bytes(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

std::string HexText::reverse_pairs(std::string_view hex) {
    require_even(hex);
    std::string text;
    text.reserve(hex.size());
    for (std::size_t i = hex.size(); i >= 2; i -= 2) text.append(hex.substr(i - 2, 2));
    return text;
}

std::uint8_t HexText::low_byte_of(std::string_view hex) {
    if (hex.empty()) throw std::invalid_argument("Empty hexadecimal number");
    int value = 0;
    for (char c : hex) value = ((value << 4) | require_digit(c)) & 0xFF;
    return static_cast<std::uint8_t>(value);
}
