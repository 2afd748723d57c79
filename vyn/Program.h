#pragma once
// The compiled form of a controller script: flat arrays indexed by number, so that running it
// does no text work and no allocation.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vyn {

constexpr int kSlots = 16;
constexpr std::uint8_t kNoPort = 0xFF;
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// Every input an expression can read, as an index into one array of doubles.
namespace input {
constexpr int kTouch = 0;                    // + slot
constexpr int kIr = kTouch + kSlots;         // + slot
constexpr int kUltrasonic = kIr + kSlots;
constexpr int kCompass = kUltrasonic + 1;
constexpr int kColour = kCompass + 1;        // red, green, blue, brightness
constexpr int kInternalUltrasonic = kColour + 4;
constexpr int kInternalIrBack = kInternalUltrasonic + 1;
constexpr int kInternalIrFrontRight = kInternalIrBack + 1;
constexpr int kInternalIrFrontLeft = kInternalIrFrontRight + 1;
constexpr int kInternalIrBottomLeft = kInternalIrFrontLeft + 1;
constexpr int kInternalIrBottomRight = kInternalIrBottomLeft + 1;
constexpr int kBottomLeftColour = kInternalIrBottomRight + 1;   // red, green, blue, brightness
constexpr int kBottomRightColour = kBottomLeftColour + 4;       // red, green, blue, brightness
constexpr int kCount = kBottomRightColour + 4;
}  // namespace input

// Outputs the script drives. Each is one channel with up to three values (the RGB lights).
namespace channel {
constexpr int kMotor = 0;               // + slot
constexpr int kLed = kMotor + kSlots;   // + slot
constexpr int kServo = kLed + kSlots;   // + slot
constexpr int kBuzzer = kServo + kSlots;
constexpr int kRgb = kBuzzer + 1;
constexpr int kFrontLights = kRgb + 1;
constexpr int kRearLights = kFrontLights + 1;
constexpr int kCount = kRearLights + 1;
}  // namespace channel

enum class ExprOp : std::uint8_t { Constant, Variable, Input, Seconds, Negate, Not, Add, Subtract, Multiply, Divide,
                                   Remainder, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, And, Or };

struct ExprNode {
    ExprOp op;
    std::uint32_t index = 0;  // variable or input
    double value = 0;         // constant
};

// A range of postfix code in Program::code. An empty range is the value 0.
struct Expr {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

enum class Op : std::uint8_t {
    Output,          // LED, motor, buzzer, lights, servo, robot drives and robot steps
    EncoderMove,     // robot step or turn by encoder clicks
    Wait,
    Assign,
    WaitUntil,
    Call,
    If,
    IfElse,
    While,
    RepeatUntil,
    RepeatTimes,
    RepeatDuration,
    RepeatForever,
};

// How an output line turns its values into channel values.
enum class OutputKind : std::uint8_t { Led, Motor, Buzzer, Colour, Servo, RobotDrive, RobotStep };

struct Statement {
    Op op = Op::Wait;
    OutputKind output = OutputKind::Led;
    bool after = true;          // starts a new step group
    bool off = false;           // state "OFF"
    bool parallel = false;      // call: does not wait for the function
    bool holds_step = false;    // output switched on with the duration "0": its step never ends by time
    std::int8_t direction = 0;  // motor: +1 clockwise, -1 anticlockwise, 0 brake
    std::int8_t wheel_b = 0;    // robot drive, step and encoder move: sign of wheel B and C
    std::int8_t wheel_c = 0;
    std::uint8_t encoder_command = 0;
    std::uint8_t channel = 0;   // first channel driven; kNoPort: none
    std::uint8_t channel_count = 0;
    std::uint32_t line = 0;
    std::uint32_t body = kNone;       // container: its body; call: the function's body
    std::uint32_t else_body = kNone;  // if-else: its else body
    std::uint32_t parent_body = kNone;
    std::uint32_t function = kNone;   // the function the line is in
    std::uint32_t variable = 0;       // assign
    Expr values[3];                   // speed / frequency / angle / red green blue / clicks, amount
    Expr delay, duration;             // seconds; conditions, counts and seconds of containers use values[0]
};

struct Group {
    std::uint32_t first = 0;  // into Program::members
    std::uint32_t count = 0;
    std::uint32_t first_container = 0;  // into Program::containers: the members that are containers or calls
    std::uint32_t container_count = 0;
};

struct Body {
    std::uint32_t first_group = 0;
    std::uint32_t group_count = 0;
    std::uint32_t owner = kNone;     // the container statement, or kNone for main and functions
    std::uint32_t function = kNone;  // the function this is the body of
    bool is_else = false;            // the else body of an if-else
    // Its lines, nested ones included, are the statements first_statement .. end_statement - 1.
    std::uint32_t first_statement = 0;
    std::uint32_t end_statement = 0;
};

enum class VariableType : std::uint8_t { Untyped, Whole, Real, Boolean };

struct Variable {
    std::string name;
    VariableType type = VariableType::Untyped;
    Expr initial;
};

struct Function {
    std::string name;
    std::uint32_t body = kNone;
    std::uint32_t call_sites = 0;
};

struct Program {
    std::vector<Statement> statements;
    std::vector<std::uint32_t> members;  // statement numbers, group by group
    std::vector<Group> groups;
    std::vector<std::uint32_t> containers;  // statement numbers, group by group
    // The call lines in the order the board's loop tests their functions, one entry per call.
    std::vector<std::uint32_t> call_sites;
    std::vector<Body> bodies;
    std::vector<Function> functions;
    std::vector<Variable> variables;
    std::vector<ExprNode> code;
    std::uint32_t main_body = kNone;
    std::unordered_map<std::string, std::uint32_t> variable_index;
    // Input names (IR1, ULTRA_DISTANCE) that the script declares or sets as its own variables:
    // the user's names may take them, and then the script reads the variable wherever it names it.
    std::vector<std::string> variables_over_inputs;

    // The number of the variable called name, adding it when it is new.
    std::uint32_t variable(std::string_view name) {
        auto [it, added] = variable_index.try_emplace(std::string(name), static_cast<std::uint32_t>(variables.size()));
        if (added) variables.push_back({std::string(name), VariableType::Untyped, {}});
        return it->second;
    }
};

}  // namespace vyn
