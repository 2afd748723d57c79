/*
 * Plays the receiving end of a chunked upload on a thread of its own: serve() gathers bytes from
 * the pty and cuts them into frames, handle() acts on those whose CRC is right, and answer()
 * writes the replies. The thread runs from constructor to destructor, so the PtyPair must outlive
 * the object. The mutex guards the memory, the image and the chosen fault; the counters and flags
 * are atomics that a test can read while the upload runs.
 */
#include "FakeScreenBootloader.h"

#include "link/Crc_Calculation.h"

namespace testing_support {

// thread_ is the last member declared, so the mutex, buffers and counters exist before serve() can
// touch them.
FakeScreenBootloader::FakeScreenBootloader(PtyPair& pty) : pty_(pty), thread_([this] { serve(); }) {}

FakeScreenBootloader::~FakeScreenBootloader() {
    stopping_ = true;
    thread_.join();
}

void FakeScreenBootloader::fault_at(int chunk, Fault fault) {
    std::lock_guard lock(mutex_);
    fault_chunk_ = chunk;
    fault_ = fault;
}

std::optional<std::vector<std::uint8_t>> FakeScreenBootloader::image() const {
    std::lock_guard lock(mutex_);
    return image_;
}

void FakeScreenBootloader::serve() {
    std::vector<std::uint8_t> bytes;
    while (!stopping_) {
        // The wait is limited so that stopping_ is looked at again even on a quiet line; the
        // destructor's join depends on it.
        if (!pty_.wait_master_readable(20)) continue;
        const std::vector<std::uint8_t> got = pty_.read_master();
        bytes.insert(bytes.end(), got.begin(), got.end());
        // One read may bring part of a frame or several; an incomplete rest stays in bytes for the
        // next round.
        for (;;) {
            while (bytes.size() >= 2 && !(bytes[0] == 0x2A && bytes[1] == 0x2A)) bytes.erase(bytes.begin());
            if (bytes.size() < 8) break;
            // Eight header bytes, the data, two CRC bytes. Length bytes 0x04, 0x01 (low first)
            // mean 260 data bytes, so 270 in all.
            const std::size_t size = 8 + (bytes[6] | bytes[7] << 8) + 2;
            if (bytes.size() < size) break;
            const std::vector<std::uint8_t> frame(bytes.begin(), bytes.begin() + static_cast<long>(size));
            bytes.erase(bytes.begin(), bytes.begin() + static_cast<long>(size));
            // The frame has already left the buffer, so one with a wrong CRC is dropped whole and
            // gets no reply.
            if (Crc_Calculation::Crc16_check_known(frame)) handle(frame);
        }
    }
}

void FakeScreenBootloader::handle(const std::vector<std::uint8_t>& frame) {
    const std::uint8_t command = frame[4];
    const std::vector<std::uint8_t> data(frame.begin() + 8, frame.end() - 2);
    if (command == 1) {
        answer(1, {0xAA});
        ++identifications_;
        return;
    }
    if (command == 0x77) {
        started_ = true;
        return;
    }
    if (command == 3 && data.size() >= 4) {
        // Low byte first: 00 10 00 00 is offset 0x1000. The top byte is cast before its shift
        // because a set high bit would not fit a signed int.
        const std::uint32_t offset = data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24;
        Fault fault = Fault::None;
        {
            std::lock_guard lock(mutex_);
            // chunks_ still holds this chunk's number here. A chunk sent again gets the next
            // number, so the fault strikes once: with chunk 2 dropped, its repeat is number 3 and
            // is stored.
            if (chunks_ == fault_chunk_) fault = fault_;
            if (fault == Fault::None || fault == Fault::Repeat) {
                // Memory only grows, and gaps read 0xFF. Offset 256 with 128 content bytes needs
                // 384.
                if (memory_.size() < offset + data.size() - 4) memory_.resize(offset + data.size() - 4, 0xFF);
                std::copy(data.begin() + 4, data.end(), memory_.begin() + offset);
            }
        }
        ++chunks_;
        if (fault == Fault::Drop) return;
        // A refused chunk is acknowledged one byte too high and was not stored above.
        const std::uint32_t taken = fault == Fault::Refuse ? offset + 1 : offset;
        const std::vector<std::uint8_t> ack{static_cast<std::uint8_t>(taken), static_cast<std::uint8_t>(taken >> 8),
                                            static_cast<std::uint8_t>(taken >> 16), static_cast<std::uint8_t>(taken >> 24)};
        answer(3, ack);
        if (fault == Fault::Repeat) answer(3, ack);
        return;
    }
    if (command == 6 && data.size() == 6) {
        const std::uint32_t length = data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24;
        const std::uint16_t crc = static_cast<std::uint16_t>(data[4] | data[5] << 8);
        bool good = false;
        {
            std::lock_guard lock(mutex_);
            if (length <= memory_.size()) {
                // The image is kept even when the CRC then differs; a length beyond the memory
                // leaves it untouched and answers 0.
                image_ = std::vector<std::uint8_t>(memory_.begin(), memory_.begin() + length);
                good = Crc_Calculation::Crc16_calculate(*image_) == crc;
            }
        }
        answer(6, {static_cast<std::uint8_t>(good ? 1 : 0)});
    }
}

void FakeScreenBootloader::answer(std::uint8_t command, const std::vector<std::uint8_t>& data) {
    // The length's high byte is fixed at 0, so data must stay below 256 bytes; the callers send 1
    // or 4.
    std::vector<std::uint8_t> frame{0x2A, 0x2A, 0xFF, 0xFF, command, 0x51, static_cast<std::uint8_t>(data.size()), 0};
    frame.insert(frame.end(), data.begin(), data.end());
    const std::uint16_t crc = Crc_Calculation::Crc16_calculate(frame);
    frame.push_back(static_cast<std::uint8_t>(crc));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    pty_.write_master(frame);
}

}  // namespace testing_support
