#pragma once
// An ESP32 controller on the master side of a pty pair, for tests and for trying the editor by
// hand. It reads the application's frames ("[[[<< " and two type letters, a payload, ">>]]]"):
// it answers the who-am-I request, streams live data between the start and stop requests,
// stores the write data and the program it receives and sends the stored program back when asked.
// It runs only when polled, so "late" means a number of polls, never a sleep. Written from the
// frame layouts alone: it shares no code with the application's codec.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class PtyPair;

class FakeESP32Controller {
public:
    struct Answers {
        std::string edition = "VK";  // "SK", "DV", "VK" or "SV"
        std::uint8_t characteristics = 1;
        std::uint8_t hardware_version = 2, hardware_subversion = 0;
        std::uint8_t firmware_version = 2, firmware_subversion = 10;
        std::array<std::uint8_t, 6> mac{0x24, 0x6F, 0x28, 0x01, 0x02, 0x03};
        std::string serial = "ZZ00000042";
        std::string name = "Classroom 3";
        std::uint8_t battery = 4;
        // The state byte (data byte 0) each port reports; the kinds are those the write data set.
        std::array<std::uint8_t, 7> port_state{};
        std::string stored_program;
        // A live-data frame every this many polls while live data runs.
        int live_every_polls = 6;
        // The byte after "[[[<<" in the frames it sends, which the application does not read.
        char separator = ' ';
    };

    struct Faults {
        bool silent = false;               // answers nothing at all
        bool stop_live_data = false;       // stops sending while still connected
        bool hang_up_on_program = false;   // the line drops as soon as a program frame begins
        bool garbage_between_frames = false;  // noise and line ends before every frame
        std::size_t split_into = 0;        // > 0: bytes go out in pieces of this many, one per poll
        bool unclosed_next_frame = false;  // the next frame goes out without its ">>]]]"
        int answer_after_polls = 0;        // answers wait this many polls before they go out
        std::size_t unplug_after_bytes = 0;  // > 0: the next frame stops after this many bytes and the line drops
    };

    explicit FakeESP32Controller(PtyPair& pty);

    Answers answers;
    Faults faults;

    // Reads what arrived, answers it and writes what is due; true when it wrote something.
    bool poll();
    void hang_up();

    // Every text request received ("REQWHO", "REPSTART", ...), in order.
    const std::vector<std::string>& requests() const { return requests_; }
    std::size_t count(const std::string& request) const;
    bool streaming() const { return streaming_; }
    std::size_t live_frames_sent() const { return live_frames_sent_; }
    // The last write-data payload (80 bytes) and every write-data frame's count.
    const std::vector<std::uint8_t>& write_data() const { return write_data_; }
    std::size_t write_data_frames() const { return write_data_frames_; }
    // The program bytes of every program frame received, and the last frame's exact bytes.
    const std::vector<std::vector<std::uint8_t>>& programs() const { return programs_; }
    const std::vector<std::uint8_t>& last_frame_bytes() const { return last_frame_; }

    // A frame as the controller writes it, followed by CR LF.
    static std::vector<std::uint8_t> frame(char type1, char type2, const std::vector<std::uint8_t>& payload, char separator = ' ');
    std::vector<std::uint8_t> who_am_i_payload() const;
    std::vector<std::uint8_t> live_data_payload() const;

private:
    bool take_frame();
    void send(std::vector<std::uint8_t> bytes);

    PtyPair& pty_;
    std::vector<std::uint8_t> rx_, out_, last_frame_, write_data_;
    struct Delayed {
        int polls_left;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Delayed> delayed_;
    std::vector<std::string> requests_;
    std::vector<std::vector<std::uint8_t>> programs_;
    std::size_t write_data_frames_ = 0, live_frames_sent_ = 0;
    bool streaming_ = false;
    bool unplug_when_written_ = false;
    int polls_to_live_ = 0;
};

}  // namespace testing_support
