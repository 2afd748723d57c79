#pragma once
// A program the robot reports, read whole before the canvas changes: either a program stored on it
// in compressed form (any text, "ENDPROGRAM\n", the compressed program, perhaps "]]]" after it)
// or the move and turn steps recorded on it, one "COMMAND:values" line each, which become one
// move or turn block per step chained under the Start block.
#include <string>
#include <variant>
#include <vector>

namespace manual_program {

// One block for the program-file loader: its name (template, "#", line number) and its nine
// property fields.
struct StepBlock {
    std::string name;
    std::vector<std::string> fields;
};

struct StoredProgram {
    std::string program_text;
};

// Why the text makes no program; the phrase the user is shown.
struct Refusal {
    const char* phrase;
};

inline constexpr const char* NOT_READABLE = "The program from the robot could not be read";
inline constexpr const char* NO_STEPS = "The robot sent no steps";

// rotate_steps: the robot's manual turn setting (18 makes 45-degree turns, others 90).
std::variant<std::vector<StepBlock>, StoredProgram, Refusal> read(const std::string& received, int rotate_steps);

}  // namespace manual_program
