#pragma once
// The compass calibration panel: its start button starts the controller's magnetometer
// calibration; when the controller reports it finished, the two drive motors are braked if the
// panel's first motor set-up is chosen (a robot turning on the spot to calibrate stops).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Dropdown;
class InputField;
}  // namespace engine::ui

class Compass_Calibration final : public engine::Component {
public:
    static Compass_Calibration* instance;

    engine::Ref<engine::ui::Dropdown> Motors_Configuration;
    engine::Ref<engine::ui::InputField> speed;

    void on_startup() override { instance = this; }
    void on_destroy() override;

    // The start button.
    void Start_Calibration();
    // The calibration reply arrived (after the offsets were asked for).
    void Stop_Movement();
};
