/*
 * Checks that the hex helpers convert good text exactly and answer malformed text with nullopt,
 * where empty text is valid for to_bytes and reverse_pairs but not for low_byte_of, which needs at
 * least one digit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/HexText.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(HexText, ReadsEitherCaseAndWritesUpperCase) {
    EXPECT_EQ(HexText::to_bytes("2a2A0f"), (Bytes{0x2A, 0x2A, 0x0F}));
    const Bytes bytes{0xAB, 0x01, 0xFF};
    EXPECT_EQ(HexText::from_bytes(bytes), "AB01FF");
    EXPECT_EQ(HexText::to_bytes(""), Bytes{});
}

// Texts that reach the parsers from a device, a setting or a file: each is refused with an empty
// result, never an exception.
struct BadHexCase {
    const char* name;
    const char* text;
};

class BadHex : public ::testing::TestWithParam<BadHexCase> {};

TEST_P(BadHex, IsRefusedWithoutThrowing) {
    std::optional<Bytes> bytes;
    // bytes is empty before the call as well, so the no-throw check is what tells a refusal from
    // an exception.
    EXPECT_NO_THROW(bytes = HexText::to_bytes(GetParam().text));
    EXPECT_EQ(bytes, std::nullopt);
}

// "0x2A" and "-1" have an even length and would satisfy strtol in base 16, so each character has
// to be checked as a digit. "2A2A02Z0" starts with three good pairs, which must not be returned as
// a partial result.
INSTANTIATE_TEST_SUITE_P(HexText, BadHex,
                         ::testing::Values(BadHexCase{"OddLength", "2A2"}, BadHexCase{"OneDigit", "F"},
                                           BadHexCase{"LetterBeyondF", "2G"}, BadHexCase{"Space", "2A 0"},
                                           BadHexCase{"Prefix", "0x2A"}, BadHexCase{"Sign", "-1"},
                                           BadHexCase{"NonAsciiByte", "2A\xC3\xA9"},
                                           BadHexCase{"BadDigitInLastPair", "2A2A02Z0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HexText, ReversesTwoDigitGroups) {
    EXPECT_EQ(HexText::reverse_pairs("0A0B0C"), "0C0B0A");
    EXPECT_EQ(HexText::reverse_pairs("1234AB"), "AB3412");
    EXPECT_EQ(HexText::reverse_pairs(""), "");
    EXPECT_EQ(HexText::reverse_pairs("123"), std::nullopt);
    EXPECT_EQ(HexText::reverse_pairs("A"), std::nullopt);
}

// Only the last two digits count, so the length is not limited: the 18-digit text exceeds 64 bits
// and still gives 0x01. A single digit is enough here, unlike in to_bytes.
TEST(HexText, LowByteOfANumberKeepsTheLastTwoDigits) {
    const std::vector<std::pair<const char*, std::optional<std::uint8_t>>> cases = {
        {"1FF", 0xFF}, {"a", 0x0A}, {"123456", 0x56}, {"FFFFFFFFFFFFFFFF01", 0x01},
        {"", std::nullopt}, {"xz", std::nullopt}, {"1F ", std::nullopt}, {"-1", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(HexText::low_byte_of(text), expected) << '"' << text << '"';
}

}  // namespace
