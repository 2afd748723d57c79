#pragma once
// A colour sensor under the Quillan robot: senses like the port colour sensor in the simulator,
// and in mirror mode only shows what is pushed into it.
#include "ColourSensorController.h"
#include "ComponentType.h"

class Quillan_ColourSensorController : public ColourSensorController {
public:
    Component_Mode component_mode = Component_Mode::ORBISA_MODE;

    void on_frame() override {
        if (component_mode == Component_Mode::ORBISA_MODE) ColourSensorController::on_frame();
    }
};
