#pragma once
// The ultrasonic distance sensor: three parallel rays from the ray object's children 1 to 3; the
// nearest obstacle in range gives the distance in centimetres, 999 when there is none.
#include "ComponentType.h"
#include "RaySensor.h"

class UltrasonicController : public RaySensor {
public:
    UltrasonicController() { unitRatio = 2.5f; }

    float Ultrasonic_Threshold = 200;
    float isSensedDistanced = 0;
    engine::Ref<engine::SceneObject> myTextMesh;
    Component_Mode component_mode = Component_Mode::ORBISA_MODE;

    void Set_IsSensed(bool value);
    // The live mirror's distance in centimetres sets the drawn ray's length.
    void Set_Analog_Value(int value);

    void on_fixed_step() override;
};
