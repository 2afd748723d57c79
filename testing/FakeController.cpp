/*
 * Plays the controller's end of the link: it cuts incoming bytes into frames, records them and
 * queues answers. The transport sits behind one small interface, so the same logic runs over a
 * pseudo-terminal, a loopback TCP socket or nothing at all. Over a line, nothing moves until
 * poll() is called, which reads, parses and then sends what is due. Replies wait in pending_ for a
 * number of polls and then pass through out_, and the configured faults can spoil, delay, join or
 * split them on the way. answer_request() bypasses the byte stream and returns the replies
 * directly.
 */
#include "FakeController.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "PtyPair.h"
#include "link/Crc_Calculation.h"

namespace testing_support {

// read() returns what has arrived so far, possibly nothing. port() stays 0 for a transport without
// a TCP port.
struct FakeController::Line {
    virtual ~Line() = default;
    virtual std::vector<std::uint8_t> read() = 0;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    virtual void hang_up() = 0;
    virtual bool connected() const = 0;
    virtual std::uint16_t port() const { return 0; }
};

namespace {

// Only refers to the pair, which must outlive the controller built on it.
class PtyMaster final : public FakeController::Line {
public:
    explicit PtyMaster(PtyPair& pty) : pty_(pty) {}
    std::vector<std::uint8_t> read() override { return pty_.read_master(); }
    void write(std::span<const std::uint8_t> bytes) override { pty_.write_master(bytes); }
    void hang_up() override { pty_.hang_up(); }
    bool connected() const override { return !pty_.hung_up(); }

private:
    PtyPair& pty_;
};

// Serves one client at a time. Clients are accepted inside read(), so connected() stays false
// after a client connects until the next read.
class LoopbackServer final : public FakeController::Line {
public:
    explicit LoopbackServer(std::uint16_t port) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listener_ < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Bound to the loopback address, so other machines cannot reach the listener.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        // Lets a fixed port be bound again while connections of an earlier run still linger in the
        // system.
        const int reuse = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        socklen_t size = sizeof address;
        // The calls run in this order and stop at the first failure, so errno belongs to the one
        // that failed. With port 0 the system picks a free port, and getsockname is what reveals
        // it.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error(std::string("loopback listener: ") + std::strerror(errno));
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackServer() override {
        hang_up();
        ::close(listener_);
    }
    std::vector<std::uint8_t> read() override {
        std::vector<std::uint8_t> bytes;
        // The listener does not block: with nobody waiting, accept4 returns -1 and the read comes
        // back empty. After hang_up() no further client is taken.
        if (client_ < 0 && !hung_up_) client_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client_ < 0) return bytes;
        std::uint8_t chunk[4096];
        // Drains the socket, since a message may be longer than one chunk. Bytes received before
        // the client closed are still returned.
        for (;;) {
            const ssize_t n = ::recv(client_, chunk, sizeof chunk, 0);
            if (n == 0) {
                // The client left: the next one may come.
                ::close(client_);
                client_ = -1;
                break;
            }
            // Usually just means that no more data is there yet, so the client is kept.
            if (n < 0) break;
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }
    void write(std::span<const std::uint8_t> bytes) override {
        std::size_t done = 0;
        while (client_ >= 0 && done < bytes.size()) {
            // send may take only part of the bytes, hence the running offset. MSG_NOSIGNAL turns a
            // vanished client into an error code; otherwise SIGPIPE would end the test process.
            const ssize_t n = ::send(client_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR) break;
            if (n > 0) done += static_cast<std::size_t>(n);
            // A client that stops reading gets no more, rather than hanging the test.
            pollfd p{client_, POLLOUT, 0};
            // A full send buffer is given up to five seconds to drain before the rest is
            // abandoned. An interrupted call is simply retried.
            if (n < 0 && errno == EAGAIN && ::poll(&p, 1, 5000) == 0) break;
        }
    }
    // Can be called repeatedly, as the destructor does: client_ is -1 after the first call, so no
    // descriptor is closed twice. The listener stays open until destruction.
    void hang_up() override {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
        hung_up_ = true;
    }
    bool connected() const override { return client_ >= 0; }
    std::uint16_t port() const override { return port_; }

private:
    int listener_ = -1;
    int client_ = -1;
    bool hung_up_ = false;
    std::uint16_t port_ = 0;
};

// Because it never counts as connected, send_due() leaves the replies in pending_, where
// answer_request() collects them.
class NoLine final : public FakeController::Line {
public:
    std::vector<std::uint8_t> read() override { return {}; }
    void write(std::span<const std::uint8_t>) override {}
    void hang_up() override {}
    bool connected() const override { return false; }
};

// Bytes of value that follow each component type in a live-readings entry.
std::size_t value_bytes_of(std::uint8_t type) {
    // A type not listed has no value bytes, so its entry is the type byte alone.
    switch (type) {
        case 0: case 3: case 7: case 254: return 1;
        case 1: case 2: case 4: case 9: case 10: return 2;
        case 5: return 11;
        case 6: return 20;
        default: return 0;
    }
}

// Adds no terminating zero; a reply that needs one appends it itself.
std::vector<std::uint8_t> text_bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

FakeController::FakeController(PtyPair& pty) : line_(std::make_unique<PtyMaster>(pty)) {}

std::unique_ptr<FakeController> FakeController::listen_on_loopback(std::uint16_t port) {
    std::unique_ptr<FakeController> fake(new FakeController());
    fake->line_ = std::make_unique<LoopbackServer>(port);
    return fake;
}

std::unique_ptr<FakeController> FakeController::unwired() {
    std::unique_ptr<FakeController> fake(new FakeController());
    fake->line_ = std::make_unique<NoLine>();
    return fake;
}

// Runs the request through the same answer() as a received frame, then takes the queued replies
// apart again: the command is byte 4, and the data lies between the 8 head bytes and the 2
// checksum bytes. A 12-byte reply thus yields 2 data bytes. Poll delays play no part here.
std::vector<FakeController::Frame> FakeController::answer_request(std::uint8_t command, std::span<const std::uint8_t> data) {
    Frame request;
    request.command = command;
    request.data.assign(data.begin(), data.end());
    request.crc_ok = true;
    received_.push_back(request);
    answer(request);
    std::vector<Frame> replies;
    for (const Pending& pending : pending_) {
        const std::vector<std::uint8_t>& bytes = pending.bytes;
        Frame reply;
        reply.command = bytes[4];
        reply.data.assign(bytes.begin() + 8, bytes.end() - 2);
        reply.crc_ok = true;
        replies.push_back(std::move(reply));
    }
    pending_.clear();
    return replies;
}

// Defined in this file because the unique_ptr needs the complete Line type to delete it.
FakeController::~FakeController() = default;

std::uint16_t FakeController::port() const { return line_->port(); }

bool FakeController::has_client() const { return line_->connected(); }

void FakeController::hang_up() { line_->hang_up(); }

// Lays out two marker bytes, address, command, a zero byte, length, data and checksum, with the
// low byte first in each 16-bit field. 300 data bytes give the length bytes 2C 01 and a frame of
// 310 bytes. The length field limits data to 65535 bytes.
std::vector<std::uint8_t> FakeController::frame(std::uint16_t address, std::uint8_t command,
                                                std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(data.size() + 10);
    for (std::uint8_t b : {std::uint8_t{0x2A}, std::uint8_t{0x2A}, static_cast<std::uint8_t>(address & 0xFF),
                           static_cast<std::uint8_t>(address >> 8), command, std::uint8_t{0x00},
                           static_cast<std::uint8_t>(data.size() & 0xFF), static_cast<std::uint8_t>(data.size() >> 8)})
        bytes.push_back(b);
    for (std::uint8_t b : data) bytes.push_back(b);
    // Computed over everything so far, markers included; take_frames() checks the same range.
    const std::uint16_t crc = Crc_Calculation::Crc16_calculate(bytes);
    bytes.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
    return bytes;
}

// Returns true only if bytes were written in this call. With no delay set, a request is answered
// in the same poll that completes it.
bool FakeController::poll() {
    const std::vector<std::uint8_t> incoming = line_->read();
    rx_.insert(rx_.end(), incoming.begin(), incoming.end());
    take_frames();
    return send_due();
}

// Works through all complete frames in rx_ and leaves a partial one for a later poll. Frames with
// a bad checksum are recorded but not answered.
void FakeController::take_frames() {
    for (;;) {
        // Stops at the first marker pair or, if there is none, at the last byte, which may be the
        // first half of a pair still arriving. From 01 02 2A, the first two bytes go to stray_ and
        // 2A stays.
        std::size_t start = 0;
        while (start + 1 < rx_.size() && !(rx_[start] == 0x2A && rx_[start + 1] == 0x2A)) ++start;
        stray_.insert(stray_.end(), rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(start));
        rx_.erase(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(start));
        // The length sits in bytes 6 and 7, so it cannot be read until the whole head is there.
        if (rx_.size() < 8) return;
        const std::size_t length = rx_[6] | (rx_[7] << 8);
        if (rx_.size() < 10 + length) return;
        Frame f;
        f.address = static_cast<std::uint16_t>(rx_[2] | (rx_[3] << 8));
        f.command = rx_[4];
        f.frametype = rx_[5];
        f.data.assign(rx_.begin() + 8, rx_.begin() + 8 + static_cast<std::ptrdiff_t>(length));
        const std::uint16_t crc = static_cast<std::uint16_t>(rx_[8 + length] | (rx_[9 + length] << 8));
        f.crc_ok = Crc_Calculation::Crc16_check(std::span(rx_.data(), 8 + length), crc);
        // Removed whether or not the checksum held, so the loop can go on to the next frame. f has
        // its own copy of the data.
        rx_.erase(rx_.begin(), rx_.begin() + 10 + static_cast<std::ptrdiff_t>(length));
        received_.push_back(f);
        if (f.crc_ok) answer(f);
    }
}

// Includes frames whose checksum failed, as received_ holds those too.
std::size_t FakeController::count(std::uint8_t command) const {
    return static_cast<std::size_t>(
        std::count_if(received_.begin(), received_.end(), [command](const Frame& f) { return f.command == command; }));
}

// Updates the simulated device and queues the replies. Commands that only change state, such as
// 0x25 or 0x28, get no reply. When silent is set, the state does not change either, though the
// request has already been recorded.
void FakeController::answer(const Frame& request) {
    if (faults.silent) return;
    // A new request cuts short a log still being sent; other pending replies stay queued.
    if (faults.request_ends_log)
        std::erase_if(pending_, [](const Pending& p) { return p.log_package; });
    const std::uint16_t to = request.address;
    // A 0x23 frame holding exactly "X1" closes the upload. It is neither stored nor counted as a
    // packet.
    const bool image_end = request.command == 0x23 && request.data == text_bytes("X1");
    switch (request.command) {
        case 0x01:
            if (answers.name) queue_reply(to, 0x01, text_bytes(*answers.name));
            break;
        case 0x02: queue_reply(to, 0x02, text_bytes(answers.hardware_revision)); break;
        case 0x03: queue_reply(to, 0x03, text_bytes(answers.firmware_version)); break;
        case 0x4F: queue_reply(to, 0x4F, text_bytes(answers.screen_version)); break;
        case 0x4D: {
            std::uint16_t level = answers.battery_millivolts;
            // Takes one listed level per request and falls back to the fixed one when the list
            // runs out. A level of 3700 is 0x0E74 and goes out as 0E 74.
            if (!answers.battery_over_time.empty()) {
                level = answers.battery_over_time.front();
                answers.battery_over_time.pop_front();
            }
            // The one value the protocol sends high byte first.
            const std::uint8_t mv[2] = {static_cast<std::uint8_t>(level >> 8), static_cast<std::uint8_t>(level & 0xFF)};
            queue_reply(to, 0x4D, mv);
            break;
        }
        case 0x25:
            // Seven pairs of type and threshold: port 2 has its type in byte 4 and its threshold
            // in byte 5. Any other size is ignored.
            if (request.data.size() == 14) {
                configuration_ = request.data;
                for (std::size_t i = 0; i < 7; ++i) ir_thresholds_[i] = configuration_[2 * i + 1];
            }
            break;
        case 0x20:
            // The data is a port and its new threshold; the bound of 7 keeps the index inside the
            // array.
            if (request.data.size() == 2 && request.data[0] < 7) ir_thresholds_[request.data[0]] = request.data[1];
            break;
        case 0x28: playing_ = true; break;
        case 0x2A: playing_ = false; break;
        case 0x3C: queue_reply(to, 0x3C, port_readings()); break;
        case 0x21: queue_reply(to, 0x21, std::span(&answers.ir_calibration, 1)); break;
        case 0x4B: queue_reply(to, 0x4B, std::span(&answers.magnetometer, 1)); break;
        case 0x55: queue_reply(to, 0x55, answers.compass_offsets); break;
        case 0x3D: queue_reply(to, 0x3D, answers.auto_configuration); break;
        case 0x3F: queue_reply(to, 0x3F, answers.colour); break;
        case 0x51:
            // Package k waits k polls longer than the first, so the log leaves one package per
            // poll. The mark is set right after queueing, while the package is still the last
            // entry.
            for (std::size_t k = 0; k < answers.device_log.size(); ++k) {
                queue_reply(to, 0x51, answers.device_log[k], static_cast<int>(k));
                pending_.back().log_package = true;
            }
            break;
        case 0x24:
            if (!answers.recording.empty()) queue_reply(to, 0x24, answers.recording);
            break;
        case 0x39: {
            // A refusal is silence: no reply is queued, and the previous upload stays as it was.
            if (faults.refuse_upload) break;
            upload_.clear();
            upload_command_ = 0;
            upload_packets_ = 0;
            upload_complete_ = false;
            const std::uint8_t may[1] = {0xFF};
            queue_reply(to, 0x39, may);
            break;
        }
        case 0x23:
        case 0x57:
            if (image_end) break;
            upload_command_ = request.command;
            upload_.insert(upload_.end(), request.data.begin(), request.data.end());
            ++upload_packets_;
            // The packet that triggers the hang-up is already stored. A setting of 0 never
            // matches, because the count is at least 1 here.
            if (upload_packets_ == faults.hang_up_after_packets) hang_up();
            break;
        default: break;
    }
    // 0x58 has no case of its own above and is handled here together with the "X1" frame. The
    // upload counts as complete even when a fault withholds or alters the answer.
    if (request.command == 0x58 || image_end) {
        upload_complete_ = true;
        if (faults.no_upload_answer) return;
        // WRONG CHECKSUM and a zero byte, or one zero byte when the file arrived whole.
        std::vector<std::uint8_t> done = faults.wrong_checksum ? text_bytes("WRONG CHECKSUM") : std::vector<std::uint8_t>{};
        done.push_back(0x00);
        queue_reply(to, request.command, done);
    }
}

// Gives -1 for an index outside 0 to 6.
int FakeController::ir_threshold(int index) const { return index >= 0 && index < 7 ? ir_thresholds_[index] : -1; }

std::vector<std::uint8_t> FakeController::port_readings() {
    // Scripted readings are used up one per request, but the last one stays: A, B is answered as
    // A, B, B and so on.
    if (!answers.scripted_readings.empty()) {
        std::vector<std::uint8_t> next = answers.scripted_readings.front();
        if (answers.scripted_readings.size() > 1) answers.scripted_readings.pop_front();
        return next;
    }
    std::vector<std::uint8_t> data;
    for (int i = 0; i < static_cast<int>(std::min<std::size_t>(answers.reported_ports, 7)); ++i) {
        // Until a full configuration has arrived, a port reports type 0xFD, which has no value
        // bytes.
        const std::uint8_t type = configuration_.size() == 14 ? configuration_[2 * i] : 0xFD;
        data.push_back(type);
        std::vector<std::uint8_t> values(value_bytes_of(type), 0);
        // For these types the second value byte carries the threshold. An entry in port_values
        // replaces both bytes, threshold included.
        if (type == 1 || type == 2) values[1] = static_cast<std::uint8_t>(ir_thresholds_[static_cast<std::size_t>(i)]);
        // An empty port has no values to report, whatever port_values holds for it.
        if (auto it = answers.port_values.find(i); it != answers.port_values.end() && !values.empty()) values = it->second;
        data.insert(data.end(), values.begin(), values.end());
    }
    // Closes the list after the last port. Two unconfigured ports with run state 1 give FD FD FB
    // 01.
    data.push_back(0xFB);
    data.push_back(answers.run_state);
    return data;
}

void FakeController::queue_reply(std::uint16_t address, std::uint8_t command, std::span<const std::uint8_t> data, int later) {
    std::vector<std::uint8_t> bytes = frame(address, command, data);
    if (faults.corrupt_next_crc || (faults.corrupt_next_reply_to != 0 && faults.corrupt_next_reply_to == command)) {
        // Flipping all bits of the last checksum byte guarantees a mismatch. Both settings are
        // then cleared, so one request for corruption spoils one reply.
        bytes.back() ^= 0xFF;
        faults.corrupt_next_crc = false;
        faults.corrupt_next_reply_to = 0;
    }
    pending_.push_back({std::move(bytes), faults.answer_after_polls + later});
}

// Without a client the countdown stands still, so replies are not used up while nobody can receive
// them.
bool FakeController::send_due() {
    if (!line_->connected()) return false;
    // Counted down before the test, so a reply queued with 0 leaves in this call and one queued
    // with 2 in the third.
    for (Pending& p : pending_) --p.polls_left;
    // Only the unbroken run at the front counts: a reply that is due behind one that is not has to
    // wait, which keeps the order.
    std::size_t due = 0;
    while (due < pending_.size() && pending_[due].polls_left < 0) ++due;
    // With pairing on, a single due reply is held back until a second one is due, and both go into
    // the same output.
    const std::size_t take = faults.two_replies_per_write ? (due >= 2 ? 2 : 0) : due;
    for (std::size_t i = 0; i < take; ++i) {
        // The garbage goes out once, ahead of the first reply sent.
        if (!faults.garbage_first.empty()) {
            out_.insert(out_.end(), faults.garbage_first.begin(), faults.garbage_first.end());
            faults.garbage_first.clear();
        }
        out_.insert(out_.end(), pending_.front().bytes.begin(), pending_.front().bytes.end());
        pending_.pop_front();
    }
    if (out_.empty()) return false;
    // Writes at most split_into bytes per poll and keeps the rest in out_: 12 bytes with a limit
    // of 5 leave as 5, 5 and 2. Later polls therefore write even when no new reply is due.
    const std::size_t n = faults.split_into > 0 ? std::min(faults.split_into, out_.size()) : out_.size();
    line_->write(std::span(out_.data(), n));
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(n));
    return true;
}

}  // namespace testing_support
