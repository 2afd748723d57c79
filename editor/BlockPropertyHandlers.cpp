// The record's property handlers: each copies the value of the control it is bound to into the
// record, normalising and clamping it, and puts back into the control what the record now holds
// whenever that differs from what the control shows.
#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/state/Functions.h"
#include "foundation/state/UserTextRule.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/PanelText.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "editor/ProgramTree.h"

namespace ui = engine::ui;

namespace {


// Shows the record's value in the field again (a refused or unreadable text).
void show(ui::InputField& control, const std::string& value) {
    // Writes without notification, so putting a value back does not run the control's handler a
    // second time.
    if (control.text() != value) control.set_text_without_notify(value);
}

// Both limits are inclusive, and no high means no upper limit. The text in empty is stored as it
// stands, without a range check, so it has to lie inside the limits itself.
struct WholeRange {
    const char* empty;
    int low;
    std::optional<int> high;
};

// Inside the range the text is kept as typed; outside, the limit replaces it in record and field.
void whole_number(ui::InputField& control, SettingText& field, WholeRange range) {
    // With the buzzer's range of 200 to 10000, "150" is stored as "200" and "12000" as "10000",
    // while "440" stays as typed. Text that IntParse cannot read assigns nothing, so the closing
    // show puts the record's previous value back.
    const std::string& text = control.text();
    if (text.empty()) {
        field = range.empty;
    } else if (auto value = Arduino_Element::IntParse(text)) {
        if (*value < range.low) field = std::to_string(range.low);
        else if (range.high && *value > *range.high) field = std::to_string(*range.high);
        else field = text;
    }
    show(control, field);
}

struct DecimalRange {
    float empty;
    float below;  // what a number below 0 becomes
    std::optional<float> high;
};

// Unlike whole_number, the stored text is the number written out again by ToStringCult, so the
// field can change even for a value in range. Empty text stands for range.empty and then passes
// the same limit checks; unreadable text leaves the record as it was.
void decimal_number(ui::InputField& control, SettingText& field, DecimalRange range) {
    const std::string& text = control.text();
    std::optional<float> value = text.empty() ? range.empty : Arduino_Element::FloatParse(text);
    if (value) {
        // The test is against 0, not against below: with the delay's settings -3 becomes 1, while
        // 0.5 stays 0.5.
        if (*value < 0) *value = range.below;
        if (range.high && *value > *range.high) *value = *range.high;
        field = Arduino_Element::ToStringCult(*value);
    }
    show(control, field);
}

}  // namespace

#define ARDUINO_ELEMENT_DEFINE_DROPDOWN(name, field)                  \
    void Arduino_Element::name(const ui::Dropdown& control) {         \
        if (auto chosen = dropdown_caption(control)) field = std::move(*chosen); \
    }
// Text that fails is_plain_field is not stored; show then puts the record's text back into the
// control.
#define ARDUINO_ELEMENT_DEFINE_INPUT(name, field)                            \
    void Arduino_Element::name(ui::InputField& control) {                    \
        if (user_text::is_plain_field(control.text())) field = control.text(); \
        show(control, field);                                                \
    }
ARDUINO_ELEMENT_DROPDOWN_HANDLERS(ARDUINO_ELEMENT_DEFINE_DROPDOWN)
ARDUINO_ELEMENT_INPUT_HANDLERS(ARDUINO_ELEMENT_DEFINE_INPUT)
#undef ARDUINO_ELEMENT_DEFINE_DROPDOWN
#undef ARDUINO_ELEMENT_DEFINE_INPUT

BlockProperties* Arduino_Element::properties() const {
    if (!block_ID_script || !block_ID_script->Properties) return nullptr;
    return block_ID_script->Properties->get_component<BlockProperties>();
}

void Arduino_Element::Set_MACAddress(ui::InputField& control) {
    _macaddressvalue = user_text::keep_hex_address(control.text());
    show(control, _macaddressvalue);
}

void Arduino_Element::Set_Servo360_Direction_Arduino(const ui::Text& text) { _servo360Stage = text.text(); }

// One table serves both directions: Chosen_Port reads and Set_Port_Arduino writes through the
// member pointer returned here, so a kind added to a case works for both. Kinds under the same
// return share a field, as Motor and MoveLeft do with _motorport.
SettingText Arduino_Element::* Arduino_Element::port_field(Flowcontrols kind) {
    using K = Flowcontrols;
    switch (kind) {
        case K::Led: return &Arduino_Element::_ledport;
        case K::Motor:
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight:
        case K::LWX_Motor: return &Arduino_Element::_motorport;
        case K::IRLine: return &Arduino_Element::_irlineport;
        case K::IRObject:
        case K::BooleanIRSensor: return &Arduino_Element::_irobjectport;
        case K::LedPWM: return &Arduino_Element::_ledpwmport;
        case K::Servo180: return &Arduino_Element::_servoPort180;
        case K::ColorSensor:
        case K::ColorSensorGetValue: return &Arduino_Element::_colorsensorport;
        case K::SimpleTouchSensor:
        case K::BooleanTouchSensor: return &Arduino_Element::_touchport;
        case K::Servo360: return &Arduino_Element::_servo360port;
        case K::Ultrasonic: return &Arduino_Element::_ultrasonicport;
        case K::MPU6050:
        case K::Compass: return &Arduino_Element::_mpu6050port;
        case K::BooleanProxColorSensor:
        case K::ProxColorSensor:
        case K::ProxColorSensorGetValue:
        case K::ProxColorSensorBrightnessValue: return &Arduino_Element::_proxColorPort;
        // For a kind without a port field Chosen_Port hands port_rule an empty text, and
        // Set_Port_Arduino fills only _generalport.
        default: return nullptr;
    }
}

std::string Arduino_Element::Chosen_Port() const {
    const auto field = port_field(Flowcontrol);
    return port_rule(field ? (this->*field).get() : std::string());
}

void Arduino_Element::Set_Port_Arduino(const ui::Text& text) {
    const std::string& port = text.text();
    if (const auto field = port_field(Flowcontrol)) this->*field = port;
    _generalport = port;
}

void Arduino_Element::Set_Servo360_Speed_Arduino(const ui::Text& text) {
    _servo360Speed = text.text().empty() ? "0" : text.text();
}

void Arduino_Element::Set_Buzzer_Frequency(ui::InputField& control) {
    whole_number(control, _buzzerfrequency, {"200", 200, 10000});
}

void Arduino_Element::Set_Speed_Arduino(ui::InputField& control) { whole_number(control, _motorSpeed, {"100", 0, 100}); }

void Arduino_Element::Set_Steps(ui::InputField& control) { whole_number(control, _moveSteps, {"100", 1, 100}); }

void Arduino_Element::Set_Turn_Degrees(ui::InputField& control) {
    // Turns have a lower limit only: 30 becomes 40, 720 is kept, and an empty field gives 90.
    whole_number(control, _turnDegrees, {"90", 40, std::nullopt});
}

void Arduino_Element::Set_AnalogWrite_Value(ui::InputField& control) {
    decimal_number(control, _analogwritevalue, {0, 0, 255.0f});
}

void Arduino_Element::Set_ServoAngle180(ui::InputField& control) {
    decimal_number(control, _servoAngle180, {180, 0, 180.0f});
}

// A negative delay shows "1" and stores it too, so the field and the record agree.
void Arduino_Element::Set_DelayTime(ui::InputField& control) {
    decimal_number(control, _delaytime, {1, 1, std::nullopt});
}

void Arduino_Element::Set_Delay_Arduino(const ui::Text& text) {
    // When the text object sits inside an input field, the field's own text is read and corrected;
    // a lone text is only read.
    ui::InputField* enclosing = text.object().get_component_in_parent<ui::InputField>(true);
    const std::string typed = enclosing ? enclosing->text() : text.text();
    std::optional<float> value = typed.empty() ? 0.0f : FloatParse(typed);
    // Empty or negative input stores 0 here, where Set_DelayTime stores 1.
    if (value) _idleTime = ToStringCult(std::max(*value, 0.0f));
    if (enclosing) show(*enclosing, _idleTime);
}

void Arduino_Element::colour_part(ui::InputField& control, SettingText& channel) {
    const std::string& text = control.text();
    const std::optional<float> value = text.empty() ? std::nullopt : FloatParse(text);
    // Unreadable text ends here: the channel's value returns to the field, and neither the swatch
    // nor the knob flag changes.
    if (!text.empty() && !value) return show(control, channel);
    // Empty and out-of-range input both become 255, so -5 gives 255 and not 0.
    if (!value || *value < 0 || *value > 255) control.set_text_without_notify("255");
    // Read from the control again because its text may just have been replaced. The swatch is
    // recoloured only after the channel is stored, since its colour is computed from the record.
    channel = control.text();
    recolour_swatch();
    _knob_visible = false;
}

void Arduino_Element::recolour_swatch() {
    if (!Hue_RGBlock) return;
    // Scales 0 to 255 down to 0 to 1; a channel that does not parse counts as 255 and so as full
    // strength.
    const auto part = [](const std::string& text) { return FloatParse(text).value_or(255.0f) / 255.0f; };
    Hue_RGBlock->set_color({part(Red()), part(Green()), part(Blue()), 1.0f});
}

void Arduino_Element::Set_Red(ui::InputField& control) { colour_part(control, _red); }
void Arduino_Element::Set_Green(ui::InputField& control) { colour_part(control, _green); }
void Arduino_Element::Set_Blue(ui::InputField& control) { colour_part(control, _blue); }

void Arduino_Element::Set_ColorSensor_RGB(const ui::Image& image) {
    const ui::Color colour = image.color();
    // The cast cuts the fraction off: 0.5 gives 127.5 and is stored as "127".
    const auto part = [](float c) { return std::to_string(static_cast<int>(c * 255.0f)); };
    _colorsensorredvalue = part(colour.r);
    _colorsensorgreenvalue = part(colour.g);
    _colorsensorbluevalue = part(colour.b);
}

void Arduino_Element::Set_Run_In_Parallel(const ui::Toggle& toggle) {
    _run_in_parallel = toggle.is_on();
    if (Functions::Instance) ProgramTree::Set_Relationship(*Functions::Instance);
}

void Arduino_Element::Set_Repeat_Program() {
    const ui::Dropdown* dropdown = Repeat_Program_Drd.get();
    if (!dropdown) return;
    if (auto chosen = dropdown_caption(*dropdown)) {
        _programRepeat_title = *chosen;
        _programRepeat = Program_Repeat_Field(dropdown->value());
    }
}

// Option 1 is stored as "0" and any other option as "1"; Program_Repeat_Option is the inverse for
// options 0 and 1.
std::string Arduino_Element::Program_Repeat_Field(int option) { return option == 1 ? "0" : "1"; }

int Arduino_Element::Program_Repeat_Option(std::string_view field) { return field == "0" ? 1 : 0; }

// An empty text counts as digits only; a sign, a point or a space does not pass, so "-5" and "1.5"
// give false.
bool Arduino_Element::IsDigitsOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
