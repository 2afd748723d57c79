/*
 * Starts a pulse for a touch while visual feedback is on, and ends it when feedback goes off.
 */
#include "TouchSensorController.h"

#include "PulseAnimation.h"
#include "RobotManager.h"

void TouchSensorController::on_startup() {
    if (TouchVisualAnimator) TouchVisualAnimator->play("TouchPulseAnim");
}

void TouchSensorController::on_frame() {
    const bool feedback = RobotManager::Instance && RobotManager::Instance->visual_feedback;
    if (feedback && isTouched == 1 && !isAnimPlaying && TouchVisualAnimator)
        pulse_ = start_routine(pulse_while(*TouchVisualAnimator, isAnimPlaying, [this] { return isTouched == 1; }));
    else if (!feedback && isAnimPlaying) {
        stop_routine(pulse_);
        // Left true, this would keep the branch above from starting another pulse.
        isAnimPlaying = false;
    }
}
