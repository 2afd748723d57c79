#pragma once
// The input of the frame-reader fuzz target: a byte stream cut into reads, as a link would receive
// it. Each read is a size byte (1 + its value % 64 bytes follow) and then those bytes; the last read
// may be shorter. The seeds, one good frame for each command of the table, start the fuzzer where
// the reader hands frames on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "link/Constants.h"
#include "link/Crc_Calculation.h"
#include "link/HexText.h"

namespace frame_reader_fuzz {

inline constexpr std::size_t LARGEST_READ = 64;

template <class OnRead>
void for_each_read(std::span<const std::uint8_t> input, OnRead&& on_read) {
    std::size_t at = 0;
    while (at < input.size()) {
        const std::size_t wanted = 1 + input[at] % LARGEST_READ;
        ++at;
        const std::size_t n = std::min(wanted, input.size() - at);
        on_read(input.subspan(at, n));
        at += n;
    }
}

// The input that delivers the stream in reads of read_size bytes (1 to LARGEST_READ).
inline std::vector<std::uint8_t> as_reads(std::span<const std::uint8_t> stream, std::size_t read_size) {
    std::vector<std::uint8_t> input;
    for (std::size_t at = 0; at < stream.size(); at += read_size) {
        const std::size_t n = std::min(read_size, stream.size() - at);
        input.push_back(static_cast<std::uint8_t>(read_size - 1));
        input.insert(input.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                     stream.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    return input;
}

// A good USB frame: header, data and its CRC low byte first.
inline std::vector<std::uint8_t> frame(std::uint8_t command, std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> bytes = {Constants::START_BYTE,
                                       Constants::START_BYTE,
                                       Constants::ADDRESS_USB_BYTE,
                                       0x00,
                                       command,
                                       0x00,
                                       static_cast<std::uint8_t>(data.size() & 0xFF),
                                       static_cast<std::uint8_t>(data.size() >> 8)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    const std::uint16_t crc = Crc_Calculation::Crc16_calculate(bytes);
    bytes.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
    return bytes;
}

struct Seed {
    std::string name;
    std::vector<std::uint8_t> input;
};

// One seed per command: its frame with the one-byte data most requests carry, in reads of six
// bytes so that the seed also crosses a read boundary inside the header.
inline std::vector<Seed> seeds() {
    static constexpr std::uint8_t data[1] = {0xFF};
    std::vector<Seed> all;
    for (std::uint8_t command : Constants::COMMAND_TABLE) {
        const std::uint8_t raw[1] = {command};
        all.push_back({"command-" + HexText::from_bytes(raw), as_reads(frame(command, data), 6)});
    }
    return all;
}

}  // namespace frame_reader_fuzz
