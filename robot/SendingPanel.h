#pragma once
// The shared sending panel of the robot and ESP32 scenes: shown while a program goes out, and
// closed after the device took it with a short fill of its bar, so the child sees it finish.
#include "engine/core/Routine.h"

namespace sending_panel {

void show(bool visible);
// Hidden at once, its bar empty for the next send.
void hide_and_reset();
// Fills the bar to three quarters, then whole, and hides the panel 1 s after it began.
engine::Routine close_with_animation();

}  // namespace sending_panel
