#pragma once
// The motor-direction calibration panel: four test buttons run the robot for one second forward,
// backward, right and left through the controller's key mask; the user notes in four drop-downs
// what the robot did, and Save stores the choices, which the script generator follows from then on.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "link/KeypadMask.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Dropdown;
}  // namespace engine::ui

class MotorCalibrationPanel final : public engine::Component {
public:
    static constexpr double TEST_RUN_SECONDS = 1.0;

    std::string binary_string = keypad_mask::ALL_UP;
    engine::Ref<engine::ui::Dropdown> portsDropdown;
    engine::Ref<engine::ui::Button> calibration1stButton, calibration2ndButton, calibration3rdButton, calibration4thButton;
    engine::Ref<engine::ui::Dropdown> calibrationDrd1st, calibrationDrd2nd, calibrationDrd3rd, calibrationDrd4th;
    engine::Ref<engine::SceneObject> notConnectedPanel;
    int calibration1stIdx = 0, calibration2ndIdx = 0, calibration3rdIdx = 0, calibration4thIdx = 0;

    void on_enable() override;
    void on_disable() override;

    void On1stCalibartionClicked() { test_run("FORWARD"); }
    void On2ndCalibartionClicked() { test_run("BACKWARD"); }
    void On3rdCalibartionClicked() { test_run("RIGHT"); }
    void On4thCalibartionClicked() { test_run("LEFT"); }
    void On1stCalibrationOptionChanged(int value) { calibration1stIdx = value; }
    void On2ndCalibrationOptionChanged(int value) { calibration2ndIdx = value; }
    void On3rdCalibrationOptionChanged(int value) { calibration3rdIdx = value; }
    void On4thCalibrationOptionChanged(int value) { calibration4thIdx = value; }
    void OnSaveClicked();

private:
    void test_run(const std::string& dir);
    engine::Routine run(std::string dir);
    void ConfigureCommand(bool on, const std::string& dir);
    void set_test_buttons_interactable(bool on);
    std::array<engine::ui::Button*, 4> test_buttons() const;
    std::array<engine::ui::Dropdown*, 4> choice_dropdowns() const;
    std::array<int*, 4> choices() { return {&calibration1stIdx, &calibration2ndIdx, &calibration3rdIdx, &calibration4thIdx}; }

    // The direction of the test run under way; empty when none runs.
    std::string running_direction_;
};
