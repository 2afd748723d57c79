#pragma once
// CRC-16/X-25 (reflected polynomial 0x8408, initial 0xFFFF, final XOR 0xFFFF) over controller
// frames. The table is a constant, so the calculator needs no instance: every link, the frame writer
// and the connect threads call it directly.
#include <array>
#include <cstdint>
#include <span>
#include <string>

class Crc_Calculation {
public:
    static const std::array<std::uint16_t, 256> Crc16_kTable;

    // What a frame's own CRC, appended low byte first, leaves as the CRC over the whole frame.
    static constexpr std::uint16_t RESIDUE = 0x0F47;

    static std::uint16_t Crc16_calculate(std::span<const std::uint8_t> bytes);
    // The same CRC as the four hex digits that close a frame's hex text: low byte first
    // (0x1234 gives "3412").
    static std::string Crc16_calculate_hex(std::span<const std::uint8_t> bytes);
    static bool Crc16_check(std::span<const std::uint8_t> bytes, std::uint16_t crc);
    // The residue test: true for a frame's bytes followed by their own CRC, low byte first.
    static bool Crc16_check_known(std::span<const std::uint8_t> bytes);
};
