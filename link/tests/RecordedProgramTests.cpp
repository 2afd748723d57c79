// Reading a recording the board sent into block lines: fields, numbering, the receive-port
// choices of each edition, and replies that are refused whole.
#include <gtest/gtest.h>

#include <variant>

#include "FakeRecording.h"
#include "link/Constants.h"
#include "link/RecordedProgram.h"

namespace {

using namespace recorded_program;
using testing_support::recording_of;
using Move = Constants::movesEnums;
using Fields = std::vector<std::string>;

// Recording rows hold plain 32-bit numbers, so the enum has to be cast. Rows with undefined types,
// such as 15, are written without it.
constexpr std::uint32_t type(Move move) { return static_cast<std::uint32_t>(move); }

// A refusal is reported as a non-fatal failure and gives an empty list. Callers that index the
// result therefore assert its size first.
std::vector<BlockLine> lines_of(const std::vector<std::uint8_t>& payload, Edition edition = {}, ReceivePorts ports = {}) {
    auto result = read(payload, edition, ports);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        ADD_FAILURE() << "refused: " << phrase_of(*refusal);
        return {};
    }
    return std::get<std::vector<BlockLine>>(result);
}

TEST(RecordedProgramRead, EachKindOfMoveGivesItsBlockLine) {
    // A row is type, duration in milliseconds, delay in milliseconds, a value such as the motor
    // speed, and the previous type. The LED row's 250 and 1000 become duration "0.25" and delay
    // "1", with the delay written first. Previous type 1 becomes AFTER and 0 becomes WITH. The
    // buzzer row's 99 appears nowhere in its line.
    const auto lines = lines_of(recording_of({
        {type(Move::MOTORA_RIGHT), 1500, 0, 80, 1},
        {type(Move::MOVE_IDLE), 2000, 0, 0, 0},
        {type(Move::MOVE_LED1), 250, 1000, 0, 1},
        {type(Move::MOVE_BUZZER), 300, 0, 99, 7},
        {type(Move::MOTORB_LEFT), 1000, 0, 40, 1},
    }));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].name, "Motor-Block#0");
    EXPECT_EQ(lines[0].fields, (Fields{"#", "#", "TYPE_10", "A", "On For Duration", "0", "80", "0", "1.5", "AFTER"}));
    EXPECT_EQ(lines[1].name, "Wait-Block#1");
    EXPECT_EQ(lines[1].fields, (Fields{"#", "#", "TYPE_10", "2", "WITH"}));
    EXPECT_EQ(lines[2].fields, (Fields{"#", "#", "TYPE_10", "1", "0", "1", "0.25", "AFTER"}));
    // The buzzer always sounds at 500 Hz; a previous type the board does not define stays empty.
    EXPECT_EQ(lines[3].fields, (Fields{"#", "#", "TYPE_10", "500", "0", "0.3", ""}));
    // Left and right differ in field 5: MOTORA_RIGHT above gives "0" and MOTORB_LEFT gives "1".
    EXPECT_EQ(lines[4].fields[3], "B");
    EXPECT_EQ(lines[4].fields[5], "1");
}

// The three choices are for ports A, B and C: 0 drops the motor move, 1 keeps it a motor and 2
// turns it into an LED. The first edition flag is the DORV, the second the VEKA, and neither is
// the Sarvento. The DORV applies the choices to A and B but not to C, so a 0 there still leaves a
// motor.
TEST(RecordedProgramRead, ReceivePortChoicesTurnMotorMovesIntoLedsOrNothing) {
    struct Case {
        const char* what;
        Edition edition;
        ReceivePorts ports;
        Move move;
        const char* name;  // "" for no block
        const char* port;
    };
    const Case cases[] = {
        {"DORV, an LED on A", {true, false}, {2, 1, 1}, Move::MOTORA_LEFT, "Led-Block#0", "A"},
        {"DORV, nothing on A", {true, false}, {0, 1, 1}, Move::MOTORA_RIGHT, "", ""},
        {"DORV, an LED on B", {true, false}, {1, 2, 1}, Move::MOTORB_RIGHT, "Led-Block#0", "B"},
        {"DORV keeps C a motor", {true, false}, {1, 1, 0}, Move::MOTORC_LEFT, "Motor-Block#0", "C"},
        {"VEKA, an LED on C", {false, true}, {1, 1, 2}, Move::MOTORC_RIGHT, "Led-Block#0", "C"},
        {"VEKA, nothing on C", {false, true}, {1, 1, 0}, Move::MOTORC_LEFT, "", ""},
        {"Sarvento ignores the choices", {false, false}, {0, 0, 0}, Move::MOTORA_RIGHT, "Motor-Block#0", "A"},
        {"VEKA numbers LED 3 as port 2", {false, true}, {}, Move::MOVE_LED3, "Led-Block#0", "2"},
        {"VEKA numbers LED 2 as port 3", {false, true}, {}, Move::MOVE_LED2, "Led-Block#0", "3"},
        {"DORV keeps LED 3 on port 3", {true, false}, {}, Move::MOVE_LED3, "Led-Block#0", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = lines_of(recording_of({{type(c.move), 1000, 0, 50, 1}}), c.edition, c.ports);
        // No block means an empty list, so the loop must move on before the lines below index the
        // first entry.
        if (std::string(c.name).empty()) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].name, c.name);
        EXPECT_EQ(lines[0].fields[3], c.port);
    }
}

// The number after # is the move's index in the recording, not a count of the blocks made. Moves
// 1, 3 and 4 give no block, so the LEDs are numbered 0, 2 and 5.
TEST(RecordedProgramRead, UnknownAndEmptyMovesKeepTheirPlaceInTheNumbering) {
    const auto lines = lines_of(recording_of({
        {type(Move::MOVE_LEDA), 100, 0, 0, 1},
        {type(Move::EMPTY_MOVE), 100, 0, 0, 1},
        {type(Move::MOVE_LEDB), 100, 0, 0, 1},
        {15, 100, 0, 0, 1},
        {0x100, 100, 0, 0, 1},
        {type(Move::MOVE_LEDC), 100, 0, 0, 1},
    }));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "Led-Block#0");
    EXPECT_EQ(lines[1].name, "Led-Block#2");
    EXPECT_EQ(lines[2].name, "Led-Block#5");
}

TEST(RecordedProgramRead, RepliesThatAreNotAWholeRecordingAreRefused) {
    // One byte after a whole recording is enough to have it refused, and no line is returned for
    // the complete move in front of it.
    auto ragged = recording_of({{type(Move::MOVE_IDLE), 1000, 0, 0, 1}});
    ragged.push_back(0);
    const std::pair<std::vector<std::uint8_t>, Refusal> cases[] = {
        {{}, Refusal::TooShort},
        {{1, 0, 0}, Refusal::TooShort},
        {ragged, Refusal::Ragged},
        {recording_of({}), Refusal::NoMoves},
    };
    for (const auto& [payload, refusal] : cases) {
        auto result = read(payload, {}, {});
        // Reading the wrong alternative with std::get would throw, so the held type is asserted
        // first.
        ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << payload.size() << " bytes";
        EXPECT_EQ(std::get<Refusal>(result), refusal);
    }
}

// The text keeps seven significant digits, so long times lose their fraction: 123456.789 seconds
// becomes "123456.8", and the largest 32-bit value, 4294967.295 seconds, becomes "4294967".
TEST(RecordedProgramRead, SecondsAreWrittenWithoutTrailingZeros) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {1500, "1.5"}, {250, "0.25"}, {2000, "2"}, {0, "0"}, {1, "0.001"}, {123456789, "123456.8"}, {4294967295u, "4294967"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(seconds_text(ms), text) << ms;
}

}  // namespace
