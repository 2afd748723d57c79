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

    // What it answers. The live readings echo the configuration: each port reports the type it was
    // configured with, its values zeros of that type's size (an IR sensor's threshold the one it
    // was configured or last set to) unless port_values holds the value bytes for that
    // configuration index (A, B, C, 1, 3, 2, 4) and the port is not empty. scripted_readings, while not empty, replace that:
    // each readings request is answered with the next payload as it stands (trailer included),
    // the last one again once it is the only one left.
    struct Answers {
        std::optional<std::string> name = std::string("QVT VEKA");  // nullopt: silence
        std::string hardware_revision = "REV_B.0";
        std::string firmware_version = "V1.0.0";
        std::string screen_version = "Vs1.0";
        std::uint16_t battery_millivolts = 4100;
        // Levels the next heartbeats report, one each, before battery_millivolts takes over:
        // a battery that drains while connected.
        std::deque<std::uint16_t> battery_over_time;
        std::map<int, std::vector<std::uint8_t>> port_values;
        std::deque<std::vector<std::uint8_t>> scripted_readings;
        // The trailer's run state: 0 idle, 1 or 2 playing, 3 recording.
        std::uint8_t run_state = 0x00;
        // Ports a readings reply lists, in configuration order: a board with four ports (the DORV)
        // lists only its own.
        std::size_t reported_ports = 7;
        // The data of the frames that answer the device-log request, one frame each, in order
        // (FakeDeviceLog.h builds them); they go out one per poll, as a line carries them.
        std::vector<std::vector<std::uint8_t>> device_log;
        // The answer to a receive request (0x24): a recording or a one-byte answer; none when empty.
        std::vector<std::uint8_t> recording;
        // What it measures when asked: the IR threshold of a calibration (0x21), the compass
        // calibration's payload (0x4B), its twelve offset and scale bytes (0x55), the code and
        // value byte of what is plugged into each port, by reading index (0x3D), and the colour
        // sensor's red, green and blue (0x3F).
        std::uint8_t ir_calibration = 57;
        std::uint8_t magnetometer = 0x01;
        std::vector<std::uint8_t> compass_offsets = {0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03};
        std::vector<std::uint8_t> auto_configuration = {0x09, 0x00, 0x02, 0x1A, 0xFD, 0x00, 0xFD, 0x00,
                                                        0xFD, 0x00, 0xFD, 0x00, 0xFD, 0x00};
        std::array<std::uint8_t, 3> colour = {10, 20, 40};
    };

    // The identification name and hardware revision of each board family.
    static Answers zorvino() { return with_name("QVT ZORVINO", "REV_A.0"); }
    static Answers veka() { return with_name("QVT VEKA", "REV_B.0"); }
    static Answers sarvento() { return with_name("QVT SARVENTO", "REV_F.0"); }
    static Answers with_name(std::string name, std::string revision) {
        Answers a;
        a.name = std::move(name);
        a.hardware_revision = std::move(revision);
        return a;
    }

    // How it misbehaves.
    struct Faults {
        std::size_t split_into = 0;             // > 0: each reply goes out in pieces of this many bytes, one per poll
        bool two_replies_per_write = false;     // holds a reply back until the next one is ready
        bool corrupt_next_crc = false;          // one reply with a wrong CRC
        std::uint8_t corrupt_next_reply_to = 0;  // != 0: the next reply with this command has a wrong CRC
        std::vector<std::uint8_t> garbage_first;  // written once, before the next reply
        int answer_after_polls = 0;             // replies wait this many polls before they go out
        bool silent = false;                    // answers nothing at all
        bool refuse_upload = false;             // never allows an upload (no answer to 0x39)
        bool wrong_checksum = false;            // answers the end of an upload with WRONG CHECKSUM
        bool no_upload_answer = false;          // takes the whole upload but never answers its end
        int hang_up_after_packets = -1;         // >= 0: the line drops after that many upload packets
        bool request_ends_log = false;          // answers one request at a time: a request that comes
                                                // while the device log goes out ends the log there
    };

    explicit FakeController(PtyPair& pty);
    // Listens on 127.0.0.1 at the port, 0 for a free one (see port()); serves one client at a time,
    // the next once the last has closed its end (a hang_up() ends the serving for good).
    static std::unique_ptr<FakeController> listen_on_loopback(std::uint16_t port = 0);
    ~FakeController();

    std::uint16_t port() const;

    // A board behind another transport (a radio's characteristics), with no line of its own: it
    // answers one request given as its command and data, and returns the replies it would send.
    static std::unique_ptr<FakeController> unwired();
    std::vector<Frame> answer_request(std::uint8_t command, std::span<const std::uint8_t> data);

    Answers answers;
    Faults faults;

    // Accepts, reads what arrived, answers complete frames and writes what is due; true when it
    // wrote something.
    bool poll();
    // Drops the line (pty master or socket closed).
    void hang_up();

    const std::vector<Frame>& received() const { return received_; }
    // Bytes that arrived outside any frame (another device's texts, noise), in arrival order.
    const std::vector<std::uint8_t>& stray() const { return stray_; }
    // The data of the last configuration frame (command 0x25), 14 bytes, or empty.
    const std::vector<std::uint8_t>& configuration() const { return configuration_; }
    bool has_client() const;

    // The file of the upload in progress or of the last one, as its packets carried it.
    const std::vector<std::uint8_t>& uploaded() const { return upload_; }
    // The command of the packets of the last upload (0x23 image, 0x57 script), 0 for none.
    std::uint8_t upload_command() const { return upload_command_; }
    int upload_packets() const { return upload_packets_; }
    // An upload ended with its end frame.
    bool upload_complete() const { return upload_complete_; }
    // The program runs (play 0x28 received, not stopped by 0x2A since).
    bool playing() const { return playing_; }
    // The IR threshold of a configuration index, as configured or last set (command 0x20).
    int ir_threshold(int index) const;
    // Requests with this command received so far.
    std::size_t count(std::uint8_t command) const;

    // A frame as the protocol writes it: header, data, CRC low byte first.
    static std::vector<std::uint8_t> frame(std::uint16_t address, std::uint8_t command,
                                           std::span<const std::uint8_t> data);

    // The line it speaks on (pty master or loopback socket).
    struct Line;

private:
    struct Pending {
        std::vector<std::uint8_t> bytes;
        int polls_left;
        bool log_package = false;
    };
    FakeController() = default;
    void take_frames();
    void answer(const Frame& request);
    void queue_reply(std::uint16_t address, std::uint8_t command, std::span<const std::uint8_t> data, int later = 0);
    std::vector<std::uint8_t> port_readings();
    bool send_due();

    std::unique_ptr<Line> line_;
    std::vector<std::uint8_t> rx_;
    std::vector<std::uint8_t> stray_;
    std::vector<Frame> received_;
    std::vector<std::uint8_t> configuration_;
    std::array<int, 7> ir_thresholds_{};
    std::deque<Pending> pending_;
    std::vector<std::uint8_t> out_;  // bytes being written piece by piece
    std::vector<std::uint8_t> upload_;
    std::uint8_t upload_command_ = 0;
    int upload_packets_ = 0;
    bool upload_complete_ = false;
    bool playing_ = false;
};

}  // namespace testing_support
