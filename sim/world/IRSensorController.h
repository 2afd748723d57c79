#pragma once
// The IR sensor: one ray as long as its range; a plain object in range reflects (1), and on a
// printed surface white or transparent pixels reflect while coloured or black ones do not (0).
#include <string>

#include "RaySensor.h"

class IRSensorController : public RaySensor {
public:
    IRSensorController() { unitRatio = 3; }

    float IR_Threshold = 1;
    // A range typed on the configuration page and not yet accepted.
    std::string PreferredIR_Threshold;
    int isSensed = 0;
    engine::Ref<engine::SceneObject> IRThresholdTextMesh;

    virtual void Set_IsSensed(bool value);
    // A block threshold of 0 to 100 gives a range of 0 to 1.
    void Set_IR_Threshold(float value) { IR_Threshold = value / 100; }
    // The configuration page's threshold label and the ray, shown or hidden together.
    void show_threshold(bool show);

    void on_frame() override;
};
