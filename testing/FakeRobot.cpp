/*
 * Plays a robot that receives text lines and binary packets on one stream. answer() collects the
 * bytes in rx_ and hands them to take_packet() or take_line(), which record them, change the state
 * and queue replies in pending_. Replies whose wait is over move to out_, and answer() returns the
 * part due now. poll() wraps this with reading and writing the pty, while answer() itself works on
 * plain bytes.
 */
#include "FakeRobot.h"

#include <algorithm>
#include <cstdlib>

#include "PtyPair.h"

namespace testing_support {

namespace {

constexpr std::size_t PACKET_HEADER = 40;  // "L:nnnn\n", 25 blanks, "[[[", versions, length, letter
// What a packet has besides its content: the 40 header bytes, two checksum bytes and "]]]".
constexpr std::size_t PACKET_EXTRA = 45;

// The sum wraps at 65536, as it has to fit the two checksum bytes.
std::uint16_t sum_of(std::span<const std::uint8_t> bytes) {
    std::uint16_t sum = 0;
    for (std::uint8_t b : bytes) sum = static_cast<std::uint16_t>(sum + b);
    return sum;
}

bool is(std::span<const std::uint8_t> bytes, std::size_t at, const char* text) {
    for (std::size_t i = 0; text[i]; ++i)
        if (at + i >= bytes.size() || bytes[at + i] != static_cast<std::uint8_t>(text[i])) return false;
    return true;
}

}  // namespace

FakeRobot::FakeRobot(PtyPair& pty) : pty_(&pty) {}

std::size_t FakeRobot::count(const std::string& line) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

// Length and checksum are computed from the content unless fields gives a value, which lets a test
// send a reply that contradicts itself.
std::vector<std::uint8_t> FakeRobot::reply(char letter, std::span<const std::uint8_t> content, std::uint8_t hardware_version,
                                           std::uint8_t firmware_version, ReplyFields fields) {
    const std::uint16_t length = fields.length.value_or(static_cast<std::uint16_t>(content.size()));
    std::vector<std::uint8_t> bytes = {'[', '[', '[', hardware_version, firmware_version, static_cast<std::uint8_t>(length & 0xFF),
                                       static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(letter)};
    bytes.insert(bytes.end(), content.begin(), content.end());
    const std::uint16_t sum = fields.checksum.value_or(sum_of(content));
    bytes.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(sum >> 8));
    bytes.insert(bytes.end(), {']', ']', ']'});
    return bytes;
}

std::vector<std::uint8_t> FakeRobot::who_am_i_content() const {
    std::vector<std::uint8_t> content = {answers.hardware_model, answers.hardware_version, answers.firmware_esp32,
                                         answers.firmware_stm32};
    std::string name = answers.name.substr(0, 20);
    // The name fills exactly 20 bytes, cut or padded with zeros, so the content is 24 bytes long.
    name.resize(20, '\0');
    content.insert(content.end(), name.begin(), name.end());
    return content;
}

std::vector<std::uint8_t> FakeRobot::live_data_content() const {
    if (!answers.live_data.empty()) return answers.live_data;
    std::vector<std::uint8_t> content(61, 0);
    content[0] = playing_ ? 0x02 : 0x00;
    content[25] = 4;  // rechargeable battery full
    return content;
}

void FakeRobot::queue(std::vector<std::uint8_t> bytes) { pending_.push_back({std::move(bytes), faults.answer_after_polls}); }

void FakeRobot::queue_reply(char letter, const std::vector<std::uint8_t>& content) {
    std::vector<std::uint8_t> bytes = reply(letter, content, answers.hardware_version, answers.firmware_esp32, answers.reply_fields);
    // Only replies built here use up this fault; the "MS" answer and the "OK" of a packet go
    // straight to queue().
    if (faults.garble_next_reply) {
        bytes.back() = 'x';
        faults.garble_next_reply = false;
    }
    queue(std::move(bytes));
}

void FakeRobot::take_line(const std::string& line) {
    // Recorded before the silent check, so count() sees a line even when it gets no answer and
    // changes no state.
    lines_.push_back(line);
    if (faults.silent) return;
    if (line == "?") {
        queue_reply('?', who_am_i_content());
    } else if (line == "R") {
        queue_reply('R', live_data_content());
    } else if (line == "M") {
        queue_reply('M', std::vector<std::uint8_t>(answers.manual_program.begin(), answers.manual_program.end()));
    } else if (line == "MS?") {
        char digits[16];
        // The remainders keep each number to two digits, so steps of 5 and 12 give "MS0512" and CR
        // LF, the eight bytes queued below.
        std::snprintf(digits, sizeof digits, "MS%02d%02d\r\n", answers.steps_movement % 100, answers.steps_rotate % 100);
        queue(std::vector<std::uint8_t>(digits, digits + 8));
    } else if (line.rfind("MS:", 0) == 0 && line.size() == 7) {
        answers.steps_movement = std::atoi(line.substr(3, 2).c_str());
        answers.steps_rotate = std::atoi(line.substr(5, 2).c_str());
    } else if (line == "VB:100100") {
        // The play/stop button: a press starts the stored program or stops the running one.
        playing_ = !playing_;
    } else if (line.rfind("NI:", 0) == 0) {
        answers.name = line.substr(3);
    }
}

// A program or write-data packet at the front of rx_; false while it is incomplete.
bool FakeRobot::take_packet() {
    if (rx_.size() < PACKET_HEADER) return false;
    // The content length, low byte first, decides how much is taken from rx_, whether or not the
    // packet proves valid.
    const std::size_t n = rx_[37] | (rx_[38] << 8);
    const std::size_t total = n + PACKET_EXTRA;
    if (rx_.size() < total) return false;
    Packet packet;
    packet.letter = static_cast<char>(rx_[0]);
    packet.hardware_version = rx_[35];
    packet.firmware_version = rx_[36];
    packet.content.assign(rx_.begin() + PACKET_HEADER, rx_.begin() + static_cast<std::ptrdiff_t>(PACKET_HEADER + n));
    // The head states the whole packet's length in four digits: 10 content bytes make 55, written
    // "0055".
    std::string length = std::to_string(total);
    if (length.size() < 4) length.insert(0, 4 - length.size(), '0');
    const std::uint16_t sum = sum_of(packet.content);
    packet.valid = is(rx_, 2, length.substr(0, 4).c_str()) && rx_[6] == '\n' &&
                   std::all_of(rx_.begin() + 7, rx_.begin() + 32, [](std::uint8_t b) { return b == ' '; }) && is(rx_, 32, "[[[") &&
                   rx_[39] == rx_[0] && rx_[40 + n] == (sum & 0xFF) && rx_[41 + n] == (sum >> 8) && is(rx_, 42 + n, "]]]");
    last_packet_bytes_.assign(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(total));
    rx_.erase(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(total));
    // Only a valid packet is acknowledged, but an invalid one is recorded too, with valid false.
    if (packet.valid && !faults.silent && !faults.no_acknowledgement) queue({'O', 'K', '\r', '\n'});
    packets_.push_back(std::move(packet));
    return true;
}

bool FakeRobot::poll() {
    if (pty_->hung_up()) return false;
    const std::vector<std::uint8_t> written = answer(pty_->read_master());
    if (pty_->hung_up() || written.empty()) return false;
    pty_->write_master(written);
    return true;
}

std::vector<std::uint8_t> FakeRobot::answer(std::span<const std::uint8_t> arrived) {
    rx_.insert(rx_.end(), arrived.begin(), arrived.end());
    while (!rx_.empty()) {
        // Packets must be recognised before lines are split, because their head has a line end at
        // offset 6 and would otherwise be taken for a text line.
        if (rx_.size() >= 2 && (rx_[0] == 'P' || rx_[0] == 'W') && rx_[1] == ':') {
            if (rx_[0] == 'P' && faults.hang_up_on_program) {
                hang_up();
                return {};
            }
            // An incomplete packet stays in rx_ and holds up whatever follows it until the rest
            // arrives.
            if (!take_packet()) break;
            continue;
        }
        const auto end = std::find(rx_.begin(), rx_.end(), '\n');
        if (end == rx_.end()) break;
        std::string line(rx_.begin(), end);
        rx_.erase(rx_.begin(), end + 1);
        take_line(line);
    }
    // Counting down before the test below zero lets a wait of 0 go out in this same call and a
    // wait of 2 two calls later.
    for (Pending& p : pending_) --p.polls_left;
    // Only the front is looked at, so replies leave in the order they were queued, even if a later
    // one has the shorter wait.
    while (!pending_.empty() && pending_.front().polls_left < 0) {
        out_.insert(out_.end(), pending_.front().bytes.begin(), pending_.front().bytes.end());
        pending_.pop_front();
    }
    const std::size_t n = faults.split_into > 0 ? std::min(faults.split_into, out_.size()) : out_.size();
    std::vector<std::uint8_t> written(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(n));
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(n));
    return written;
}

void FakeRobot::hang_up() {
    // Without a pty there is no line to drop, and the call does nothing.
    if (pty_) pty_->hang_up();
}

}  // namespace testing_support
