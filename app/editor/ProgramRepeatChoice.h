#pragma once
// The Start block's choice of how the main program runs: again and again, or once and then the
// board stops playing. It stands on the right of the Start block's face, and the program file
// keeps it with the Start block.
namespace engine {
class SceneObject;
}
class Generate_Arduino_Code;

void add_program_repeat_choice(engine::SceneObject& start_block, Generate_Arduino_Code& trigger);
