#pragma once
// The robot scene's test of the robot's parts over Bluetooth: a control that runs the test
// program (wheels, speaker and lights in turn) and, while it runs, a notice with its stop control.
class LWX_BluetoothManager;

void build_robot_test_program_panel(LWX_BluetoothManager& layer);
