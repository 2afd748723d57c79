#pragma once
// A built-in IR sensor of the Quillan robot: senses like the port IR sensor in the simulator and
// pulses while it sees something; in mirror mode it only shows what the real robot reports.
#include "ComponentType.h"
#include "IRSensorController.h"
#include "engine/world/Animator.h"

class Quillan_IRSensorController : public IRSensorController {
public:
    engine::Ref<engine::world::Animator> VisualAnimator;
    bool isAnimPlaying = false;
    Component_Mode component_mode = Component_Mode::ORBISA_MODE;

    void Set_IsSensed(bool value) override;
    // The raw IR value sets the drawn ray's length.
    void Set_Analog_Value(int value);

    void on_frame() override;
};
