#pragma once
// A zip archive of stored (uncompressed) entries, each with its CRC-32: firmware packages for
// tests of the download checks.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

std::vector<std::uint8_t> zip_of(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace testing_support
