#pragma once
// The motor-direction calibration the user saved: for each of the four test runs (forward,
// backward, right, left) the index of the answer chosen for what the robot did. The calibration
// panel stores it; the script generator reads the forward answer to turn the drive motors the
// way this robot needs.
#include <array>
#include <string>

class MotorCalibration {
public:
    static constexpr int TESTS = 4;
    // Stored setting keys, one per test run.
    static constexpr std::array<const char*, TESTS> KEYS = {"calibration1stIdx", "calibration2ndIdx", "calibration3rdIdx",
                                                           "calibration4thIdx"};

    // The stored choices; 0 (the first answer) for a test never saved.
    static std::array<int, TESTS> Stored();
    // Stores the four choices and writes the settings at once; false when they could not be written.
    static bool Store(const std::array<int, TESTS>& choices);
    // The forward run's answer, the one the generator follows.
    static int Forward();
};
