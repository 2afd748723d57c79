#include "ScreenBootloaderLink.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "link/Crc_Calculation.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"

namespace {

constexpr std::uint8_t kStartBootloader = 0x77, kChunk = 3, kEndOfImage = 6;
constexpr int kClosingTimeoutMs = 4500;

long long now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void put_u16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

std::uint32_t u32_of(const std::vector<std::uint8_t>& data) {
    return data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

}  // namespace

std::vector<std::uint8_t> ScreenBootloaderLink::frame_of(const MsgStructType& msg) {
    std::vector<std::uint8_t> frame{kStartByte, kStartByte};
    put_u16(frame, msg.address);
    frame.push_back(msg.recCmd);
    frame.push_back(static_cast<std::uint8_t>(msg.frameType));
    put_u16(frame, static_cast<std::uint32_t>(msg.recData.size()));
    frame.insert(frame.end(), msg.recData.begin(), msg.recData.end());
    put_u16(frame, Crc_Calculation::Crc16_calculate(frame));
    return frame;
}

void ScreenBootloaderLink::Send(const MsgStructType& msg) {
    if (!port_.is_open()) return;
    port_.write(frame_of(msg));
}

std::optional<std::uint8_t> ScreenBootloaderLink::next_byte(long long deadline_ms) {
    while (pending_at_ == pending_.size()) {
        if (cancelled_.load(std::memory_order_acquire) || now_ms() >= deadline_ms || !port_.is_open()) return std::nullopt;
        pending_.resize(256);
        pending_at_ = 0;
        pending_.resize(port_.read_some(pending_));
        // A short pause between empty reads: the port has no wait of its own.
        if (pending_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pending_[pending_at_++];
}

std::optional<ScreenBootloaderLink::MsgStructType> ScreenBootloaderLink::receive(int timeout_ms) {
    const long long deadline = now_ms() + timeout_ms;
    try {
        for (;;) {
            std::optional<std::uint8_t> byte = next_byte(deadline);
            if (!byte) return std::nullopt;
            if (*byte != kStartByte) continue;
            if (!(byte = next_byte(deadline))) return std::nullopt;
            if (*byte != kStartByte) continue;
            std::vector<std::uint8_t> frame{kStartByte, kStartByte};
            for (int i = 0; i < 6; ++i) {
                if (!(byte = next_byte(deadline))) return std::nullopt;
                frame.push_back(*byte);
            }
            const std::size_t length = frame[BYTE_DATA_LEN_L] | frame[BYTE_DATA_LEN_H] << 8;
            for (std::size_t i = 0; i < length + 2; ++i) {
                if (!(byte = next_byte(deadline))) return std::nullopt;
                frame.push_back(*byte);
            }
            if (!Crc_Calculation::Crc16_check_known(frame)) {
                engine::Log::warning("A screen answer with a wrong CRC was dropped");
                continue;
            }
            MsgStructType msg;
            msg.address = static_cast<std::uint16_t>(frame[BYTE_ADDR_LOW] | frame[BYTE_ADDR_HIGH] << 8);
            msg.recCmd = frame[BYTE_CMD];
            msg.frameType = frame[BYTE_FRAME_TYPE];
            msg.recData.assign(frame.begin() + BYTE_FIRST_DATA_BYTE, frame.end() - 2);
            return msg;
        }
    } catch (const platform::IoError& e) {
        engine::Log::error(std::string("The screen's port failed: ") + e.what());
        return std::nullopt;
    }
}

void ScreenBootloaderLink::startBootloader() { Send({.address = 2, .recCmd = kStartBootloader, .frameType = 0, .recData = {}}); }

bool ScreenBootloaderLink::fwUpload(std::span<const std::uint8_t> fwData, std::atomic<float>& share_sent) {
    if (fwData.empty()) return false;
    pending_.clear();
    pending_at_ = 0;
    std::array<std::uint8_t, 256> stale;
    while (port_.read_some(stale) > 0) {
    }
    const std::uint32_t length = static_cast<std::uint32_t>(fwData.size());
    std::uint32_t fwIndex = 0;
    MsgStructType message{.address = 0xFFFF, .recCmd = kChunk, .frameType = 0, .recData = {}};
    while (fwIndex < length) {
        message.recData.clear();
        put_u32(message.recData, fwIndex);
        const std::uint32_t remaining = length - fwIndex;
        const auto chunk = fwData.subspan(fwIndex, std::min(remaining, kChunkBytes));
        message.recData.insert(message.recData.end(), chunk.begin(), chunk.end());
        if (remaining <= kChunkBytes)
            while (message.recData.size() % 4 != 0) message.recData.push_back(0xFF);
        Send(message);
        share_sent.store(static_cast<float>(fwIndex) / static_cast<float>(length), std::memory_order_release);
        std::optional<MsgStructType> answer = receive(answer_timeout_ms_);
        if (!answer || answer->recData.size() != 4) {
            engine::Log::error("Firmware uploading no answer");
            return false;
        }
        if (u32_of(answer->recData) != fwIndex) {
            engine::Log::error("Firmware uploading error");
            return false;
        }
        fwIndex += kChunkBytes;
        // The screen's answer names the address, command and frame type of the next chunk.
        message = std::move(*answer);
    }
    message.recCmd = kEndOfImage;
    message.recData.clear();
    put_u32(message.recData, length);
    put_u16(message.recData, Crc_Calculation::Crc16_calculate(fwData));
    Send(message);
    const std::optional<MsgStructType> answer = receive(std::min(answer_timeout_ms_, kClosingTimeoutMs));
    if (!answer || answer->recData.size() != 1) {
        engine::Log::error("Firmware CRC no answer");
        return false;
    }
    if (answer->recData[0] != 1) {
        engine::Log::error("Firmware CRC error");
        return false;
    }
    share_sent.store(1.0f, std::memory_order_release);
    engine::Log::info("Success! Firmware uploading finished.");
    return true;
}
