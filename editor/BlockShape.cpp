/*
 * Sorts block kinds into shapes and gives top bars their width through two switches; a kind named
 * in neither is a Plain block, and the builder asks for a width only for containers and wait-until
 * blocks.
 */
#include "editor/BlockShape.h"

BlockShape block_shape(Flowcontrols kind) {
    using K = Flowcontrols;
    switch (kind) {
        case K::LogicalOperator: case K::ArithmeticOperators: case K::ArithmeticCheck: case K::BooleanCheck:
            return BlockShape::Compare;
        case K::If: case K::While: case K::Repeat: case K::RepeatUntil: case K::Duration: case K::RepeatDuration:
        case K::RepeatForever: case K::RepeatUntilArduino: case K::RepeatArduino:
            return BlockShape::CBlock;
        case K::Else: return BlockShape::IfElse;
        case K::WaitUntil: return BlockShape::WaitUntil;
        default: return BlockShape::Plain;
    }
}

float top_bar_width(Flowcontrols kind) {
    using K = Flowcontrols;
    switch (kind) {
        case K::Repeat: case K::RepeatDuration: return 980;
        case K::RepeatUntil: return 945;
        case K::Duration: return 728;
        case K::RepeatForever: return 630;
        case K::RepeatArduino: return 672;
        // Among the shapes with a top bar, 930 serves If, While, RepeatUntilArduino, Else and
        // WaitUntil.
        default: return 930;
    }
}
