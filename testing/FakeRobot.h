#pragma once
// A Quillan robot on the master side of a pty pair (or behind another wire that hands it the
// bytes it hears: see FakeRobotUdp), for tests and for trying the robot scene by hand. It reads the robot's line commands and bracketed packets, answers who-am-I, live-data,
// manual-program and manual-steps requests with bracketed replies, acknowledges programs and
// write data whose layout and checksum are right with "OK", and follows the play/stop button
// presses. The two reply fields the application does not evaluate (the content length and the
// checksum) it fills as its firmware is told to: right, or anything else. It runs only when polled, so "late" means a number of polls, never a sleep. Written
// from the robot's wire format alone: it shares no code with the application's codec.
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

class PtyPair;

class FakeRobot {
public:
    // What a reply states in its length field and its checksum; unset: the content's length and
    // the 16-bit sum of its bytes.
    struct ReplyFields {
        std::optional<std::uint16_t> length, checksum;
    };

    struct Answers {
        std::uint8_t hardware_model = 1;
        std::uint8_t hardware_version = 2;
        std::uint8_t firmware_esp32 = 9;
        std::uint8_t firmware_stm32 = 3;
        std::string name = "Quillan";
        // The live-data content; empty: 61 bytes with the battery full and, while a program runs,
        // status bit 1 set.
        std::vector<std::uint8_t> live_data;
        std::string manual_program;
        int steps_movement = 14;
        int steps_rotate = 18;
        ReplyFields reply_fields;
    };

    struct Faults {
        bool silent = false;              // answers nothing at all
        bool hang_up_on_program = false;  // the line drops as soon as a program packet begins
        int answer_after_polls = 0;       // replies wait this many polls
        bool garble_next_reply = false;   // one reply with its closing brackets spoiled
        std::size_t split_into = 0;       // > 0: replies go out in pieces of this many bytes, one per poll
        bool no_acknowledgement = false;  // takes packets but never says "OK"
    };

    struct Packet {
        char letter = 0;
        std::uint8_t hardware_version = 0, firmware_version = 0;
        std::vector<std::uint8_t> content;
        bool valid = false;  // length text, brackets, letter and checksum as the format says
    };

    explicit FakeRobot(PtyPair& pty);
    // A robot on no pty: its wire calls answer().
    FakeRobot() = default;

    Answers answers;
    Faults faults;

    // Reads what arrived, answers it and writes what is due; true when it wrote something.
    bool poll();
    void hang_up();
    // Takes the bytes that arrived and returns what the robot writes now.
    std::vector<std::uint8_t> answer(std::span<const std::uint8_t> arrived);

    // Every line command received, without its line feed ("?", "R", "VB:100100").
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t count(const std::string& line) const;
    // Every program ('P') and write-data ('W') packet received, whole or not.
    const std::vector<Packet>& packets() const { return packets_; }
    // The exact bytes of the last packet received.
    const std::vector<std::uint8_t>& last_packet_bytes() const { return last_packet_bytes_; }
    bool playing() const { return playing_; }

    // A reply as the robot writes it: "[[[", versions, length field, letter, content, checksum, "]]]".
    static std::vector<std::uint8_t> reply(char letter, std::span<const std::uint8_t> content, std::uint8_t hardware_version,
                                           std::uint8_t firmware_version, ReplyFields fields = {});
    std::vector<std::uint8_t> who_am_i_content() const;
    std::vector<std::uint8_t> live_data_content() const;

private:
    bool take_packet();
    void take_line(const std::string& line);
    void queue(std::vector<std::uint8_t> bytes);
    void queue_reply(char letter, const std::vector<std::uint8_t>& content);

    PtyPair* pty_ = nullptr;
    std::vector<std::uint8_t> rx_;
    std::vector<std::string> lines_;
    std::vector<Packet> packets_;
    std::vector<std::uint8_t> last_packet_bytes_;
    struct Pending {
        std::vector<std::uint8_t> bytes;
        int polls_left;
    };
    std::deque<Pending> pending_;
    std::vector<std::uint8_t> out_;
    bool playing_ = false;
};

}  // namespace testing_support
