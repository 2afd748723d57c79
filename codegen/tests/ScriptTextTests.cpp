// Number forms of the script: exact rotation steps, fixed decimals with "." in any locale.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "codegen/ScriptText.h"

namespace {

// Checks the text helpers one by one: degrees to steps, whole numbers, fixed decimals and upper
// case. Parsers are given text as typed, and text they cannot accept must yield an empty optional
// instead of a partial result.
TEST(RotationSteps, CeilingOfDegreesTimesPointTwentyEightIsExact) {
    struct Case {
        const char* degrees;
        // A true ceiling, also below zero: 90 x 0.28 = 25.2 gives 26, but -90 gives -25.
        long long steps;
    };
    // Every multiple of 25 lands on a whole number, which binary floating point overshoots.
    const Case cases[] = {{"50", 14},  {"25", 7},   {"75", 21},   {"100", 28}, {"150", 42}, {"90", 26},
                          {"0", 0},    {"1", 1},    {"22.5", 7},  {"3.75", 2}, {"-50", -14}, {"-90", -25},
                          {"+25", 7},  {".5", 1},   {"360", 101}, {"200", 56}};
    for (const Case& c : cases) EXPECT_EQ(codegen::rotation_steps(c.degrees), c.steps) << c.degrees;
}

TEST(RotationSteps, TextThatIsNoPlainNumberHasNoStepCount) {
    // Includes a letter O posing as a zero, and a plain number of 16 digits that is refused for
    // its length.
    for (const char* text : {"", "-", ".", "ninety", "9O", "1e2", "1,5", " 90", "90 ", "1.2.3", "1234567890123456"})
        EXPECT_FALSE(codegen::rotation_steps(text).has_value()) << '"' << text << '"';
}

TEST(WholeNumber, AcceptsSignedDigitsOnly) {
    EXPECT_EQ(codegen::whole_number("255"), 255);
    EXPECT_EQ(codegen::whole_number("-3"), -3);
    EXPECT_EQ(codegen::whole_number("+7"), 7);
    for (const char* text : {"", "12.5", "1,5", "x", " 1", "1 ", "0x10"})
        EXPECT_FALSE(codegen::whole_number(text).has_value()) << '"' << text << '"';
}

struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(FixedDecimals, UsePointWhateverTheGlobalLocale) {
    // The locale owns the facet and deletes it, so there must be no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // when installed; the classic facet above suffices otherwise
    // 10 / 0.6008296 is about 16.64, hence "16.6".
    EXPECT_EQ(codegen::fixed(10 / 0.6008296, 1), "16.6");
    EXPECT_EQ(codegen::fixed(2.416, 2), "2.42");
    EXPECT_EQ(codegen::fixed(1.0, 2), "1.00");
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);
}

// The bytes of ç and ã pass through unchanged.
TEST(UpperCase, ChangesAsciiLettersOnly) { EXPECT_EQ(codegen::upper("On for ação 1"), "ON FOR AçãO 1"); }

}  // namespace
