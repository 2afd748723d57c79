#pragma once
// Cuts controller frames out of the byte stream of a link, checks their CRC and hands each good
// frame's payload on. Each link (USB serial, Wi-Fi) owns one and runs a reading pass after every
// read that returned bytes.
//
// A pass decodes again, from the start, whatever has accumulated since the last frame ended. Three
// choices keep frames from being lost or stuck:
//  - bytes that follow a frame in the same read stay for the next pass (the start of the next
//    frame is not thrown away with the one that ended);
//  - a length above the largest frame the protocol uses resets the reader at once instead of
//    waiting for data that never comes;
//  - a stray start byte just before a frame's two start bytes is skipped, so the frame is read
//    from its real start.
// A frame that stops arriving is dropped by the watchdog one second after the first pass that met
// its first start byte; the watchdog runs as a named delayed call ("State_Timer") of the owning
// component.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Constants.h"

namespace engine {
class Component;
}

class FrameReader {
public:
    // payload_hex: the payload as upper-case hex text, LAST byte first (the dispatcher reverses it
    // where it needs wire order); command: the frame's command byte. A handler that throws loses
    // that frame only: the failure is logged and reading goes on.
    using Handler = std::function<void(const std::string& payload_hex, std::uint8_t command)>;

    // The largest data length accepted: recorded programs (4 + 24 bytes per move) are the longest
    // replies and stay far below it.
    static constexpr int MAX_DATA_LENGTH = 8192;
    static constexpr double WATCHDOG_SECONDS = 1.0;

    // watchdog_owner: the component whose delayed calls run the watchdog; without one (tools,
    // fuzzing) an unfinished frame waits for the next pass.
    explicit FrameReader(Handler on_frame, engine::Component* watchdog_owner = nullptr);

    // One reading pass over the bytes just read.
    void Read_Bytes(std::span<const std::uint8_t> bytes);

    // Resets the reader record (not the pending bytes).
    void init_qvt_mu();
    // The watchdog: forgets the pending bytes of a frame that did not complete.
    void State_Timer();
    // Forgets everything, as when the link closes, pending watchdog included; a pass under way
    // stops handing frames on.
    void clear();

    const Constants::qvt_uart& qvt_mu() const { return qvt_mu_; }
    const std::vector<std::uint8_t>& temporary_bytes_list() const { return temporary_bytes_list_; }
    std::uint8_t received_command() const { return received_command_; }
    // The address of the frame being handed on; valid inside the handler.
    std::uint16_t handed_address() const { return handed_address_; }

private:
    void Read_Bytes_State_Machine_Arr(const std::vector<std::uint8_t>& bytes);
    void put_read_byte(std::uint8_t b);
    void put_returned_data(std::uint8_t b);
    void discard_collected();
    void end_frame();
    void Reading_Data_Finish();
    void schedule_watchdog();
    void cancel_watchdog();

    Handler on_frame_;
    engine::Component* watchdog_owner_;
    Constants::qvt_uart qvt_mu_;
    std::vector<std::uint8_t> temporary_bytes_list_;
    std::uint8_t received_command_ = 0;
    std::uint16_t handed_address_ = 0;
    // Position in the pass's copy where the frame being read began, and whether clear() cut the
    // pass short.
    std::size_t frame_start_ = 0;
    bool pass_abandoned_ = false;
};
