// The output state of actuator blocks: the state dropdown shows the tabs a state uses, hides the
// others and resets the values it does not use, so a block never carries a speed, frequency,
// colour or duration its state ignores. Direction and duration depend on the state too.
#include <optional>
#include <string>

#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/KeyFrequencyManager.h"
#include "editor/PanelText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ui = engine::ui;
using K = Flowcontrols;

namespace {

// The kinds whose states set a speed. Motor alone among them also gets a direction below, and
// is_step and is_turn pick those that accept steps or degrees.
bool is_drive(K kind) {
    switch (kind) {
        case K::Motor: case K::MoveForward: case K::MoveBackward: case K::MoveLeft: case K::MoveRight:
        case K::LWX_MoveForward: case K::LWX_MoveBackward: case K::LWX_MoveLeft: case K::LWX_MoveRight:
        case K::LWX_TurnRight: case K::LWX_TurnLeft: return true;
        default: return false;
    }
}
bool is_sound(K kind) { return kind == K::Buzzer || kind == K::LWX_Speaker; }
bool is_colour(K kind) { return kind == K::RGB || kind == K::LWX_FrontLights || kind == K::LWX_RearLights; }
bool is_step(K kind) { return kind == K::LWX_MoveForward || kind == K::LWX_MoveBackward; }
bool is_turn(K kind) { return kind == K::LWX_TurnRight || kind == K::LWX_TurnLeft; }

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, so each byte goes through unsigned
    // char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string display_upper(const char* english) { return upper(Functions::Translate_Word(english)); }

// Sets the field (when the panel has it) and the record's value together.
void both(ui::InputField* control, SettingText& field, const char* value) {
    // The record is written even when the panel has no such field; the quiet text change keeps the
    // field's own listeners from running.
    field = value;
    if (control) control->set_text_without_notify(value);
}

// False without a control, so a default that depends on this test is filled in only while the
// panel has the field.
bool shows(const ui::InputField* control, const char* value) { return control && control->text() == value; }

// Selects the note list's first option quietly; with its note picker the caption then names the
// frequency's note ("N/A" for one not in the table) instead of a note the block does not play.
void first_note(ui::Dropdown& key) {
    key.set_value_without_notify(0);
    if (auto* notes = key.get_component<KeyFrequencyManager>()) notes->OnInputFieldChange();
}

enum class State { Off, On, OnForDuration, OnForDegrees, OnForSteps, Unknown };

// Matches the whole text in title case or capitals: "On Forever" counts as On, while "on" is
// Unknown and changes no tab or value.
State state_of(const std::string& english) {
    const auto is = [&](const char* title, const char* capitals) { return english == title || english == capitals; };
    if (is("Off", "OFF")) return State::Off;
    if (is("On", "ON") || is("On Forever", "ON FOREVER")) return State::On;
    if (is("On For Duration", "ON FOR DURATION")) return State::OnForDuration;
    if (is("On For Degrees", "ON FOR DEGREES")) return State::OnForDegrees;
    if (is("On For Steps", "ON FOR STEPS")) return State::OnForSteps;
    return State::Unknown;
}

}  // namespace

void Arduino_Element::show_tab(const char* name, bool show) {
    if (block_ID_script) block_ID_script->ShowHide_PropertyTab(name, show);
}

// Applies the state picked in the dropdown to the tabs, the panel's fields and the record
// together. The caption is turned into English to choose the case, so the switch works in
// whichever language the dropdown shows. A dropdown without a caption changes nothing.
void Arduino_Element::Set_State_Arduino(const ui::Dropdown& dropdown) {
    const std::optional<std::string> chosen = dropdown_caption(dropdown);
    if (!chosen) return;
    _state = *chosen;
    BlockProperties* panel = properties();
    // Gives null when there is no panel or the panel lacks the field; both and shows accept null,
    // so the cases below need no checks of their own.
    const auto control = [panel](BlockProperties::Field BlockProperties::*member) -> ui::InputField* {
        return panel ? (panel->*member).get() : nullptr;
    };
    ui::InputField* speed = control(&BlockProperties::Speed_Inputfield);
    ui::InputField* steps = control(&BlockProperties::Steps_Inputfield);
    ui::InputField* degrees = control(&BlockProperties::TurnDegrees_Inputfield);
    ui::InputField* frequency = control(&BlockProperties::Frequency_Inputfield);
    ui::InputField* duration = control(&BlockProperties::Duration_Inputfield);
    ui::InputField* red = control(&BlockProperties::Red_Inputfield);
    ui::InputField* green = control(&BlockProperties::Green_Inputfield);
    ui::InputField* blue = control(&BlockProperties::Blue_Inputfield);
    ui::Dropdown* key = panel ? panel->Key_Dropdown.get() : nullptr;
    ui::Dropdown* direction = panel ? panel->Direction_Dropdown.get() : nullptr;
    const K kind = Flowcontrol;

    const auto no_steps_or_degrees = [&] {
        show_tab("steps", false);
        both(steps, _moveSteps, "0");
        show_tab("degrees", false);
        both(degrees, _turnDegrees, "0");
    };
    const auto no_duration = [&] {
        show_tab("duration", false);
        both(duration, _durationTime, "0");
    };
    const auto speed_on = [&] {
        show_tab("speed", true);
        // Only a zero is replaced. After "Off" has written "0", "On" brings "100", but a speed of
        // "40" survives a change from "On" to "On For Duration".
        if (shows(speed, "0")) both(speed, _motorSpeed, "100");
    };
    // The outputs of "On": speed and direction, sound, colour.
    const auto outputs_on = [&] {
        if (is_drive(kind)) {
            speed_on();
            if (kind == K::Motor) {
                show_tab("direction", true);
                // "Off" leaves the stage at BRAKE, which is no direction to run in, so a motor
                // switched on again starts from the first option, stored as the translated
                // CLOCKWISE.
                if (upper(Functions::Get_English_Word(MotorStage())) == "BRAKE") {
                    if (direction) direction->set_value_without_notify(0);
                    _motorStage = display_upper("CLOCKWISE");
                }
            }
            no_steps_or_degrees();
        }
        if (is_sound(kind)) {
            show_tab("frequency", true);
            if (shows(frequency, "0")) both(frequency, _buzzerfrequency, "500");
            show_tab("key", true);
            // Must follow the frequency default, because the note picker reads the frequency
            // field: "0" becomes "500", which is not in the note table, so the caption reads
            // "N/A".
            if (key && _buzzerfrequency == "500") first_note(*key);
        }
        if (is_colour(kind)) {
            show_tab("hue", true);
            // White is filled in only when all three channels are zero; 255, 0, 0 stays red.
            if (shows(red, "0") && shows(green, "0") && shows(blue, "0")) {
                both(red, _red, "255");
                both(green, _green, "255");
                both(blue, _blue, "255");
                // The quiet writes ran no listeners, so end-edit is invoked once, after the third
                // channel, when a listener can read the complete colour.
                if (blue) blue->on_end_edit.invoke("");
            }
        }
    };

    switch (state_of(Functions::Get_English_Word(*chosen))) {
        case State::Off:
            if (is_drive(kind)) {
                show_tab("speed", false);
                both(speed, _motorSpeed, "0");
                no_steps_or_degrees();
                if (kind == K::Motor) {
                    show_tab("direction", false);
                    _motorStage = display_upper("BRAKE");
                }
            }
            if (is_sound(kind)) {
                show_tab("frequency", false);
                both(frequency, _buzzerfrequency, "0");
                show_tab("key", false);
                // The frequency is already "0" here, so a note picker shows "N/A" instead of the
                // last note.
                if (key) first_note(*key);
            }
            if (is_colour(kind)) {
                show_tab("hue", false);
                both(red, _red, "0");
                both(green, _green, "0");
                both(blue, _blue, "0");
                if (blue) blue->on_end_edit.invoke("");
            }
            // Also without a duration field: the record never keeps a duration "Off" does not use.
            show_tab("duration", false);
            both(duration, _durationTime, "0");
            break;
        case State::On:
            outputs_on();
            no_duration();
            break;
        case State::OnForDuration:
            outputs_on();
            show_tab("duration", true);
            // Does not go through shows(), which is false without a field, so the default of "1"
            // can also reach a record whose panel has no duration field.
            if (DurationTime() == "0") both(duration, _durationTime, "1");
            break;
        case State::OnForDegrees:
            // A kind that cannot turn keeps its tabs and values; only _state changes. The steps
            // case does the same for kinds that take no steps.
            if (!is_turn(kind)) break;
            show_tab("degrees", true);
            if (shows(degrees, "0")) both(degrees, _turnDegrees, "90");
            speed_on();
            no_duration();
            break;
        case State::OnForSteps:
            if (!is_step(kind)) break;
            show_tab("steps", true);
            if (steps && _moveSteps == "0") both(steps, _moveSteps, "1");
            speed_on();
            no_duration();
            break;
        case State::Unknown: break;
    }
    // Runs for each case, Unknown included. _state is kept as a translated word, which is why
    // Set_Duration_Arduino turns it back into English before comparing.
    _state = Functions::Translate_Word(_state);
}

void Arduino_Element::Set_Direction_Arduino(const ui::Text& text) {
    // At speed "0" the text passed in is ignored and the stage is BRAKE.
    _motorStage = _motorSpeed == "0" ? "BRAKE" : text.text();
    _motorStage = Functions::Translate_Word(MotorStage());
}

void Arduino_Element::Set_Duration_Arduino(const ui::Text& text) {
    // The other states carry no duration, so an edit that arrives under one of them resets the
    // record to "0".
    if (upper(Functions::Get_English_Word(_state)) != "ON FOR DURATION") {
        _durationTime = "0";
        return;
    }
    // When the text lies inside an input field, the field's own content is read and corrected;
    // otherwise the text itself is the input.
    ui::InputField* enclosing = text.object().get_component_in_parent<ui::InputField>(true);
    const std::string typed = enclosing ? enclosing->text() : text.text();
    // An empty text is given -1 so that it joins the negative case and becomes 1, while text that
    // FloatParse cannot read leaves the optional empty.
    std::optional<float> value = typed.empty() ? -1.0f : FloatParse(typed);
    if (!value) {
        // Unreadable: the field shows the duration the record keeps.
        if (enclosing) enclosing->set_text_without_notify(_durationTime);
        return;
    }
    // "-3" becomes 1 and "0" becomes 0.01, so the stored duration is above zero; "2.5" passes
    // unchanged. The field is corrected along with the value, so both agree.
    if (*value < 0) {
        *value = 1;
        if (enclosing) enclosing->set_text_without_notify("1");
    } else if (*value == 0) {
        *value = 0.01f;
        if (enclosing) enclosing->set_text_without_notify("0.01");
    }
    _durationTime = ToStringCult(*value);
}
