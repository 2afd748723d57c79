/*
 * Shows the stored calibration choices, runs timed test drives and saves what the user picked. A
 * test presses two keys in the key mask, waits and releases them, with running_direction_ marking
 * the run under way. Closing the panel during a run releases the keys as well, so each press is
 * paired with a release.
 */
#include "app/editor/MotorCalibrationPanel.h"

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/state/MotorCalibration.h"
#include "codegen/Tusko_Code.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

void MotorCalibrationPanel::on_enable() {
    const std::array<int, MotorCalibration::TESTS> stored = MotorCalibration::Stored();
    const auto dropdowns = choice_dropdowns();
    const auto fields = choices();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        *fields[i] = stored[i];
        // Set without notice: the choice field already holds the value, so the change handler has
        // nothing to add.
        if (dropdowns[i]) dropdowns[i]->set_value_without_notify(stored[i]);
    }
    const bool linked = Functions::Instance && Functions::Instance->Any_Link_Connected();
    // Shown when the panel opens without a link, and hidden again by on_disable.
    if (notConnectedPanel && !linked) notConnectedPanel->set_active(true);
}

void MotorCalibrationPanel::on_disable() {
    if (notConnectedPanel) notConnectedPanel->set_active(false);
    // Closing the panel ends its run; the keys it pressed must not stay down, or the robot drives on.
    if (!running_direction_.empty()) {
        // The keys are released while running_direction_ still names them; clearing it first would
        // leave no direction to release.
        ConfigureCommand(false, running_direction_);
        running_direction_.clear();
        set_test_buttons_interactable(true);
    }
}

void MotorCalibrationPanel::OnSaveClicked() {
    std::array<int, MotorCalibration::TESTS> values{};
    const auto fields = choices();
    for (std::size_t i = 0; i < fields.size(); ++i) values[i] = *fields[i];
    // A failed save is logged, and the panel still closes. Storing comes before generating, so
    // that the script is written from the new choices.
    if (!MotorCalibration::Store(values)) engine::Log::error("The motor calibration could not be saved");
    if (Tusko_Code* generator = Tusko_Code::instance) generator->Generate_Tusko_Code();
    object().set_active(false);
}

void MotorCalibrationPanel::test_run(const std::string& dir) {
    // One run at a time: a second press is dropped, not queued.
    if (!running_direction_.empty()) return;
    start_routine(run(dir));
}

// Takes dir by value, because the routine outlives the call that started it and a reference to the
// caller's temporary string would dangle after the wait.
engine::Routine MotorCalibrationPanel::run(std::string dir) {
    running_direction_ = dir;
    set_test_buttons_interactable(false);
    ConfigureCommand(true, dir);
    co_await engine::wait_seconds(TEST_RUN_SECONDS);
    ConfigureCommand(false, dir);
    running_direction_.clear();
    set_test_buttons_interactable(true);
}

void MotorCalibrationPanel::ConfigureCommand(bool on, const std::string& dir) {
    // An empty pair list presses nothing in particular: position 0, as for an unknown pair.
    std::string pair;
    if (portsDropdown && !portsDropdown->options().empty()) {
        const auto index = static_cast<std::size_t>(portsDropdown->value());
        // This check also catches a negative value: -1 becomes a huge index and leaves the pair
        // empty.
        if (index < portsDropdown->options().size()) pair = portsDropdown->options()[index].text;
    }
    const BoardFlags board = BoardFlags::Current ? *BoardFlags::Current : BoardFlags{};
    // Unlike the gamepad, both keys change in one frame.
    const auto [first, second] = keypad_mask::Get_GamepadPositions_ByDirection(dir, pair, board);
    // The second key is applied to the result of the first, and the other keys keep their state in
    // binary_string.
    binary_string = keypad_mask::with_key(keypad_mask::with_key(binary_string, first, on), second, on);
    keypad_mask::send(binary_string);
}

void MotorCalibrationPanel::set_test_buttons_interactable(bool on) {
    for (engine::ui::Button* button : test_buttons())
        if (button) button->set_interactable(on);
}

std::array<engine::ui::Button*, 4> MotorCalibrationPanel::test_buttons() const {
    return {calibration1stButton.get(), calibration2ndButton.get(), calibration3rdButton.get(), calibration4thButton.get()};
}

std::array<engine::ui::Dropdown*, 4> MotorCalibrationPanel::choice_dropdowns() const {
    return {calibrationDrd1st.get(), calibrationDrd2nd.get(), calibrationDrd3rd.get(), calibrationDrd4th.get()};
}
