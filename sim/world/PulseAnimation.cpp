#include "PulseAnimation.h"

#include <algorithm>

engine::Routine pulse_while(engine::world::Animator& animator, bool& playing, std::function<bool()> holds) {
    playing = true;
    while (holds()) {
        animator.play("TouchPulseAnim");
        // A state of no length still waits a frame, so the loop never holds the frame up.
        co_await engine::wait_seconds(std::max(animator.current_state_length(), 0.0));
    }
    playing = false;
}
