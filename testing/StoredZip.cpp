/*
 * Builds a zip archive in memory in one pass over the files. Each file adds a local header with
 * its bytes to the archive and a matching record to a separate directory, which is appended after
 * the last file and closed by the end record.
 */
#include "StoredZip.h"

#include <zlib.h>

namespace testing_support {

std::vector<std::uint8_t> zip_of(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::uint8_t> zip, directory;
    // Zip numbers are little-endian: 0x1234 goes in as 34 12, and u32 sends its low half first.
    auto u16 = [](std::vector<std::uint8_t>& v, std::uint32_t x) { v.push_back(x & 0xFF), v.push_back((x >> 8) & 0xFF); };
    auto u32 = [&](std::vector<std::uint8_t>& v, std::uint32_t x) { u16(v, x & 0xFFFF), u16(v, x >> 16); };
    for (const auto& [name, body] : files) {
        const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
        // Taken before the header is written, as the directory must point at the header's first
        // byte. With "a" holding "hi" first, the next file starts at 30 + 1 + 2 = 33.
        const auto offset = static_cast<std::uint32_t>(zip.size());
        u32(zip, 0x04034b50), u16(zip, 20), u16(zip, 0), u16(zip, 0), u32(zip, 0), u32(zip, crc);
        // Stored entries have equal packed and unpacked sizes, hence the same number twice.
        u32(zip, static_cast<std::uint32_t>(body.size())), u32(zip, static_cast<std::uint32_t>(body.size()));
        u16(zip, static_cast<std::uint32_t>(name.size())), u16(zip, 0);
        zip.insert(zip.end(), name.begin(), name.end());
        zip.insert(zip.end(), body.begin(), body.end());
        u32(directory, 0x02014b50), u16(directory, 20), u16(directory, 20), u16(directory, 0), u16(directory, 0);
        u32(directory, 0), u32(directory, crc), u32(directory, static_cast<std::uint32_t>(body.size()));
        u32(directory, static_cast<std::uint32_t>(body.size())), u16(directory, static_cast<std::uint32_t>(name.size()));
        u16(directory, 0), u16(directory, 0), u16(directory, 0), u16(directory, 0), u32(directory, 0), u32(directory, offset);
        directory.insert(directory.end(), name.begin(), name.end());
    }
    const auto at = static_cast<std::uint32_t>(zip.size());
    zip.insert(zip.end(), directory.begin(), directory.end());
    u32(zip, 0x06054b50), u16(zip, 0), u16(zip, 0), u16(zip, static_cast<std::uint32_t>(files.size()));
    u16(zip, static_cast<std::uint32_t>(files.size())), u32(zip, static_cast<std::uint32_t>(directory.size())), u32(zip, at), u16(zip, 0);
    return zip;
}

}  // namespace testing_support
