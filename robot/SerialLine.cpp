/*
 * Owns one port and moves bytes through it, turning a platform::IoError into a log line and either
 * a false result or a call of lost. Opening closes the earlier port first, and each close raises a
 * generation count. The reading loop compares that count with the one it began with, so a loop
 * left over from an earlier port ends by itself. Reading and discarding share one buffer, in which
 * only the bytes of the latest read count.
 */
#include "SerialLine.h"

#include <algorithm>
#include <cctype>

#include "foundation/state/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "link/Helper.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"

namespace {

bool names_bluetooth(std::string name) {
    // The lambda takes unsigned char because toupper is undefined for the negative values a plain
    // char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name.find("BLUETOOTH") != std::string::npos;
}

void could_not(const std::string& why) { engine::Log::info("Could not open serial port: " + why); }

}  // namespace

SerialLine::SerialLine() = default;

SerialLine::~SerialLine() = default;

bool SerialLine::open(const std::string& name) {
    close();
    // The system's Bluetooth port is never opened: its empty name fails at once.
    const std::string device = names_bluetooth(name) ? std::string() : name;
    // Becomes the member only after both calls below succeed; if either throws, the line stays
    // closed and its name empty.
    auto port = std::make_unique<platform::SerialPort>();
    try {
        port->open(device, 115200);
        port->drop_dtr_and_rts();
    } catch (const platform::IoError& e) {
        could_not(e.what());
        return false;
    }
    port_ = std::move(port);
    name_ = device;
    return true;
}

void SerialLine::close() {
    ++generation_;
    // Closing the descriptor cannot fail in a way that leaves the port held.
    port_.reset();
    name_.clear();
}

bool SerialLine::is_open() const { return port_ && port_->is_open(); }

bool SerialLine::write(std::span<const std::uint8_t> bytes) {
    engine::Log::info(Helper::ByteArrayToHex(bytes));
    engine::Log::info("Write bytes :: " + std::to_string(bytes.size()));
    if (!is_open()) {
        could_not("the port is closed");
        return false;
    }
    try {
        port_->write(bytes);
        return true;
    } catch (const platform::IoError& e) {
        could_not(e.what());
        return false;
    }
}

bool SerialLine::write_line(const std::string& text) {
    std::vector<std::uint8_t> line(text.begin(), text.end());
    line.push_back('\n');
    return write(line);
}

void SerialLine::discard_input() {
    if (!is_open()) return;
    try {
        while (port_->read_some(buffer_) > 0) {
        }
    } catch (const platform::IoError& e) {
        could_not(e.what());
    }
}

engine::Routine SerialLine::announce_reads(std::function<void()> lost) {
    const std::uint64_t port = generation_;
    // A close made while the loop waits for the next frame, or by a handler of the event below,
    // ends it here without calling lost.
    while (port == generation_) {
        if (!is_open()) {
            engine::Log::error("SerialPort not open");
            lost();
            co_return;
        }
        try {
            const std::size_t n = port_->read_some(buffer_);
            if (n > 0) {
                // Set before the event, so its handlers see the time of this read.
                last_read_time_ = engine::Time::time();
                EventManager::Raise_OnDataRetrieved(std::vector<std::uint8_t>(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(n)));
            }
        } catch (const platform::IoError& e) {
            engine::Log::error(std::string("IOException ") + e.what());
            lost();
            co_return;
        }
        co_await engine::next_frame();
    }
}
