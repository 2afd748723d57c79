#pragma once
// Turns the robot's bytes, in whatever pieces a transport delivers them, into whole replies. A
// serial line cuts a reply anywhere, so this reads a stream: a bracketed reply runs from "[[[" for
// the 13 bytes around the content length it states, and must end in "]]]" with a matching
// checksum; an acknowledgement ("O") and a manual-steps reply ("MS" and four digits) count only
// between replies. Bytes that begin nothing (line ends, noise) are skipped, a garbled reply is
// dropped with a log line and reading goes on at the next "[[[".
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class RobotReplyReader {
public:
    struct Handlers {
        // The whole bracketed packet (brackets included) and its reply letter.
        std::function<void(std::uint8_t letter, std::span<const std::uint8_t> packet)> reply;
        std::function<void()> acknowledged;
        // The four characters after "MS".
        std::function<void(std::span<const std::uint8_t> digits)> manual_steps;
    };

    // The longest content a who-am-I or live-data reply can have; a longer stated length is garbage.
    static constexpr std::size_t MAX_SHORT_REPLY_CONTENT = 256;

    explicit RobotReplyReader(Handlers handlers) : handlers_(std::move(handlers)) {}

    void Read(std::span<const std::uint8_t> piece);
    // Forgets a reply half received (the line went away).
    void Clear() { buffer_.clear(); }
    std::size_t Pending() const { return buffer_.size(); }

private:
    enum class Step { NeedMore, Consumed };
    Step take_reply();
    Step take_manual_steps();
    void skip_noise();

    Handlers handlers_;
    std::vector<std::uint8_t> buffer_;
};
