#pragma once
// Hex text as the controller link writes it: two digits per byte, no separators, either letter case
// read, upper case written. Every link converts through here. Parsing reports a text of odd length
// or with a character that is not a hex digit as an empty result: these texts can come from a
// device, a setting or a file, and a hook must not end on them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class HexText {
public:
    static std::optional<std::vector<std::uint8_t>> to_bytes(std::string_view hex);
    static std::string from_bytes(std::span<const std::uint8_t> bytes);
    // The two-digit groups in reverse order ("0A0B0C" gives "0C0B0A"); empty for odd length.
    static std::optional<std::string> reverse_pairs(std::string_view hex);
    // One hex number of any length; the low 8 bits are kept. Empty for no digits or a non-digit.
    static std::optional<std::uint8_t> low_byte_of(std::string_view hex);
};
