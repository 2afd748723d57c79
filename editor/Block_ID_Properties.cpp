// Record -> panel: shows a block's stored values in its property panel. Selecting a value in a
// dropdown fires its handler when the choice changes, which writes the shown caption back.
#include <cctype>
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
// English one a new block holds). -1 for a value no option carries.
int option_of(const ui::Dropdown& dropdown, const std::string& value) {
    const auto& options = dropdown.options();
    const std::string wanted = trimmed(value);
    for (std::size_t i = 0; i < options.size(); ++i)
        if (trimmed(options[i].text) == wanted) return static_cast<int>(i);
    const std::string english = Functions::Get_English_Word(wanted);
    for (std::size_t i = 0; i < options.size(); ++i)
        if (Functions::Get_English_Word(trimmed(options[i].text)) == english) return static_cast<int>(i);
    return -1;
}

// How a panel shows its record: told, as when a program opens, so the controls' handlers store
// what the controls show; or quietly, as a panel made when it opens shows what its record holds.
struct Fill {
    bool told;

    // A value no option carries shows no option and fires nothing, so the record keeps it.
    void select(const BlockProperties::Dropdown& dropdown, const std::string& value) const {
        if (!dropdown) return;
        const int option = option_of(*dropdown, value);
        if (told && option >= 0) dropdown->set_value(option);
        else dropdown->set_value_without_notify(option);
    }
    // A block's state: in Arduino mode its list holds only "On" and "Off" (BlockProperties), and
    // every state but Off is On there.
    void select_state(const BlockProperties::Dropdown& dropdown, const std::string& value) const {
        if (!dropdown) return;
        const auto& options = dropdown->options();
        const bool on_off = options.size() == 2 && options[0].text == "On" && options[1].text == "Off";
        if (!on_off) return select(dropdown, value);
        std::string english = Functions::Get_English_Word(trimmed(value));
        for (char& c : english) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        select(dropdown, english == "OFF" ? "Off" : "On");
    }
    void show(const BlockProperties::Field& field, const std::string& value) const {
        if (!field) return;
        if (told) field->set_text(value);
        else field->set_text_without_notify(value);
    }
    void show(const engine::Ref<ui::Toggle>& toggle, bool on) const {
        if (!toggle) return;
        if (told) toggle->set_is_on(on);
        else toggle->set_is_on_without_notify(on);
    }
    // Delay, Duration and Previous: the rows most actuator blocks end with.
    void timing(BlockProperties& p, const Arduino_Element& e) const {
        show(p.Delay_Inputfield, e.IdleTime());
        show(p.Duration_Inputfield, e.DurationTime());
        select(p.Previous_Dropdown, e.PreviousType());
    }
    // Fires the field's end of edit, as a user leaving it does.
    void edited(const BlockProperties::Field& field) const {
        if (told && field) field->on_end_edit.invoke("");
    }
};

void select(const BlockProperties::Dropdown& dropdown, const std::string& value) { Fill{true}.select(dropdown, value); }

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
    if (!ardElement) return;
    if (ardElement->Flowcontrol == K::LWX_Line_Follow) line_follow_leaves_palette();
    if (BlockProperties* panel = this->panel()) {
        show_in_panel(*panel, *ardElement, true);
    } else if (BlockProperties* made = make_panel(false)) {
        // Shown in the panel, a record takes the words the panel shows and what its choices
        // imply (an "Off" motor brakes): a panel is made for that and released at once.
        show_in_panel(*made, *ardElement, true);
        release_panel();
    }
    // The handlers the panel's controls fired may have changed more of the record.
    refresh_face();
}

void Block_ID::show_in_panel(BlockProperties& p, Arduino_Element& e, bool told) {
    const Fill f{told};
    // Every kind with a port list shows the port its record holds, first, as the panel lists it.
    if (p.Port_Dropdown) {
        Set_Port_Dropdown_Options();
        f.select(p.Port_Dropdown, e.Chosen_Port());
    }
    switch (e.Flowcontrol) {
        case K::Led:
            f.select_state(p.State_Dropdown, e.State());
            f.timing(p, e);
            break;
        case K::Motor:
        case K::LWX_Motor:
            f.select_state(p.State_Dropdown, e.State());
            f.select(p.Direction_Dropdown, e.MotorStage());
            f.show(p.Speed_Inputfield, e.MotorSpeed());
            f.timing(p, e);
            break;
        case K::Buzzer:
        case K::LWX_Speaker:
            f.select_state(p.State_Dropdown, e.State());
            f.show(p.Frequency_Inputfield, e.BuzzerFrequency());
            f.timing(p, e);
            if (p.Key_Dropdown)
                if (auto* notes = p.Key_Dropdown->get_component<KeyFrequencyManager>()) notes->OnInputFieldChange();
            break;
        case K::Repeat:
            f.show(p.RepeatTimes_Inputfield, e.RepeatTime());
            f.select(p.Previous_Dropdown, e.PreviousType());
            break;
        case K::RepeatUntil: f.select(p.Previous_Dropdown, e.PreviousType()); break;
        case K::LedPWM:
            f.show(p.Duty_Inputfield, e.PWMDuty());
            break;
        case K::RGB:
        case K::LWX_FrontLights:
        case K::LWX_RearLights:
            f.select_state(p.State_Dropdown, e.State());
            f.show(p.Red_Inputfield, e.Red());
            f.show(p.Green_Inputfield, e.Green());
            f.show(p.Blue_Inputfield, e.Blue());
            f.timing(p, e);
            f.edited(p.Blue_Inputfield);
            break;
        case K::Servo180:
            f.show(p.Angle_Inputfield, e.ServoAngle180());
            f.timing(p, e);
            break;
        case K::ColorSensor:
        case K::ProxColorSensor:
            show_empty_colour(p);
            break;
        case K::LWX_Color_BottomLeft:
        case K::LWX_Color_BottomRight: show_empty_colour(p); break;
        case K::DigitalWrite:
            f.select(p.Pin_Dropdown, e.DigitalWritePin());
            f.select(p.State_Dropdown, e.DigitalWriteState());
            f.select(p.Previous_Dropdown, e.PreviousType());
            break;
        case K::AnalogWrite:
            f.select(p.Pin_Dropdown, e.AnalogWritePin());
            f.show(p.Value_Inputfield, e.AnalogWriteValue());
            f.select(p.Previous_Dropdown, e.PreviousType());
            break;
        case K::DigitalRead: f.select(p.Pin_Dropdown, e.DigitalReadPin()); break;
        case K::AnalogRead: f.select(p.Pin_Dropdown, e.AnalogReadPin()); break;
        case K::Duration: f.show(p.DurationTime_Inputfield, e.Duration_Block_Time()); break;
        case K::RepeatArduino: f.show(p.RepeatTimes_Inputfield, e.RepeatTime()); break;
        case K::ColorSensorGetValue:
        case K::ProxColorSensorGetValue:
            f.select(p.RGBValue_Dropdown, e.ColorSensorSpecificValue());
            break;
        case K::Wait:
        case K::Delay: f.show(p.Time_Inputfield, e.DelayTime()); break;
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight:
            f.select_state(p.State_Dropdown, e.State());
            f.show(p.Speed_Inputfield, e.MotorSpeed());
            f.timing(p, e);
            break;
        case K::Function: f.show(p.FunctionName_Inputfield, e.FunctionName()); break;
        case K::FunctionsUse:
        case K::LWX_Line_Follow:
            if (e.Flowcontrol == K::FunctionsUse && !e.FunctionUseName().empty())
                f.select(p.Choose_Function_Dropdown, e.FunctionUseName());
            f.select(p.Previous_Dropdown, e.PreviousType());
            f.show(p.Run_In_Parallel_Toggle, e.Run_In_Parallel());
            break;
        case K::Servo360:
            f.select(p.Direction_Dropdown, e.Servo360Stage());
            f.show(p.Speed_Inputfield, e.Servo360Speed());
            f.timing(p, e);
            break;
        case K::MPU6050:
            f.select(p.Orientation_Dropdown, e.MPU6050Orientation());
            break;
        case K::InitVar: {
            const std::string initial = e.VariableInitialValue();
            f.select(p.VarType_Dropdown, e.VariableTypeSet());
            f.show(p.VarName_Inputfield, e.VariableNameSet());
            e.Enable_Variable_Type(e.VariableTypeSet(), false, true);
            if (e.VariableTypeSet() == "int") f.show(p.VarInteger_Inputfield, e.VariableInitialValue());
            else if (e.VariableTypeSet() == "float") f.show(p.VarFloat_Inputfield, e.VariableInitialValue());
            else if (e.VariableTypeSet() == "boolean") {
                f.select(p.VarBoolean_Dropdown, initial);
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
            f.select(p.TouchValue_Dropdown, e.TouchvValue());
            break;
        case K::BooleanIRSensor:
            f.select(p.IRValue_Dropdown, e.IRObjectValue());
            break;
        case K::BooleanProxColorSensor:
            f.select(p.IRValue_Dropdown, e.ProxColorValue());
            break;
        case K::RepeatDuration:
            f.show(p.RepeatDuration_Inputfield, e.RepeatDuration());
            f.select(p.Previous_Dropdown, e.PreviousType());
            break;
        case K::LWX_MoveForward:
        case K::LWX_MoveBackward:
            f.show(p.Speed_Inputfield, e.MotorSpeed());
            f.show(p.Delay_Inputfield, e.IdleTime());
            f.show(p.Duration_Inputfield, e.DurationTime());
            f.show(p.Steps_Inputfield, e.MoveSteps());
            f.select_state(p.State_Dropdown, e.State());
            f.select(p.Previous_Dropdown, e.PreviousType());
            // Its handler shows the tabs of the state even when the choice did not change.
            if (f.told && p.State_Dropdown) p.State_Dropdown->on_value_changed.invoke(p.State_Dropdown->value());
            break;
        case K::LWX_TurnRight:
        case K::LWX_TurnLeft:
            f.select_state(p.State_Dropdown, e.State());
            f.show(p.Speed_Inputfield, e.MotorSpeed());
            f.timing(p, e);
            f.show(p.TurnDegrees_Inputfield, e.TurnDegrees());
            break;
        case K::LogicalOperator:
            f.select(p.Logical_Operator_Dropdown, e.LogicalOperator());
            f.select(p.Logical_Operator_Left_Dropdown, e.Logical_Operator_Left_Value());
            f.select(p.Logical_Operator_Right_Dropdown, e.Logical_Operator_Right_Value());
            break;
        case K::ArithmeticOperators:
            f.select(p.Arithmetic_Operator_Dropdown, e.ArithmeticOperator());
            f.show(p.Arithmetic_Operator_Left_Inputfield, e.Arithmetic_Operator_Left_Value());
            f.show(p.Arithmetic_Operator_Right_Inputfield, e.Arithmetic_Operator_Right_Value());
            break;
        case K::ArithmeticCheck:
            f.select(p.Arithmetic_Check_Operator_Dropdown, e.Arithmetic_Check_Operator());
            f.show(p.Arithmetic_Check_Operator_Left_Inputfield, e.Arithmetic_Check_Left_Value());
            f.show(p.Arithmetic_Check_Operator_Right_Inputfield, e.Arithmetic_Check_Right_Value());
            break;
        case K::BooleanCheck:
            f.select(p.Boolean_Check_Operator_Dropdown, e.Boolean_Check_Operator());
            f.select(p.Boolean_Check_Operator_Left_Dropdown, e.Boolean_Check_Left_Value());
            f.select(p.Boolean_Check_Operator_Right_Dropdown, e.Boolean_Check_Right_Value());
            break;
        case K::ConfigCompass:
            f.show(p.Offset_X_Inputfield, e.OffsetX());
            f.show(p.Offset_Y_Inputfield, e.OffsetY());
            f.show(p.Offset_Z_Inputfield, e.OffsetZ());
            f.show(p.Range_X_Inputfield, e.RangeX());
            f.show(p.Range_Y_Inputfield, e.RangeY());
            f.show(p.Range_Z_Inputfield, e.RangeZ());
            break;
        case K::SetWirelessVariable:
            f.select(p.WirelessVariable_Dropdown, e.WirelessVariableNameSet());
            f.show(p.VarFloat_Inputfield, e.VariableValue());
            f.show(p.MACAddress_Inputfield, e.MacAddressValue());
            break;
        case K::WirelessVariable: f.select(p.WirelessVariable_Dropdown, e.WirelessVariableNameSet()); break;
        case K::WirelessStartProgram: f.show(p.MACAddress_Inputfield, e.MacAddressValue()); break;
        case K::LWX_Prox_Rear:
        case K::LWX_Prox_FrontLeft:
        case K::LWX_Prox_FrontRight:
        case K::LWX_Prox_BottomLeft:
        case K::LWX_Prox_BottomRight: f.select(p.LWX_ProximityValue_Dropdown, e.ProximityBooleanValue()); break;
        case K::LWX_Color_BottomLeft_Channel:
        case K::LWX_Color_BottomRight_Channel: f.select(p.RGBValue_Dropdown, e.ColorSensorSpecificValue()); break;
        default: break;
    }
    // A panel made as it opens starts with every tab shown: the state's handler shows those of
    // the state, as it did when the state was chosen.
    if (ui::Dropdown* state = p.State_Dropdown.get(); !f.told && state && state->value() >= 0 && e.Flowcontrol != K::DigitalWrite)
        e.Set_State_Arduino(*state);
}
