#pragma once
// The check a downloaded firmware package passes before it is kept: a whole zip archive whose
// every entry matches its recorded CRC-32, holding the update tool's "manifest.json".
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace firmware_package {

// Nothing when the package is sound; otherwise what is wrong with it, for the log.
std::optional<std::string> problem(std::span<const std::uint8_t> package);

}  // namespace firmware_package
