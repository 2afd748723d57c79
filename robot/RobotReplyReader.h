#pragma once
// Turns the robot's bytes, in whatever pieces a transport delivers them, into whole replies. A
// serial line cuts a reply anywhere, so this reads a stream. A bracketed reply runs from "[[[" to
// its closing "]]]": a who-am-I and a live-data reply end where their content's layout ends, a
// manual program (text, which holds no "]]]") where its length field says when the brackets stand
// there, else at its first closing brackets. The robot need not fill the length field and the
// checksum (they are logged when they disagree, never used to refuse a reply); only a program
// whose length field is wrong and whose checksum is "]]" cannot be told from its closing when a
// read ends among the brackets, and is taken as closed there. An acknowledgement ("O") and a
// manual-steps reply ("MS" and four digits) count only between replies. Bytes that begin nothing
// (line ends, noise) are skipped; a reply not closed where it must be is dropped with a log line,
// its bytes taken for nothing, and reading goes on at the next "[[[".
#include <cstdint>
#include <functional>
#include <optional>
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
    // The content length of the reply at the front by its letter's rule; nothing while too few
    // bytes have arrived to tell.
    std::optional<std::size_t> content_length(std::uint8_t letter) const;
    bool closed_after(std::size_t content) const;

    Handlers handlers_;
    std::vector<std::uint8_t> buffer_;
};
