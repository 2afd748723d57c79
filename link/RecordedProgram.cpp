/*
 * Translates a recorded program's bytes into block lines, or gives the reason it cannot. The
 * length is checked first; then each record's fields are read, its move is changed to suit what is
 * attached to the port, and shape_of supplies the block kind, port and direction that choose the
 * field list. Lines come out in record order, which matters because each block's "WITH" or "AFTER"
 * refers to what precedes it. Nothing outside the returned value is changed.
 */
#include "RecordedProgram.h"

#include <cstdio>

#include "Constants.h"
#include "Manager.h"

namespace recorded_program {

namespace {

using Move = Constants::movesEnums;

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kMoveBytes = 24;

// Reads four bytes, lowest first. Each is widened before shifting, since a plain int shifted by 24
// could run into the sign bit. The caller guarantees that at + 3 is inside the span.
std::uint32_t field_at(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The receive dropdowns turn a motor move into an LED move, or into none.
Move as_attached(Move move, int option, Move as_led) {
    if (option == 0) return Move::EMPTY_MOVE;
    if (option == 2) return as_led;
    return move;
}

Move attached_move(Move move, const Edition& edition, const ReceivePorts& ports) {
    // On any other edition the dropdown choices have no effect.
    if (!edition.dorv && !edition.veka) return move;
    switch (move) {
        case Move::MOTORA_RIGHT:
        case Move::MOTORA_LEFT: return as_attached(move, ports.a, Move::MOVE_LEDA);
        case Move::MOTORB_RIGHT:
        case Move::MOTORB_LEFT: return as_attached(move, ports.b, Move::MOVE_LEDB);
        case Move::MOTORC_RIGHT:
        // Port C's choice counts only on the VEKA; otherwise its moves pass unchanged.
        case Move::MOTORC_LEFT: return edition.veka ? as_attached(move, ports.c, Move::MOVE_LEDC) : move;
        default: return move;
    }
}

struct Shape {
    int kind = 0;  // Manager::Return_Block_Name's number; 0 makes no block
    const char* port = "";
    const char* direction = "";
};

Shape shape_of(Move move, bool veka) {
    switch (move) {
        case Move::MOTORA_RIGHT: return {2, "A", "0"};
        case Move::MOTORB_RIGHT: return {2, "B", "0"};
        case Move::MOTORA_LEFT: return {2, "A", "1"};
        case Move::MOTORB_LEFT: return {2, "B", "1"};
        case Move::MOVE_LED1: return {1, "1"};
        // The VEKA numbers its two middle LED ports the other way round.
        case Move::MOVE_LED3: return {1, veka ? "2" : "3"};
        case Move::MOTORC_RIGHT: return {2, "C", "0"};
        case Move::MOTORC_LEFT: return {2, "C", "1"};
        case Move::MOVE_LED2: return {1, veka ? "3" : "2"};
        case Move::MOVE_LED4: return {1, "4"};
        case Move::MOVE_LEDA: return {1, "A"};
        case Move::MOVE_LEDB: return {1, "B"};
        case Move::MOVE_LEDC: return {1, "C"};
        case Move::MOVE_BUZZER: return {3};
        case Move::MOVE_IDLE: return {4};
        // Kind 0, which read skips. EMPTY_MOVE from a port chosen as empty ends here too.
        default: return {};
    }
}

// Any value other than the two known ones gives an empty field and does not reject the record.
std::string previous_text(std::uint32_t previous) {
    if (previous == static_cast<std::uint32_t>(Constants::Previous_Type::START_WITH)) return "WITH";
    if (previous == static_cast<std::uint32_t>(Constants::Previous_Type::START_AFTER)) return "AFTER";
    return "";
}

}  // namespace

const char* phrase_of(Refusal refusal) {
    switch (refusal) {
        case Refusal::TooShort: return "Recording too short";
        case Refusal::Ragged: return "Recording broken";
        case Refusal::NoMoves: return "Recording empty";
    }
    return "";
}

const char* english_of(Refusal refusal) {
    switch (refusal) {
        case Refusal::TooShort:
        case Refusal::Ragged: return "The recorded program did not arrive whole. Your program is kept; receive it again.";
        case Refusal::NoMoves: return "The board has no recorded program. Your program is kept.";
    }
    return "";
}

std::string seconds_text(std::uint32_t milliseconds) {
    // The largest time, 4294967.295 s, still has no exponent at 7 digits.
    char text[32];
    // Seven significant digits can cost a long time its last milliseconds: 12345678 ms is written
    // "12345.68".
    std::snprintf(text, sizeof text, "%.7g", milliseconds / 1000.0);
    return text;
}

std::variant<std::vector<BlockLine>, Refusal> read(std::span<const std::uint8_t> payload, const Edition& edition,
                                                   const ReceivePorts& ports) {
    // This must come before the subtraction below, which is unsigned and would wrap for a payload
    // under four bytes.
    if (payload.size() < kHeaderBytes) return Refusal::TooShort;
    // Only whole records are accepted: 52 bytes leave 48 after the header, so two moves, while 53
    // bytes are refused.
    if ((payload.size() - kHeaderBytes) % kMoveBytes != 0) return Refusal::Ragged;
    const std::size_t moves = (payload.size() - kHeaderBytes) / kMoveBytes;
    if (moves == 0) return Refusal::NoMoves;
    std::vector<BlockLine> lines;
    for (std::size_t i = 0; i < moves; ++i) {
        // The type is at offset 0, duration at 4, delay at 12, speed at 16 and previous at 20. The
        // four bytes at offset 8 are not used.
        const auto record = payload.subspan(kHeaderBytes + i * kMoveBytes, kMoveBytes);
        const std::uint32_t type = field_at(record, 0);
        const std::string duration = seconds_text(field_at(record, 4));
        const std::string delay = seconds_text(field_at(record, 12));
        // The speed is signed, so four 0xFF bytes give "-1".
        const std::string speed = std::to_string(static_cast<std::int32_t>(field_at(record, 16)));
        const std::string previous = previous_text(field_at(record, 20));
        const Move move = attached_move(static_cast<Move>(type), edition, ports);
        // The raw number is tested as well as the move, so a type above 0xFF makes no block
        // whatever its low byte says.
        const Shape shape = type > 0xFF ? Shape{} : shape_of(move, edition.veka);
        if (shape.kind == 0) continue;
        // The number is the record's place, not the line's: if record 1 of three is skipped, the
        // names end in #0 and #2.
        BlockLine line{Manager::Return_Block_Name(shape.kind) + "#" + std::to_string(i), {"#", "#", "TYPE_10"}};
        auto& f = line.fields;
        switch (shape.kind) {
            // Field order is fixed for each kind. A motor at speed 50 for 1.5 s, clockwise on A,
            // adds "A", "On For Duration", "0", "50", the delay, "1.5" and the previous text.
            case 2: f.insert(f.end(), {shape.port, "On For Duration", shape.direction, speed, delay, duration, previous}); break;
            case 1: f.insert(f.end(), {shape.port, "0", delay, duration, previous}); break;
            // The board records no pitch: every recorded note is the buzzer block's 500 Hz.
            case 3: f.insert(f.end(), {"500", delay, duration, previous}); break;
            // A wait block has no delay field, so the recorded delay is dropped.
            case 4: f.insert(f.end(), {duration, previous}); break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace recorded_program

// These numbers are the ones shape_of hands out, so a new kind needs an entry in both places and a
// case in read's field switch.
std::string Manager::Return_Block_Name(int kind) {
    switch (kind) {
        case 1: return "Led-Block";
        case 2: return "Motor-Block";
        case 3: return "Buzzer-Block";
        case 4: return "Wait-Block";
        default: return "";
    }
}
