#pragma once
// The property panel of a block (the object Block_ID.Properties names): references to the
// panel's controls, bound to the block record's handlers when the block starts. Controls a kind
// does not have stay empty, and every operation skips them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

class Arduino_Element;

class BlockProperties : public engine::Copyable<BlockProperties> {
public:
    using Dropdown = engine::Ref<engine::ui::Dropdown>;
    using Field = engine::Ref<engine::ui::InputField>;

    static BlockProperties* instance;  // the last panel that woke

    Dropdown Program_Loop_Dropdown;
    Dropdown Pin_Dropdown;
    Field Value_Inputfield;
    Dropdown State_Dropdown;
    Dropdown Port_Dropdown;
    engine::Ref<engine::ui::Image> Color_Image;
    Dropdown Orientation_Dropdown;
    Dropdown VarType_Dropdown;
    Field VarName_Inputfield;
    Field VarInteger_Inputfield;
    Field VarFloat_Inputfield;
    Field MACAddress_Inputfield;
    Dropdown VarBoolean_Dropdown;
    Dropdown Variable_Dropdown;
    Dropdown WirelessVariable_Dropdown;
    Dropdown Key_Dropdown;
    Field Frequency_Inputfield;
    Field Delay_Inputfield;
    Field Duration_Inputfield;
    // Option 0 "AFTER": the block starts after the one before it; option 1 "WITH": together.
    Dropdown Previous_Dropdown;
    Field FunctionName_Inputfield;
    Dropdown Choose_Function_Dropdown;
    engine::Ref<engine::ui::Toggle> Run_In_Parallel_Toggle;
    engine::Ref<engine::ui::Button> Show_Function_Button, Hide_Function_Button;
    Dropdown Led_State_Dropdown;
    Field Duty_Inputfield;
    Dropdown Direction_Dropdown;
    Field Speed_Inputfield;
    Field Red_Inputfield, Green_Inputfield, Blue_Inputfield;
    Field Angle_Inputfield;
    Field Time_Inputfield;
    Field RepeatTimes_Inputfield;
    Field RepeatDuration_Inputfield;
    Field DurationTime_Inputfield;
    Dropdown Arithmetic_Operator_Dropdown;
    Field Arithmetic_Operator_Left_Inputfield, Arithmetic_Operator_Right_Inputfield;
    Dropdown Logical_Operator_Dropdown, Logical_Operator_Left_Dropdown, Logical_Operator_Right_Dropdown;
    Dropdown Boolean_Check_Operator_Dropdown, Boolean_Check_Operator_Left_Dropdown,
        Boolean_Check_Operator_Right_Dropdown;
    Dropdown Arithmetic_Check_Operator_Dropdown;
    Field Arithmetic_Check_Operator_Left_Inputfield, Arithmetic_Check_Operator_Right_Inputfield;
    Field Offset_X_Inputfield, Offset_Y_Inputfield, Offset_Z_Inputfield, Range_X_Inputfield, Range_Y_Inputfield,
        Range_Z_Inputfield;
    Dropdown RGBValue_Dropdown;
    Dropdown TouchValue_Dropdown;
    Dropdown IRValue_Dropdown;
    engine::Ref<engine::ui::Button> LWX_Info_Button;
    Field Steps_Inputfield;
    Field TurnDegrees_Inputfield;
    Dropdown LWX_ProximityValue_Dropdown;

    // Where a refused name's message is shown, under the name field.
    engine::Ref<engine::ui::Text> name_message;

    // Deactivates the first object from property upwards that carries a PropertyTab: the tab
    // holding that control disappears. Nothing when no such object is found.
    static void Disable_Property(engine::SceneObject& property);
    // Panel -> record: fires each present control's notification in turn, so its handler stores
    // what the control shows.
    void Set_Properties();
    // Connects every present control to the record's handler for it.
    void bind_handlers(Arduino_Element& record);

    // The panel as the board and mode have it: in Arduino mode on the Sarvento board no timing
    // tabs and an On / Off state. Done when the panel starts, and before a panel that never
    // shows is filled.
    void adapt_to_board();

    void on_startup() override;
    void remap_references(const engine::CloneMap& map) override;
};
