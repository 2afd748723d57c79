#pragma once
// The screen module's bootloader spoken over the controller's framed protocol, with a writer and
// a reader of its own: the start command, the image in numbered chunks of 124 bytes that the
// screen acknowledges one by one with the offset it took, and the closing length and checksum.
// It runs on the upload thread; a reader waits at most its time-out for an answer, and ends at
// once when the caller cancels (closing the panel, the screen going silent).
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class SerialPort;
}

class ScreenBootloaderLink {
public:
    struct MsgStructType {
        std::uint16_t address = 0;
        std::uint8_t recCmd = 0;
        int frameType = 0;
        std::vector<std::uint8_t> recData;
    };
    enum BYTES_NUMBERS {
        BYTE_START0 = 0, BYTE_START1 = 1, BYTE_ADDR_LOW = 2, BYTE_ADDR_HIGH = 3, BYTE_CMD = 4,
        BYTE_FRAME_TYPE = 5, BYTE_DATA_LEN_L = 6, BYTE_DATA_LEN_H = 7, BYTE_FIRST_DATA_BYTE = 8, BYTE_EXTRA_BYTES = 8
    };
    enum FRAME_TYPES { FRAME_GET_ASK = 0x40, FRAME_GET_ANS = 0x41, FRAME_SET_ASK = 0x50, FRAME_SET_ANS = 0x51 };
    static constexpr std::uint8_t kStartByte = 0x2A;
    static constexpr std::uint32_t bufSize = 128;
    static constexpr std::uint32_t kChunkBytes = bufSize - 4;

    ScreenBootloaderLink(platform::SerialPort& port, const std::atomic<bool>& cancelled, int answer_timeout_ms)
        : port_(port), cancelled_(cancelled), answer_timeout_ms_(answer_timeout_ms) {}

    // The bytes of one frame: start bytes, address, command, frame type, data length, data, CRC.
    static std::vector<std::uint8_t> frame_of(const MsgStructType& msg);

    void Send(const MsgStructType& msg);
    // The next frame whose CRC is right, or nothing after timeout_ms, on cancelling or when the
    // port fails.
    std::optional<MsgStructType> receive(int timeout_ms);
    void startBootloader();
    // The chunks and the closing command; share_sent follows the image sent, 0 to 1. False, with
    // the reason in the log, when the screen did not take the whole image.
    bool fwUpload(std::span<const std::uint8_t> fwData, std::atomic<float>& share_sent);

private:
    std::optional<std::uint8_t> next_byte(long long deadline_ms);

    platform::SerialPort& port_;
    const std::atomic<bool>& cancelled_;
    int answer_timeout_ms_;
    std::vector<std::uint8_t> pending_;
    std::size_t pending_at_ = 0;
};
