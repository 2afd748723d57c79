#pragma once
// How the superseded generator reads a block and its neighbours in the chain: the records behind
// the tree links, the numbers and levels its names are made of, and its time texts as numbers.
#include <string>

class Arduino_Element;

namespace engine {
class SceneObject;
}

namespace legacy_chain {

// The block record on an object, nullptr for none (or no object).
Arduino_Element* record_of(const engine::SceneObject* object);
Arduino_Element* parent_of(const Arduino_Element& block);     // my_Parent
Arduino_Element* child_of(const Arduino_Element& block);      // my_Child
Arduino_Element* container_of(const Arduino_Element& block);  // control_parent

// The text after the first "#" of the object's name, up to the next "#" ("" without one).
std::string block_number(const engine::SceneObject& object);
std::string number(const Arduino_Element& block);
// The block number of my_Parent, or "S" when there is none or its name holds no "#".
std::string parent_number(const Arduino_Element& block);
std::string level(const Arduino_Element& block);  // Control_Level as text

bool is_container(const Arduino_Element* block);
bool is_kind_function_call(const Arduino_Element* block);
bool joined_with(const Arduino_Element* block);
bool joined_after(const Arduino_Element* block);
// my_Parent is the object "Start-Block".
bool follows_start(const Arduino_Element& block);
// my_Parent is the object "Start-Block" or carries the tag "Function".
bool first_in_chain(const Arduino_Element& block);
bool parent_is_container(const Arduino_Element& block);

// The names earlier cases stored on a block, "" while unset.
const std::string& loop_flag(const Arduino_Element& block);
const std::string& step_variable(const Arduino_Element& block);

// The duration as the block's statement writes it: a buzzer's may carry its unit after a blank.
std::string duration_text(const Arduino_Element& block);
// Delay plus duration: as decimal numbers, and as whole numbers for the else timing. A text that
// is not such a number ends the pass, naming the block.
float decimal_time(const Arduino_Element& block);
int whole_time(const Arduino_Element& block);

// The operator a two-operand block holds, as stored, and as C++ writes it ("AND" is "&&").
const std::string& operator_text(const Arduino_Element& block);
std::string cpp_operator(const std::string& stored);

// A float in its shortest form, without a decimal point when it is whole.
std::string shortest(float value);
// `count` copies of text.
std::string repeated(const char* text, int count);

}  // namespace legacy_chain
