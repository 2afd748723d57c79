/*
 * Tests the form of values held as text before they are written into a sketch. The is_ functions
 * and one_of only answer yes or no; the checked_ functions and compound_parts build on them and
 * return the text unchanged or leave through refuse_value. A refusal is therefore an exception
 * carrying the block's name, and callers have no error result to test.
 */
#include "SketchValues.h"

#include <algorithm>

#include "GenerationError.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

namespace codegen {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

}  // namespace

bool is_decimal_number(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    std::size_t digits = 0;
    bool point = false;
    for (char c : text) {
        if (is_digit(c)) ++digits;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    // Counting digits refuses a lone sign or "."; "1e5" has already failed at its letter.
    return digits > 0;
}

bool is_value_word(std::string_view text) {
    // Numbers go first because the word test below would refuse their sign or leading digit. The
    // 32-character limit applies to words only.
    if (is_decimal_number(text)) return true;
    if (text.empty() || text.size() > 32 || !is_word_start(text.front())) return false;
    for (char c : text)
        if (!is_word_start(c) && !is_digit(c)) return false;
    return true;
}

bool is_pin(std::string_view text) {
    // Two characters starting with "A" are settled here, so "A7" passes and "A8" does not; a lone
    // "A" fails the digit test below.
    if (text.size() == 2 && text[0] == 'A') return text[1] >= '0' && text[1] <= '7';
    if (text.empty() || text.size() > 2) return false;
    for (char c : text)
        if (!is_digit(c)) return false;
    return true;
}

bool one_of(std::string_view text, std::initializer_list<const char*> allowed) {
    // The string_view on the left makes == compare characters, not pointers.
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return text == a; });
}

void refuse_value(const Arduino_Element& block, const std::string& what, const std::string& text) {
    throw GenerationError(block.object().name(), what + " \"" + text + "\" cannot be written into the sketch");
}

std::string checked_number(const Arduino_Element& block, const std::string& text, const char* what) {
    if (!is_decimal_number(text)) refuse_value(block, what, text);
    return text;
}

std::string checked_word(const Arduino_Element& block, const std::string& text, const char* what) {
    if (!is_value_word(text)) refuse_value(block, what, text);
    return text;
}

std::string checked_pin(const Arduino_Element& block, const std::string& text) {
    if (!is_pin(text)) refuse_value(block, "the pin", text);
    return text;
}

// Only the operator is checked here; left and right come back as the block holds them, with no
// test of their form.
CompoundParts compound_parts(const Arduino_Element& e, const std::string& logical_operator) {
    switch (e.Flowcontrol) {
        case Flowcontrols::LogicalOperator:
            // The test is on the operator the caller passed, but the message quotes the block's
            // own word, which the user can find again.
            if (!one_of(logical_operator, {"&&", "||"})) refuse_value(e, "the operator", e.LogicalOperator());
            return {logical_operator, e.Logical_Operator_Left_Value(), e.Logical_Operator_Right_Value()};
        case Flowcontrols::ArithmeticOperators: {
            const std::string& op = e.ArithmeticOperator();
            if (!one_of(op, {"+", "-", "*", "/", "%"})) refuse_value(e, "the operator", op);
            return {op, e.Arithmetic_Operator_Left_Value(), e.Arithmetic_Operator_Right_Value()};
        }
        case Flowcontrols::ArithmeticCheck: {
            const std::string& op = e.Arithmetic_Check_Operator();
            if (!one_of(op, {"<", ">", "<=", ">=", "==", "!="})) refuse_value(e, "the comparison", op);
            return {op, e.Arithmetic_Check_Left_Value(), e.Arithmetic_Check_Right_Value()};
        }
        // A kind without a case above also lands here and is read through its Boolean_Check
        // values, so e must be one of the four two-operand kinds.
        default: {  // BooleanCheck
            const std::string& op = e.Boolean_Check_Operator();
            if (!one_of(op, {"==", "!="})) refuse_value(e, "the comparison", op);
            return {op, e.Boolean_Check_Left_Value(), e.Boolean_Check_Right_Value()};
        }
    }
}

}  // namespace codegen
