#include "foundation/state/UserTextRule.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace user_text {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Sorted, so a name is looked up by halving.
constexpr std::array kGeneratorNames = std::to_array<std::string_view>({
    "A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "ANTICLOCKWISE", "BRAKE", "CLOCKWISE", "COLOUR", "EMPTY",
    "FALSE", "HIGH", "INPUT", "INPUT_PULLUP", "IR_LINE", "IR_LINE_L", "IR_LINE_R", "IR_OBSTACLE", "LED", "LED1",
    "LED2", "LOW", "MAZET", "MOTOR", "MOTORA", "MOTORB", "MOTORC", "MPU6050", "NULL", "OUTPUT", "QVT", "SENSOR1",
    "SENSOR2", "SERVO", "SERVO360", "Serial", "Servo", "TOUCH", "TRUE", "TolvarZuzadozo", "ULTRASONIC", "alignas",
    "alignof", "analogRead", "analogWrite", "and", "and_eq", "array0", "asm", "auto", "bitand", "bitor", "blue_val",
    "bool", "boolean", "break", "byte", "calc_t_v", "case", "catch", "char", "char16_t", "char32_t", "char8_t",
    "class", "co_await", "co_return", "co_yield", "compl", "concept", "const", "const_cast", "consteval",
    "constexpr", "constinit", "continue", "decltype", "default", "delay", "delete", "digitalRead", "digitalWrite",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "green_val", "if", "inline", "int", "int16_t", "lineFollow", "long", "loop", "loop_function",
    "main", "millis", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "pinMode", "pitch_val", "port_config", "private", "protected", "public", "red_val", "register",
    "reinterpret_cast", "requires", "reset_step", "return", "roll_val", "setup", "setup_function", "short",
    "signed", "sizeof", "start_time", "state_changer", "static", "static_assert", "static_cast", "struct", "switch",
    "template", "this", "thread_local", "throw", "time", "true", "try", "typedef", "typeid", "typename", "uint8_t",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "word", "xor", "xor_eq",
    "yaw_val", "yield",
});

static_assert(std::is_sorted(kGeneratorNames.begin(), kGeneratorNames.end()));

// The globals the generators number: a prefix followed by a digit (step0, condition3_met, timer2).
// The timed sketch's "var" helpers are declared inside a step after the user's statements and the
// Arduino-mode loop counters inside their loop, so "var1" and "count1" stay the user's (a loop
// counter that would hide a variable of the same name is refused where the loop is written).
constexpr std::array kNumberedPrefixes = std::to_array<std::string_view>({
    "DurationTimer", "condition", "set_off", "step", "t_step", "t_total", "timer",
});

// Pin9Servo: the servo object the Arduino-mode sketch declares for a pin.
bool is_servo_object(std::string_view name) {
    if (!name.starts_with("Pin") || !name.ends_with("Servo") || name.size() <= 8) return false;
    const std::string_view digits = name.substr(3, name.size() - 8);
    return std::all_of(digits.begin(), digits.end(), is_digit);
}

}  // namespace

bool is_generator_name(std::string_view name) {
    if (std::binary_search(kGeneratorNames.begin(), kGeneratorNames.end(), name)) return true;
    // C++ keeps these spellings for the compiler and its library (the sketch's body functions too).
    if (name.size() > 1 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'))) return true;
    if (is_servo_object(name)) return true;
    for (std::string_view prefix : kNumberedPrefixes)
        if (name.size() > prefix.size() && name.starts_with(prefix) && is_digit(name[prefix.size()])) return true;
    return false;
}

NameProblem name_problem(std::string_view name) {
    if (name.empty() || name.size() > longest_name || !is_letter(name[0])) return NameProblem::Malformed;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return is_letter(c) || is_digit(c); }))
        return NameProblem::Malformed;
    return is_generator_name(name) ? NameProblem::GeneratorName : NameProblem::None;
}

bool is_plain_field(std::string_view text) { return text.find_first_of(",\r\n") == std::string_view::npos; }

std::string keep_hex_address(std::string_view text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return is_hex_digit(c) || c == ':'; });
    return kept;
}

}  // namespace user_text
