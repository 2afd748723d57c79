#pragma once
// A controller on the other end of a link, for tests: it speaks the framed controller protocol on
// the master side of a pty pair or on a loopback TCP port, answers the requests the links send,
// records every frame it receives and can misbehave on demand. It runs only when a test (or a
// component under test) polls it, so everything it does follows the test's virtual clock: "slow"
// means a number of polls, never a sleep.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

class PtyPair;

class FakeController {
public:
    struct Frame {
        std::uint16_t address = 0;
        std::uint8_t command = 0;
        std::uint8_t frametype = 0;
        std::vector<std::uint8_t> data;
        bool crc_ok = false;
    };

    // What it answers. A port's live reading is zeros of its configured type's size unless
    // port_values holds the value bytes for that configuration index (A, B, C, 1, 3, 2, 4).
    struct Answers {
        std::optional<std::string> name = std::string("QVT VEKA");  // nullopt: silence
        std::string hardware_revision = "REV_B.0";
        std::string firmware_version = "V1.0.0";
        std::string screen_version = "Vs1.0";
        std::uint16_t battery_millivolts = 4100;
        std::map<int, std::vector<std::uint8_t>> port_values;
    };

    // How it misbehaves.
    struct Faults {
        std::size_t split_into = 0;             // > 0: each reply goes out in pieces of this many bytes, one per poll
        bool two_replies_per_write = false;     // holds a reply back until the next one is ready
        bool corrupt_next_crc = false;          // one reply with a wrong CRC
        std::vector<std::uint8_t> garbage_first;  // written once, before the next reply
        int answer_after_polls = 0;             // replies wait this many polls before they go out
    };

    explicit FakeController(PtyPair& pty);
    // Listens on 127.0.0.1 at a free port (see port()); accepts the first client.
    static std::unique_ptr<FakeController> listen_on_loopback();
    ~FakeController();

    std::uint16_t port() const;

    Answers answers;
    Faults faults;

    // Accepts, reads what arrived, answers complete frames and writes what is due.
    void poll();
    // Drops the line (pty master or socket closed).
    void hang_up();

    const std::vector<Frame>& received() const { return received_; }
    // The data of the last configuration frame (command 0x25), 14 bytes, or empty.
    const std::vector<std::uint8_t>& configuration() const { return configuration_; }
    bool has_client() const;

    // A frame as the protocol writes it: header, data, CRC low byte first.
    static std::vector<std::uint8_t> frame(std::uint16_t address, std::uint8_t command,
                                           std::span<const std::uint8_t> data);

    // The line it speaks on (pty master or loopback socket).
    struct Line;

private:
    struct Pending {
        std::vector<std::uint8_t> bytes;
        int polls_left;
    };
    FakeController() = default;
    void take_frames();
    void answer(const Frame& request);
    void queue_reply(std::uint16_t address, std::uint8_t command, std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> port_readings() const;
    void send_due();

    std::unique_ptr<Line> line_;
    std::vector<std::uint8_t> rx_;
    std::vector<Frame> received_;
    std::vector<std::uint8_t> configuration_;
    std::deque<Pending> pending_;
    std::vector<std::uint8_t> out_;  // bytes being written piece by piece
};

}  // namespace testing_support
