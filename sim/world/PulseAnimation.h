#pragma once
// The pulse a touched or seeing part shows: "TouchPulseAnim" played again and again while the part's
// reading holds, each time for the length of the state now playing.
#include <functional>

#include "engine/core/Routine.h"
#include "engine/world/Animator.h"

// Sets playing while it runs; ends (and clears playing) when holds() turns false.
engine::Routine pulse_while(engine::world::Animator& animator, bool& playing, std::function<bool()> holds);
