#pragma once
// Hex text as the controller link writes it: two digits per byte, no separators, either letter case
// read, upper case written. Text of odd length or with a character that is not a hex digit is
// refused with std::invalid_argument; every link converts through here.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class HexText {
public:
    static std::vector<std::uint8_t> to_bytes(std::string_view hex);
    static std::string from_bytes(std::span<const std::uint8_t> bytes);
    // The two-digit groups in reverse order ("0A0B0C" gives "0C0B0A").
    static std::string reverse_pairs(std::string_view hex);
    // One hex number of any length; the low 8 bits are kept.
    static std::uint8_t low_byte_of(std::string_view hex);
    // 0 to 15 for a hex digit, -1 for anything else.
    static int digit_value(char c);
};
