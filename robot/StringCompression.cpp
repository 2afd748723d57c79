/*
 * Packs text for the robot and unpacks what comes back, through two layers. Compress deflates the
 * whole text in one call and then writes the result as Base64. Decompress goes the other way and
 * inflates in chunks, so the size limit is checked while the output grows. A failure at any stage
 * of unpacking gives nothing rather than part of a text.
 */
#include "StringCompression.h"

#include <zlib.h>

#include <array>
#include <vector>

namespace StringCompression {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A negative window size makes zlib use bare DEFLATE, without its header and checksum; 15 stands
// for a 32 KiB window. Packing and unpacking must agree on this form.
constexpr int RAW_DEFLATE = -15;

std::string base64(const std::string& bytes) {
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += ALPHABET[(v >> s) & 63];
    }
    // One or two bytes are left over. The single byte "A" (0x41) splits into 010000 and 010000,
    // which gives "QQ=="; two bytes give three letters and one "=".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? ALPHABET[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> unbase64(std::string_view text) {
    std::array<int, 256> value{};
    value.fill(-1);
    for (int k = 0; k < 64; ++k) value[static_cast<unsigned char>(ALPHABET[k])] = k;
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = value[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        // For "QQ" the count reaches 12, so the top 8 bits come out as 0x41 and the 4 filler bits
        // left over are dropped.
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 255);
        }
    }
    return out;
}

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. A continuation
        // byte in this place gives 0 and is refused.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

}  // namespace

std::string Compress(std::string_view text) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, RAW_DEFLATE, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so the single Z_FINISH call has room to complete, and
    // total_out then gives the length to keep.
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return base64(out);
}

std::optional<std::string> Decompress(std::string_view text) {
    const std::optional<std::string> packed = unbase64(text);
    if (!packed || packed->empty()) return std::nullopt;
    z_stream z{};
    if (inflateInit2(&z, RAW_DEFLATE) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed->data()));
    z.avail_in = static_cast<uInt>(packed->size());
    std::string out;
    std::vector<char> chunk(64 * 1024);
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - z.avail_out);
        // Checked after each chunk, so the output exceeds the limit by at most 64 KiB before the
        // loop ends.
        if (out.size() > MAX_INFLATED) status = Z_MEM_ERROR;
        // Input used up without the stream's end: a truncated program.
        if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0) status = Z_DATA_ERROR;
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END || !valid_utf8(out)) return std::nullopt;
    return out;
}

}  // namespace StringCompression
