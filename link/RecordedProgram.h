#pragma once
// A program the board recorded from its own keys, read into block lines for the program-file
// loader: one line per 24-byte move, chained under the Start block. The whole reply is read before
// anything on the canvas changes, so a short or broken reply leaves the child's program alone.
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace recorded_program {

// One block to make: its name ("Motor-Block#3") and its program-text fields, the first three
// ("#", "#", "TYPE_10") standing for the name, the parent and the slot it joins.
struct BlockLine {
    std::string name;
    std::vector<std::string> fields;
};

// What is attached to motor ports A, B and C, as the receive dropdowns choose it: option 0
// nothing, option 2 an LED, any other option a motor.
struct ReceivePorts {
    int a = 1;
    int b = 1;
    int c = 1;
};

struct Edition {
    bool dorv = false;
    bool veka = false;
};

// Why a reply cannot become a program; each is a phrase shown to the user.
enum class Refusal { TooShort, Ragged, NoMoves };
const char* phrase_of(Refusal refusal);
// The English text of a refusal's phrase.
const char* english_of(Refusal refusal);

// The reply's payload in wire order. Moves the board does not know, and moves on a port chosen
// as empty, make no line but keep their place in the numbering.
std::variant<std::vector<BlockLine>, Refusal> read(std::span<const std::uint8_t> payload, const Edition& edition,
                                                   const ReceivePorts& ports);

// Milliseconds as seconds the way block fields hold them: at most 7 significant digits, no
// trailing zeros, a point as separator (1500 gives "1.5", 2000 gives "2").
std::string seconds_text(std::uint32_t milliseconds);

}  // namespace recorded_program
