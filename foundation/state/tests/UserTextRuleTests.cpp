// The rule for names and fields that reach the script and the sketch.
#include <gtest/gtest.h>

#include <string>

#include "foundation/state/UserTextRule.h"

namespace {

using user_text::NameProblem;

TEST(UserTextRule, NamesAreLettersDigitsAndUnderscoreUpToThirtyTwo) {
    struct Case {
        std::string name;
        NameProblem problem;
    };
    const Case cases[] = {
        {"x", NameProblem::None},
        {"_count", NameProblem::None},
        {"Motor_2", NameProblem::None},
        {std::string(32, 'a'), NameProblem::None},
        {std::string(33, 'a'), NameProblem::Malformed},
        {"", NameProblem::Malformed},
        {"2fast", NameProblem::Malformed},
        {"my var", NameProblem::Malformed},
        {"x,y", NameProblem::Malformed},
        {"x\ny", NameProblem::Malformed},
        {"x\ry", NameProblem::Malformed},
        {"caf\xC3\xA9", NameProblem::Malformed},
        {"a-b", NameProblem::Malformed},
        // The generators' own words, the languages' keywords and the numbered working names.
        {"start_time", NameProblem::GeneratorName},
        {"lineFollow", NameProblem::GeneratorName},
        {"red_val", NameProblem::GeneratorName},
        {"timer2", NameProblem::GeneratorName},
        {"Pin9Servo", NameProblem::GeneratorName},
        {"condition3_met", NameProblem::GeneratorName},
        {"step0", NameProblem::GeneratorName},
        {"int", NameProblem::GeneratorName},
        {"while", NameProblem::GeneratorName},
        {"QVT", NameProblem::GeneratorName},
        {"IR_LINE_L", NameProblem::GeneratorName},
        {"TRUE", NameProblem::GeneratorName},
        {"_Depth2", NameProblem::GeneratorName},
        {"__x", NameProblem::GeneratorName},
        // Close to those, but not them.
        {"timer", NameProblem::None},
        {"stepper", NameProblem::None},
        {"counter", NameProblem::None},
        // What the editor's unique-name rule makes of "var" and "count", and helpers that are
        // declared inside a step or a loop, not beside the user's globals.
        {"var1", NameProblem::None},
        {"count1", NameProblem::None},
        {"Pin9", NameProblem::None},
        {"PinServo", NameProblem::None},
        {"Red_val", NameProblem::None},
    };
    for (const Case& c : cases) EXPECT_EQ(user_text::name_problem(c.name), c.problem) << c.name;
}

TEST(UserTextRule, FieldsHoldNoCommaOrLineBreak) {
    for (const char* plain : {"", "1.5", "ON FOR DURATION", "(a == b)&&(c)", "A-B"})
        EXPECT_TRUE(user_text::is_plain_field(plain)) << plain;
    for (const char* broken : {"1,5", "x\n", "\rMOTOR", ","}) EXPECT_FALSE(user_text::is_plain_field(broken)) << broken;
}

TEST(UserTextRule, BoardAddressKeepsHexDigitsAndColons) {
    EXPECT_EQ(user_text::keep_hex_address("AA:bb:09:xx,\n:Zz1"), "AA:bb:09::1");
}

}  // namespace
