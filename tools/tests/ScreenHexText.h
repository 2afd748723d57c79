#pragma once
// Intel HEX text for the screen upload's tests: one record with its checksum, and a whole image
// in records of 16 bytes closed by the end record.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "link/HexText.h"

namespace screen_test {

inline std::string record(std::uint16_t address, std::uint8_t type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(address >> 8),
                                    static_cast<std::uint8_t>(address), type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.push_back(static_cast<std::uint8_t>(-std::accumulate(bytes.begin(), bytes.end(), 0)));
    return ":" + HexText::from_bytes(bytes);
}

// Each line ends with `end`.
inline std::string hex_of(const std::vector<std::uint8_t>& image, const std::string& end = "\n") {
    std::string text;
    for (std::size_t at = 0; at < image.size(); at += 16)
        text += record(static_cast<std::uint16_t>(at), 0,
                       std::vector<std::uint8_t>(image.begin() + static_cast<long>(at),
                                                 image.begin() + static_cast<long>(std::min(at + 16, image.size())))) +
                end;
    return text + record(0, 1, {}) + end;
}

}  // namespace screen_test
