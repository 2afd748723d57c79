/*
 * Turns received bytes into CRC-checked frames and hands each good payload to a callback. A pass
 * appends the new bytes to the pending ones, resets the record and runs the state machine from the
 * first pending byte, then keeps only an unfinished frame for the next pass. Two-byte fields
 * arrive low byte first, and the payload is reversed before it goes on. The handler runs inside
 * the pass and may call clear(), which ends that pass early.
 */
#include "FrameReader.h"

#include <exception>

#include "Crc_Calculation.h"
#include "HexText.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

using State = Constants::qvt_uart_state_t;

namespace {
// Scheduling and cancelling must use the same name, or the watchdog of a finished frame would
// still fire.
constexpr const char* kWatchdogName = "State_Timer";
}

FrameReader::FrameReader(Handler on_frame, engine::Component* watchdog_owner)
    : on_frame_(std::move(on_frame)), watchdog_owner_(watchdog_owner) {}

void FrameReader::init_qvt_mu() {
    received_command_ = 0;
    qvt_mu_ = Constants::qvt_uart{};
}

void FrameReader::clear() {
    temporary_bytes_list_.clear();
    init_qvt_mu();
    // A watchdog left from this connection would cut the first reply of the next one.
    cancel_watchdog();
    // Stops the state machine when the handler calls this in mid-pass, and keeps Read_Bytes from
    // putting bytes of its copy back into the list just emptied.
    pass_abandoned_ = true;
}

void FrameReader::State_Timer() {
    temporary_bytes_list_.clear();
    // p_data and data_returned keep their bytes here; the next pass empties them through
    // init_qvt_mu().
    qvt_mu_.index = 0;
    qvt_mu_.state = State::QVT_UART_IDLE;
    // Later passes over the same lost frame scheduled further calls; they must not cut a frame
    // that starts after this reset.
    cancel_watchdog();
    engine::Log::error("Reset State");
}

void FrameReader::Read_Bytes(std::span<const std::uint8_t> bytes) {
    temporary_bytes_list_.insert(temporary_bytes_list_.end(), bytes.begin(), bytes.end());
    init_qvt_mu();
    // The pass walks a copy because the pending list is reassigned at each frame's end and may be
    // cleared by the handler, which would invalidate the iteration.
    const std::vector<std::uint8_t> copy = temporary_bytes_list_;
    pass_abandoned_ = false;
    frame_start_ = 0;
    Read_Bytes_State_Machine_Arr(copy);
    if (pass_abandoned_) return;
    // Keep only the frame still being read; bytes before it can never become part of a frame.
    if (qvt_mu_.state == State::QVT_UART_IDLE) temporary_bytes_list_.clear();
    else temporary_bytes_list_.assign(copy.begin() + static_cast<std::ptrdiff_t>(frame_start_), copy.end());
}

// While a frame is read, index equals the size of p_data; the data state relies on this to find
// the payload's end.
void FrameReader::put_read_byte(std::uint8_t b) {
    qvt_mu_.p_data.push_back(b);
    ++qvt_mu_.index;
}

void FrameReader::put_returned_data(std::uint8_t b) { qvt_mu_.data_returned.push_back(b); }

void FrameReader::discard_collected() {
    qvt_mu_.index = 0;
    qvt_mu_.p_data.clear();
    qvt_mu_.data_returned.clear();
}

void FrameReader::Read_Bytes_State_Machine_Arr(const std::vector<std::uint8_t>& bytes) {
    auto& mu = qvt_mu_;
    for (std::size_t i = 0; i < bytes.size() && !pass_abandoned_; ++i) {
        const std::uint8_t b = bytes[i];
        switch (mu.state) {
            case State::QVT_UART_IDLE:
                if (b == Constants::START_BYTE) {
                    frame_start_ = i;
                    // Each later pass over an unfinished frame comes through here again and
                    // schedules one more call; the earliest one sets the deadline.
                    schedule_watchdog();
                    put_read_byte(b);
                    mu.state = State::QVT_UART_START_BYTE;
                }
                break;
            case State::QVT_UART_START_BYTE:
                if (b == Constants::START_BYTE) {
                    put_read_byte(b);
                    mu.state = State::QVT_UART_ADDRESS_BYTE_LSB;
                } else {
                    // A lone start byte: no frame began, so nothing is left for the watchdog.
                    cancel_watchdog();
                    discard_collected();
                    mu.state = State::QVT_UART_IDLE;
                }
                break;
            case State::QVT_UART_ADDRESS_BYTE_LSB:
                // No address begins with a start byte: a third one means the first was stray, and
                // the frame begins at the last two.
                if (b == Constants::START_BYTE) {
                    // The two start bytes already stored serve for the last two, so b is not
                    // stored and index stays 2. With start bytes at 0, 1 and 2, frame_start_
                    // becomes 1.
                    frame_start_ = i - 1;
                    break;
                }
                mu.address = b;
                put_read_byte(b);
                mu.state = State::QVT_UART_ADDRESS_BYTE_MSB;
                break;
            case State::QVT_UART_ADDRESS_BYTE_MSB:
                mu.address = static_cast<std::uint16_t>(mu.address | (b << 8));
                put_read_byte(b);
                mu.state = State::QVT_UART_COMMAND;
                break;
            case State::QVT_UART_COMMAND:
                mu.command = b;
                received_command_ = b;
                put_read_byte(b);
                mu.state = State::QVT_UART_FRAMETYPE;
                break;
            case State::QVT_UART_FRAMETYPE:
                mu.frametype = b;
                put_read_byte(b);
                mu.state = State::QVT_UART_LENGTH_BYTE_LSB;
                break;
            case State::QVT_UART_LENGTH_BYTE_LSB:
                // Plain assignment wipes the high byte left by an earlier frame before the next
                // state ORs in its own: 0x10 then 0x01 gives 0x0110.
                mu.length = b;
                put_read_byte(b);
                mu.state = State::QVT_UART_LENGTH_BYTE_MSB;
                break;
            case State::QVT_UART_LENGTH_BYTE_MSB:
                mu.length = static_cast<std::uint16_t>(mu.length | (b << 8));
                put_read_byte(b);
                mu.state = State::QVT_UART_DATA;
                if (mu.length > MAX_DATA_LENGTH) {
                    engine::Log::warning("Frame length " + std::to_string(mu.length) +
                                         " is larger than any reply; reading starts again");
                    cancel_watchdog();
                    discard_collected();
                    mu.state = State::QVT_UART_IDLE;
                }
                break;
            case State::QVT_UART_DATA:
                // Eight header bytes are stored by now, so index - 7 is the number, from 1, of the
                // next payload byte. With length 2, indexes 8 and 9 are payload and index 10 gives
                // 3 > 2, so that byte is the low CRC byte. With length 0 the first byte here
                // already is.
                if (mu.index - 7 <= mu.length) {
                    put_read_byte(b);
                    put_returned_data(b);
                } else {
                    mu.crc16 = b;
                    mu.state = State::QVT_UART_CRC_BYTE_MSB;
                }
                break;
            case State::QVT_UART_CRC_BYTE_MSB:
                cancel_watchdog();
                mu.crc16 = static_cast<std::uint16_t>(mu.crc16 | (b << 8));
                // The frame's bytes are spent whatever its hand-off does: they must never be
                // decoded again by a later pass.
                temporary_bytes_list_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(i + 1), bytes.end());
                end_frame();
                break;
        }
    }
}

void FrameReader::end_frame() {
    // p_data runs from the two start bytes to the last payload byte; the CRC bytes go straight
    // into crc16 and stay out of the sum.
    if (Crc_Calculation::Crc16_check(qvt_mu_.p_data, qvt_mu_.crc16)) {
        Reading_Data_Finish();
    } else {
        std::vector<std::uint8_t> payload(qvt_mu_.data_returned.rbegin(), qvt_mu_.data_returned.rend());
        engine::Log::debug("===========> data hex : " + HexText::from_bytes(payload));
        engine::Log::debug("  <===========");
        engine::Log::warning("Problem");
        discard_collected();
    }
    qvt_mu_.index = 0;
    qvt_mu_.state = State::QVT_UART_IDLE;
}

void FrameReader::Reading_Data_Finish() {
    std::vector<std::uint8_t> payload(qvt_mu_.data_returned.rbegin(), qvt_mu_.data_returned.rend());
    const std::uint8_t command = received_command_;
    handed_address_ = qvt_mu_.address;
    // Payload, command and address are copied out first, because this reset wipes all three from
    // the record.
    init_qvt_mu();
    // A reply the link cannot handle is lost on its own; reading goes on with the next one.
    try {
        on_frame_(HexText::from_bytes(payload), command);
    } catch (const std::exception& e) {
        const std::uint8_t raw[1] = {command};
        engine::Log::error("Reply " + HexText::from_bytes(raw) + " could not be handled: " + e.what());
    }
}

void FrameReader::schedule_watchdog() {
    if (!watchdog_owner_) return;
    // The delayed call holds a plain pointer to this reader, so the reader must still exist when
    // it fires; clear() cancels a pending call.
    watchdog_owner_->invoke(kWatchdogName, WATCHDOG_SECONDS, [this] { State_Timer(); });
}

void FrameReader::cancel_watchdog() {
    if (watchdog_owner_) watchdog_owner_->cancel_invoke(kWatchdogName);
}
