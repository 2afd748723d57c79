#pragma once
// The log a fake controller recorded by itself, as it sends it in answer to the device-log request:
// packages of 200 bytes, the first starting with the logging interval in ms (32-bit little-endian),
// carrying records of 48 bytes (port entries in wire order, like a port-readings reply without its
// trailer) one after the other and zeros after the last.
#include <cstdint>
#include <vector>

namespace testing_support {

inline constexpr std::size_t device_log_package_size = 200;
inline constexpr std::size_t device_log_record_size = 48;

// One record from its port entries (type byte and value bytes each), padded to 48 bytes.
std::vector<std::uint8_t> device_log_record(const std::vector<std::vector<std::uint8_t>>& entries);

// The packages of a log, package_count of them, whatever the records fill.
std::vector<std::vector<std::uint8_t>> device_log_packages(std::uint32_t interval_ms,
                                                           const std::vector<std::vector<std::uint8_t>>& records,
                                                           std::size_t package_count);

}  // namespace testing_support
