#pragma once
// The kind of a block's connector. Program files store these by name and number.
enum class SlotType : int {
    TYPE_10 = 10,  // next block
    TYPE_11 = 11,  // container body
    TYPE_12 = 12,  // else body (inside the if-else block's "Middle" part)
    TYPE_20 = 20,  // first operand: a container's condition or count, a comparison's left side
    TYPE_21 = 21,  // second operand
    TYPE_22 = 22,  // third operand
    TYPE_30 = 30,  // value inputs of action blocks, first to tenth
    TYPE_31 = 31,
    TYPE_32 = 32,
    TYPE_33 = 33,
    TYPE_34 = 34,
    TYPE_35 = 35,
    TYPE_BIN = 0,  // the canvas bin
    TYPE_36 = 36,
    TYPE_37 = 37,
    TYPE_38 = 38,
    TYPE_39 = 39,
};
