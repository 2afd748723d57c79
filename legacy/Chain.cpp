/*
 * Answers the generator's questions about one block from its record, its tree links and its
 * object's name. The link helpers give nullptr and the checks give false when there is no object
 * or no record, so callers can chain them without testing each step. The name helpers supply the
 * numbers that keep generated names apart, and the time helpers turn a block's texts into sums or
 * stop the pass with a refusal. Nothing here changes a block.
 */
#include "Chain.h"

#include <charconv>

#include "foundation/services/Flowcontrols.h"
#include "codegen/SketchValues.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

namespace legacy_chain {

Arduino_Element* record_of(const engine::SceneObject* object) {
    return object ? object->get_component<Arduino_Element>() : nullptr;
}

Arduino_Element* parent_of(const Arduino_Element& block) { return record_of(block.my_Parent.get()); }
Arduino_Element* child_of(const Arduino_Element& block) { return record_of(block.my_Child.get()); }
Arduino_Element* container_of(const Arduino_Element& block) { return record_of(block.control_parent.get()); }

std::string block_number(const engine::SceneObject& object) {
    const std::string& name = object.name();
    const auto hash = name.find('#');
    if (hash == std::string::npos) return "";
    const auto next = name.find('#', hash + 1);
    // For "Led#12#3" the first "#" is at 3 and the next at 6, so two characters from position 4
    // are taken: "12". Without a second "#" the rest of the name is taken.
    return name.substr(hash + 1, next == std::string::npos ? std::string::npos : next - hash - 1);
}

std::string number(const Arduino_Element& block) { return block_number(block.object()); }

std::string parent_number(const Arduino_Element& block) {
    const engine::SceneObject* parent = block.my_Parent.get();
    // "Start-Block" holds no "#", so its followers get "S" too. A parent named "Led#" gives an
    // empty number, not "S".
    if (!parent || parent->name().find('#') == std::string::npos) return "S";
    return block_number(*parent);
}

std::string level(const Arduino_Element& block) { return std::to_string(block.Control_Level); }

bool is_container(const Arduino_Element* block) { return block && block->_is_Block_Container; }
bool is_kind_function_call(const Arduino_Element* block) {
    return block && block->Flowcontrol == Flowcontrols::FunctionsUse;
}
bool joined_with(const Arduino_Element* block) { return block && block->PreviousType() == "WITH"; }
bool joined_after(const Arduino_Element* block) { return block && block->PreviousType() == "AFTER"; }

bool follows_start(const Arduino_Element& block) {
    const engine::SceneObject* parent = block.my_Parent.get();
    return parent && parent->name() == "Start-Block";
}

bool first_in_chain(const Arduino_Element& block) {
    const engine::SceneObject* parent = block.my_Parent.get();
    return parent && (parent->name() == "Start-Block" || parent->compare_tag("Function"));
}

bool parent_is_container(const Arduino_Element& block) { return is_container(parent_of(block)); }

namespace {
// The two functions below return references, so the empty case needs a string that outlives the
// call.
const std::string kNone;
}

const std::string& loop_flag(const Arduino_Element& block) {
    return block.loop_variable ? *block.loop_variable : kNone;
}
const std::string& step_variable(const Arduino_Element& block) {
    return block.variable_step ? *block.variable_step : kNone;
}

std::string duration_text(const Arduino_Element& block) {
    const std::string duration = block.DurationTime();
    // "2 s" becomes "2". Without a blank, find gives npos and substr keeps the whole text.
    return block.Flowcontrol == Flowcontrols::Buzzer ? duration.substr(0, duration.find(' ')) : duration;
}

float decimal_time(const Arduino_Element& block) {
    const std::string duration = duration_text(block), delay = block.IdleTime();
    const auto d = Arduino_Element::FloatParse(duration);
    // A refusal ends the pass, so both values are present when they are added below.
    if (!d) codegen::refuse_value(block, "the duration", duration);
    const auto i = Arduino_Element::FloatParse(delay);
    if (!i) codegen::refuse_value(block, "the delay", delay);
    return *d + *i;
}

// Stricter than decimal_time: "2" and "1" give 3, but a text like "1.5" ends the pass.
int whole_time(const Arduino_Element& block) {
    const std::string duration = duration_text(block), delay = block.IdleTime();
    const auto d = Arduino_Element::IntParse(duration);
    if (!d) codegen::refuse_value(block, "the duration (a whole number of seconds here)", duration);
    const auto i = Arduino_Element::IntParse(delay);
    if (!i) codegen::refuse_value(block, "the delay (a whole number of seconds here)", delay);
    return *d + *i;
}

const std::string& operator_text(const Arduino_Element& e) {
    switch (e.Flowcontrol) {
        case Flowcontrols::LogicalOperator: return e.LogicalOperator();
        case Flowcontrols::ArithmeticOperators: return e.ArithmeticOperator();
        case Flowcontrols::ArithmeticCheck: return e.Arithmetic_Check_Operator();
        // Any other kind also lands here, so callers must pass only two-operand blocks.
        default: return e.Boolean_Check_Operator();
    }
}

std::string cpp_operator(const std::string& stored) {
    // Compares the whole text exactly: "AND" and "OR" are replaced, and signs such as "<" pass
    // through unchanged.
    return stored == "AND" ? "&&" : stored == "OR" ? "||" : stored;
}

std::string shortest(float value) {
    char buffer[64];
    // Gives the fewest digits that read back as the same float, whatever the locale: 2.0f gives
    // "2", 0.1f gives "0.1". The buffer is large enough for any float: the largest has 39 digits,
    // and the smallest stay below 50 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string repeated(const char* text, int count) {
    std::string out;
    // A count of zero or less gives "".
    for (int k = 0; k < count; ++k) out += text;
    return out;
}

}  // namespace legacy_chain
