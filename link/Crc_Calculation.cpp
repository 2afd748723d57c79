/*
 * Computes the frame CRC one byte at a time from a table that is itself a constant; the hex form
 * and both checks go through that same calculation.
 */
#include "Crc_Calculation.h"

#include "HexText.h"

namespace {

constexpr std::array<std::uint16_t, 256> build_table() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t crc = static_cast<std::uint16_t>(i);
        // For i = 1 the eight steps give 0x8408, 0x4204, 0x2102, 0x1081, 0x8C48, 0x4624, 0x2312
        // and 0x1189, so table[1] is 0x1189.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408) : crc >> 1;
        table[i] = crc;
    }
    return table;
}

}  // namespace

const std::array<std::uint16_t, 256> Crc_Calculation::Crc16_kTable = build_table();

std::uint16_t Crc_Calculation::Crc16_calculate(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t b : bytes) crc = static_cast<std::uint16_t>(Crc16_kTable[(b ^ crc) & 0xFF] ^ (crc >> 8));
    // ~ works on an int, so the cast drops the upper bits. Empty input gives 0x0000.
    return static_cast<std::uint16_t>(~crc);
}

std::string Crc_Calculation::Crc16_calculate_hex(std::span<const std::uint8_t> bytes) {
    const std::uint16_t crc = Crc16_calculate(bytes);
    const std::uint8_t wire[2] = {static_cast<std::uint8_t>(crc & 0xFF), static_cast<std::uint8_t>(crc >> 8)};
    return HexText::from_bytes(wire);
}

bool Crc_Calculation::Crc16_check(std::span<const std::uint8_t> bytes, std::uint16_t crc) {
    return Crc16_calculate(bytes) == crc;
}

bool Crc_Calculation::Crc16_check_known(std::span<const std::uint8_t> bytes) {
    return Crc16_calculate(bytes) == RESIDUE;
}
