#pragma once
// A serial port on its device node: raw 8N1 at a chosen baud rate, non-blocking reads of what has
// arrived, writes that complete or fail. Works on pseudo-terminals. Writes are serialised, so a
// connect thread and the main thread can both send whole frames. A port is held by the one object
// that has it open: while it is, no other object of this program opens the same device (by
// whatever name), so a link's board never hears another link's probe.
#include <cstdint>
#include <mutex>
#include <span>
#include <string>

namespace platform {

class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens without waiting for a carrier and without becoming the controlling terminal.
    // Throws IoError when the device cannot be opened or configured, or when another object holds
    // it (then nothing at all reaches the device).
    void open(const std::string& device, int baud = 115200);
    void close();
    bool is_open() const;
    // Drops the DTR and RTS lines, which some boards wire to their reset; a line without them (a
    // pseudo-terminal) is left as it is.
    void drop_dtr_and_rts();
    const std::string& device() const { return device_; }

    // Copies what has arrived (at most into.size() bytes); 0 when nothing is waiting. Throws
    // IoError, with peer_gone() set when the line hung up.
    std::size_t read_some(std::span<std::uint8_t> into);
    // Writes every byte or throws IoError (also when the line stays blocked past the write time-out).
    void write(std::span<const std::uint8_t> bytes);

    static constexpr int WRITE_TIMEOUT_MS = 500;

private:
    mutable std::mutex mutex_;
    int fd_ = -1;
    std::string device_;
    // The device number this object holds while it is open.
    unsigned long long held_device_ = 0;
};

}  // namespace platform
