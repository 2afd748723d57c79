#pragma once
// Whether a block runs in sequence or is written as part of the block it is plugged into.
#include <cstdint>

enum class Block_Type : std::int32_t {
    Plugable = 0,   // statement: snaps into a next-block, body or else slot
    Slottable = 1,  // value or condition: snaps into an input of another block
};
