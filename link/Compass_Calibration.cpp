#include "Compass_Calibration.h"

#include "ControllerLink.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelAnimator.h"

namespace {
// Motor index, brake, and three unused bytes: one frame per drive motor.
constexpr const char* brake_motor_0 = "0030000000";
constexpr const char* brake_motor_1 = "0130000000";
constexpr std::uint8_t SET_MOTOR = 0x04;
}  // namespace

Compass_Calibration* Compass_Calibration::instance = nullptr;

void Compass_Calibration::on_destroy() {
    if (instance == this) instance = nullptr;
}

void Compass_Calibration::Start_Calibration() {
    if (Panel_Animation* panels = Panel_Animation::Instance; panels && panels->Compass_Calibration_Panel)
        Functions::Play_Close_Panel(*panels->Compass_Calibration_Panel);
    if (Functions* shared = Functions::Instance) shared->Calibrate_Magnetometer_Sensors();
}

void Compass_Calibration::Stop_Movement() {
    if (Motors_Configuration && Motors_Configuration->value() != 0) return;
    if (ControllerLink* link = ControllerLink::Active()) {
        link->Requests().send(SET_MOTOR, brake_motor_0);
        link->Requests().send(SET_MOTOR, brake_motor_1);
        return;
    }
    // Over Bluetooth the same two commands go out in that link's form, so the robot stops there too.
    const Functions* shared = Functions::Instance;
    if (shared && shared->isConnected_BT() && Bluetooth_Manager::Instance) {
        Bluetooth_Manager::Instance->Send_hex_Via_BT(std::string("04") + brake_motor_0);
        Bluetooth_Manager::Instance->Send_hex_Via_BT(std::string("04") + brake_motor_1);
    }
}
