// Record -> panel: shows a block's stored values in its property panel. Selecting a value in a
// dropdown fires its handler when the choice changes, which writes the shown caption back.
#include <string>

#include "foundation/state/Functions.h"
#include "foundation/state/UI_Functions.h"
#include "editor/Commands_Inventory.h"
#include "editor/Inventory_Blocks.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/KeyFrequencyManager.h"
#include "editor/PanelText.h"
#include "editor/VariableTypeValidator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "editor/BlockLists.h"

namespace ui = engine::ui;
using K = Flowcontrols;

namespace {

// The first option equal to the value, white space around either ignored; failing that, the
// first with the same English form (a state or direction stored in another language, or the
// English one a new block holds). A value no option carries shows no option and fires nothing,
// so the record keeps it.
void select(const BlockProperties::Dropdown& dropdown, const std::string& value) {
    if (!dropdown) return;
    const auto& options = dropdown->options();
    const std::string wanted = trimmed(value);
    for (std::size_t i = 0; i < options.size(); ++i)
        if (trimmed(options[i].text) == wanted) return dropdown->set_value(static_cast<int>(i));
    const std::string english = Functions::Get_English_Word(wanted);
    for (std::size_t i = 0; i < options.size(); ++i)
        if (Functions::Get_English_Word(trimmed(options[i].text)) == english) return dropdown->set_value(static_cast<int>(i));
    dropdown->set_value_without_notify(-1);
}

void show(const BlockProperties::Field& field, const std::string& value) {
    if (field) field->set_text(value);
}

// Delay, Duration and Previous: the rows most actuator blocks end with.
void timing(BlockProperties& p, const Arduino_Element& e) {
    show(p.Delay_Inputfield, e.IdleTime());
    show(p.Duration_Inputfield, e.DurationTime());
    select(p.Previous_Dropdown, e.PreviousType());
}

}  // namespace

void Block_ID::Show_Chosen_Variable() {
    Arduino_Element* e = ardElement.get();
    auto* p = Properties ? Properties->get_component<BlockProperties>() : nullptr;
    if (!e || !p || !p->Variable_Dropdown) return;
    const std::string value = e->VariableValue();
    select(p->Variable_Dropdown, e->VariableNameSet());
    p->Variable_Dropdown->on_value_changed.invoke(p->Variable_Dropdown->value());
    if (e->Flowcontrol != K::SetVariable) return;
    // A variable no block declares (yet) has no type to choose the value's editor by: the value
    // stays as it is, not read through the whole-number field.
    const engine::SceneObject* canvas = e->Scroll_Content.get();
    const auto declared = canvas ? VariableTypeValidator::declared_type(*canvas, e->VariableNameSet()) : std::nullopt;
    e->VariableValue(value);
    if (!declared) return;
    if (auto* validator = p->Variable_Dropdown->get_component<VariableTypeValidator>()) validator->Populate_Info();
    e->VariableValue(value);
    e->Enable_Variable_Type(*declared, false, false);
}

namespace {

// The colour-sensor picture of a block whose colour was not read from the board.
void show_empty_colour(const BlockProperties& p) {
    const UI_Functions* pictures = UI_Functions::instance;
    if (p.Color_Image && pictures && pictures->Color_sensor_empty) p.Color_Image->set_sprite(pictures->Color_sensor_empty);
}

// One line-follow block per program: the palette offers no second one.
void line_follow_leaves_palette() {
    if (Functions::Instance) Functions::Instance->LWX_LineFollow_Block_used = true;
    const Commands_Inventory* registry = Commands_Inventory::Instance;
    if (Inventory_Blocks* holder = registry ? registry->cell_for("LWX_LineFollow-Block") : nullptr)
        holder->object().set_active(false);
}

}  // namespace

void Block_ID::Set_Properties() {
    ardElement = get_component<Arduino_Element>();
    if (!ardElement || !Properties) return;
    Properties->set_active(true);
    auto* panel = Properties->get_component<BlockProperties>();
    if (!panel) return;
    if (panel->Port_Dropdown) Set_Port_Dropdown_Options();
    BlockProperties& p = *panel;
    Arduino_Element& e = *ardElement;
    switch (e.Flowcontrol) {
        case K::Led:
            select(p.Port_Dropdown, e.Ledport());
            select(p.State_Dropdown, e.State());
            timing(p, e);
            break;
        case K::Motor:
        case K::LWX_Motor:
            select(p.Port_Dropdown, e.Motorport());
            select(p.State_Dropdown, e.State());
            select(p.Direction_Dropdown, e.MotorStage());
            show(p.Speed_Inputfield, e.MotorSpeed());
            timing(p, e);
            break;
        case K::Buzzer:
        case K::LWX_Speaker:
            select(p.State_Dropdown, e.State());
            show(p.Frequency_Inputfield, e.BuzzerFrequency());
            timing(p, e);
            if (p.Key_Dropdown)
                if (auto* notes = p.Key_Dropdown->get_component<KeyFrequencyManager>()) notes->OnInputFieldChange();
            break;
        case K::Repeat:
            show(p.RepeatTimes_Inputfield, e.RepeatTime());
            select(p.Previous_Dropdown, e.PreviousType());
            break;
        case K::RepeatUntil: select(p.Previous_Dropdown, e.PreviousType()); break;
        case K::IRLine: select(p.Port_Dropdown, e.IRLinePort()); break;
        case K::IRObject: select(p.Port_Dropdown, e.IRObjectPort()); break;
        case K::LedPWM:
            select(p.Port_Dropdown, e.LedPWMport());
            show(p.Duty_Inputfield, e.PWMDuty());
            break;
        case K::RGB:
        case K::LWX_FrontLights:
        case K::LWX_RearLights:
            select(p.State_Dropdown, e.State());
            show(p.Red_Inputfield, e.Red());
            show(p.Green_Inputfield, e.Green());
            show(p.Blue_Inputfield, e.Blue());
            timing(p, e);
            if (p.Blue_Inputfield) p.Blue_Inputfield->on_end_edit.invoke("");
            break;
        case K::Servo180:
            select(p.Port_Dropdown, e.ServoPort180());
            show(p.Angle_Inputfield, e.ServoAngle180());
            timing(p, e);
            break;
        case K::ColorSensor:
        case K::ProxColorSensor:
            select(p.Port_Dropdown, e.Flowcontrol == K::ColorSensor ? e.ColorSensorPort() : e.ProxColorPort());
            show_empty_colour(p);
            break;
        case K::LWX_Color_BottomLeft:
        case K::LWX_Color_BottomRight: show_empty_colour(p); break;
        case K::ProxColorSensorBrightnessValue: select(p.Port_Dropdown, e.ProxColorPort()); break;
        case K::DigitalWrite:
            select(p.Pin_Dropdown, e.DigitalWritePin());
            select(p.State_Dropdown, e.DigitalWriteState());
            select(p.Previous_Dropdown, e.PreviousType());
            break;
        case K::AnalogWrite:
            select(p.Pin_Dropdown, e.AnalogWritePin());
            show(p.Value_Inputfield, e.AnalogWriteValue());
            select(p.Previous_Dropdown, e.PreviousType());
            break;
        case K::DigitalRead: select(p.Pin_Dropdown, e.DigitalReadPin()); break;
        case K::AnalogRead: select(p.Pin_Dropdown, e.AnalogReadPin()); break;
        case K::Duration: show(p.DurationTime_Inputfield, e.Duration_Block_Time()); break;
        case K::RepeatArduino: show(p.RepeatTimes_Inputfield, e.RepeatTime()); break;
        case K::ColorSensorGetValue:
        case K::ProxColorSensorGetValue:
            select(p.Port_Dropdown, e.Flowcontrol == K::ColorSensorGetValue ? e.ColorSensorPort() : e.ProxColorPort());
            select(p.RGBValue_Dropdown, e.ColorSensorSpecificValue());
            break;
        case K::Wait:
        case K::Delay: show(p.Time_Inputfield, e.DelayTime()); break;
        case K::SimpleTouchSensor: select(p.Port_Dropdown, e.TouchPort()); break;
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight:
            select(p.Port_Dropdown, e.Motorport());
            select(p.State_Dropdown, e.State());
            show(p.Speed_Inputfield, e.MotorSpeed());
            timing(p, e);
            break;
        case K::Function: show(p.FunctionName_Inputfield, e.FunctionName()); break;
        case K::FunctionsUse:
        case K::LWX_Line_Follow:
            if (e.Flowcontrol == K::FunctionsUse && !e.FunctionUseName().empty())
                select(p.Choose_Function_Dropdown, e.FunctionUseName());
            select(p.Previous_Dropdown, e.PreviousType());
            if (p.Run_In_Parallel_Toggle) p.Run_In_Parallel_Toggle->set_is_on(e.Run_In_Parallel());
            if (e.Flowcontrol == K::LWX_Line_Follow) line_follow_leaves_palette();
            break;
        case K::Servo360:
            select(p.Port_Dropdown, e.Servo360Port());
            select(p.Direction_Dropdown, e.Servo360Stage());
            show(p.Speed_Inputfield, e.Servo360Speed());
            timing(p, e);
            break;
        case K::Ultrasonic: select(p.Port_Dropdown, e.UltrasonicPort()); break;
        case K::MPU6050:
            select(p.Port_Dropdown, e.MPU6050Port());
            select(p.Orientation_Dropdown, e.MPU6050Orientation());
            break;
        case K::Compass: select(p.Port_Dropdown, e.MPU6050Port()); break;
        case K::InitVar: {
            const std::string initial = e.VariableInitialValue();
            select(p.VarType_Dropdown, e.VariableTypeSet());
            show(p.VarName_Inputfield, e.VariableNameSet());
            e.Enable_Variable_Type(e.VariableTypeSet(), false, true);
            if (e.VariableTypeSet() == "int") show(p.VarInteger_Inputfield, e.VariableInitialValue());
            else if (e.VariableTypeSet() == "float") show(p.VarFloat_Inputfield, e.VariableInitialValue());
            else if (e.VariableTypeSet() == "boolean") {
                select(p.VarBoolean_Dropdown, initial);
                e.VariableInitialValue(initial);
            }
            break;
        }
        case K::Variable:
        case K::SetVariable:
            // A variable block offers the declared names and shows the one it holds.
            if (Functions::Instance) BlockLists::Set_Variables_DropDown_Options(*Functions::Instance, true);
            Show_Chosen_Variable();
            break;
        case K::BooleanTouchSensor:
            select(p.Port_Dropdown, e.TouchPort());
            select(p.TouchValue_Dropdown, e.TouchvValue());
            break;
        case K::BooleanIRSensor:
            select(p.Port_Dropdown, e.IRObjectPort());
            select(p.IRValue_Dropdown, e.IRObjectValue());
            break;
        case K::BooleanProxColorSensor:
            select(p.Port_Dropdown, e.ProxColorPort());
            select(p.IRValue_Dropdown, e.ProxColorValue());
            break;
        case K::RepeatDuration:
            show(p.RepeatDuration_Inputfield, e.RepeatDuration());
            select(p.Previous_Dropdown, e.PreviousType());
            break;
        case K::LWX_MoveForward:
        case K::LWX_MoveBackward:
            show(p.Speed_Inputfield, e.MotorSpeed());
            show(p.Delay_Inputfield, e.IdleTime());
            show(p.Duration_Inputfield, e.DurationTime());
            show(p.Steps_Inputfield, e.MoveSteps());
            select(p.State_Dropdown, e.State());
            select(p.Previous_Dropdown, e.PreviousType());
            // Its handler shows the tabs of the state even when the choice did not change.
            if (p.State_Dropdown) p.State_Dropdown->on_value_changed.invoke(p.State_Dropdown->value());
            break;
        case K::LWX_TurnRight:
        case K::LWX_TurnLeft:
            select(p.State_Dropdown, e.State());
            show(p.Speed_Inputfield, e.MotorSpeed());
            timing(p, e);
            show(p.TurnDegrees_Inputfield, e.TurnDegrees());
            break;
        case K::LogicalOperator:
            select(p.Logical_Operator_Dropdown, e.LogicalOperator());
            select(p.Logical_Operator_Left_Dropdown, e.Logical_Operator_Left_Value());
            select(p.Logical_Operator_Right_Dropdown, e.Logical_Operator_Right_Value());
            break;
        case K::ArithmeticOperators:
            select(p.Arithmetic_Operator_Dropdown, e.ArithmeticOperator());
            show(p.Arithmetic_Operator_Left_Inputfield, e.Arithmetic_Operator_Left_Value());
            show(p.Arithmetic_Operator_Right_Inputfield, e.Arithmetic_Operator_Right_Value());
            break;
        case K::ArithmeticCheck:
            select(p.Arithmetic_Check_Operator_Dropdown, e.Arithmetic_Check_Operator());
            show(p.Arithmetic_Check_Operator_Left_Inputfield, e.Arithmetic_Check_Left_Value());
            show(p.Arithmetic_Check_Operator_Right_Inputfield, e.Arithmetic_Check_Right_Value());
            break;
        case K::BooleanCheck:
            select(p.Boolean_Check_Operator_Dropdown, e.Boolean_Check_Operator());
            select(p.Boolean_Check_Operator_Left_Dropdown, e.Boolean_Check_Left_Value());
            select(p.Boolean_Check_Operator_Right_Dropdown, e.Boolean_Check_Right_Value());
            break;
        case K::ConfigCompass:
            show(p.Offset_X_Inputfield, e.OffsetX());
            show(p.Offset_Y_Inputfield, e.OffsetY());
            show(p.Offset_Z_Inputfield, e.OffsetZ());
            show(p.Range_X_Inputfield, e.RangeX());
            show(p.Range_Y_Inputfield, e.RangeY());
            show(p.Range_Z_Inputfield, e.RangeZ());
            break;
        case K::SetWirelessVariable:
            select(p.WirelessVariable_Dropdown, e.WirelessVariableNameSet());
            show(p.VarFloat_Inputfield, e.VariableValue());
            show(p.MACAddress_Inputfield, e.MacAddressValue());
            break;
        case K::WirelessVariable: select(p.WirelessVariable_Dropdown, e.WirelessVariableNameSet()); break;
        case K::WirelessStartProgram: show(p.MACAddress_Inputfield, e.MacAddressValue()); break;
        case K::LWX_Prox_Rear:
        case K::LWX_Prox_FrontLeft:
        case K::LWX_Prox_FrontRight:
        case K::LWX_Prox_BottomLeft:
        case K::LWX_Prox_BottomRight: select(p.LWX_ProximityValue_Dropdown, e.ProximityBooleanValue()); break;
        case K::LWX_Color_BottomLeft_Channel:
        case K::LWX_Color_BottomRight_Channel: select(p.RGBValue_Dropdown, e.ColorSensorSpecificValue()); break;
        default: break;
    }
}
