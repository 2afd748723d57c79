#pragma once
// Small programs around a value block plugged into a comparison, shared by the operand tests.
#include "BlockTree.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"

namespace plugged {

// "count >= <operand>", the operand plugged into the comparison's right side.
inline testing_support::BlockDescription count_at_least(testing_support::BlockDescription operand) {
    using testing_support::block;
    return block("ArithmeticCheck-Block")
        .with([](Arduino_Element& e) { e.Arithmetic_Check_Operator(">="); })
        .in(SlotType::TYPE_20, block("Variable-Block").with([](Arduino_Element& e) { e.VariableNameSet("count"); }))
        .in(SlotType::TYPE_21, std::move(operand));
}

inline testing_support::BlockDescription led_on_1() {
    return testing_support::block("Led-Block").with([](Arduino_Element& e) { e.Generalport("1"); });
}

}  // namespace plugged
