/*
 * Adds a pulse and a drawn ray length to the IR sensor, and runs the inherited sensing only in
 * ORBISA_MODE.
 */
#include "Quillan_IRSensorController.h"

#include "PulseAnimation.h"

void Quillan_IRSensorController::Set_IsSensed(bool value) {
    IRSensorController::Set_IsSensed(value);
    // isAnimPlaying keeps repeated readings from starting a second pulse.
    if (value && VisualAnimator && !isAnimPlaying)
        start_routine(pulse_while(*VisualAnimator, isAnimPlaying, [this] { return isSensed == 1; }));
}

void Quillan_IRSensorController::Set_Analog_Value(int value) {
    // A value of 100 draws 3 units, 50 draws 1.5.
    if (lineRender) lineRender->set_position(1, {0, 0, static_cast<float>(value) * 3 / 100});
}

void Quillan_IRSensorController::on_frame() {
    if (component_mode == Component_Mode::ORBISA_MODE) IRSensorController::on_frame();
}
