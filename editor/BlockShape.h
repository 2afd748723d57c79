#pragma once
// The shapes blocks come in and the canvas-unit geometry the builder and the layout share.
// Positions are measured from the parent's top-left corner, y down.
#include "foundation/services/Flowcontrols.h"

enum class BlockShape {
    Plain,      // a statement bar with its connectors, or a value that plugs into an input
    Compare,    // two operands with the operator between them
    CBlock,     // a container: top bar with its condition, body, bottom bar
    IfElse,     // a container with a "then" and an "else" body
    WaitUntil,  // a top bar with a condition and a next-block connector
};

BlockShape block_shape(Flowcontrols kind);
// Top-bar width of a container (or wait-until) when no condition is plugged in.
float top_bar_width(Flowcontrols kind);

namespace block_layout {
constexpr float statement_width = 900;
constexpr float statement_height = 170;
constexpr float value_width = 300;
constexpr float value_height = 120;
constexpr float number_width = 240;
constexpr float top_bar_height = 215;
constexpr float body_part_y = 164;
constexpr float empty_body_height = 300;
constexpr float condition_slot_y = 48;
constexpr float input_width = 150;
constexpr float input_height = 90;
constexpr float label_font = 64;
// The colour sensor's row on its face, after its words: the swatch of the colour it looks for and
// the arrow that opens the reading from the board (the shell builds them in this room).
constexpr float colour_row_width = 216;
}  // namespace block_layout
