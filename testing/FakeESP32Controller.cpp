/*
 * Plays the controller's end of a pty line. Bytes read by poll() collect in rx_, are cut into
 * frames, change the stored state and may call for a reply. Replies pass through send(), which
 * applies the faults and puts them into out_ directly or by way of delayed_; poll() then writes
 * from out_. Write data that arrives becomes the base of the live data sent back. Nothing is read
 * or written between polls, so a test has to keep calling poll().
 */
#include "FakeESP32Controller.h"

#include <algorithm>

#include "PtyPair.h"

namespace testing_support {

namespace {

const std::string START = "[[[<<";
const std::string END = ">>]]]";

bool at(const std::vector<std::uint8_t>& bytes, std::size_t i, const std::string& text) {
    return i + text.size() <= bytes.size() && std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i));
}

// Returns npos when the text is absent; a start beyond the end is clamped, so short buffers can be
// searched.
std::size_t find(const std::vector<std::uint8_t>& bytes, const std::string& text, std::size_t from) {
    const auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size())), bytes.end(), text.begin(), text.end());
    return it == bytes.end() ? std::string::npos : static_cast<std::size_t>(it - bytes.begin());
}

}  // namespace

// Eighty zeros from the start let live_data_payload() index all seven port blocks before any write
// data has arrived.
FakeESP32Controller::FakeESP32Controller(PtyPair& pty) : pty_(pty), write_data_(80, 0) {}

std::size_t FakeESP32Controller::count(const std::string& request) const {
    return static_cast<std::size_t>(std::count(requests_.begin(), requests_.end(), request));
}

// The payload starts at offset 8: five start characters, the separator and two type letters.
std::vector<std::uint8_t> FakeESP32Controller::frame(char type1, char type2, const std::vector<std::uint8_t>& payload, char separator) {
    std::vector<std::uint8_t> bytes(START.begin(), START.end());
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(separator), static_cast<std::uint8_t>(type1), static_cast<std::uint8_t>(type2)});
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    bytes.insert(bytes.end(), END.begin(), END.end());
    bytes.insert(bytes.end(), {'\r', '\n'});
    return bytes;
}

std::vector<std::uint8_t> FakeESP32Controller::who_am_i_payload() const {
    std::vector<std::uint8_t> payload(answers.edition.begin(), answers.edition.end());
    // Cuts or pads the edition to two characters, which keeps the later fields at fixed offsets:
    // the MAC at 10, the serial at 16 and the name at 26.
    payload.resize(2, ' ');
    payload.insert(payload.end(), {answers.characteristics, answers.hardware_version, answers.hardware_subversion,
                                   answers.firmware_version, answers.firmware_subversion, 0, 0, 0});
    payload.insert(payload.end(), answers.mac.begin(), answers.mac.end());
    std::string serial = answers.serial;
    serial.resize(10, '0');
    payload.insert(payload.end(), serial.begin(), serial.end());
    payload.insert(payload.end(), answers.name.begin(), answers.name.end());
    payload.push_back(0);
    return payload;
}

std::vector<std::uint8_t> FakeESP32Controller::live_data_payload() const {
    // The controller reports the kinds it was told, with the state of each component.
    std::vector<std::uint8_t> payload = write_data_;
    payload[0] = 1;
    payload[1] = answers.battery;
    for (std::size_t k = 0; k < 7; ++k) {
        // Each port has a block of ten bytes from offset 10, the kind first and its data after it:
        // port 2 has its kind at 30 and data byte 0 at 31.
        std::uint8_t* data = &payload[11 + 10 * k];
        // Read before the state overwrites it: the sensitivity arrives in the same byte that
        // carries the state on the way back.
        const std::uint8_t sensitivity = data[0];
        data[0] = answers.port_state[k];
        // An IR sensor says the sensitivity it uses in data byte 1.
        if ((payload[10 + 10 * k] & 0x0F) == 3) data[1] = sensitivity;
    }
    return payload;
}

void FakeESP32Controller::send(std::vector<std::uint8_t> bytes) {
    if (faults.silent) return;
    if (faults.unclosed_next_frame) {
        // Takes off the five end characters and the CR LF, seven bytes in all.
        bytes.resize(bytes.size() - END.size() - 2);
        faults.unclosed_next_frame = false;
    }
    if (faults.unplug_after_bytes > 0) {
        bytes.resize(std::min(bytes.size(), faults.unplug_after_bytes));
        faults.unplug_after_bytes = 0;
        // The line cannot drop here, since the shortened frame still has to be written; poll()
        // hangs up once out_ is empty.
        unplug_when_written_ = true;
    }
    if (faults.garbage_between_frames) {
        const std::string noise = "\r\nboot:0x13 >>]]] [[[ noise\r\n";
        out_.insert(out_.end(), noise.begin(), noise.end());
    }
    if (faults.answer_after_polls > 0) delayed_.push_back({faults.answer_after_polls, std::move(bytes)});
    else out_.insert(out_.end(), bytes.begin(), bytes.end());
}

// A whole frame at the front of rx_; false while it is incomplete.
bool FakeESP32Controller::take_frame() {
    // Eight bytes are needed before both type letters can be read.
    if (rx_.size() < 8) return false;
    const char type1 = static_cast<char>(rx_[6]), type2 = static_cast<char>(rx_[7]);
    if (type1 == 'W' && type2 == 'P' && faults.hang_up_on_program) {
        hang_up();
        return false;
    }
    // Write data has its fixed size; a program or a request ends at the first ">>]]]".
    std::size_t end = find(rx_, END, 8);
    if (type1 == 'W' && type2 == 'D') {
        // 93 is 8 bytes of head, 80 of payload and 5 of end mark. Counting them keeps a payload
        // that happens to contain the end characters from being cut short; the first end mark
        // found counts only if none stands at offset 88.
        if (rx_.size() < 93) return false;
        if (at(rx_, 88, END)) end = 88;
    }
    if (end == std::string::npos) return false;
    const std::vector<std::uint8_t> payload(rx_.begin() + 8, rx_.begin() + static_cast<std::ptrdiff_t>(end));
    last_frame_.assign(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(end + END.size()));
    rx_.erase(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(end + END.size()));
    // Write data of another size is taken off rx_ but not stored, so write_data_ keeps its 80
    // bytes.
    if (type1 == 'W' && type2 == 'D' && payload.size() == 80) {
        write_data_ = payload;
        ++write_data_frames_;
    } else if (type1 == 'W' && type2 == 'P') {
        programs_.push_back(payload);
    } else if (type1 == 'W' && type2 == 'C') {
        const std::string request(payload.begin(), payload.end());
        requests_.push_back(request);
        if (request == "REQWHO") send(frame('R', 'W', who_am_i_payload(), answers.separator));
        if (request == "REPSTART") streaming_ = true;
        if (request == "REPEND") streaming_ = false;
        if (request == "REQP")
            send(frame('R', 'P', std::vector<std::uint8_t>(answers.stored_program.begin(), answers.stored_program.end()), answers.separator));
    }
    return true;
}

bool FakeESP32Controller::poll() {
    if (pty_.hung_up()) return false;
    // The cable comes out in the middle of a frame, once what went out before has been read.
    if (unplug_when_written_ && out_.empty()) {
        hang_up();
        return false;
    }
    const std::vector<std::uint8_t> arrived = pty_.read_master();
    rx_.insert(rx_.end(), arrived.begin(), arrived.end());
    for (;;) {
        // Line ends after text requests, and anything else before a frame start, are skipped.
        const std::size_t start = find(rx_, START, 0);
        // Without a start mark the last four bytes stay, because they may be the beginning of a
        // five-character mark whose rest comes with a later poll.
        rx_.erase(rx_.begin(), start == std::string::npos ? rx_.end() - static_cast<std::ptrdiff_t>(std::min<std::size_t>(rx_.size(), 4))
                                                          : rx_.begin() + static_cast<std::ptrdiff_t>(start));
        if (pty_.hung_up() || !take_frame()) break;
    }
    if (pty_.hung_up()) return false;
    // The count only runs while live data does. It starts at 0, so the first frame is due in the
    // very poll that reads REPSTART, and with live_every_polls at 6 the next comes six polls
    // later.
    if (streaming_ && !faults.stop_live_data && --polls_to_live_ <= 0) {
        polls_to_live_ = answers.live_every_polls;
        send(frame('R', 'D', live_data_payload(), answers.separator));
        ++live_frames_sent_;
    }
    for (Delayed& d : delayed_)
        if (--d.polls_left == 0) out_.insert(out_.end(), d.bytes.begin(), d.bytes.end());
    std::erase_if(delayed_, [](const Delayed& d) { return d.polls_left <= 0; });
    if (out_.empty()) return false;
    // What does not fit in this piece stays at the front of out_ for the next poll, so the byte
    // order is kept.
    const std::size_t n = faults.split_into > 0 ? std::min(faults.split_into, out_.size()) : out_.size();
    pty_.write_master(std::span(out_.data(), n));
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(n));
    return true;
}

void FakeESP32Controller::hang_up() { pty_.hang_up(); }

}  // namespace testing_support
