#include "RobotReplyReader.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace {

constexpr std::uint8_t OPEN = '[';
constexpr std::uint8_t CLOSE = ']';
constexpr std::size_t HEADER = 8;     // "[[[", two version bytes, two length bytes, the letter
constexpr std::size_t OVERHEAD = 13;  // the header, two checksum bytes, "]]]"

bool begins_something(std::uint8_t byte) { return byte == OPEN || byte == 'O' || byte == 'M'; }

}  // namespace

void RobotReplyReader::Read(std::span<const std::uint8_t> piece) {
    buffer_.insert(buffer_.end(), piece.begin(), piece.end());
    while (!buffer_.empty()) {
        const std::uint8_t first = buffer_[0];
        Step step = Step::Consumed;
        if (first == OPEN) {
            step = take_reply();
        } else if (first == 'O') {
            buffer_.erase(buffer_.begin());
            if (handlers_.acknowledged) handlers_.acknowledged();
        } else if (first == 'M') {
            step = take_manual_steps();
        } else {
            skip_noise();
        }
        if (step == Step::NeedMore) return;
    }
}

RobotReplyReader::Step RobotReplyReader::take_reply() {
    const std::size_t opening = std::min<std::size_t>(buffer_.size(), 3);
    for (std::size_t i = 1; i < opening; ++i)
        if (buffer_[i] != OPEN) {
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(i));
            return Step::Consumed;
        }
    if (buffer_.size() < HEADER) return Step::NeedMore;
    const std::uint8_t letter = buffer_[7];
    const std::size_t length = buffer_[5] | (buffer_[6] << 8);
    const bool known = letter == '?' || letter == 'R' || letter == 'M';
    auto drop = [&](const std::string& why) {
        engine::Log::error("A garbled robot reply is dropped: " + why);
        // Reading goes on after this opening bracket: a real reply may start inside.
        buffer_.erase(buffer_.begin());
        return Step::Consumed;
    };
    if (!known) return drop(std::string("unknown letter ") + std::to_string(letter));
    if (letter != 'M' && length > MAX_SHORT_REPLY_CONTENT) return drop("a length of " + std::to_string(length));
    const std::size_t total = OVERHEAD + length;
    if (buffer_.size() < total) return Step::NeedMore;
    const std::span<const std::uint8_t> packet(buffer_.data(), total);
    if (packet[total - 3] != CLOSE || packet[total - 2] != CLOSE || packet[total - 1] != CLOSE)
        return drop("no closing brackets");
    std::uint16_t sum = 0;
    for (std::size_t i = HEADER; i < HEADER + length; ++i) sum = static_cast<std::uint16_t>(sum + packet[i]);
    const std::uint16_t stated = static_cast<std::uint16_t>(packet[total - 5] | (packet[total - 4] << 8));
    if (sum != stated) return drop("a wrong checksum");
    // The handler may read and change state; the packet is copied out before it is erased.
    const std::vector<std::uint8_t> whole(packet.begin(), packet.end());
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(total));
    if (handlers_.reply) handlers_.reply(letter, whole);
    return Step::Consumed;
}

RobotReplyReader::Step RobotReplyReader::take_manual_steps() {
    if (buffer_.size() < 2) return Step::NeedMore;
    if (buffer_[1] != 'S') {
        buffer_.erase(buffer_.begin());
        return Step::Consumed;
    }
    if (buffer_.size() < 6) return Step::NeedMore;
    const std::vector<std::uint8_t> digits(buffer_.begin() + 2, buffer_.begin() + 6);
    buffer_.erase(buffer_.begin(), buffer_.begin() + 6);
    if (handlers_.manual_steps) handlers_.manual_steps(digits);
    return Step::Consumed;
}

void RobotReplyReader::skip_noise() {
    const auto next = std::find_if(buffer_.begin() + 1, buffer_.end(), begins_something);
    const auto skipped = static_cast<std::size_t>(next - buffer_.begin());
    // Line ends and the "K" of an "OK" are a few bytes; only more is worth a line.
    if (skipped > 3) engine::Log::info("Robot bytes that begin no reply are skipped: " + std::to_string(skipped));
    buffer_.erase(buffer_.begin(), next);
}
