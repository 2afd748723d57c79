#pragma once
// Recordings as a controller sends them in answer to a receive request: a 32-bit move count,
// then one 24-byte record of six 32-bit little-endian fields per move.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace testing_support {

struct RecordedMove {
    std::uint32_t type = 0;
    std::uint32_t duration_ms = 0;
    std::uint32_t delay_ms = 0;
    std::uint32_t speed = 0;
    std::uint32_t previous = 1;  // 0 starts with the move before, 1 after it
    std::uint32_t start_ms = 0;
};

inline std::vector<std::uint8_t> recording_of(std::span<const RecordedMove> moves) {
    std::vector<std::uint8_t> bytes;
    auto put = [&bytes](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    put(static_cast<std::uint32_t>(moves.size()));
    for (const RecordedMove& m : moves) {
        put(m.type), put(m.duration_ms), put(m.start_ms), put(m.delay_ms), put(m.speed), put(m.previous);
    }
    return bytes;
}

inline std::vector<std::uint8_t> recording_of(std::initializer_list<RecordedMove> moves) {
    return recording_of(std::span<const RecordedMove>(moves.begin(), moves.size()));
}

}  // namespace testing_support
