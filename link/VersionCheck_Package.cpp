/*
 * Examines a zip archive held in memory and returns the first reason to refuse it, or nothing. It
 * finds the end record by searching from the back, walks the directory that record points to, and
 * follows each entry to its local header and data, whose checksum is computed again. Reader's
 * number methods do not check bounds, so a range has to be proven before they are used. Unpacked
 * data passes through one buffer and is not kept.
 */
#include "VersionCheck_Package.h"

#include <zlib.h>

#include <vector>

namespace firmware_package {

namespace {

// Signatures as little-endian numbers: 0x04034b50 stands in the file as 'P', 'K', 3, 4.
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalEntry = 0x04034b50;
// Far above any controller image: a package that unpacks to more is not one.
constexpr std::uint64_t kMostUnpacked = 64ull << 20;

struct Reader {
    std::span<const std::uint8_t> bytes;
    // Subtracts instead of adding, so a huge n cannot wrap around: with 100 bytes, at 90 and n 20
    // fail because 20 > 10.
    bool has(std::size_t at, std::size_t n) const { return at <= bytes.size() && n <= bytes.size() - at; }
    std::uint32_t u16(std::size_t at) const { return bytes[at] | bytes[at + 1] << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
};

// The CRC-32 of an entry's data, unpacked; nothing when it does not unpack to exactly size bytes.
std::optional<std::uint32_t> crc_of(std::span<const std::uint8_t> data, std::uint32_t method, std::uint32_t size) {
    if (method == 0) {
        if (data.size() != size) return std::nullopt;
        return static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
    }
    if (method != 8) return std::nullopt;
    z_stream stream{};
    // Negative window bits select raw deflate, since zip entries carry no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    std::vector<std::uint8_t> out(64 * 1024);
    uLong crc = crc32(0, nullptr, 0);
    std::uint64_t total = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t made = out.size() - stream.avail_out;
        total += made;
        // Stops once the output exceeds the declared size, so a false size costs at most one
        // buffer more; the total then fails the test below.
        if (total > size) break;
        crc = crc32(crc, out.data(), static_cast<uInt>(made));
        // Input that ends early makes no more progress; leaving with Z_OK is refused below as
        // well.
        if (status == Z_OK && made == 0 && stream.avail_in == 0) break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || total != size) return std::nullopt;
    return static_cast<std::uint32_t>(crc);
}

}  // namespace

std::optional<std::string> problem(std::span<const std::uint8_t> package) {
    const Reader r{package};
    if (package.size() < 22) return "it is too short to be a zip archive";
    std::optional<std::size_t> end;
    // A comment of up to 0xFFFF bytes may follow the 22-byte end record. For 100000 bytes the
    // search stops at 34443.
    const std::size_t lowest = package.size() > 22 + 0xFFFF ? package.size() - 22 - 0xFFFF : 0;
    // The decrement happens in the test, so the first probe is at size - 22 and offset 0 is
    // reached without the unsigned counter wrapping inside the body.
    for (std::size_t at = package.size() - 22 + 1; at-- > lowest;)
        if (r.u32(at) == kEndOfDirectory) {
            end = at;
            break;
        }
    if (!end) return "it is not a zip archive";
    const std::uint32_t entries = r.u16(*end + 10);
    const std::uint32_t directory_size = r.u32(*end + 12);
    std::size_t at = r.u32(*end + 16);
    if (!r.has(at, directory_size) || at + directory_size > *end) return "its directory lies outside the file";
    bool manifest = false;
    std::uint64_t unpacked = 0;
    for (std::uint32_t i = 0; i < entries; ++i) {
        if (!r.has(at, 46) || r.u32(at) != kDirectoryEntry) return "its directory is broken";
        const std::uint32_t flags = r.u16(at + 8), method = r.u16(at + 10), crc = r.u32(at + 16);
        const std::uint32_t packed = r.u32(at + 20), size = r.u32(at + 24);
        const std::uint32_t name_length = r.u16(at + 28), extra = r.u16(at + 30), comment = r.u16(at + 32);
        const std::size_t local = r.u32(at + 42);
        if (!r.has(at + 46, name_length + extra + comment)) return "its directory is broken";
        const std::string name(package.begin() + static_cast<std::ptrdiff_t>(at + 46),
                               package.begin() + static_cast<std::ptrdiff_t>(at + 46 + name_length));
        at += 46 + name_length + extra + comment;
        if (flags & 1) return name + " is encrypted";
        // Summed in 64 bits from the declared sizes and tested before unpacking, so the limit
        // holds ahead of the work.
        unpacked += size;
        if (unpacked > kMostUnpacked) return "it unpacks to more than any firmware";
        if (!r.has(local, 30) || r.u32(local) != kLocalEntry) return name + " has no entry";
        // The local header has its own name and extra lengths, which may differ from the
        // directory's, so the data's start is computed from them.
        const std::size_t data = local + 30 + r.u16(local + 26) + r.u16(local + 28);
        if (!r.has(data, packed)) return name + " is cut off";
        // An empty result never equals a checksum, so data that fails to unpack is refused here
        // too.
        if (crc_of(package.subspan(data, packed), method, size) != crc) return name + " does not match its checksum";
        if (name == "manifest.json") manifest = true;
    }
    if (!manifest) return "it holds no manifest.json";
    return std::nullopt;
}

}  // namespace firmware_package
