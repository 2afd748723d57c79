#include "ScreenHexImage.h"

#include <numeric>

#include "link/HexText.h"

namespace {

constexpr std::uint8_t kData = 0x00, kEndOfFile = 0x01, kExtendedSegment = 0x02, kExtendedLinear = 0x04;

ScreenHexImage refused(std::string why, std::size_t line) {
    return {{}, "line " + std::to_string(line) + ": " + std::move(why)};
}

}  // namespace

ScreenHexImage ScreenHexImage::from_text(std::string_view text) {
    ScreenHexImage image;
    std::uint32_t base = 0;
    std::optional<std::uint32_t> start;
    std::size_t number = 0;
    bool ended = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        // Only a truly empty line is skipped: a lone carriage return is no record.
        if (line.empty()) continue;
        if (line.size() > 1 && line.back() == '\r') line.remove_suffix(1);
        if (ended) return refused("text after the end-of-file record", number);
        if (line.front() != ':') return refused("not a HEX record", number);
        const std::optional<std::vector<std::uint8_t>> record = HexText::to_bytes(line.substr(1));
        if (!record || record->size() < 5 || record->size() != 5u + (*record)[0])
            return refused("a record of the wrong length or with a character that is no hex digit", number);
        if (std::accumulate(record->begin(), record->end(), std::uint8_t{0}) != 0)
            return refused("a record whose checksum is wrong", number);
        const std::uint8_t type = (*record)[3];
        const auto data = std::span(*record).subspan(4, (*record)[0]);
        if (type == kData) {
            const std::uint32_t address = base + (std::uint32_t{(*record)[1]} << 8 | (*record)[2]);
            if (!start) start = address;
            const std::uint32_t at = address - *start;
            if (address < *start || at < image.bytes.size()) return refused("a record that goes back in the image", number);
            image.bytes.resize(at, 0xFF);
            image.bytes.insert(image.bytes.end(), data.begin(), data.end());
        } else if (type == kEndOfFile) {
            ended = true;
        } else if (type == kExtendedLinear && data.size() == 2) {
            base = (std::uint32_t{data[0]} << 8 | data[1]) << 16;
        } else if (type == kExtendedSegment && data.size() == 2) {
            base = (std::uint32_t{data[0]} << 8 | data[1]) << 4;
        }
    }
    if (!ended) return refused("the text ends without its end-of-file record", number);
    if (image.bytes.empty()) return refused("the text holds no data", number);
    return image;
}
