/*
 * Turns hex text into bytes and back without keeping anything between calls. to_bytes and
 * low_byte_of share one digit decoder, so they accept the same characters, and both stop at the
 * first bad one with an empty result.
 */
#include "HexText.h"

namespace {

// 0 to 15 for a hex digit, -1 for anything else.
int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> HexText::to_bytes(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit_value(hex[i]);
        const int low = digit_value(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half: "2A" gives 2 * 16 + 10 = 42.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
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

std::optional<std::string> HexText::reverse_pairs(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string text;
    text.reserve(hex.size());
    // i is the end of the pair being copied. It is unsigned, so stopping below 2 keeps i - 2 from
    // wrapping; an empty text skips the loop and gives an empty string.
    for (std::size_t i = hex.size(); i >= 2; i -= 2) text.append(hex.substr(i - 2, 2));
    return text;
}

std::optional<std::uint8_t> HexText::low_byte_of(std::string_view hex) {
    if (hex.empty()) return std::nullopt;
    int value = 0;
    for (char c : hex) {
        const int digit = digit_value(c);
        if (digit < 0) return std::nullopt;
        // Masking after each digit keeps value below 256, so a long text cannot overflow it: "1F3"
        // goes 0x01, 0x1F, then 0x1F3 cut to 0xF3.
        value = ((value << 4) | digit) & 0xFF;
    }
    return static_cast<std::uint8_t>(value);
}
