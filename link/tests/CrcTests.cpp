/*
 * Pins the link's CRC-16 to fixed values: the standard check value, four table entries and
 * complete protocol frames. Each frame goes through the hex form, the comparison with a given CRC
 * and the residue check over frame and CRC together, so the three ways must agree. The byte order
 * matters throughout, as the CRC is sent low byte first.
 */
#include <gtest/gtest.h>

#include <string>

#include "link/Crc_Calculation.h"
#include "link/HexText.h"

namespace {

std::vector<std::uint8_t> ascii(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Crc, CheckValueOfTheNineDigitsIsTheX25One) {
    EXPECT_EQ(Crc_Calculation::Crc16_calculate(ascii("123456789")), 0x906E);
}

// The register starts at 0xFFFF and is inverted at the end, so with no bytes between the two steps
// the result is zero.
TEST(Crc, EmptyInputGivesZero) { EXPECT_EQ(Crc_Calculation::Crc16_calculate({}), 0x0000); }

// Entry 128 is the reflected polynomial itself: 0x80 shifts right seven times to 1, and the eighth
// shift drops that bit and XORs in 0x8408.
TEST(Crc, TableIsTheReflectedPolynomialTable) {
    EXPECT_EQ(Crc_Calculation::Crc16_kTable[0], 0x0000);
    EXPECT_EQ(Crc_Calculation::Crc16_kTable[1], 0x1189);
    EXPECT_EQ(Crc_Calculation::Crc16_kTable[128], 0x8408);
    EXPECT_EQ(Crc_Calculation::Crc16_kTable[255], 0x0F78);
}

// Frames the link writes, with the CRC bytes that close them on the wire (low byte first).
struct FrameCase {
    // The frame from its start bytes to the end of its data, without the CRC.
    const char* frame_hex;
    const char* crc_hex;
};

class FrameCrc : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameCrc, ClosesTheFrameLowByteFirstAndLeavesTheResidue) {
    const auto bytes = HexText::to_bytes(GetParam().frame_hex).value();
    EXPECT_EQ(Crc_Calculation::Crc16_calculate_hex(bytes), GetParam().crc_hex);

    auto whole = bytes;
    const auto crc = HexText::to_bytes(GetParam().crc_hex).value();
    whole.insert(whole.end(), crc.begin(), crc.end());
    EXPECT_TRUE(Crc_Calculation::Crc16_check_known(whole));
    EXPECT_EQ(Crc_Calculation::Crc16_calculate(whole), Crc_Calculation::RESIDUE);
    // Rebuilds the number from the wire order: the bytes 96 5B become 0x5B96.
    EXPECT_TRUE(Crc_Calculation::Crc16_check(bytes, static_cast<std::uint16_t>(crc[0] | crc[1] << 8)));

    // Index 4 follows two start bytes and two address bytes. A CRC detects every single-bit error,
    // so the check must fail.
    whole[4] ^= 0x01;  // one flipped bit in the command
    EXPECT_FALSE(Crc_Calculation::Crc16_check_known(whole));
}

INSTANTIATE_TEST_SUITE_P(ProtocolFrames, FrameCrc,
                         ::testing::Values(FrameCase{"2A2A020001000100FF", "965B"},   // identification, USB
                                           FrameCase{"2A2A010001000100FF", "F8F3"},   // identification, Wi-Fi
                                           FrameCase{"2A2A020039000100FF", "67D5"},   // may an upload start
                                           FrameCase{"2A2A02002A000100FF", "EB7C"},   // stop the program
                                           FrameCase{"2A2A0000FC00010000", "8780"},   // enter firmware update
                                           FrameCase{"2A2AFFFF01000100FF", "A21F"},   // screen module
                                           FrameCase{"2A2A02004D000100FF", "84ED"}),  // heartbeat
                         [](const auto& info) { return std::string(info.param.frame_hex); });

TEST(Crc, HexTextOfTheCrcIsLowByteFirst) {
    // 0x906E closes "123456789" as the bytes 6E 90.
    EXPECT_EQ(Crc_Calculation::Crc16_calculate_hex(ascii("123456789")), "6E90");
}

}  // namespace
