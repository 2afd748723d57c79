#pragma once
// The data record of one block: its kind, every value the user can set (as text, numbers with
// "."), the tree links that relinking derives, the generators' working marks and references to
// the block's own scene objects. One per block object, beside its Block_ID and drag behaviour.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

#include "Block_Type.h"
#include "foundation/services/Flowcontrols.h"
#include "editor/ProgramTree.h"
#include "editor/SettingText.h"

namespace engine {
class SceneObject;
namespace ui {
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

class Arduino_DragHandeler;
class BlockProperties;
class Block_ID;
class Color_Sensor_Functions;

// Handlers that copy a dropdown's caption unchanged into a field (a dropdown showing no option
// stores nothing).
#define ARDUINO_ELEMENT_DROPDOWN_HANDLERS(X)                                                                    \
    X(Set_ColorSensor_Color, _colorsensorcolor)                                                                 \
    X(Set_MPU6050Orientation, _mpu6050orientations)                                                            \
    X(Set_ColorSensor_Operator, _colorsensoroperator)                                                           \
    X(Set_ColorSensor_Specific_Value, _colorsensorspecificvalue)                                                \
    X(Set_Touch_Value, _touchvalue)                                                                             \
    X(Set_IRObject_Value, _irobjectvalue)                                                                       \
    X(Set_ProxColor_Value, _proxColorValue)                                                                     \
    X(Set_ProxBool_Value, _proximityBooleanValue)                                                               \
    X(Set_IRLine_Value, _irlinevalue)                                                                           \
    X(Set_DigitalWrite_Pin, _digitalwritepin)                                                                   \
    X(Set_DigitalWrite_State, _digitalwritestate)                                                               \
    X(Set_DigitalRead_Pin, _digitalreadpin)                                                                     \
    X(Set_DigitalRead_State, _digitalreadstate)                                                                 \
    X(Set_AnalogWrite_Pin, _analogwritepin)                                                                     \
    X(Set_AnalogRead_Pin, _analogreadpin)                                                                       \
    X(Set_AnalogRead_Operator, _analogreadoperator)                                                             \
    X(Set_ServoPort180, _servoPort180)                                                                          \
    X(Set_BooleanDropdown, _booleandropdown)                                                                    \
    X(Set_DelayMode, _delaymode)                                                                                \
    X(Set_LogicalOperator, _logicaloperator)                                                                    \
    X(Set_LogicalOperator_Left_Value, _logicaloperator_left_value)                                              \
    X(Set_LogicalOperator_Right_Value, _logicaloperator_right_value)                                            \
    X(Set_BooleanCheck_Operator, _booleancheck_operator)                                                        \
    X(Set_BooleanCheck_Left_Value, _booleancheck_left_value)                                                    \
    X(Set_BooleanCheck_Right_Value, _booleancheck_right_value)                                                  \
    X(Set_ArithmeticCheck_Operator, _arithmeticcheck_operator)                                                  \
    X(Set_CheckOperator, _checkoperator)                                                                        \
    X(Set_ArithmeticOperator, _arithmeticoperator)                                                              \
    X(Set_Variable_Value, _variablevalue)

// Handlers that copy an input field's text unchanged into a field; a text that could not stay
// one field of a script line is refused and the field shows the record's value again.
#define ARDUINO_ELEMENT_INPUT_HANDLERS(X)                                                                       \
    X(Set_ColorSensor_Value, _colorsensorvalue)                                                                 \
    X(Set_AnalogRead_Value, _analogreadvalue)                                                                   \
    X(Set_LedPWm_Duty, _pwmduty)                                                                                \
    X(Set_RepeatTime, _repeatTime)                                                                              \
    X(Set_RepeatDuration, _repeatDuration)                                                                      \
    X(Set_DurationBlockTime, _durationBlockTime)                                                                \
    X(Set_InputFieldNumber, _inputfieldnumber)                                                                  \
    X(Set_InputFieldFloat, _inputfieldfloat)                                                                    \
    X(Set_ArithmeticCheck_Left_Value, _arithmeticcheck_left_value)                                              \
    X(Set_ArithmeticCheck_Right_Value, _arithmeticcheck_right_value)                                            \
    X(Set_ArithmeticOperator_Left_Value, _arithmeticoperator_left_value)                                        \
    X(Set_ArithmeticOperator_Right_Value, _arithmeticoperator_right_value)                                      \
    X(Set_Offset_X, _offsetX)                                                                                   \
    X(Set_Offset_Y, _offsetY)                                                                                   \
    X(Set_Offset_Z, _offsetZ)                                                                                   \
    X(Set_Range_X, _rangeX)                                                                                     \
    X(Set_Range_Y, _rangeY)                                                                                     \
    X(Set_Range_Z, _rangeZ)                                                                                     \
    X(Set_Variable_Value_Meow, _variablevalue)

// A text property whose get and set are plain: Name() reads the field, Name(value) stores it.
#define ARDUINO_ELEMENT_TEXT_PROPERTY(Name, field)          \
    const std::string& Name() const { return field; }       \
    void Name(std::string value) { field = std::move(value); }

class Arduino_Element : public engine::Copyable<Arduino_Element> {
public:
    // ---- Set on the block template ----
    Block_Type block_type = Block_Type::Plugable;
    Flowcontrols Flowcontrol = Flowcontrols::Null;
    // Containers are recognised by this flag only (relinking and generators).
    bool is_Control_Parent = false;
    bool double_block = false;
    std::vector<engine::Ref<engine::SceneObject>> OutlineImages;
    engine::Ref<engine::ui::Image> Hue_RGBlock;
    engine::Ref<Color_Sensor_Functions> color_sensor_script;
    engine::Ref<engine::ui::Dropdown> Repeat_Program_Drd;

    // The block's slot registry and its Previous dropdown (when it has one): the relinking pass
    // reads them on every block, so the record holds them rather than the pass going through the
    // other components for them.
    engine::Ref<Block_ID> block_ID_script;
    engine::Ref<engine::ui::Dropdown> previous_dropdown;
    // The relinking holds the AFTER / WITH choice where the block sits (a panel shows it locked).
    bool previous_locked = false;

    // ---- Tree links, written by ProgramTree::Set_Relationship (and partly by the drag) ----
    engine::Ref<engine::SceneObject> my_Parent;
    engine::Ref<engine::SceneObject> my_Child;
    engine::Ref<engine::SceneObject> control_parent;
    bool _is_Block_Container = false;
    bool is_in_Middle_Else = false;
    std::int32_t Control_Level = 0;
    std::int32_t control_children = 0;
    engine::Ref<engine::SceneObject> control_last_child;
    bool is_in_Function = false;
    engine::Ref<engine::SceneObject> in_Function_GO;
    engine::Ref<engine::SceneObject> if_else_parent;

    // ---- Found when the block is created ----
    engine::Ref<engine::SceneObject> simulator_slots_parent;
    // The WITH connector line ("With-connector"), when the block has one; sized through its
    // layout rectangle.
    engine::Ref<engine::SceneObject> linker;
    engine::Ref<engine::SceneObject> Scroll_Content;  // the canvas content "Drop_Content"
    engine::Ref<Arduino_DragHandeler> dragHandeler_script;
    engine::Ref<engine::ui::Dropdown> port_dropdown;  // set by Block_ID

    // Value fields a template may preset.
    SettingText _irobjectthreshold{"100"};
    SettingText _proxColorThreshold{"100"};
    SettingText _colorsensorredvalue{"0"};
    SettingText _colorsensorgreenvalue{"0"};
    SettingText _colorsensorbluevalue{"0"};
    SettingText _delaytime{"1"};
    SettingText _programRepeat{"1"};
    SettingText _programRepeat_title{"ONCE"};

    // ---- Working fields of the superseded flow generator (none until it writes them) ----
    std::optional<std::string> with_group_prm, with_group_delay;
    std::optional<std::string> variable_step, total_time_variable, loop_variable, while_variable,
        else_variable, repeatUntil_variable;
    float total_with_time = 0;
    std::int32_t step_count = 0;
    std::optional<std::string> prm_variable, ic_variable, repeat_count_var;

    // ---- Generator marks and selection ----
    bool written = false;             // emitted by the sketch writers in this pass
    bool _tusko_written = false;      // already written as part of another block: skip once
    bool _mazet_code_written = false;
    bool isSelected = false;

    // ---- Accessors ----
    bool IsExecuted() const { return _isExecuted; }
    // Shows the outline objects while set, hides them when cleared.
    void IsExecuted(bool value);

    // Port rule: an empty or "--" field reads "NULL".
    std::string Generalport() const { return port_rule(_generalport); }
    void Generalport(std::string v) { _generalport = std::move(v); }
    std::string Ledport() const { return port_rule(_ledport); }
    void Ledport(std::string v) { _ledport = std::move(v); }
    std::string LedPWMport() const { return port_rule(_ledpwmport); }
    void LedPWMport(std::string v) { _ledpwmport = std::move(v); }
    std::string Motorport() const { return port_rule(_motorport); }
    void Motorport(std::string v) { _motorport = std::move(v); }
    std::string Servo360Port() const { return port_rule(_servo360port); }
    void Servo360Port(std::string v) { _servo360port = std::move(v); }
    std::string ServoPort180() const { return port_rule(_servoPort180); }
    void ServoPort180(std::string v) { _servoPort180 = std::move(v); }
    std::string TouchPort() const { return port_rule(_touchport); }
    void TouchPort(std::string v) { _touchport = std::move(v); }
    std::string IRObjectPort() const { return port_rule(_irobjectport); }
    void IRObjectPort(std::string v) { _irobjectport = std::move(v); }
    std::string IRLinePort() const { return port_rule(_irlineport); }
    void IRLinePort(std::string v) { _irlineport = std::move(v); }
    std::string ProxColorPort() const { return port_rule(_proxColorPort); }
    void ProxColorPort(std::string v) { _proxColorPort = std::move(v); }
    std::string UltrasonicPort() const { return port_rule(_ultrasonicport); }
    void UltrasonicPort(std::string v) { _ultrasonicport = std::move(v); }
    std::string MPU6050Port() const { return port_rule(_mpu6050port); }
    void MPU6050Port(std::string v) { _mpu6050port = std::move(v); }
    std::string ColorSensorPort() const { return port_rule(_colorsensorport); }
    void ColorSensorPort(std::string v) { _colorsensorport = std::move(v); }
    std::string DigitalWritePin() const { return port_rule(_digitalwritepin); }
    void DigitalWritePin(std::string v) { _digitalwritepin = std::move(v); }
    std::string DigitalReadPin() const { return port_rule(_digitalreadpin); }
    void DigitalReadPin(std::string v) { _digitalreadpin = std::move(v); }
    std::string AnalogWritePin() const { return port_rule(_analogwritepin); }
    void AnalogWritePin(std::string v) { _analogwritepin = std::move(v); }
    std::string AnalogReadPin() const { return port_rule(_analogreadpin); }
    void AnalogReadPin(std::string v) { _analogreadpin = std::move(v); }
    std::string SensorPort() const { return port_rule(_sensorport); }
    // The port its kind's panel chooses (Set_Port_Arduino); "NULL" for a kind without one.
    std::string Chosen_Port() const;
    void SensorPort(std::string v) { _sensorport = std::move(v); }

    // Tested-value rule: an empty or "--" field reads "true".
    std::string TouchvValue() const { return tested_value_rule(_touchvalue); }
    void TouchvValue(std::string v) { _touchvalue = std::move(v); }
    std::string IRLineValue() const { return tested_value_rule(_irlinevalue); }
    void IRLineValue(std::string v) { _irlinevalue = std::move(v); }
    std::string IRObjectValue() const { return tested_value_rule(_irobjectvalue); }
    void IRObjectValue(std::string v) { _irobjectvalue = std::move(v); }
    std::string ProxColorValue() const { return tested_value_rule(_proxColorValue); }
    void ProxColorValue(std::string v) { _proxColorValue = std::move(v); }
    std::string ProximityBooleanValue() const { return tested_value_rule(_proximityBooleanValue); }
    void ProximityBooleanValue(std::string v) { _proximityBooleanValue = std::move(v); }

    // Colour rule: an empty field reads "255".
    std::string Red() const { return colour_rule(_red); }
    void Red(std::string v) { _red = std::move(v); }
    std::string Green() const { return colour_rule(_green); }
    void Green(std::string v) { _green = std::move(v); }
    std::string Blue() const { return colour_rule(_blue); }
    void Blue(std::string v) { _blue = std::move(v); }

    // Decimal-point rule: every "," reads ".".
    std::string DurationTime() const { return decimal_point_rule(_durationTime); }
    void DurationTime(std::string v) { _durationTime = std::move(v); }
    std::string IdleTime() const { return decimal_point_rule(_idleTime); }
    void IdleTime(std::string v) { _idleTime = std::move(v); }

    // Empty or "--" reads the display-language "On For Duration".
    std::string State() const;
    void State(std::string v) { _state = std::move(v); }
    // Empty or "NULL" reads the display-language "Clockwise".
    std::string MotorStage() const;
    void MotorStage(std::string v) { _motorStage = std::move(v); }
    // Empty reads "NULL"; "--" stays "--".
    std::string Servo360Stage() const { return _servo360Stage.empty() ? "NULL" : _servo360Stage.get(); }
    void Servo360Stage(std::string v) { _servo360Stage = std::move(v); }

    // An empty text stores "0".
    const std::string& DelayTime() const { return _delaytime; }
    void DelayTime(std::string v) { _delaytime = v.empty() ? "0" : std::move(v); }

    bool Run_In_Parallel() const { return _run_in_parallel; }
    void Run_In_Parallel(bool v) { _run_in_parallel = v; }
    bool Knob_Visible() const { return _knob_visible; }
    void Knob_Visible(bool v) { _knob_visible = v; }
    const std::array<float, 3>& RGB_Knob_Position() const { return _rgb_knob_position; }
    void RGB_Knob_Position(std::array<float, 3> v) { _rgb_knob_position = v; }

    ARDUINO_ELEMENT_TEXT_PROPERTY(Logical_Operator_Left_Value, _logicaloperator_left_value)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Logical_Operator_Right_Value, _logicaloperator_right_value)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Duration_Block_Time, _durationBlockTime)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Boolean_Check_Operator, _booleancheck_operator)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Boolean_Check_Left_Value, _booleancheck_left_value)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Boolean_Check_Right_Value, _booleancheck_right_value)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Arithmetic_Check_Operator, _arithmeticcheck_operator)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Arithmetic_Check_Left_Value, _arithmeticcheck_left_value)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Arithmetic_Check_Right_Value, _arithmeticcheck_right_value)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Arithmetic_Operator_Left_Value, _arithmeticoperator_left_value)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Arithmetic_Operator_Right_Value, _arithmeticoperator_right_value)
    ARDUINO_ELEMENT_TEXT_PROPERTY(BuzzerFrequency, _buzzerfrequency)
    ARDUINO_ELEMENT_TEXT_PROPERTY(FunctionName, _functionName)
    ARDUINO_ELEMENT_TEXT_PROPERTY(IRThreshold, _irthreshold)
    ARDUINO_ELEMENT_TEXT_PROPERTY(FunctionUseName, _functionUseName)
    ARDUINO_ELEMENT_TEXT_PROPERTY(VariableNameSet, _variablenameset)
    ARDUINO_ELEMENT_TEXT_PROPERTY(MacAddressValue, _macaddressvalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(WirelessVariableNameSet, _wirelessvariablenameset)
    ARDUINO_ELEMENT_TEXT_PROPERTY(VariableInitialValue, _variableinitialalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(VariableValue, _variablevalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(VariableNameGet, _variablenameget)
    ARDUINO_ELEMENT_TEXT_PROPERTY(VariableTypeSet, _variabletypeset)
    ARDUINO_ELEMENT_TEXT_PROPERTY(VariableFileOpen, _variablefileopen)
    ARDUINO_ELEMENT_TEXT_PROPERTY(InputFieldNumber, _inputfieldnumber)
    ARDUINO_ELEMENT_TEXT_PROPERTY(InputFieldFloat, _inputfieldfloat)
    ARDUINO_ELEMENT_TEXT_PROPERTY(BooleanDropDown, _booleandropdown)
    ARDUINO_ELEMENT_TEXT_PROPERTY(LogicalOperator, _logicaloperator)
    ARDUINO_ELEMENT_TEXT_PROPERTY(CheckOperator, _checkoperator)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ArithmeticOperator, _arithmeticoperator)
    ARDUINO_ELEMENT_TEXT_PROPERTY(DelayMode, _delaymode)
    ARDUINO_ELEMENT_TEXT_PROPERTY(DigitalWriteState, _digitalwritestate)
    ARDUINO_ELEMENT_TEXT_PROPERTY(DigitalReadState, _digitalreadstate)
    ARDUINO_ELEMENT_TEXT_PROPERTY(AnalogWriteValue, _analogwritevalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(AnalogReadValue, _analogreadvalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(AnalogReadOperator, _analogreadoperator)
    ARDUINO_ELEMENT_TEXT_PROPERTY(MPU6050Orientation, _mpu6050orientations)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ColorSensorRedValue, _colorsensorredvalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ColorSensorGreenValue, _colorsensorgreenvalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ColorSensorBlueValue, _colorsensorbluevalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ColorSensorValue, _colorsensorvalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ColorSensorColor, _colorsensorcolor)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ColorSensorOperator, _colorsensoroperator)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ColorSensorSpecificValue, _colorsensorspecificvalue)
    ARDUINO_ELEMENT_TEXT_PROPERTY(RepeatTime, _repeatTime)
    ARDUINO_ELEMENT_TEXT_PROPERTY(RepeatDuration, _repeatDuration)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ServoAngle180, _servoAngle180)
    ARDUINO_ELEMENT_TEXT_PROPERTY(OffsetX, _offsetX)
    ARDUINO_ELEMENT_TEXT_PROPERTY(OffsetY, _offsetY)
    ARDUINO_ELEMENT_TEXT_PROPERTY(OffsetZ, _offsetZ)
    ARDUINO_ELEMENT_TEXT_PROPERTY(RangeX, _rangeX)
    ARDUINO_ELEMENT_TEXT_PROPERTY(RangeY, _rangeY)
    ARDUINO_ELEMENT_TEXT_PROPERTY(RangeZ, _rangeZ)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ProgramRepeat, _programRepeat)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ProgramRepeat_Title, _programRepeat_title)
    ARDUINO_ELEMENT_TEXT_PROPERTY(PWMDuty, _pwmduty)
    ARDUINO_ELEMENT_TEXT_PROPERTY(FunctionRepeat, _functionrepeat)
    ARDUINO_ELEMENT_TEXT_PROPERTY(DesiredStage, _desiredStage)
    ARDUINO_ELEMENT_TEXT_PROPERTY(MotorSpeed, _motorSpeed)
    ARDUINO_ELEMENT_TEXT_PROPERTY(MoveSteps, _moveSteps)
    ARDUINO_ELEMENT_TEXT_PROPERTY(TurnDegrees, _turnDegrees)
    ARDUINO_ELEMENT_TEXT_PROPERTY(Servo360Speed, _servo360Speed)
    ARDUINO_ELEMENT_TEXT_PROPERTY(PreviousType, _previousType)
    ARDUINO_ELEMENT_TEXT_PROPERTY(IRLineThreshold, _irlinethreshold)
    ARDUINO_ELEMENT_TEXT_PROPERTY(IRObjectThreshold, _irobjectthreshold)
    ARDUINO_ELEMENT_TEXT_PROPERTY(ProxColorThreshold, _proxColorThreshold)
    ARDUINO_ELEMENT_TEXT_PROPERTY(SensorStateGeneral, _sensorStateGeneral)
    ARDUINO_ELEMENT_TEXT_PROPERTY(SensorState, _sensorState)
    ARDUINO_ELEMENT_TEXT_PROPERTY(SensorState2, _sensorState2)
    ARDUINO_ELEMENT_TEXT_PROPERTY(SensorState3, _sensorState3)
    ARDUINO_ELEMENT_TEXT_PROPERTY(SensorState4, _sensorState4)

    // ---- Record operations ----
    // Sizes the WITH connector line so it joins this block to the block above it.
    void Set_Linker();
    // The object under parent (itself and inactive objects included) named exactly name; the last
    // one in hierarchy order when several match.
    static engine::SceneObject* FindTransform(engine::SceneObject& parent, std::string_view name);
    static std::string ToStringCult(float value);
    static std::string ToStringCult(int value);
    // "." is the decimal separator whatever the user's locale; nullopt for text that is no number.
    static std::optional<float> FloatParse(std::string_view text);
    static std::optional<int> IntParse(std::string_view text);
    // Port code of Ledport: "1".."4" give 1..4, "A" 5, "B" 6, "C" 7, anything else 0.
    int GetLedPort() const;
    // Seconds as a number: -1 for "Forever"; 0 (logged) for any other text that is no number.
    double GetDurationTime() const;
    // Whether the simulator's port slot "port"+portID holds a component this block stands for.
    bool Check_Port(std::string_view portID) const;

    // Handlers of the value field of a number or decimal block plugged into this block.
    void Set_InputFieldNumber(const engine::ui::InputField& field) { _inputfieldnumber = field.text(); }
    void Set_InputFieldFloat(const engine::ui::InputField& field) { _inputfieldfloat = field.text(); }
    void Set_ColorSensor_Value(const engine::ui::InputField& field) { _colorsensorvalue = field.text(); }
    void Set_AnalogRead_Value(const engine::ui::InputField& field) { _analogreadvalue = field.text(); }

    // Handler of the Previous dropdown: stores the shown caption ("AFTER" or "WITH"), then relinks.
    void Set_Previous(const engine::ui::Dropdown& dropdown);

    // ---- Property handlers: each copies its control's value into the record, correcting the
    // control where the value was clamped or refused, so screen and record agree ----
#define ARDUINO_ELEMENT_DECLARE_DROPDOWN(name, field) void name(const engine::ui::Dropdown& control);
#define ARDUINO_ELEMENT_DECLARE_INPUT(name, field) void name(engine::ui::InputField& control);
    ARDUINO_ELEMENT_DROPDOWN_HANDLERS(ARDUINO_ELEMENT_DECLARE_DROPDOWN)
    ARDUINO_ELEMENT_INPUT_HANDLERS(ARDUINO_ELEMENT_DECLARE_INPUT)
#undef ARDUINO_ELEMENT_DECLARE_DROPDOWN
#undef ARDUINO_ELEMENT_DECLARE_INPUT
    // A board address keeps only hexadecimal digits and ":".
    void Set_MACAddress(engine::ui::InputField& control);
    void Set_Servo360_Direction_Arduino(const engine::ui::Text& caption);
    void Set_IR_Threshold(const std::string& value) { _irthreshold = value; }
    void Set_IR_Line_Threshold(const std::string& value) { _irlinethreshold = value; }
    void Set_IR_Object_Threshold(const std::string& value) { _irobjectthreshold = value; }
    void Set_ProxColor_Threshold(const std::string& value) { _proxColorThreshold = value; }

    // The caption goes into the kind's port field and into _generalport.
    void Set_Port_Arduino(const engine::ui::Text& caption);
    void Set_Servo360_Speed_Arduino(const engine::ui::Text& caption);
    // Whole numbers clamped to their range; an empty field gives the default.
    void Set_Buzzer_Frequency(engine::ui::InputField& control);
    void Set_Speed_Arduino(engine::ui::InputField& control);
    void Set_Steps(engine::ui::InputField& control);
    void Set_Turn_Degrees(engine::ui::InputField& control);
    // Decimal numbers, stored without trailing zeros.
    void Set_AnalogWrite_Value(engine::ui::InputField& control);
    void Set_ServoAngle180(engine::ui::InputField& control);
    void Set_DelayTime(engine::ui::InputField& control);
    // Receives the text element of an input field and corrects that field.
    void Set_Delay_Arduino(const engine::ui::Text& text);
    // A colour part of 0 to 255 ("255" otherwise); recolours the swatch and hides the picker knob.
    void Set_Red(engine::ui::InputField& control);
    void Set_Green(engine::ui::InputField& control);
    void Set_Blue(engine::ui::InputField& control);
    // Each channel of the image's colour times 255, the fraction dropped.
    void Set_ColorSensor_RGB(const engine::ui::Image& image);
    void Set_Run_In_Parallel(const engine::ui::Toggle& toggle);
    // Names: letters, digits and "_", not starting with a digit, at most 32 characters and no
    // word the generators use; anything else is refused with a message and the name kept.
    void Set_Function_Name(engine::ui::InputField& control);
    void Set_FunctionUse_Name(const engine::ui::Dropdown& control);
    void Set_Variable_Name(engine::ui::InputField& control);
    void Set_variablenameset(const engine::ui::Dropdown& control);
    void Set_VariableNameGet(const engine::ui::Dropdown& control);
    void Set_WirelessVariableNameGet(const engine::ui::Dropdown& control);
    void Set_Variable_Type(const engine::ui::Dropdown& control);
    void Set_Variable_Initial_Value(engine::ui::InputField& control);
    void Set_Variable_Initial_Value(const engine::ui::Dropdown& control);
    // Shows the value editor of the panel that fits the type ("int", "float", "boolean").
    void Enable_Variable_Type(const std::string& variableType, bool multifield, bool ignoreUIvalue);
    void Set_Repeat_Program();
    // The Start block's repeat choice as its program-file field: "1" (what every older program
    // carries) and an empty field mean Repeat forever, "0" Run once. Options: 0 Repeat forever,
    // 1 Run once.
    static std::string Program_Repeat_Field(int option);
    static int Program_Repeat_Option(std::string_view field);
    // Opens the shared colour pad for this block's swatch, its knob where this block left it.
    void Open_HUE_RGBBlock(engine::ui::Image& image);
    // Opens the robot picture that shows where this block's part sits.
    void Show_LWX_Info();
    static bool IsDigitsOnly(std::string_view text);

    // ---- Output state (actuator blocks) ----
    // Stores the state, shows the tabs it uses, hides the others and resets the values it does
    // not use.
    void Set_State_Arduino(const engine::ui::Dropdown& dropdown);
    void Set_Direction_Arduino(const engine::ui::Text& caption);
    void Set_Duration_Arduino(const engine::ui::Text& text);

    // Make a Function block's name, or a declaration's variable name, unique on the canvas.
    void Check_If_Same_Function_Name();
    void Check_If_Same_Variable_Name();

    // The block's property panel, when it has one.
    BlockProperties* properties() const;

    void on_startup() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    void refuse_name(engine::ui::InputField& control, const std::string& kept, const std::string& name);
    void colour_part(engine::ui::InputField& control, SettingText& channel);
    void recolour_swatch();
    void show_tab(const char* name, bool show);

    static std::string port_rule(const std::string& field);
    // The field that holds the port of a kind's panel; nullptr for kinds without one.
    static SettingText Arduino_Element::* port_field(Flowcontrols kind);
    static std::string tested_value_rule(const std::string& field);
    static std::string colour_rule(const std::string& field);
    static std::string decimal_point_rule(const std::string& field);
    void apply_kind_defaults();

    bool _isExecuted = false;
    SettingText _state{"On For Duration"};
    SettingText _desiredStage{"ON"};
    SettingText _sensorStateGeneral{"TRUE"}, _sensorState{"TRUE"}, _sensorState2{"TRUE"},
                _sensorState3{"TRUE"}, _sensorState4{"TRUE"};
    SettingText _durationTime{"1"};
    SettingText _idleTime{"0"};
    SettingText _ledpwmport;
    SettingText _pwmduty{"100"};
    SettingText _buzzerfrequency{"200"};
    SettingText _generalport{"--"};
    SettingText _motorport;
    SettingText _motorStage;
    SettingText _motorSpeed{"100"};
    SettingText _servo360port;
    SettingText _servo360Stage{"CLOCKWISE"};
    SettingText _servo360Speed{"100"};
    SettingText _touchport;
    SettingText _touchvalue;
    SettingText _ledport;
    SettingText _irobjectport;
    SettingText _irobjectvalue;
    SettingText _proxColorPort;
    SettingText _proxColorValue;
    SettingText _irlineport;
    SettingText _irlinevalue;
    SettingText _irlinethreshold{"40"};
    SettingText _irthreshold;
    SettingText _ultrasonicport;
    SettingText _mpu6050port;
    SettingText _mpu6050orientations{"yaw"};
    SettingText _colorsensorport;
    SettingText _colorsensorvalue{"255"};
    SettingText _colorsensorcolor{"Red"};
    SettingText _colorsensoroperator{"=="};
    SettingText _colorsensorspecificvalue{"red"};
    SettingText _digitalwritepin{"0"};
    SettingText _digitalwritestate{"LOW"};
    SettingText _digitalreadpin{"0"};
    SettingText _digitalreadstate{"HIGH"};
    SettingText _analogwritepin{"3"};
    SettingText _analogwritevalue{"0"};
    SettingText _analogreadpin{"A0"};
    SettingText _analogreadvalue{"0"};
    SettingText _analogreadoperator{"=="};
    SettingText _delaymode{"milliseconds"};
    SettingText _inputfieldnumber{"0"};
    SettingText _inputfieldfloat{"0.0"};
    SettingText _booleandropdown{"true"};
    SettingText _repeatTime{"10"};
    SettingText _repeatDuration{"2"};
    SettingText _durationBlockTime{"2"};
    bool _run_in_parallel = false;
    SettingText _macaddressvalue;
    SettingText _variablenameset;
    SettingText _wirelessvariablenameset;
    SettingText _variabletypeset{"int"};
    SettingText _variablefileopen{"false"};
    SettingText _variablenameget;
    SettingText _variableinitialalue{"0"};
    SettingText _variablevalue{"0"};
    SettingText _logicaloperator{"AND"};
    SettingText _logicaloperator_left_value{"false"}, _logicaloperator_right_value{"false"};
    SettingText _moveSteps{"1"};
    SettingText _turnDegrees{"90"};
    SettingText _proximityBooleanValue;
    SettingText _booleancheck_operator{"=="};
    SettingText _booleancheck_left_value{"false"}, _booleancheck_right_value{"false"};
    SettingText _arithmeticcheck_operator{">="};
    SettingText _arithmeticcheck_left_value{"0"}, _arithmeticcheck_right_value{"0"};
    SettingText _checkoperator{"=="};
    SettingText _arithmeticoperator{"+"};
    SettingText _arithmeticoperator_left_value{"0"}, _arithmeticoperator_right_value{"0"};
    SettingText _sensorport;
    SettingText _previousType{"AFTER"};
    SettingText _functionrepeat{"1"};
    SettingText _red{"255"}, _green{"255"}, _blue{"255"};
    SettingText _servoAngle180{"180"};
    SettingText _servoPort180;
    SettingText _functionName{"function"};
    SettingText _functionUseName;
    SettingText _offsetX{"0"}, _offsetY{"0"}, _offsetZ{"0"}, _rangeX{"0"}, _rangeY{"0"}, _rangeZ{"0"};
    std::array<float, 3> _rgb_knob_position{0, 0, 0};
    bool _knob_visible = true;
};

#undef ARDUINO_ELEMENT_TEXT_PROPERTY
