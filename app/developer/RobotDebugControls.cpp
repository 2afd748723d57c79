/*
 * Builds a row of small developer buttons in the robot scene's console, sharing one input field.
 * Each button reads the field's text when clicked and hands it to its trial, which calls a debug
 * method of the UI_ManagerLWX given at build time. The buttons keep a reference to that manager,
 * so it has to outlive them.
 */
#include "RobotDebugControls.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "app/EntryField.h"
#include "app/ShellUi.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "robot/UI_ManagerLWX.h"

using namespace shell_ui;

namespace {

// The typed value as a whole number, or nothing: a trial writes nothing on a typing slip.
std::optional<int> whole_number(const std::string& text) {
    int value = 0;
    // The end check refuses a number followed by other text: "12a" parses 12 but stops at the "a".
    // Empty text and a value too large for an int come back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void build_robot_debug_controls(UI_ManagerLWX& ui) {
    engine::SceneObject* window = engine::SceneObject::find("Developer_Console/Console", true);
    if (!window) return;
    // Along the console's title bar, right of its title.
    engine::SceneObject& row = box("Robot_Debug", *window, {680, 0}, {550, 40}, engine::ui::Color::clear());
    button("FW_Offer", row, "FW offer", {0, 0}, {90, 40}, [&ui] { ui.Debug_ForceFWExists(); }, Palette::quiet_button, 16);
    engine::ui::InputField& value = entry_field("Value", row, {96, 0}, {80, 40}, 16);
    using Trial = std::function<void(const std::string&)>;
    // Wraps a method taking an int as a trial taking text, so number and note trials fit one
    // table.
    auto with_number = [](void (UI_ManagerLWX::*trial)(int), UI_ManagerLWX& target) -> Trial {
        return [trial, &target](const std::string& text) {
            if (const std::optional<int> number = whole_number(text)) (target.*trial)(*number);
        };
    };
    const std::tuple<const char*, const char*, Trial> trials[] = {
        {"IR", "IR", with_number(&UI_ManagerLWX::Debug_OnSetThresholds, ui)},
        {"Line_IR", "Line", with_number(&UI_ManagerLWX::Debug_OnSetThresholdsOnLineIR, ui)},
        {"Buzzer_Hz", "Hz", with_number(static_cast<void (UI_ManagerLWX::*)(int)>(&UI_ManagerLWX::Debug_OnSetBuzzer), ui)},
        {"Buzzer_Note", "Note", [&ui](const std::string& text) { ui.Debug_OnSetBuzzer(text); }},
        {"Lights", "Light", with_number(&UI_ManagerLWX::Debug_SetFrontLightsRed, ui)},
    };
    // The field ends at 96 + 80 = 176, so 182 leaves a gap of 6, as does the step of 74 between
    // buttons 68 wide. The fifth starts at 478 and ends at 546, inside the row's 550.
    float x = 182;
    for (const auto& [name, caption, trial] : trials) {
        button(name, row, caption, {x, 0}, {68, 40}, [run = trial, &value] { run(value.text()); }, Palette::quiet_button, 16);
        x += 74;
    }
}
