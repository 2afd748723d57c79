#include "ESP32FrameReader.h"

#include <algorithm>
#include <array>
#include <string>

#include "robot/Dataset.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<std::uint8_t, 5> HEAD = {'[', '[', '[', '<', '<'};
constexpr std::array<std::uint8_t, 5> TAIL = {'>', '>', ']', ']', ']'};
constexpr std::size_t HEADER = Dataset::ESP32_FRAME_HEADER;
constexpr std::size_t TRAILER = Dataset::ESP32_FRAME_TRAILER;

template <typename It>
It find_marker(It from, It to, const std::array<std::uint8_t, 5>& marker) {
    return std::search(from, to, marker.begin(), marker.end());
}

bool line_end(std::uint8_t byte) { return byte == '\r' || byte == '\n'; }

}  // namespace

void ESP32FrameReader::Read(std::span<const std::uint8_t> piece) {
    buffer_.insert(buffer_.end(), piece.begin(), piece.end());
    for (;;) {
        skip_to_frame_start();
        if (buffer_.size() < HEADER || take_frame() == Step::NeedMore) break;
    }
    while (buffer_.size() > MAX_PENDING) drop_frame("it is too long");
}

void ESP32FrameReader::skip_to_frame_start() {
    auto start = find_marker(buffer_.begin(), buffer_.end(), HEAD);
    // The last bytes may be the beginning of a frame start.
    if (start == buffer_.end()) start = buffer_.end() - static_cast<std::ptrdiff_t>(std::min(buffer_.size(), HEAD.size() - 1));
    if (start == buffer_.begin()) return;
    const auto noise = std::count_if(buffer_.begin(), start, [](std::uint8_t b) { return !line_end(b); });
    if (noise > 0) engine::Log::info("ESP32 bytes between frames are skipped: " + std::to_string(noise));
    buffer_.erase(buffer_.begin(), start);
}

ESP32FrameReader::Step ESP32FrameReader::take_frame() {
    const std::uint8_t type1 = buffer_[6], type2 = buffer_[7];
    const auto payload_begin = buffer_.begin() + HEADER;
    std::vector<std::uint8_t>::iterator tail;
    if (type1 == Dataset::R && type2 == Dataset::D) {
        // Live data has its fixed size: its bytes may hold anything, a frame start too.
        const std::size_t whole = HEADER + Dataset::ESP32_DATA_PAYLOAD + TRAILER;
        if (buffer_.size() < whole) return Step::NeedMore;
        tail = payload_begin + Dataset::ESP32_DATA_PAYLOAD;
        if (!std::equal(TAIL.begin(), TAIL.end(), tail)) {
            drop_frame("it is not closed after its 80 bytes");
            return Step::Consumed;
        }
    } else {
        const std::size_t least = type1 == Dataset::R && type2 == Dataset::W ? Dataset::ESP32_WHO_AM_I_PAYLOAD : 0;
        const auto next_start = find_marker(buffer_.begin() + HEAD.size(), buffer_.end(), HEAD);
        // The payload bytes there are before the next frame start (or the end).
        const std::ptrdiff_t room = next_start - payload_begin;
        tail = room < static_cast<std::ptrdiff_t>(least) ? next_start
                                                         : find_marker(payload_begin + static_cast<std::ptrdiff_t>(least), next_start, TAIL);
        if (tail == next_start) {
            if (next_start == buffer_.end()) return Step::NeedMore;
            drop_frame("another frame begins before it is closed");
            return Step::Consumed;
        }
    }
    // The handler may read or clear the reader: the payload is copied out first.
    const std::vector<std::uint8_t> payload(payload_begin, tail);
    buffer_.erase(buffer_.begin(), tail + static_cast<std::ptrdiff_t>(TRAILER));
    if (handler_) handler_(type1, type2, payload);
    return Step::Consumed;
}

void ESP32FrameReader::drop_frame(const char* why) {
    engine::Log::error(std::string("An ESP32 frame is dropped: ") + why);
    // Reading goes on after this frame start: the next frame may begin inside what was gathered.
    buffer_.erase(buffer_.begin());
    skip_to_frame_start();
}
