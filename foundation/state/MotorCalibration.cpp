/*
 * Keeps the calibration choices in the engine settings, the element at index i under KEYS[i], so
 * the order of KEYS must stay as it is.
 */
#include "MotorCalibration.h"

#include "engine/core/Settings.h"

std::array<int, MotorCalibration::TESTS> MotorCalibration::Stored() {
    std::array<int, TESTS> choices{};
    for (std::size_t i = 0; i < choices.size(); ++i) choices[i] = engine::Settings::get_int(KEYS[i], 0);
    return choices;
}

bool MotorCalibration::Store(const std::array<int, TESTS>& choices) {
    for (std::size_t i = 0; i < choices.size(); ++i) engine::Settings::set_int(KEYS[i], choices[i]);
    return engine::Settings::save();
}

// A robot not yet calibrated gives 0.
int MotorCalibration::Forward() { return engine::Settings::get_int(KEYS[0], 0); }
