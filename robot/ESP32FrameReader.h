#pragma once
// Cuts the ESP32 controller's frames out of its byte stream, in whatever pieces the serial line
// delivers them. A frame runs from "[[[<<" to ">>]]]" and states no length, so the reader knows
// the layouts: live data (R D) always carries 80 bytes and must be closed right after them;
// any other frame ends at the first ">>]]]" (a who-am-I not before its 27th byte). A frame that
// is cut off (another frame begins before it is closed), too long or never closed is dropped
// with a log line, and reading goes on at the next frame start; bytes between frames (line
// ends, noise) are skipped. The reader never holds more than MAX_PENDING bytes.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class ESP32FrameReader {
public:
    using Handler = std::function<void(std::uint8_t type1, std::uint8_t type2, std::span<const std::uint8_t> payload)>;

    static constexpr std::size_t MAX_PENDING = 4096;

    explicit ESP32FrameReader(Handler handler) : handler_(std::move(handler)) {}

    void Read(std::span<const std::uint8_t> piece);
    // Forgets a frame half received (the line went away or a new port is read).
    void Clear() { buffer_.clear(); }
    std::size_t Pending() const { return buffer_.size(); }

private:
    enum class Step { NeedMore, Consumed };
    Step take_frame();
    void drop_frame(const char* why);
    void skip_to_frame_start();

    Handler handler_;
    std::vector<std::uint8_t> buffer_;
};
