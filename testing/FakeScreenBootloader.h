#pragma once
// The screen module's bootloader on the master side of a pty, for tests of the screen upload: it
// takes the start command, keeps each chunk at the offset it names and acknowledges it, and at the
// closing command answers 1 when the length and CRC match what it holds. Asked who it is (command 1),
// it answers with a frame whose data is the byte 0xAA, as a screen waiting in its bootloader does.
// A test can make it drop
// (no answer), repeat (answer twice) or refuse (acknowledge a wrong offset) one chunk.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "PtyPair.h"

namespace testing_support {

class FakeScreenBootloader {
public:
    enum class Fault { None, Drop, Repeat, Refuse };

    explicit FakeScreenBootloader(PtyPair& pty);
    ~FakeScreenBootloader();
    FakeScreenBootloader(const FakeScreenBootloader&) = delete;
    FakeScreenBootloader& operator=(const FakeScreenBootloader&) = delete;

    // The fault for the chunk with this number (0 the first), set before the upload starts.
    void fault_at(int chunk, Fault fault);

    bool started() const { return started_.load(); }
    int chunks() const { return chunks_.load(); }
    // Identification requests answered so far (counted once the answer is written).
    int identifications() const { return identifications_.load(); }
    // The image the closing command named, cut to its length; nothing before it came.
    std::optional<std::vector<std::uint8_t>> image() const;

private:
    void serve();
    void handle(const std::vector<std::uint8_t>& frame);
    void answer(std::uint8_t command, const std::vector<std::uint8_t>& data);

    PtyPair& pty_;
    int fault_chunk_ = -1;
    Fault fault_ = Fault::None;
    std::atomic<bool> started_{false};
    std::atomic<int> chunks_{0};
    std::atomic<int> identifications_{0};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> memory_;
    std::optional<std::vector<std::uint8_t>> image_;
    std::thread thread_;
};

}  // namespace testing_support
