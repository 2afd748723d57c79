#include <gtest/gtest.h>

#include <stdexcept>

#include "link/HexText.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(HexText, ReadsEitherCaseAndWritesUpperCase) {
    EXPECT_EQ(HexText::to_bytes("2a2A0f"), (Bytes{0x2A, 0x2A, 0x0F}));
    const Bytes bytes{0xAB, 0x01, 0xFF};
    EXPECT_EQ(HexText::from_bytes(bytes), "AB01FF");
    EXPECT_EQ(HexText::to_bytes(""), Bytes{});
}

TEST(HexText, RefusesOddLengthAndNonDigits) {
    try {
        HexText::to_bytes("2A2");
        FAIL() << "odd length accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The binary key cannot have an odd number of digits");
    }
    EXPECT_THROW(HexText::to_bytes("2G"), std::invalid_argument);
    EXPECT_THROW(HexText::to_bytes("2A 0"), std::invalid_argument);
    EXPECT_THROW(HexText::reverse_pairs("123"), std::invalid_argument);
}

TEST(HexText, ReversesTwoDigitGroups) {
    EXPECT_EQ(HexText::reverse_pairs("0A0B0C"), "0C0B0A");
    EXPECT_EQ(HexText::reverse_pairs("1234AB"), "AB3412");
    EXPECT_EQ(HexText::reverse_pairs(""), "");
}

TEST(HexText, LowByteOfANumberKeepsTheLastTwoDigits) {
    EXPECT_EQ(HexText::low_byte_of("1FF"), 0xFF);
    EXPECT_EQ(HexText::low_byte_of("a"), 0x0A);
    EXPECT_EQ(HexText::low_byte_of("123456"), 0x56);
    EXPECT_THROW(HexText::low_byte_of(""), std::invalid_argument);
    EXPECT_THROW(HexText::low_byte_of("xz"), std::invalid_argument);
}

}  // namespace
