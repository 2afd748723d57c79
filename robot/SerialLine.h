#pragma once
// One serial port of the robot and ESP32 links: opened as their devices want it (115200 baud 8N1,
// DTR and RTS low, never the system's Bluetooth port), what arrives announced once per frame as
// OnDataRetrieved, writes made whole; every failure is logged and reported, never thrown.
// Everything runs on the main thread: the port opens without waiting for a carrier and a read
// takes only what has arrived.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace platform {
class SerialPort;
}

class SerialLine {
public:
    static constexpr std::size_t BUFFER_SIZE = 1024;

    SerialLine();
    ~SerialLine();

    // False (the reason logged) when the port does not open.
    bool open(const std::string& name);
    void close();
    bool is_open() const;
    const std::string& name() const { return name_; }
    // Changes whenever the line is closed: what was started for a port ends with it.
    std::uint64_t generation() const { return generation_; }
    // Engine time of the last read that brought bytes.
    double last_read_time() const { return last_read_time_; }

    // False when nothing (or not all) could be written.
    bool write(std::span<const std::uint8_t> bytes);
    // The text and a line feed.
    bool write_line(const std::string& text);
    // Drops what arrived so far (a boot banner is no answer).
    void discard_input();
    // Reads once per frame and announces each read as OnDataRetrieved, until this port is closed;
    // a line that fails or closes under it calls lost once.
    engine::Routine announce_reads(std::function<void()> lost);

private:
    std::unique_ptr<platform::SerialPort> port_;
    std::string name_;
    std::uint64_t generation_ = 0;
    double last_read_time_ = 0;
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(BUFFER_SIZE);
};
