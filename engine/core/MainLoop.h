#pragma once
// Runs frames on the wall clock at the target frame rate until the program quits.
#include <functional>

namespace engine {

class Engine;

// poll_events runs first in each frame (window input); it returns false when the user closed
// the window, which asks the program to quit.
void run_main_loop(Engine& engine, const std::function<bool()>& poll_events);

}  // namespace engine
