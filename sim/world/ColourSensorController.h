#pragma once
// The colour sensor: a short ray down to the surface below; the reading is the surface's colour
// (its material's, or its picture's pixel under the ray), white when nothing is in reach.
#include <array>

#include "RaySensor.h"

enum class DetectType { MESH = 0, IMAGE = 1 };

class ColourSensorController : public RaySensor {
public:
    ColourSensorController() { unitRatio = 4.5f; }

    DetectType type = DetectType::IMAGE;
    float ColourSensor_Threshold = 1.5f;
    std::array<double, 3> isSensedColour{255, 255, 255};

    // Channels 0 to 1.
    void Set_IsSensed(float red, float green, float blue);

    void on_frame() override;
};
