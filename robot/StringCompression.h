#pragma once
// The robot's compressed program text: UTF-8, raw DEFLATE, Base64. A text from the robot is
// outside input: its inflated size is capped and it must be valid UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace StringCompression {

inline constexpr std::size_t MAX_INFLATED = 1u << 20;

std::string Compress(std::string_view text);
// Nothing when the text is no Base64, no DEFLATE stream, longer than MAX_INFLATED or not UTF-8.
std::optional<std::string> Decompress(std::string_view text);

}  // namespace StringCompression
