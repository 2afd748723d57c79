/*
 * Builds the byte images of a device log: port entries are joined into padded records, and the
 * records are laid end to end behind the interval and cut into packages. Input that does not fit
 * throws std::invalid_argument instead of being cut short.
 */
#include "FakeDeviceLog.h"

#include <stdexcept>

namespace testing_support {

std::vector<std::uint8_t> device_log_record(const std::vector<std::vector<std::uint8_t>>& entries) {
    std::vector<std::uint8_t> record;
    for (const auto& entry : entries) record.insert(record.end(), entry.begin(), entry.end());
    if (record.size() > device_log_record_size) throw std::invalid_argument("a device-log record holds 48 bytes");
    record.resize(device_log_record_size, 0x00);
    return record;
}

std::vector<std::vector<std::uint8_t>> device_log_packages(std::uint32_t interval_ms,
                                                           const std::vector<std::vector<std::uint8_t>>& records,
                                                           std::size_t package_count) {
    std::vector<std::uint8_t> memory;
    for (int shift = 0; shift < 32; shift += 8) memory.push_back(static_cast<std::uint8_t>(interval_ms >> shift));
    for (const auto& record : records) memory.insert(memory.end(), record.begin(), record.end());
    if (memory.size() > package_count * device_log_package_size) throw std::invalid_argument("the log does not fit its packages");
    // Records ignore package borders: with four interval bytes and 48-byte records, the fifth
    // record covers bytes 196 to 243, so its first four bytes end package 0 and the rest opens
    // package 1.
    memory.resize(package_count * device_log_package_size, 0x00);
    std::vector<std::vector<std::uint8_t>> packages;
    for (std::size_t i = 0; i < package_count; ++i)
        packages.emplace_back(memory.begin() + static_cast<std::ptrdiff_t>(i * device_log_package_size),
                              memory.begin() + static_cast<std::ptrdiff_t>((i + 1) * device_log_package_size));
    return packages;
}

}  // namespace testing_support
