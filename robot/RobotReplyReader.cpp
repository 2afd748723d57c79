#include "RobotReplyReader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "robot/Dataset.h"
#include "engine/core/Log.h"

namespace {

constexpr std::uint8_t OPEN = '[';
constexpr std::uint8_t CLOSE = ']';
constexpr std::uint8_t OPENING[] = {OPEN, OPEN, OPEN};
constexpr std::size_t HEADER = 8;    // "[[[", two version bytes, two length bytes, the letter
constexpr std::size_t CHECKSUM = 2;  // after the content, before "]]]"
constexpr std::size_t OVERHEAD = Dataset::REPLY_OVERHEAD;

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

bool RobotReplyReader::closed_after(std::size_t content) const {
    const std::size_t at = HEADER + content + CHECKSUM;
    return buffer_.size() >= at + 3 && buffer_[at] == CLOSE && buffer_[at + 1] == CLOSE && buffer_[at + 2] == CLOSE;
}

std::optional<std::size_t> RobotReplyReader::content_length(std::uint8_t letter) const {
    const std::span<const std::uint8_t> content = std::span(buffer_).subspan(HEADER);
    if (letter == Dataset::WHO_AM_I) return Dataset::WHO_AM_I_CONTENT;
    if (letter == Dataset::READ_LIVE_DATA) return Dataset::LiveDataContentLength(content);
    // A manual program's text: where the length field says, when the closing brackets stand
    // there; otherwise before the first closing brackets (two checksum bytes of "]" among them).
    const std::size_t stated = buffer_[5] | (buffer_[6] << 8);
    if (closed_after(stated)) return stated;
    for (std::size_t at = HEADER + CHECKSUM; at + 3 <= buffer_.size(); ++at) {
        if (buffer_[at] != CLOSE || buffer_[at + 1] != CLOSE || buffer_[at + 2] != CLOSE) continue;
        std::size_t run = 3;
        while (run < 3 + CHECKSUM && at + run < buffer_.size() && buffer_[at + run] == CLOSE) ++run;
        const std::size_t content = at + run - 3 - CHECKSUM - HEADER;
        // Brackets that end the bytes so far may be checksum bytes with the closing still to come:
        // a length field that puts the end there says so.
        if (at + run == buffer_.size() && run < 3 + CHECKSUM && stated > content && stated <= content + CHECKSUM) return std::nullopt;
        return content;
    }
    return std::nullopt;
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
    auto drop = [&](const std::string& why) {
        engine::Log::error("A garbled robot reply is dropped: " + why);
        // Its bytes are no acknowledgement nor steps: reading goes on at the next opening after
        // this one (a real reply may start inside it), or with the last bytes, which may begin one.
        const auto next = std::search(buffer_.begin() + 1, buffer_.end(), std::begin(OPENING), std::end(OPENING));
        buffer_.erase(buffer_.begin(), next != buffer_.end() ? next : buffer_.end() - std::min<std::ptrdiff_t>(2, std::ssize(buffer_) - 1));
        return Step::Consumed;
    };
    if (letter != Dataset::WHO_AM_I && letter != Dataset::READ_LIVE_DATA && letter != Dataset::MANUAL_PROGRAM)
        return drop(std::string("unknown letter ") + std::to_string(letter));
    const std::optional<std::size_t> length = content_length(letter);
    if (!length) {
        // A program's text holds no "[[[": one that begins before it closed is another reply.
        if (letter == Dataset::MANUAL_PROGRAM &&
            std::search(buffer_.begin() + HEADER, buffer_.end(), std::begin(OPENING), std::end(OPENING)) != buffer_.end())
            return drop("another reply begins before it is closed");
        return Step::NeedMore;
    }
    if (buffer_.size() < OVERHEAD + *length) return Step::NeedMore;
    if (!closed_after(*length)) return drop("it is not closed where its content ends");
    const std::size_t total = OVERHEAD + *length;
    const std::span<const std::uint8_t> packet(buffer_.data(), total);
    const std::size_t stated = packet[5] | (packet[6] << 8);
    std::uint16_t sum = 0;
    for (std::size_t i = HEADER; i < HEADER + *length; ++i) sum = static_cast<std::uint16_t>(sum + packet[i]);
    const std::uint16_t stated_sum = static_cast<std::uint16_t>(packet[total - 5] | (packet[total - 4] << 8));
    if (stated != *length || stated_sum != sum)
        engine::Log::info("A robot reply states length " + std::to_string(stated) + " and checksum " + std::to_string(stated_sum) +
                          " for " + std::to_string(*length) + " content bytes summing to " + std::to_string(sum));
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
