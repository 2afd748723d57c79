/*
 * Turns a block kind into a list of tabs, and turns that list into two things: the settings drawn
 * on the block's face and the panel of typed controls that opens beside it. The static tables and
 * switches at the top decide which tabs a kind has, which of them show words or values on the
 * face, and which give way to a plugged block. The face is built first and leaves its tab sizes on
 * the block; the panel builder then reads those sizes, so the two steps must run in that order.
 * Face and panel both start from the block's record, and they are matched to the block's value
 * slots by position alone, so the order of tabs is part of the contract.
 */
#include "editor/PropertyPanelBuilder.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/state/Functions.h"
#include "foundation/state/UserTextRule.h"
#include "editor/Arduino_Element.h"
#include "editor/Arduino_Mode.h"
#include "editor/BlockArt.h"
#include "editor/BlockOptions.h"
#include "editor/BlockShape.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/FaceValue.h"
#include "editor/Find_TextKeyboard.h"
#include "editor/KeyFrequencyManager.h"
#include "editor/LocalBlockVariables.h"
#include "editor/MultiField.h"
#include "editor/PropertyTab.h"
#include "editor/VariableTypeValidator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;
using K = Flowcontrols;

// The panel's words are as large as a block's label, so they read at the canvas's usual zoom.
constexpr int words_size = 18;
// Also the side of the square controls (toggle, colour swatch, info button). With height_offset a
// tab is 36 + 10 = 46 units tall, which panel_scale draws as 184 units on the canvas.
constexpr float row_height = 36;
constexpr float dropdown_width = 220;
constexpr float field_width = 80;
// Space between controls that stand side by side in one tab. The returned tab widths count it too,
// so a changed gap moves the controls and widens the content together.
constexpr float gap = 6;
// Sizes of the tabs, each a row of the panel: its name, then its controls.
constexpr float first_collapsed = 150;
// Width of a tab that shows only its header. The tab's content starts at this x, so header and
// controls do not overlap when the tab is unfolded.
constexpr float collapsed = 150;
constexpr float width_offset = 6;
// Added to the row height of each tab. Half of it goes above the controls, so a 36-unit row sits 5
// units below the top of its 46-unit tab.
constexpr float height_offset = 10;

constexpr ui::Color header_colour = ui::Color::rgba8(70, 84, 110);
constexpr ui::Color control_colour = ui::Color::rgba8(245, 247, 250);
constexpr ui::Color text_colour = ui::Color::rgba8(30, 34, 40);
constexpr ui::Color light_text = ui::Color::rgba8(255, 255, 255);

// What a tab holds. Kinds list their tabs in row order.
enum class Control {
    // A new entry needs a case in PanelBuilder::controls, or its tab has a header and no content.
    // If face_word_width gives it room, word_reader_of must return a reader for it; if
    // takes_plugged_block accepts it, reader_of must do the same. A missing reader leaves that
    // place on the face blank without any error.
    Port, State, Direction, Speed, Frequency, Hue, Delay, Duration, Previous, Angle, RepeatTimes,
    RepeatDuration, Time, FunctionName, ChooseFunction, RunInParallel, VarType, VarName, VarValue,
    Variable, Steps, Degrees, Orientation, Channel, TouchValue, TestedValue, Duty, Key, Arithmetic, Logical,
    BooleanComparison, NumberComparison, Offsets, Ranges, WirelessVariable, WirelessValue, Address, ProximityValue,
    RobotInfo, Pin, Level, AnalogValue, DurationTime,
};

// One row of the panel. The control, not the name, decides what is built: several descriptors
// share a name, such as State_Tab for both State and Level. No kind below lists two tabs of the
// same name, so a search by name within one panel finds a single tab; keep it so when adding tabs.
struct TabDescriptor {
    const char* name;   // the tab object's name; handlers find tabs by parts of it
    const char* title;  // English header text
    Control control;
};

constexpr TabDescriptor port{"Port_Tab", "Port", Control::Port};
constexpr TabDescriptor state{"State_Tab", "State", Control::State};
constexpr TabDescriptor direction{"Direction_Tab", "Direction", Control::Direction};
constexpr TabDescriptor speed{"Speed_Tab", "Speed", Control::Speed};
constexpr TabDescriptor frequency{"Frequency_Tab", "Frequency", Control::Frequency};
constexpr TabDescriptor hue{"Hue_Tab", "Colour", Control::Hue};
constexpr TabDescriptor delay{"Delay_Tab", "Delay", Control::Delay};
constexpr TabDescriptor duration{"Duration_Tab", "Duration", Control::Duration};
constexpr TabDescriptor previous{"Previous_Tab", "Previous", Control::Previous};
constexpr TabDescriptor angle{"Angle_Tab", "Angle", Control::Angle};
constexpr TabDescriptor repeat_times{"Times_Tab", "Times", Control::RepeatTimes};
constexpr TabDescriptor repeat_seconds{"Seconds_Tab", "Seconds", Control::RepeatDuration};
constexpr TabDescriptor wait_time{"Time_Tab", "Seconds", Control::Time};
constexpr TabDescriptor function_name{"Name_Tab", "Name", Control::FunctionName};
constexpr TabDescriptor choose_function{"Function_Tab", "Function", Control::ChooseFunction};
constexpr TabDescriptor parallel{"Parallel_Tab", "Parallel", Control::RunInParallel};
constexpr TabDescriptor var_type{"Type_Tab", "Type", Control::VarType};
constexpr TabDescriptor var_name{"Name_Tab", "Name", Control::VarName};
constexpr TabDescriptor var_value{"Value_Tab", "Value", Control::VarValue};
constexpr TabDescriptor variable{"Variable_Tab", "Variable", Control::Variable};
constexpr TabDescriptor steps{"Steps_Tab", "Steps", Control::Steps};
constexpr TabDescriptor degrees{"Degrees_Tab", "Degrees", Control::Degrees};
constexpr TabDescriptor orientation{"Axis_Tab", "Axis", Control::Orientation};
constexpr TabDescriptor channel{"Channel_Tab", "Channel", Control::Channel};
constexpr TabDescriptor touch_value{"Touch_Tab", "Value", Control::TouchValue};
constexpr TabDescriptor tested_value{"Tested_Tab", "Value", Control::TestedValue};
constexpr TabDescriptor duty{"Duty_Tab", "Duty", Control::Duty};
constexpr TabDescriptor key{"Key_Tab", "Note", Control::Key};
constexpr TabDescriptor arithmetic{"Operation_Tab", "Operation", Control::Arithmetic};
constexpr TabDescriptor logical{"Operation_Tab", "Operation", Control::Logical};
constexpr TabDescriptor boolean_comparison{"Comparison_Tab", "Compare", Control::BooleanComparison};
constexpr TabDescriptor number_comparison{"Comparison_Tab", "Compare", Control::NumberComparison};
constexpr TabDescriptor offsets{"Offset_Tab", "Offset", Control::Offsets};
constexpr TabDescriptor ranges{"Range_Tab", "Range", Control::Ranges};
constexpr TabDescriptor wireless_variable{"Variable_Tab", "Variable", Control::WirelessVariable};
constexpr TabDescriptor wireless_value{"Value_Tab", "Value", Control::WirelessValue};
constexpr TabDescriptor address{"Address_Tab", "Board", Control::Address};
constexpr TabDescriptor proximity_value{"Tested_Tab", "Value", Control::ProximityValue};
constexpr TabDescriptor robot_info{"Info_Tab", "Info", Control::RobotInfo};
constexpr TabDescriptor pin{"Pin_Tab", "Pin", Control::Pin};
constexpr TabDescriptor level{"State_Tab", "Level", Control::Level};
constexpr TabDescriptor analog_value{"Value_Tab", "Value", Control::AnalogValue};
constexpr TabDescriptor duration_time{"Seconds_Tab", "Seconds", Control::DurationTime};

// The order of each list matters beyond the look of the panel. It fixes the order of the words on
// the face, and the tabs that take a plugged block must come in the order of the block's value
// slots sorted by type, because both sides are paired by index.
std::vector<TabDescriptor> tabs_of(K kind) {
    switch (kind) {
        case K::Led: return {port, state, delay, duration, previous};
        case K::Motor:
        case K::LWX_Motor: return {port, state, direction, speed, delay, duration, previous};
        case K::Buzzer:
        // The frequency tab must come before the note tab: note_picker hands the frequency field
        // to the note dropdown's manager, and that field exists only once the frequency tab has
        // been made.
        case K::LWX_Speaker: return {state, frequency, key, delay, duration, previous};
        // Colour takes three value slots and delay and duration one each, so the slots are
        // expected as red, green, blue, delay, duration.
        case K::RGB: return {state, hue, delay, duration, previous};
        case K::LWX_FrontLights:
        case K::LWX_RearLights: return {state, hue, delay, duration, previous, robot_info};
        case K::Servo180: return {port, angle, delay, duration, previous};
        case K::Servo360: return {port, direction, speed, delay, duration, previous};
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight: return {port, state, speed, delay, duration, previous};
        case K::LWX_MoveForward:
        case K::LWX_MoveBackward: return {state, steps, speed, delay, duration, previous};
        case K::LWX_TurnRight:
        case K::LWX_TurnLeft: return {state, degrees, speed, delay, duration, previous};
        case K::LWX_MoveLeft:
        case K::LWX_MoveRight: return {previous};
        case K::Repeat: return {repeat_times, previous};
        case K::RepeatUntil: return {previous};
        case K::RepeatDuration: return {repeat_seconds, previous};
        case K::RepeatArduino: return {repeat_times};
        case K::Wait:
        case K::Delay: return {wait_time};
        case K::Function: return {function_name};
        case K::FunctionsUse: return {choose_function, parallel, previous};
        case K::LWX_Line_Follow: return {parallel, previous};
        case K::InitVar: return {var_type, var_name, var_value};
        case K::SetVariable: return {variable, var_value};
        case K::Variable: return {variable};
        case K::LedPWM: return {port, duty};
        case K::DigitalWrite: return {pin, level, previous};
        case K::AnalogWrite: return {pin, analog_value, previous};
        case K::DigitalRead:
        case K::AnalogRead: return {pin};
        case K::Duration: return {duration_time};
        case K::IRLine:
        case K::IRObject:
        case K::SimpleTouchSensor:
        case K::Ultrasonic:
        case K::Compass:
        case K::ColorSensor:
        case K::ProxColorSensor:
        case K::ProxColorSensorBrightnessValue: return {port};
        case K::MPU6050: return {port, orientation};
        case K::ColorSensorGetValue:
        case K::ProxColorSensorGetValue: return {port, channel};
        case K::BooleanTouchSensor: return {port, touch_value};
        case K::BooleanIRSensor:
        case K::BooleanProxColorSensor: return {port, tested_value};
        case K::ArithmeticOperators: return {arithmetic};
        case K::LogicalOperator: return {logical};
        case K::BooleanCheck: return {boolean_comparison};
        case K::ArithmeticCheck: return {number_comparison};
        case K::ConfigCompass: return {offsets, ranges};
        case K::SetWirelessVariable: return {wireless_variable, wireless_value, address};
        case K::WirelessVariable: return {wireless_variable};
        case K::WirelessStartProgram: return {address};
        case K::LWX_Prox_Rear:
        case K::LWX_Prox_FrontLeft:
        case K::LWX_Prox_FrontRight:
        case K::LWX_Prox_BottomLeft:
        case K::LWX_Prox_BottomRight: return {proximity_value, robot_info};
        case K::LWX_Color_BottomLeft_Channel:
        case K::LWX_Color_BottomRight_Channel: return {channel, robot_info};
        case K::LWX_Color_BottomLeft:
        case K::LWX_Color_BottomRight:
        case K::LWX_Ultrasonic:
        case K::LWX_BottomLeft_Analog_Value:
        case K::LWX_BottomRight_Analog_Value: return {robot_info};
        // A kind not listed has no tabs of its own. Unless tabs_for adds the Previous tab, it gets
        // no buttons, no face settings and no panel.
        default: return {};
    }
}

// The room (canvas units across) on a block's face for the words of a control that tells blocks of
// one kind apart: which port or pin, what state or direction, which variable or function, what a
// sensor is tested for. 0: the face does not show the control.
float face_word_width(Control control) {
    // The controls with a width here are the same ones word_reader_of has a reader for. Keep the
    // two switches in step: a width without a reader reserves room that stays empty, and a reader
    // without a width is not asked for.
    switch (control) {
        case Control::Port:
        case Control::Pin: return 120;
        case Control::Level:
        case Control::Orientation:
        case Control::Channel:
        case Control::TouchValue:
        case Control::TestedValue:
        case Control::ProximityValue:
        case Control::WirelessVariable: return 200;
        case Control::Variable:
        case Control::VarName:
        case Control::FunctionName:
        case Control::ChooseFunction: return 280;
        case Control::Direction: return 360;
        case Control::State: return 440;
        default: return 0;
    }
}

// The pins of the Sarvento board each pin block can use: every digital pin (the analog ones read
// and write digitally too), the PWM pins, the analog inputs.
std::vector<std::string> pins_of(K kind) {
    // The texts returned here become the dropdown's options, and the record's pin is found among
    // them by exact text, so they must be spelled as the record spells them. The default gives 14
    // digital pins and then 6 analog ones, 20 options in all.
    const std::vector<std::string> analog{"A0", "A1", "A2", "A3", "A4", "A5"};
    switch (kind) {
        case K::AnalogWrite: return {"3", "5", "6", "9", "10", "11"};
        case K::AnalogRead: return analog;
        default: {
            std::vector<std::string> pins;
            for (int i = 0; i <= 13; ++i) pins.push_back(std::to_string(i));
            pins.insert(pins.end(), analog.begin(), analog.end());
            return pins;
        }
    }
}

// Each pin kind keeps its pin in a getter of its own. The last case stands for AnalogRead, so this
// must be called only for the four kinds that have a Pin tab; another kind would silently read the
// analog pin.
std::string pin_held(const Arduino_Element& r) {
    switch (r.Flowcontrol) {
        case K::DigitalWrite: return r.DigitalWritePin();
        case K::AnalogWrite: return r.AnalogWritePin();
        case K::DigitalRead: return r.DigitalReadPin();
        default: return r.AnalogReadPin();
    }
}

// Adds a left-aligned label to the object. It is no raycast target, so a press on the words goes
// to the button, toggle or field they lie on.
ui::Text& text_in(SceneObject& object, const std::string& words, ui::Color colour, int size = words_size) {
    auto& text = object.add_component<ui::Text>();
    text.set_text(words);
    text.set_font_size(size);
    text.set_color(colour);
    text.set_alignment(ui::TextAnchor::MiddleLeft);
    text.set_raycast_target(false);
    return text;
}

// A dropdown whose list opens under it, one row per option. One that never opens (on a panel that
// only fills its record) has no list to open.
ui::Dropdown& make_dropdown(SceneObject& parent, const std::string& name, float x, const std::vector<std::string>& options,
                            float width, bool opens) {
    // The caption stops 30 units short of the width to leave room for the arrow. At the usual
    // width of 220 the caption runs from 6 to 196 and the arrow starts at 198.
    SceneObject& object = ui::create_ui_object(name, parent, {x, 0}, {width, row_height});
    object.add_component<ui::Image>().set_color(control_colour);
    auto& choice = object.add_component<ui::Dropdown>();
    choice.set_caption_text(&text_in(ui::create_ui_object("Label", object, {6, 0}, {width - 30, row_height}), "", text_colour));
    if (opens) {
        text_in(ui::create_ui_object("Arrow", object, {width - 22, 0}, {20, row_height}), "\u25BC", text_colour, 14);
        // At least one row tall even with no options, as for the port, variable and function
        // dropdowns, which are made empty. Six options give 6 × 36 = 216 units.
        const float list_height = row_height * static_cast<float>(std::max<std::size_t>(options.size(), 1));
        SceneObject& list = ui::create_ui_object("Template", object, {0, row_height}, {width, list_height});
        list.add_component<ui::Image>().set_color(control_colour);
        SceneObject& viewport = ui::create_ui_object("Viewport", list, {0, 0}, {width, list_height});
        SceneObject& content = ui::create_ui_object("Content", viewport, {0, 0}, {width, list_height});
        SceneObject& item = ui::create_ui_object("Item", content, {0, 0}, {width, row_height});
        auto& item_picture = item.add_component<ui::Image>();
        item_picture.set_color(control_colour);
        // The row is a toggle whose target graphic is its own background, so the colours for its
        // states, the greyed one included, are applied to that picture.
        auto& row = item.add_component<ui::Toggle>();
        row.set_target_graphic(&item_picture);
        // A row not offered is greyed, not see-through: the open list covers the panels under it.
        ui::ColorBlock row_colours = row.colors();
        row_colours.disabled = row_colours.disabled.with_alpha(1);
        row.set_colors(row_colours);
        choice.set_item_text(&text_in(ui::create_ui_object("Item Label", item, {6, 0}, {width - 12, row_height}), "", text_colour));
        choice.set_list_template(&list);
        // The template is the pattern for the open list and not a list in use, so it stays hidden.
        // It is switched off last, when its item and text are already in place.
        list.set_active(false);
    }
    choice.add_options(options);
    // An empty dropdown holds -1, meaning no choice, and one with options starts at the first. The
    // value is set without notifying, so building a panel is not taken for a choice by the user.
    choice.set_value_without_notify(options.empty() ? -1 : 0);
    choice.refresh_shown_value();
    return choice;
}

// Shows the template record's value, so a new block's panel shows what the block holds.
ui::InputField& field(SceneObject& parent, const std::string& name, float x, ui::ContentType type,
                      const std::string& shown, float width = field_width) {
    // The text is inset 4 units on both sides, so a field of 80 has 72 for its text. The shown
    // value is set without notifying, because it comes from the record and must not be handled as
    // something typed.
    SceneObject& object = ui::create_ui_object(name, parent, {x, 0}, {width, row_height});
    object.add_component<ui::Image>().set_color(control_colour);
    auto& input = object.add_component<ui::InputField>();
    input.set_content_type(type);
    input.set_text_component(&text_in(ui::create_ui_object("Text", object, {4, 0}, {width - 8, row_height}), "", text_colour));
    input.set_text_without_notify(shown);
    return input;
}

// The unit of a tab's value, after its name.
std::string unit_in_title(Control control) {
    // Tabs whose title is already "Seconds" get no unit here, since it would only say the same
    // again. Delay and Duration name no unit in their titles, so they read for example "Delay
    // (s)".
    switch (control) {
        case Control::Frequency: return " (Hz)";
        case Control::Angle: return " (\u00B0)";
        case Control::Delay:
        case Control::Duration: return " (s)";
        default: return "";
    }
}

// Controls whose value a block plugged into one of the block's value slots replaces.
bool takes_plugged_block(Control control) {
    // A control listed here must have a typed field in its tab and a matching value slot on the
    // block. Except for Hue, which face_settings_of handles separately as three slots, it must
    // also have a reader in reader_of. The operands of calculations and comparisons are left out:
    // their slots show values on the face, but their fields are not registered to give way through
    // this path.
    switch (control) {
        case Control::Speed:
        case Control::Frequency:
        case Control::Angle:
        case Control::Delay:
        case Control::Duration:
        case Control::Time:
        case Control::RepeatTimes:
        case Control::RepeatDuration:
        case Control::AnalogValue:
        case Control::DurationTime:
        case Control::VarValue:
        case Control::Hue: return true;
        default: return false;
    }
}

// The unit written after a value on the block's face. A leading space is part of the string where
// one is wanted: a delay of 2 reads "2 s", while an angle of 90 reads "90°" with no space.
const char* unit_of(Control control) {
    switch (control) {
        case Control::Frequency: return " Hz";
        case Control::Angle: return "\u00B0";
        case Control::Delay:
        case Control::Duration:
        case Control::Time:
        case Control::RepeatDuration: return " s";
        case Control::RepeatTimes: return "\u00D7";
        default: return "";
    }
}

using E = Arduino_Element;
using Reader = FaceValue::Reader;

// The record field a control shows.
Reader reader_of(Control control, K kind) {
    // The kind matters where two kinds share a control but keep the value in different record
    // fields: a Servo360 has its own speed, and an InitVar block shows its initial value where
    // SetVariable shows the value it assigns. A control not listed gives a null reader, and the
    // face then leaves that slot's oval as it is.
    switch (control) {
        case Control::Speed:
            if (kind == K::Servo360) return [](const E& e) { return std::string(e.Servo360Speed()); };
            return [](const E& e) { return std::string(e.MotorSpeed()); };
        case Control::Frequency: return [](const E& e) { return std::string(e.BuzzerFrequency()); };
        case Control::Angle: return [](const E& e) { return std::string(e.ServoAngle180()); };
        case Control::Delay: return [](const E& e) { return std::string(e.IdleTime()); };
        case Control::Duration: return [](const E& e) { return std::string(e.DurationTime()); };
        case Control::Time: return [](const E& e) { return std::string(e.DelayTime()); };
        case Control::RepeatTimes: return [](const E& e) { return std::string(e.RepeatTime()); };
        case Control::RepeatDuration: return [](const E& e) { return std::string(e.RepeatDuration()); };
        case Control::AnalogValue: return [](const E& e) { return std::string(e.AnalogWriteValue()); };
        case Control::DurationTime: return [](const E& e) { return std::string(e.Duration_Block_Time()); };
        case Control::VarValue:
            if (kind == K::InitVar) return [](const E& e) { return std::string(e.VariableInitialValue()); };
            return [](const E& e) { return std::string(e.VariableValue()); };
        default: return nullptr;
    }
}

// A port or pin not chosen yet leaves its room empty.
std::string shown_port(std::string held) { return held == "NULL" ? std::string() : held; }

// The record field a control that tells blocks of one kind apart shows beside the block's words.
Reader word_reader_of(Control control, K kind) {
    // Each reader returns the text to show, and an empty text leaves the room blank. Port, pin and
    // the Servo360 direction turn the record's "NULL" into an empty text, so a setting not chosen
    // yet does not put that word on the block.
    switch (control) {
        case Control::Port: return [](const E& e) { return shown_port(e.Chosen_Port()); };
        case Control::Pin: return [](const E& e) { return shown_port(pin_held(e)); };
        case Control::Level: return [](const E& e) { return std::string(e.DigitalWriteState()); };
        case Control::State: return [](const E& e) { return e.State(); };
        case Control::Direction:
            if (kind == K::Servo360) return [](const E& e) { return std::string(e.Servo360Stage() == "NULL" ? "" : e.Servo360Stage()); };
            return [](const E& e) { return e.MotorStage(); };
        case Control::Orientation: return [](const E& e) { return std::string(e.MPU6050Orientation()); };
        case Control::Channel: return [](const E& e) { return std::string(e.ColorSensorSpecificValue()); };
        case Control::TouchValue: return [](const E& e) { return e.TouchvValue(); };
        case Control::TestedValue:
            // Both tested-value kinds use the same tab and dropdown, but their record fields
            // differ, so the kind must choose the reader.
            if (kind == K::BooleanProxColorSensor) return [](const E& e) { return e.ProxColorValue(); };
            return [](const E& e) { return e.IRObjectValue(); };
        case Control::ProximityValue: return [](const E& e) { return e.ProximityBooleanValue(); };
        case Control::WirelessVariable: return [](const E& e) { return std::string(e.WirelessVariableNameSet()); };
        case Control::Variable:
        case Control::VarName: return [](const E& e) { return std::string(e.VariableNameSet()); };
        case Control::FunctionName: return [](const E& e) { return std::string(e.FunctionName()); };
        case Control::ChooseFunction: return [](const E& e) { return std::string(e.FunctionUseName()); };
        default: return nullptr;
    }
}

// What a block shows of its settings in its value slots while they are empty, slot by slot, and
// between the operands of a calculation or comparison; and which slots' fields are timing ones.
struct FaceSettings {
    struct Shown {
        Reader read;
        const char* unit;
    };
    // Entry i belongs to the block's i-th value slot in type order. The list may be longer than
    // timing: an operator block has two entries here and none there.
    std::vector<Shown> slots;
    // Null unless the block is a calculation or a number comparison; show_settings_on_face then
    // leaves the operator label alone.
    Reader operation = nullptr;
    // The words beside the block's own, in tab order.
    std::vector<Reader> words;
    // For each slot whose typed fields give way to a plugged block (in slot order): whether it
    // holds a delay or a duration, which Arduino mode has not.
    std::vector<bool> timing;
};

// Walks the tabs once and fills lists that are later matched to slots and word places by index.
// For an RGB block, whose tabs are state, hue, delay, duration and previous, words gets the state;
// slots gets red, green, blue, delay and duration; timing gets false, false, false, true, true.
// The Previous tab adds nothing.
FaceSettings face_settings_of(const std::vector<TabDescriptor>& tabs, K kind) {
    FaceSettings face;
    for (const TabDescriptor& tab : tabs) {
        const Control control = tab.control;
        // Pushed in tab order, the same order in which face_word_widths lists the widths, so the
        // i-th word meets the i-th place.
        if (face_word_width(control) > 0) face.words.push_back(word_reader_of(control, kind));
        if (control == Control::Hue) {
            for (Reader colour : {Reader([](const E& e) { return std::string(e.Red()); }),
                                  Reader([](const E& e) { return std::string(e.Green()); }),
                                  Reader([](const E& e) { return std::string(e.Blue()); })}) {
                face.slots.push_back({colour, ""});
                face.timing.push_back(false);
            }
        } else if (takes_plugged_block(control)) {
            face.slots.push_back({reader_of(control, kind), unit_of(control)});
            face.timing.push_back(control == Control::Delay || control == Control::Duration);
        } else if (control == Control::Arithmetic) {
            // No timing entry is added for operands, so make_value_rows does not turn an operator
            // block's slots into rows that give way. The operator's own text goes to
            // face.operation and is shown between the two.
            face.slots.push_back({[](const E& e) { return std::string(e.Arithmetic_Operator_Left_Value()); }, ""});
            face.slots.push_back({[](const E& e) { return std::string(e.Arithmetic_Operator_Right_Value()); }, ""});
            face.operation = [](const E& e) { return std::string(e.ArithmeticOperator()); };
        } else if (control == Control::NumberComparison) {
            face.slots.push_back({[](const E& e) { return std::string(e.Arithmetic_Check_Left_Value()); }, ""});
            face.slots.push_back({[](const E& e) { return std::string(e.Arithmetic_Check_Right_Value()); }, ""});
            face.operation = [](const E& e) { return std::string(e.Arithmetic_Check_Operator()); };
        }
    }
    return face;
}

// Builds the rows of one panel, one call of tab() for each descriptor. It fills the panel's
// BlockProperties with pointers to the controls, registers the tabs with the Block_ID, and
// collects the fields that give way to plugged blocks. It holds references only, so block, record
// and panel must outlive it; the caller reads value_fields() after the last tab.
class PanelBuilder {
public:
    // The block must already carry the LocalBlockVariables that build_block_settings adds: the
    // component is dereferenced here without a check. The BlockProperties component, in contrast,
    // is created here, so a panel is given to only one builder.
    PanelBuilder(SceneObject& block, Block_ID& id, Arduino_Element& record, SceneObject& panel, bool shown)
        : id_(id), record_(record), panel_(panel), shown_(shown), p_(panel.add_component<BlockProperties>()),
          sizes_(*block.get_component<LocalBlockVariables>()) {}

    // Makes the header, then an empty content area to its right, then the controls in it. Call it
    // in the order of the tab list: PropertyTabs, the value fields and the note picker depend on
    // that order.
    void tab(const TabDescriptor& tab_descriptor, bool first) {
        const float collapsed_width = first ? first_collapsed : collapsed;
        SceneObject& tab_object = ui::create_ui_object(tab_descriptor.name, panel_, {0, 0}, {collapsed_width, row_height + height_offset});
        tab_object.add_component<ui::Image>().set_color(header_colour);
        tab_object.add_component<ui::Button>();  // the header folds and unfolds the tab
        auto& tab = tab_object.add_component<PropertyTab>();
        tab.firstTab = first;
        tab._LocalBlock = &sizes_;
        // Saved collapsed, so the tab opens expanded when it wakes.
        tab.state = PropertyTab::TabState::COLLAPSED;
        SceneObject& icon = ui::create_ui_object("Icon", tab_object, {4, 0}, {collapsed_width - 6, row_height + height_offset});
        text_in(icon, Functions::Translate_Word(tab_descriptor.title) + unit_in_title(tab_descriptor.control), light_text);
        tab.TabIcon = &icon;
        // Starts with no width because the controls are not made yet. The width that controls()
        // returns is set just below, so for a single number field the content ends up 80 units
        // wide, starting at x 150.
        SceneObject& content = ui::create_ui_object("Content", tab_object, {collapsed_width, height_offset / 2}, {0, row_height});
        content.add_component<ui::CanvasGroup>();
        tab.TabContent = &content;
        ui::rect_of(content).set_size_with_current_anchors(ui::Axis::Horizontal, controls(tab_descriptor.control, content));
        id_.PropertyTabs.emplace_back(&tab);
        // Must follow controls(): it reads the colour fields from BlockProperties and the children
        // of the content, and before that call neither exists.
        give_way_to_plugged_blocks(tab_descriptor.control, content);
    }

    // The typed fields of each value slot of the block, in slot order.
    const std::vector<std::vector<SceneObject*>>& value_fields() const { return value_fields_; }

private:
    // Tabs of values that a plugged block can replace, in the order of the block's value slots;
    // the three colour fields each have their own slot.
    void give_way_to_plugged_blocks(Control control, SceneObject& content) {
        if (!takes_plugged_block(control)) return;
        if (control == Control::Hue) {
            // The fields are named one by one instead of taking the children of the content,
            // because the colour swatch is a child as well and belongs to no slot. Each colour
            // gets an entry of its own, so a block plugged into the red slot concerns the red
            // field alone.
            for (ui::InputField* colour : {p_.Red_Inputfield.get(), p_.Green_Inputfield.get(), p_.Blue_Inputfield.get()})
                value_fields_.push_back({&colour->object()});
            return;
        }
        // One entry holds every control of the tab. For a variable's value these are the integer
        // field, the decimal field and the true/false dropdown: three objects for the one slot
        // that replaces them.
        value_fields_.push_back(content.children());
        MultiField::lay_out_fields(content, gap);
    }

    // Entry i answers the i-th value slot. A tab that adds too many or too few entries shifts
    // those after it, so a plugged delay would act on the wrong field.
    std::vector<std::vector<SceneObject*>> value_fields_;

    // A name field with the line under it that says why a typed name was refused.
    ui::InputField& name_field(SceneObject& c, const std::string& name, const std::string& shown) {
        ui::InputField& input = field(c, name, 0, ui::ContentType::Standard, shown, 2 * field_width);
        // The limit lies eight characters above the longest name, so a name that is a little too
        // long can still be entered whole and is not cut off at the allowed length.
        input.set_character_limit(static_cast<int>(user_text::longest_name) + 8);
        input.object().add_component<Find_TextKeyboard>();
        // Two lines: the longest refusal does not fit on one at this width.
        SceneObject& line = ui::create_ui_object("Name_Message", input.object(), {0, row_height + 2}, {420, 40});
        // The panel has one message pointer, which is enough because no kind has both a function
        // name and a variable name tab. The line starts empty and hidden, and hangs 2 units below
        // the field as its child.
        p_.name_message = &text_in(line, "", ui::Color::rgba8(190, 30, 30));
        p_.name_message->set_alignment(ui::TextAnchor::UpperLeft);
        p_.name_message->set_vertical_overflow(ui::VerticalOverflow::Overflow);
        line.set_active(false);
        return input;
    }

    // Makes the tab's controls side by side; returns their total width.
    float controls(Control control, SceneObject& c) {
        using CT = ui::ContentType;
        // Each case makes its controls from x 0, stores them in BlockProperties and returns the
        // width they take. A returned width that does not match the controls leaves the tab's
        // content too narrow or too wide, since it is used unchanged.
        const K kind = record_.Flowcontrol;
        const Arduino_Element& r = record_;
        switch (control) {
            // Made without options, so it starts at -1 with an empty caption; the ports to choose
            // from are not set here. The variable and function dropdowns start in the same way.
            case Control::Port: p_.Port_Dropdown = &dropdown(c, "Port_Dropdown", 0, {}); return dropdown_width;
            case Control::State: p_.State_Dropdown = &dropdown(c, "State_Dropdown", 0, state_options(kind)); return dropdown_width;
            case Control::Direction:
                p_.Direction_Dropdown = &dropdown(c, "Direction_Dropdown", 0, direction_options(kind));
                return dropdown_width;
            case Control::Speed: p_.Speed_Inputfield = &field(c, "Speed_Inputfield", 0, CT::IntegerNumber, kind == K::Servo360 ? r.Servo360Speed() : r.MotorSpeed()); return field_width;
            case Control::Frequency:
                p_.Frequency_Inputfield = &field(c, "Frequency_Inputfield", 0, CT::IntegerNumber, r.BuzzerFrequency());
                return field_width;
            case Control::Hue:
                p_.Red_Inputfield = &field(c, "Red_Inputfield", 0, CT::IntegerNumber, r.Red());
                p_.Green_Inputfield = &field(c, "Green_Inputfield", field_width + gap, CT::IntegerNumber, r.Green());
                p_.Blue_Inputfield = &field(c, "Blue_Inputfield", 2 * (field_width + gap), CT::IntegerNumber, r.Blue());
                // The swatch stands after three fields and their gaps, at 3 × (80 + 6) = 258, and
                // is 36 wide, so the tab's content is 294 wide.
                return 3 * (field_width + gap) + swatch(c, 3 * (field_width + gap));
            case Control::Delay: p_.Delay_Inputfield = &field(c, "Delay_Inputfield", 0, CT::DecimalNumber, r.IdleTime()); return field_width;
            case Control::Duration:
                p_.Duration_Inputfield = &field(c, "Duration_Inputfield", 0, CT::DecimalNumber, r.DurationTime());
                return field_width;
            case Control::Previous: {
                ui::Dropdown& choice = dropdown(c, "Previous_Dropdown", 0, {"AFTER", "WITH"});
                p_.Previous_Dropdown = &choice;
                // The dropdown is reachable both from the panel's properties and from the record.
                // Set both when this control changes, or code that goes through the record keeps
                // pointing at the old dropdown.
                record_.previous_dropdown = &choice;
                return dropdown_width;
            }
            case Control::Angle: p_.Angle_Inputfield = &field(c, "Angle_Inputfield", 0, CT::DecimalNumber, r.ServoAngle180()); return field_width;
            case Control::RepeatTimes:
                p_.RepeatTimes_Inputfield = &field(c, "RepeatTimes_Inputfield", 0, CT::IntegerNumber, r.RepeatTime());
                return field_width;
            case Control::RepeatDuration:
                p_.RepeatDuration_Inputfield = &field(c, "RepeatDuration_Inputfield", 0, CT::DecimalNumber, r.RepeatDuration());
                return field_width;
            case Control::Time: p_.Time_Inputfield = &field(c, "Time_Inputfield", 0, CT::DecimalNumber, r.DelayTime()); return field_width;
            case Control::FunctionName:
                p_.FunctionName_Inputfield = &name_field(c, "FunctionName_Inputfield", record_.FunctionName());
                return 2 * field_width;
            case Control::ChooseFunction:
                p_.Choose_Function_Dropdown = &dropdown(c, "Choose_Function_Dropdown", 0, {});
                return dropdown_width;
            case Control::RunInParallel: {
                SceneObject& box = ui::create_ui_object("Run_In_Parallel_Toggle", c, {0, 0}, {row_height, row_height});
                box.add_component<ui::Image>().set_color(control_colour);
                auto& toggle = box.add_component<ui::Toggle>();
                SceneObject& mark = ui::create_ui_object("Checkmark", box, {0, 0}, {row_height, row_height});
                // The tick is the toggle's graphic, so it is the part that shows the on state,
                // while the box behind it stays visible. The toggle starts off, without notifying.
                toggle.set_graphic(&text_in(mark, "\u2713", text_colour, 24));
                toggle.set_is_on_without_notify(false);
                p_.Run_In_Parallel_Toggle = &toggle;
                return row_height;
            }
            case Control::VarType:
                p_.VarType_Dropdown = &dropdown(c, "VarType_Dropdown", 0, {"int", "float", "boolean"});
                return dropdown_width;
            case Control::VarName:
                p_.VarName_Inputfield = &name_field(c, "VarName_Inputfield", "var");
                return 2 * field_width;
            case Control::VarValue:
                // The three controls lie on top of each other at x 0 and only one may be active.
                // The integer field is left visible, matching "int", the first option of the type
                // dropdown. The width returned is that of the dropdown, the widest of the three,
                // so the tab fits whichever is shown.
                p_.VarInteger_Inputfield = &field(c, "VarInteger_Inputfield", 0, CT::IntegerNumber, r.VariableInitialValue());
                p_.VarFloat_Inputfield = &field(c, "VarFloat_Inputfield", 0, CT::DecimalNumber, r.VariableInitialValue());
                p_.VarBoolean_Dropdown = &dropdown(c, "VarBoolean_Dropdown", 0, {"true", "false"});
                p_.VarFloat_Inputfield->object().set_active(false);
                p_.VarBoolean_Dropdown->object().set_active(false);
                return dropdown_width;
            case Control::Variable:
                p_.Variable_Dropdown = &dropdown(c, "Variable_Dropdown", 0, {});
                // Put on the dropdown's own object, so every block with a Variable tab has the
                // type check beside its choice.
                p_.Variable_Dropdown->object().add_component<VariableTypeValidator>();
                return dropdown_width;
            case Control::Steps: p_.Steps_Inputfield = &field(c, "Steps_Inputfield", 0, CT::IntegerNumber, r.MoveSteps()); return field_width;
            case Control::Degrees:
                p_.TurnDegrees_Inputfield = &field(c, "TurnDegrees_Inputfield", 0, CT::IntegerNumber, r.TurnDegrees());
                return field_width;
            case Control::Orientation:
                p_.Orientation_Dropdown = &dropdown(c, "Orientation_Dropdown", 0, {"yaw", "pitch", "roll"});
                return dropdown_width;
            case Control::Channel:
                p_.RGBValue_Dropdown = &dropdown(c, "RGBValue_Dropdown", 0, {"red", "green", "blue"});
                return dropdown_width;
            case Control::TouchValue:
                p_.TouchValue_Dropdown = &dropdown(c, "TouchValue_Dropdown", 0, {"true", "false"});
                return dropdown_width;
            case Control::TestedValue:
                // Serves both the infrared and the proximity colour test; the record's kind tells
                // which value the choice stands for.
                p_.IRValue_Dropdown = &dropdown(c, "IRValue_Dropdown", 0, {"true", "false"});
                return dropdown_width;
            case Control::Duty: p_.Duty_Inputfield = &field(c, "Duty_Inputfield", 0, CT::IntegerNumber, r.PWMDuty()); return field_width;
            case Control::Key: return note_picker(c);
            case Control::Arithmetic:
                return operation(c, {"+", "-", "*", "/", "%"}, p_.Arithmetic_Operator_Left_Inputfield, p_.Arithmetic_Operator_Dropdown,
                                 p_.Arithmetic_Operator_Right_Inputfield, "Arithmetic_Operator",
                                 {r.Arithmetic_Operator_Left_Value(), r.ArithmeticOperator(), r.Arithmetic_Operator_Right_Value()});
            case Control::NumberComparison:
                return operation(c, {"<", ">", "<=", ">=", "==", "!="}, p_.Arithmetic_Check_Operator_Left_Inputfield,
                                 p_.Arithmetic_Check_Operator_Dropdown, p_.Arithmetic_Check_Operator_Right_Inputfield,
                                 "Arithmetic_Check_Operator",
                                 {r.Arithmetic_Check_Left_Value(), r.Arithmetic_Check_Operator(), r.Arithmetic_Check_Right_Value()});
            case Control::Logical:
                return choice_operation(c, {"AND", "OR"}, p_.Logical_Operator_Left_Dropdown, p_.Logical_Operator_Dropdown,
                                        p_.Logical_Operator_Right_Dropdown, "Logical_Operator",
                                        {r.Logical_Operator_Left_Value(), r.LogicalOperator(), r.Logical_Operator_Right_Value()});
            case Control::BooleanComparison:
                return choice_operation(c, {"==", "!="}, p_.Boolean_Check_Operator_Left_Dropdown, p_.Boolean_Check_Operator_Dropdown,
                                        p_.Boolean_Check_Operator_Right_Dropdown, "Boolean_Check_Operator",
                                        {r.Boolean_Check_Left_Value(), r.Boolean_Check_Operator(), r.Boolean_Check_Right_Value()});
            case Control::Offsets:
                return axes(c, {&p_.Offset_X_Inputfield, &p_.Offset_Y_Inputfield, &p_.Offset_Z_Inputfield}, "Offset",
                            {r.OffsetX(), r.OffsetY(), r.OffsetZ()});
            case Control::Ranges:
                return axes(c, {&p_.Range_X_Inputfield, &p_.Range_Y_Inputfield, &p_.Range_Z_Inputfield}, "Range",
                            {r.RangeX(), r.RangeY(), r.RangeZ()});
            case Control::WirelessVariable:
                p_.WirelessVariable_Dropdown = &dropdown(c, "WirelessVariable_Dropdown", 0, {"--", "w1", "w2", "w3", "w4"});
                return dropdown_width;
            case Control::WirelessValue:
                // Reuses the pointer of the variable tab's decimal field. That works because no
                // kind has both tabs; a kind with both would keep only the field made last.
                p_.VarFloat_Inputfield = &field(c, "VarFloat_Inputfield", 0, CT::DecimalNumber, r.VariableValue());
                return field_width;
            case Control::Address: {
                // A board address: six two-digit hexadecimal parts joined by ":".
                ui::InputField& input = field(c, "MACAddress_Inputfield", 0, CT::Standard, r.MacAddressValue(), 3 * field_width);
                // Six parts of two digits and five separators make 12 + 5 = 17 characters.
                input.set_character_limit(17);
                p_.MACAddress_Inputfield = &input;
                return 3 * field_width;
            }
            case Control::ProximityValue:
                p_.LWX_ProximityValue_Dropdown =
                    &showing(dropdown(c, "LWX_ProximityValue_Dropdown", 0, {"true", "false"}), r.ProximityBooleanValue());
                return dropdown_width;
            case Control::Pin:
                p_.Pin_Dropdown = &showing(dropdown(c, "Pin_Dropdown", 0, pins_of(kind), 80), pin_held(r));
                return 80;
            case Control::Level:
                // Shares State_Dropdown with the State tab, though the options differ: HIGH and
                // LOW here. Code that reads the dropdown must look at the block's kind first. No
                // kind lists both tabs, so the pointer is not overwritten.
                p_.State_Dropdown = &showing(dropdown(c, "State_Dropdown", 0, {"HIGH", "LOW"}, 90), r.DigitalWriteState());
                return 90;
            case Control::AnalogValue:
                p_.Value_Inputfield = &field(c, "Value_Inputfield", 0, CT::IntegerNumber, r.AnalogWriteValue());
                return field_width;
            case Control::DurationTime:
                p_.DurationTime_Inputfield = &field(c, "DurationTime_Inputfield", 0, CT::DecimalNumber, r.Duration_Block_Time());
                return field_width;
            case Control::RobotInfo: {
                SceneObject& button = ui::create_ui_object("LWX_Info_Button", c, {0, 0}, {row_height, row_height});
                button.add_component<ui::Image>().set_color(control_colour);
                p_.LWX_Info_Button = &button.add_component<ui::Button>();
                text_in(ui::create_ui_object("Sign", button, {10, 0}, {row_height - 10, row_height}), "?", text_colour, 22);
                return row_height;
            }
        }
        // Reached by a control that has no case above; its tab then consists of the header alone.
        return 0;
    }

    // The block's colour, which opens the colour pad when touched.
    float swatch(SceneObject& c, float x) {
        SceneObject& object = ui::create_ui_object("Hue_Swatch", c, {x, 0}, {row_height, row_height});
        auto& picture = object.add_component<ui::Image>();
        // Turns a colour part of 0 to 255 into the 0 to 1 the picture takes: "51" gives 0.2. A
        // text that is not a number counts as 255, so an unreadable part shows at full strength
        // instead of black.
        const auto part = [](const std::string& text) { return Arduino_Element::FloatParse(text).value_or(255.0f) / 255.0f; };
        picture.set_color({part(record_.Red()), part(record_.Green()), part(record_.Blue()), 1.0f});
        object.add_component<ui::Button>();
        // The record keeps the picture, so code that changes the colour can repaint the swatch
        // without going through the panel.
        record_.Hue_RGBlock = &picture;
        return row_height;
    }

    // The note dropdown beside the frequency field: a note writes its frequency, a typed frequency
    // of the table shows its note.
    float note_picker(SceneObject& c) {
        std::vector<std::string> notes;
        // The options follow the order of the note table, so option i is entry i of the table.
        // Sorting or filtering the names here would break that match.
        for (const auto& [note, hertz] : KeyFrequencyManager::note_table()) notes.push_back(note);
        ui::Dropdown& notes_dropdown = dropdown(c, "Key_Dropdown", 0, notes, 80);
        // The field must exist by now, which holds because the frequency tab stands before the
        // note tab. Otherwise the manager would be given an empty pointer and have no field to
        // work with.
        notes_dropdown.object().add_component<KeyFrequencyManager>().frequencyInputField = p_.Frequency_Inputfield;
        p_.Key_Dropdown = &notes_dropdown;
        return 80;
    }

    // What an operator block holds: left operand, operator, right operand.
    struct Operation {
        std::string left, op, right;
    };

    // Left operand, operator, right operand, side by side.
    float operation(SceneObject& c, const std::vector<std::string>& operators, BlockProperties::Field& left,
                    BlockProperties::Dropdown& op, BlockProperties::Field& right, const std::string& name,
                    const Operation& held) {
        using CT = ui::ContentType;
        // With fields of 80 and gaps of 6, the left operand covers 0 to 80, the operator 86 to 150
        // and the right operand 156 to 236. The returned width is 2 × 80 + 64 + 12 = 236.
        constexpr float op_width = 64;
        left = &field(c, name + "_Left_Inputfield", 0, CT::DecimalNumber, held.left);
        op = &showing(dropdown(c, name + "_Dropdown", field_width + gap, operators, op_width), held.op);
        right = &field(c, name + "_Right_Inputfield", field_width + op_width + 2 * gap, CT::DecimalNumber, held.right);
        return 2 * field_width + op_width + 2 * gap;
    }

    // The same layout as operation(), but the operands are true/false dropdowns. The controls are
    // written through the references passed in, so one method serves both the logical operator and
    // the boolean comparison. The width is 2 × 84 + 72 + 12 = 252.
    float choice_operation(SceneObject& c, const std::vector<std::string>& operators, BlockProperties::Dropdown& left,
                           BlockProperties::Dropdown& op, BlockProperties::Dropdown& right, const std::string& name,
                           const Operation& held) {
        constexpr float side_width = 84, op_width = 72;
        left = &showing(dropdown(c, name + "_Left_Dropdown", 0, {"true", "false"}, side_width), held.left);
        op = &showing(dropdown(c, name + "_Dropdown", side_width + gap, operators, op_width), held.op);
        right = &showing(dropdown(c, name + "_Right_Dropdown", side_width + op_width + 2 * gap, {"true", "false"}, side_width),
                         held.right);
        return 2 * side_width + op_width + 2 * gap;
    }

    // A new block's dropdown shows the value its record starts with, so screen and block agree.
    static ui::Dropdown& showing(ui::Dropdown& choice, const std::string& value) {
        // Selects the option whose text equals the value exactly. If none does, the choice stays
        // as it was, normally the first option. The dropdown is returned so that the call can wrap
        // the one that makes it.
        const auto& options = choice.options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].text == value) choice.set_value_without_notify(static_cast<int>(i));
        choice.refresh_shown_value();
        return choice;
    }

    // X, Y and Z fields of one compass setting.
    float axes(SceneObject& c, std::initializer_list<BlockProperties::Field*> fields, const std::string& name,
               std::initializer_list<std::string> values) {
        // Three letters, so at most three fields may be passed, with at least as many values: both
        // lists are walked together and neither is checked against the other.
        const char* letters[] = {"X", "Y", "Z"};
        float x = 0;
        auto value = values.begin();
        int i = 0;
        for (BlockProperties::Field* f : fields) {
            *f = &field(c, name + "_" + letters[i++] + "_Inputfield", x, ui::ContentType::DecimalNumber, *value++);
            x += field_width + gap;
        }
        // Takes back the gap added after the last field. The fields stand at 0, 86 and 172, x ends
        // at 258, and the width is 252.
        return x - gap;
    }

    // Passes on whether the panel is to be shown, so the dropdowns of a panel that only fills its
    // record are made without arrow and list. Make dropdowns through this method, not directly, to
    // keep that rule.
    ui::Dropdown& dropdown(SceneObject& parent, const std::string& name, float x, const std::vector<std::string>& options,
                           float width = dropdown_width) {
        return make_dropdown(parent, name, x, options, width, shown_);
    }

    Block_ID& id_;
    Arduino_Element& record_;
    SceneObject& panel_;
    const bool shown_;
    BlockProperties& p_;
    LocalBlockVariables& sizes_;
};

// The panel stands beside the block's head, where it covers no block of the chain below, and is
// drawn large enough to read at the canvas's zoom: its rows are as tall as a statement's face.
constexpr float panel_scale = 4;
// Used twice in a row across the canvas: between the block's edge and the button, and between the
// button and the panel.
constexpr float beside_gap = 16;
// In canvas units, not scaled by panel_scale, because the buttons are children of the block and
// not of the panel.
constexpr float button_size = 88;

// The middle of the face that carries the block's words (the top bar of a container).
float head_middle(const SceneObject& block) {
    // Looks for a label straight on the block first and for one on the top bar only if that fails.
    // Without either, half the block's height is used. A label at y 10 that is 40 tall gives 30.
    const SceneObject* words = block.find_child("Label");
    if (const SceneObject* top = block.find_child("Top_Picture"); !words && top) words = top->find_child("Label");
    if (!words) return ui::rect_of(block).size().y / 2;
    const auto& rect = ui::rect_of(*words);
    return rect.anchored_position().y + rect.size().y / 2;
}

// A comparison widens with the blocks plugged into it: what stands beside it keeps its distance
// from the right edge instead of ending up over the right operand.
void hang_from_right_edge(SceneObject& object, float block_width) {
    // Changes the anchor while keeping the object where it stands, so block_width must be the
    // block's width at this moment. For a block 600 wide, a button at 616 gets the offset 16 from
    // the right edge; when the block grows to 900 the button stands at 916. The position is read
    // before the anchors change, as it is measured from them.
    auto& rect = ui::rect_of(object);
    const Vec2 at = rect.anchored_position();
    rect.set_anchors({1, 0}, {1, 0});
    rect.set_anchored_position({at.x - block_width, at.y});
}

// The buttons that open and close the panel sit on a plain block as its children 2 and 3, where
// the drag behaviour looks for them. A shaped block's children 0 to 5 are its pictures, which the
// layout finds by place, so its buttons come after them. Only one of the two shows at a time.
void open_close_buttons(SceneObject& block, bool plain, bool follows_width, float middle) {
    const float x = ui::rect_of(block).size().x + beside_gap;
    const auto button = [&](const char* name, const char* sign) {
        SceneObject& object = ui::create_ui_object(name, block, {x, middle - button_size / 2}, {button_size, button_size});
        object.add_component<ui::Image>().set_color(header_colour);
        object.add_component<ui::Button>();
        auto& mark = text_in(ui::create_ui_object("Sign", object, {0, 0}, {button_size, button_size}), sign, light_text, 56);
        mark.set_alignment(ui::TextAnchor::MiddleCenter);
        return &object;
    };
    SceneObject* expand = button("Expand_Button", "\u25BE");
    SceneObject* shrink = button("Shrink_Button", "\u25B4");
    // The panel starts closed, so only the opening button is shown.
    shrink->set_active(false);
    if (follows_width) {
        hang_from_right_edge(*expand, ui::rect_of(block).size().x);
        hang_from_right_edge(*shrink, ui::rect_of(block).size().x);
    }
    if (!plain) return;
    // The two buttons are already children here, so child_count() - 2 is the number of children
    // before them. With five earlier children the buttons go to places 2 and 3; with only one, to
    // places 1 and 2. The opening button is moved first, so the closing one lands right behind it.
    const int first = static_cast<int>(std::min<std::size_t>(2, block.child_count() - 2));
    expand->set_sibling_index(first);
    shrink->set_sibling_index(first + 1);
}

// The face shows a setting of the block's record: on a label of its own, or on an existing one.
FaceValue& show_on_face(Block_ID& id, SceneObject& label_object, Reader read, const char* unit) {
    // Adds the component that writes the setting, and lists it in the block's Faces, through which
    // the block's face values can be reached later. The object needs a text to show the value in,
    // so give it one before calling this.
    auto& face = label_object.add_component<FaceValue>();
    face.read = read;
    face.unit = unit;
    id.Faces.emplace_back(&face);
    return face;
}

// The value slots straight on the block, in type order.
std::vector<Drop_Slot*> value_slots_of(SceneObject& block) {
    // The search goes through the whole hierarchy, hidden objects included, so slots of nested
    // blocks turn up as well; comparing Parent with the block drops them. The sort is stable, so
    // two slots of the same type keep their order in the hierarchy. Both callers pair the result
    // by index with lists made in tab order.
    std::vector<Drop_Slot*> values;
    for (Drop_Slot* slot : block.get_components_in_children<Drop_Slot>(true))
        if (MultiField::is_value_slot(*slot) && slot->Parent.get() == &block) values.push_back(slot);
    std::stable_sort(values.begin(), values.end(), [](const Drop_Slot* a, const Drop_Slot* b) { return a->slotType < b->slotType; });
    return values;
}

// Each value slot of the block shows the setting a plugged block would replace, in the block's
// own words where its empty oval would be; the oval itself shows no more (the slot still lights
// up under a value block that fits), and the words go with it when a block is plugged in.
void show_settings_on_face(SceneObject& block, Block_ID& id, const FaceSettings& face) {
    const std::vector<Drop_Slot*> values = value_slots_of(block);
    for (std::size_t i = 0; i < values.size() && i < face.slots.size(); ++i) {
        ui::Image* oval = values[i]->white_slot_image.get();
        if (!oval || !face.slots[i].read) continue;
        // Made transparent instead of being switched off, because the setting's text is a child of
        // the oval and would vanish with an inactive parent.
        oval->set_color(ui::Color::clear());
        const Vec2 size = ui::rect_of(oval->object()).size_delta();
        SceneObject& shown = ui::create_ui_object("Setting", oval->object(), {0, 0}, size);
        auto& text = shown.add_component<ui::Text>();
        // The letters take 70 percent of the oval's height: an oval 60 tall gives a size of 42.
        // Longer values are shrunk to fit.
        text.set_font_size(static_cast<int>(size.y * 0.7f));
        text.set_font_style(ui::FontStyle::Bold);
        text.set_color(block_label_colour);
        text.set_alignment(ui::TextAnchor::MiddleCenter);
        text.set_horizontal_overflow(ui::HorizontalOverflow::Overflow);
        text.set_shrink_to_fit(true);
        text.set_raycast_target(false);
        show_on_face(id, shown, face.slots[i].read, face.slots[i].unit);
    }
    if (!face.operation) return;
    if (SceneObject* middle = block.find_child("Operator"))
        if (SceneObject* label = middle->find_child("Label")) {
            // The operator's label already exists, so the setting is written into it instead of
            // into a new text. It may shrink because operators differ in length, such as "<" and
            // "!=".
            label->get_component<ui::Text>()->set_shrink_to_fit(true);
            show_on_face(id, *label, face.operation, "");
        }
}

// The room the shape builder left beside the block's words (objects "Face_Word", in the order of
// the kind's face words) shows those settings.
void show_words_on_face(SceneObject& block, Block_ID& id, const std::vector<Reader>& words) {
    // Hidden texts are searched too. The places are used in the order the search finds them, which
    // must be the order in which the face words were laid out.
    std::vector<SceneObject*> places;
    for (auto* text : block.get_components_in_children<ui::Text>(true))
        if (text->object().name() == "Face_Word") places.push_back(&text->object());
    for (std::size_t i = 0; i < places.size() && i < words.size(); ++i)
        if (words[i]) show_on_face(id, *places[i], words[i], "");
}

// The rows of the block's value slots, whose typed fields (on the panel) give way to plugged
// blocks; the Arduino sketch has no delays or durations, and the panel drops their tabs there:
// their inputs on the block go too.
void make_value_rows(SceneObject& block, const std::vector<bool>& timing) {
    // For an RGB block the rows of red, green and blue get only a MultiField, while those of delay
    // and duration also get an Arduino_Mode that disables them for Arduino. An operator block has
    // an empty timing list, so the loop does nothing there.
    const std::vector<Drop_Slot*> values = value_slots_of(block);
    for (std::size_t i = 0; i < values.size() && i < timing.size(); ++i) {
        SceneObject* row = values[i]->object().parent();
        // A slot straight on the block has no row of its own to give way in.
        if (!row || row == &block) continue;
        row->add_component<MultiField>();
        if (timing[i]) row->add_component<Arduino_Mode>().enable_for_arduino = false;
    }
}

// The one place that settles a block's final tabs; the public functions that build or test a panel
// go through it, so they agree. The Previous tab is added last, and only if the kind does not list
// it already, since a second one would overwrite the pointers to the first dropdown.
std::vector<TabDescriptor> tabs_for(const BlockTemplate& descriptor) {
    std::vector<TabDescriptor> tabs = tabs_of(descriptor.kind);
    // A kind offered a Previous choice or a port always gets those tabs.
    const bool has_previous = std::any_of(tabs.begin(), tabs.end(), [](const TabDescriptor& t) { return t.control == Control::Previous; });
    if (descriptor.has_previous_choice && !has_previous) tabs.push_back(previous);
    return tabs;
}

}  // namespace

// Uses the same list as the builders, so a true answer also means that build_block_settings has
// tabs to work with and puts the sizes on the block that the panel needs.
bool has_property_panel(const BlockTemplate& descriptor) { return !tabs_for(descriptor).empty(); }

bool has_previous_tab(const BlockTemplate& descriptor) {
    const std::vector<TabDescriptor> tabs = tabs_for(descriptor);
    return std::any_of(tabs.begin(), tabs.end(), [](const TabDescriptor& t) { return t.control == Control::Previous; });
}

// These are the kinds with a Variable or a Function tab, whose dropdowns are made empty. The list
// goes by kind and not by tab, so a new kind given one of those tabs must be added here by hand if
// it is to be treated alike.
bool keeps_property_panel(const BlockTemplate& descriptor) {
    switch (descriptor.kind) {
        case K::Variable:
        case K::SetVariable:
        case K::FunctionsUse: return true;
        default: return false;
    }
}

// The first of the two building steps: it prepares the block itself and makes no panel. Run it
// once the block has its shape, because it needs the slots, labels and Face_Word places as well as
// the final starting size.
void build_block_settings(SceneObject& block, Block_ID& id, const BlockTemplate& descriptor) {
    // Only the address is kept, so the template must live as long as the block. It is set even for
    // a block without tabs.
    id.Template = &descriptor;
    const std::vector<TabDescriptor> tabs = tabs_for(descriptor);
    if (tabs.empty()) return;
    // Must be on the block before build_property_panel runs, as the panel builder takes it from
    // there. The values repeat the constants the tabs are laid out with, so folding and building
    // use the same sizes.
    auto& sizes = block.add_component<LocalBlockVariables>();
    sizes.FIRST_TAB_WIDTH_COLLAPSED = first_collapsed;
    sizes.TAB_WIDTH_COLLAPSED = collapsed;
    sizes.TAB_WIDTH_OFFSET = width_offset;
    sizes.TAB_HEIGHT_MAX = row_height;
    sizes.TAB_HEIGHT_OFFSET = height_offset;
    // The block's full size is the one its shape was built with.
    sizes.MAX_BLOCK_WIDTH = ui::rect_of(block).size_delta().x;
    // Read here, before anything is plugged in; a block that has already widened would record the
    // wrong full size.
    sizes.MAX_BLOCK_HEIGHT = ui::rect_of(block).size_delta().y;
    const FaceSettings face = face_settings_of(tabs, descriptor.kind);
    make_value_rows(block, face.timing);
    show_settings_on_face(block, id, face);
    show_words_on_face(block, id, face.words);
    // A plain block's row moves its own parts; the other shapes widen with what they hold (an
    // operand, a condition, a body), and the panel and its buttons stay beside the right edge.
    const BlockShape shape = block_shape(descriptor.kind);
    // Everything but a plain block has its buttons hung from the right edge. The panel copies the
    // anchors of the opening button, so this choice decides where the panel goes as well.
    open_close_buttons(block, shape == BlockShape::Plain, shape != BlockShape::Plain, head_middle(block));
}

// The second step, to be run after build_block_settings and only for a kind that has tabs;
// otherwise the block has no LocalBlockVariables and the builder dereferences null. With shown
// false the panel still gets its controls, but its dropdowns cannot open. The panel is returned
// inactive.
SceneObject& build_property_panel(SceneObject& block, Block_ID& id, Arduino_Element& record, const BlockTemplate& descriptor,
                                  bool shown) {
    const std::vector<TabDescriptor> tabs = tabs_for(descriptor);
    const float panel_height = row_height + height_offset;
    // Beside the button that opens it, wherever the row or the block's width moved that.
    SceneObject& panel = ui::create_ui_object("Properties", &block);
    // Switched off before anything is added, so the tabs are put together under an inactive parent
    // and wake only when the panel is opened.
    panel.set_active(false);
    auto& rect = ui::rect_of(panel);
    if (const SceneObject* opener = block.find_child("Expand_Button")) {
        const auto& button = ui::rect_of(*opener);
        rect.set_anchors(button.anchor_min(), button.anchor_max());
        rect.set_pivot(button.pivot());
        // Lines up the first row with the button. Across, the offset is 88 + 16 = 104. Down, it is
        // 88 / 2 - 46 × 4 / 2 = 44 - 92 = -48, so a row drawn 184 tall has its middle at 44, the
        // middle of the button.
        rect.set_anchored_position(button.anchored_position() +
                                   Vec2{button_size + beside_gap, button_size / 2 - panel_height * panel_scale / 2});
    }
    rect.set_size_delta({0, panel_height});
    // Only the drawing is enlarged: sizes inside the panel stay in its own units, and a header of
    // 150 covers 600 canvas units. The offset above therefore has to multiply by the scale itself.
    panel.transform().set_local_scale({panel_scale, panel_scale, 1});
    // The tabs stand one under the other beside the block, so the panel stays narrow enough
    // to show whole beside a block at the canvas's right edge.
    auto& column = panel.add_component<ui::VerticalLayoutGroup>();
    column.set_spacing(2);
    // Without forced expansion the rows keep the width and height they give themselves, which
    // differ from tab to tab and change as tabs fold.
    column.set_child_force_expand_width(false);
    column.set_child_force_expand_height(false);
    PanelBuilder builder(block, id, record, panel, shown);
    for (std::size_t i = 0; i < tabs.size(); ++i) builder.tab(tabs[i], i == 0);
    // Comes after the last tab, when the list holds one entry for each slot that takes a plugged
    // block. Attaching earlier would leave the later slots without their fields.
    MultiField::attach_fields(block, builder.value_fields());
    return panel;
}

// Tells how much room to leave for words on a face, in tab order. A motor gives 120, 440 and 360
// for port, state and direction. It needs only the kind and uses tabs_of: the Previous tab that
// tabs_for may add has no width, so the result is the same.
std::vector<float> face_word_widths(Flowcontrols kind) {
    std::vector<float> widths;
    for (const TabDescriptor& tab : tabs_of(kind))
        if (const float width = face_word_width(tab.control); width > 0) widths.push_back(width);
    return widths;
}
