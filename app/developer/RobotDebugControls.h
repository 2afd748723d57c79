#pragma once
// A developer build's trials of the robot in the console window of the robot scene: the firmware
// offer forced, and one typed value written as the obstacle or line thresholds, the buzzer's
// frequency or note, or a light option. Only the developer's clicks start them.
class UI_ManagerLWX;

void build_robot_debug_controls(UI_ManagerLWX& ui);
