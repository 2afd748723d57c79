/*
 * Connects the controls of a block's property panel to the Arduino_Element that stores their
 * values. bind_handlers adds listeners that call a setter on the record and mostly finish with
 * changed, which updates the face and the program. Set_Properties fires the same notifications
 * without user input, so it stores values just for controls that were bound before. adapt_to_board
 * reduces the panel for Arduino mode, and remap_references redirects a copied panel to its own
 * controls. A control the panel lacks is an empty reference, which the binding and notifying code
 * skips.
 */
#include "editor/BlockProperties.h"

#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/KeyFrequencyManager.h"
#include "editor/PropertyTab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "link/Manager.h"

namespace ui = engine::ui;
using K = Flowcontrols;

// on_startup overwrites this, so with several panels it names the one that started last.
BlockProperties* BlockProperties::instance = nullptr;

namespace {

using Record = engine::Ref<Arduino_Element>;

// Every change the user makes in a panel shows on the block's face and regenerates the
// program's outputs.
void changed(Arduino_Element& record) {
    // A record without a Block_ID has no face to refresh, but the program is still regenerated.
    if (Block_ID* id = record.block_ID_script.get()) id->refresh_face();
    EventManager::Raise_OnGenerateProgram();
}

// The handler gets the dropdown itself and not the index carried by the event, so it reads the
// current choice from the control. The setter runs before changed, so the face and the program are
// made from the new value. Record and dropdown are tested on each event, and the listener does
// nothing once either is gone.
template <class Handler>
void on_pick(const BlockProperties::Dropdown& control, Record record, Handler handler) {
    if (!control) return;
    engine::Ref<ui::Dropdown> dropdown = control;
    control->on_value_changed.add([record, dropdown, handler](int) {
        if (!record || !dropdown) return;
        handler(*record, *dropdown);
        changed(*record);
    });
}

// The counterpart of on_pick for input fields. It listens to the end of an edit, so half-typed
// text is not stored and does not regenerate the program.
template <class Handler>
void on_edit(const BlockProperties::Field& control, Record record, Handler handler) {
    if (!control) return;
    engine::Ref<ui::InputField> field = control;
    control->on_end_edit.add([record, field, handler](const std::string&) {
        if (!record || !field) return;
        handler(*record, *field);
        changed(*record);
    });
}

// Handlers that read the control's text element (the caption of a dropdown, the text of a field).
void on_pick_caption(const BlockProperties::Dropdown& control, Record record,
                     void (Arduino_Element::*handler)(const ui::Text&)) {
    on_pick(control, record, [handler](Arduino_Element& e, ui::Dropdown& d) {
        // A dropdown showing no option has no caption to store.
        if (ui::Text* caption = d.caption_text(); caption && d.value() >= 0) (e.*handler)(*caption);
    });
}

void on_edit_text(const BlockProperties::Field& control, Record record,
                  void (Arduino_Element::*handler)(const ui::Text&)) {
    // A field without a text element stores nothing, yet changed still runs, because on_edit calls
    // it after the handler in either case.
    on_edit(control, record, [handler](Arduino_Element& e, ui::InputField& f) {
        if (ui::Text* text = f.text_component()) (e.*handler)(*text);
    });
}

// Wraps a setter so that on_pick and on_edit can both take it: the generic control parameter
// becomes a dropdown or an input field as needed. Method is deduced from the pointer, so an
// overloaded setter could not be passed by its name alone and would need a lambda of its own.
template <class Method>
auto call(Method method) {
    return [method](Arduino_Element& e, auto& control) { (e.*method)(control); };
}

// Fires a control's notification so its handler stores what it shows.
void notify(const BlockProperties::Dropdown& control) {
    // Listeners added through on_pick ignore this argument and read the dropdown, so the 0 does
    // not select the first option.
    if (control) control->on_value_changed.invoke(0);
}
void notify(const BlockProperties::Field& control) {
    if (control) control->on_end_edit.invoke("");
}

// Names the kinds whose State_Dropdown is stored by Set_State_Arduino. DigitalWrite is left out
// because bind_handlers gives it a different setter; for the remaining kinds the state dropdown
// gets no listener there.
bool has_output_state(K kind) {
    switch (kind) {
        case K::Led: case K::Motor: case K::Buzzer: case K::RGB: case K::MoveForward: case K::MoveBackward:
        case K::MoveLeft: case K::MoveRight: case K::LWX_MoveForward: case K::LWX_MoveBackward:
        case K::LWX_MoveLeft: case K::LWX_MoveRight: case K::LWX_TurnRight: case K::LWX_TurnLeft:
        case K::LWX_Motor: case K::LWX_Speaker: case K::LWX_FrontLights: case K::LWX_RearLights: return true;
        default: return false;
    }
}

}  // namespace

// Adds listeners and removes none, so a second call on the same panel would add the setters again.
// Controls shared by several kinds, such as Pin_Dropdown or IRValue_Dropdown, get the setter that
// fits the kind of this element.
void BlockProperties::bind_handlers(Arduino_Element& element) {
    using E = Arduino_Element;
    const Record record(&element);
    // The kind is read once, and it decides which setters are bound. Flowcontrol must therefore be
    // set before this call; a later change does not rebind the controls.
    const K kind = element.Flowcontrol;

    on_pick_caption(Port_Dropdown, record, &E::Set_Port_Arduino);
    // Also when relinking forces its value, PreviousType follows what the dropdown shows.
    on_pick(Previous_Dropdown, record, call(&E::Set_Previous));
    if (has_output_state(kind)) on_pick(State_Dropdown, record, call(&E::Set_State_Arduino));
    // has_output_state is false for DigitalWrite, so this and the line before never both bind the
    // dropdown.
    if (kind == K::DigitalWrite) on_pick(State_Dropdown, record, call(&E::Set_DigitalWrite_State));
    // Four kinds share the pin dropdown, but each stores the pin through its own setter. For other
    // kinds the dropdown stays unbound.
    switch (kind) {
        case K::DigitalWrite: on_pick(Pin_Dropdown, record, call(&E::Set_DigitalWrite_Pin)); break;
        case K::AnalogWrite: on_pick(Pin_Dropdown, record, call(&E::Set_AnalogWrite_Pin)); break;
        case K::DigitalRead: on_pick(Pin_Dropdown, record, call(&E::Set_DigitalRead_Pin)); break;
        case K::AnalogRead: on_pick(Pin_Dropdown, record, call(&E::Set_AnalogRead_Pin)); break;
        default: break;
    }
    // The speed setters differ in what they take: the Servo360 one reads the field's text element,
    // the general one the input field itself.
    if (kind == K::Servo360) {
        on_pick_caption(Direction_Dropdown, record, &E::Set_Servo360_Direction_Arduino);
        on_edit_text(Speed_Inputfield, record, &E::Set_Servo360_Speed_Arduino);
    } else {
        on_pick_caption(Direction_Dropdown, record, &E::Set_Direction_Arduino);
        on_edit(Speed_Inputfield, record, call(&E::Set_Speed_Arduino));
    }
    // This has to be added before the notes listener on the same field, which expects the record's
    // setter to have run already.
    on_edit(Frequency_Inputfield, record, call(&E::Set_Buzzer_Frequency));
    if (Key_Dropdown) {
        // The note follows the frequency the handler kept; a chosen note writes its frequency.
        engine::Ref<KeyFrequencyManager> notes(Key_Dropdown->get_component<KeyFrequencyManager>());
        // Going through on_edit makes changed run once more after the note has followed the
        // frequency. Without a KeyFrequencyManager on the key dropdown, notes is empty and the
        // note is left alone.
        on_edit(Frequency_Inputfield, record, [notes](E&, ui::InputField&) {
            if (notes) notes->OnInputFieldChange();
        });
        // This listener hands over to OnDropdownChange and neither calls a setter on the record
        // nor changed itself.
        Key_Dropdown->on_value_changed.add([notes](int) {
            if (notes) notes->OnDropdownChange();
        });
    }
    on_edit_text(Delay_Inputfield, record, &E::Set_Delay_Arduino);
    on_edit_text(Duration_Inputfield, record, &E::Set_Duration_Arduino);
    on_edit(FunctionName_Inputfield, record, call(&E::Set_Function_Name));
    on_pick(Choose_Function_Dropdown, record, call(&E::Set_FunctionUse_Name));
    // Written out because on_pick and on_edit take only dropdowns and fields. The listener ignores
    // the bool it is sent and passes the toggle to the setter.
    if (Run_In_Parallel_Toggle) {
        engine::Ref<ui::Toggle> toggle = Run_In_Parallel_Toggle;
        Run_In_Parallel_Toggle->on_value_changed.add([record, toggle](bool) {
            if (!record || !toggle) return;
            record->Set_Run_In_Parallel(*toggle);
            changed(*record);
        });
    }
    on_edit(Red_Inputfield, record, call(&E::Set_Red));
    on_edit(Green_Inputfield, record, call(&E::Set_Green));
    on_edit(Blue_Inputfield, record, call(&E::Set_Blue));
    on_edit(Angle_Inputfield, record, call(&E::Set_ServoAngle180));
    on_edit(Time_Inputfield, record, call(&E::Set_DelayTime));
    on_edit(RepeatTimes_Inputfield, record, call(&E::Set_RepeatTime));
    on_edit(RepeatDuration_Inputfield, record, call(&E::Set_RepeatDuration));
    on_edit(DurationTime_Inputfield, record, call(&E::Set_DurationBlockTime));
    on_edit(Duty_Inputfield, record, call(&E::Set_LedPWm_Duty));
    on_edit(Value_Inputfield, record, call(&E::Set_AnalogWrite_Value));
    on_edit(MACAddress_Inputfield, record, call(&E::Set_MACAddress));
    on_edit(Steps_Inputfield, record, call(&E::Set_Steps));
    on_edit(TurnDegrees_Inputfield, record, call(&E::Set_Turn_Degrees));
    on_pick(Orientation_Dropdown, record, call(&E::Set_MPU6050Orientation));
    on_pick(RGBValue_Dropdown, record, call(&E::Set_ColorSensor_Specific_Value));
    on_pick(TouchValue_Dropdown, record, call(&E::Set_Touch_Value));
    // The same dropdown serves two sensor families, and only BooleanProxColorSensor stores its
    // choice as a proximity value.
    on_pick(IRValue_Dropdown, record,
            call(kind == K::BooleanProxColorSensor ? &E::Set_ProxColor_Value : &E::Set_IRObject_Value));
    on_pick(LWX_ProximityValue_Dropdown, record, call(&E::Set_ProxBool_Value));
    on_pick(VarType_Dropdown, record, call(&E::Set_Variable_Type));
    on_edit(VarName_Inputfield, record, call(&E::Set_Variable_Name));
    // For InitVar the three value controls set the variable's initial value; for other kinds the
    // same controls go to the setters for an ordinary value.
    if (kind == K::InitVar) {
        on_edit(VarInteger_Inputfield, record, [](E& e, ui::InputField& f) { e.Set_Variable_Initial_Value(f); });
        on_edit(VarFloat_Inputfield, record, [](E& e, ui::InputField& f) { e.Set_Variable_Initial_Value(f); });
        on_pick(VarBoolean_Dropdown, record, [](E& e, ui::Dropdown& d) { e.Set_Variable_Initial_Value(d); });
    } else {
        on_edit(VarInteger_Inputfield, record, call(&E::Set_Variable_Value_Meow));
        on_edit(VarFloat_Inputfield, record, call(&E::Set_Variable_Value_Meow));
        on_pick(VarBoolean_Dropdown, record, call(&E::Set_Variable_Value));
    }
    // SetVariable stores the name as the variable to write to, every other kind through
    // Set_VariableNameGet.
    on_pick(Variable_Dropdown, record, call(kind == K::SetVariable ? &E::Set_variablenameset : &E::Set_VariableNameGet));
    on_pick(WirelessVariable_Dropdown, record, call(&E::Set_WirelessVariableNameGet));
    on_pick(Arithmetic_Operator_Dropdown, record, call(&E::Set_ArithmeticOperator));
    on_edit(Arithmetic_Operator_Left_Inputfield, record, call(&E::Set_ArithmeticOperator_Left_Value));
    on_edit(Arithmetic_Operator_Right_Inputfield, record, call(&E::Set_ArithmeticOperator_Right_Value));
    on_pick(Logical_Operator_Dropdown, record, call(&E::Set_LogicalOperator));
    on_pick(Logical_Operator_Left_Dropdown, record, call(&E::Set_LogicalOperator_Left_Value));
    on_pick(Logical_Operator_Right_Dropdown, record, call(&E::Set_LogicalOperator_Right_Value));
    on_pick(Boolean_Check_Operator_Dropdown, record, call(&E::Set_BooleanCheck_Operator));
    on_pick(Boolean_Check_Operator_Left_Dropdown, record, call(&E::Set_BooleanCheck_Left_Value));
    on_pick(Boolean_Check_Operator_Right_Dropdown, record, call(&E::Set_BooleanCheck_Right_Value));
    on_pick(Arithmetic_Check_Operator_Dropdown, record, call(&E::Set_ArithmeticCheck_Operator));
    on_edit(Arithmetic_Check_Operator_Left_Inputfield, record, call(&E::Set_ArithmeticCheck_Left_Value));
    on_edit(Arithmetic_Check_Operator_Right_Inputfield, record, call(&E::Set_ArithmeticCheck_Right_Value));
    on_edit(Offset_X_Inputfield, record, call(&E::Set_Offset_X));
    on_edit(Offset_Y_Inputfield, record, call(&E::Set_Offset_Y));
    on_edit(Offset_Z_Inputfield, record, call(&E::Set_Offset_Z));
    on_edit(Range_X_Inputfield, record, call(&E::Set_Range_X));
    on_edit(Range_Y_Inputfield, record, call(&E::Set_Range_Y));
    on_edit(Range_Z_Inputfield, record, call(&E::Set_Range_Z));
    // Showing the information changes nothing in the program, so changed is not called.
    if (LWX_Info_Button)
        LWX_Info_Button->on_click.add([record] {
            if (record) record->Show_LWX_Info();
        });
    // The swatch belongs to the element and not to the panel. It opens the colour chooser only if
    // its object also carries a Button, and the image is passed along to Open_HUE_RGBBlock.
    if (ui::Image* swatch = element.Hue_RGBlock.get())
        if (auto* opens = swatch->get_component<ui::Button>()) {
            engine::Ref<ui::Image> picture(swatch);
            opens->on_click.add([record, picture] {
                if (record && picture) record->Open_HUE_RGBBlock(*picture);
            });
        }
}

// Climbs from the control to the nearest object with a PropertyTab, starting with the control
// itself, and deactivates that whole tab, not just the control. The return ends the climb there,
// so tabs further out stay active. If no object on the way has a PropertyTab, nothing changes.
void BlockProperties::Disable_Property(engine::SceneObject& property) {
    for (engine::SceneObject* object = &property; object; object = object->parent())
        if (object->get_component<PropertyTab>()) return object->set_active(false);
}

// Makes the record take over what the panel shows, by running the listeners as if the user had
// confirmed each control. Every listener that ends in changed also raises program generation, so
// one call can raise it many times.
void BlockProperties::Set_Properties() {
    notify(Program_Loop_Dropdown);
    notify(Pin_Dropdown);
    notify(Value_Inputfield);
    notify(State_Dropdown);
    notify(Port_Dropdown);
    notify(Orientation_Dropdown);
    // The type goes ahead of the name and the values, so it is already stored when their setters
    // run.
    notify(VarType_Dropdown);
    notify(VarName_Inputfield);
    notify(VarInteger_Inputfield);
    notify(VarFloat_Inputfield);
    notify(VarBoolean_Dropdown);
    notify(Variable_Dropdown);
    // The key goes before the frequency: a note that writes its frequency does so first, and the
    // field's setter then stores what the field holds.
    notify(Key_Dropdown);
    notify(Frequency_Inputfield);
    notify(Delay_Inputfield);
    notify(Duration_Inputfield);
    notify(Previous_Dropdown);
    notify(FunctionName_Inputfield);
    notify(Choose_Function_Dropdown);
    // The true is not the new state; the bound listener reads the toggle, so a toggle that is off
    // stays off.
    if (Run_In_Parallel_Toggle) Run_In_Parallel_Toggle->on_value_changed.invoke(true);
    notify(Led_State_Dropdown);
    notify(Duty_Inputfield);
    notify(Direction_Dropdown);
    notify(Speed_Inputfield);
    notify(Red_Inputfield);
    notify(Green_Inputfield);
    notify(Blue_Inputfield);
    notify(Angle_Inputfield);
    notify(RepeatTimes_Inputfield);
    notify(RepeatDuration_Inputfield);
    notify(DurationTime_Inputfield);
    notify(Time_Inputfield);
    notify(Arithmetic_Operator_Dropdown);
    notify(Arithmetic_Operator_Left_Inputfield);
    notify(Arithmetic_Operator_Right_Inputfield);
    notify(Logical_Operator_Dropdown);
    notify(Logical_Operator_Left_Dropdown);
    notify(Logical_Operator_Right_Dropdown);
    notify(Boolean_Check_Operator_Dropdown);
    notify(Boolean_Check_Operator_Left_Dropdown);
    notify(Boolean_Check_Operator_Right_Dropdown);
    notify(Arithmetic_Check_Operator_Dropdown);
    notify(Arithmetic_Check_Operator_Left_Inputfield);
    notify(Arithmetic_Check_Operator_Right_Inputfield);
    notify(RGBValue_Dropdown);
    notify(TouchValue_Dropdown);
    notify(IRValue_Dropdown);
    notify(Port_Dropdown);
    notify(Offset_X_Inputfield);
    notify(Offset_Y_Inputfield);
    notify(Offset_Z_Inputfield);
    notify(Range_X_Inputfield);
    notify(Range_Y_Inputfield);
    notify(Range_Z_Inputfield);
    notify(Steps_Inputfield);
    notify(TurnDegrees_Inputfield);
    notify(LWX_ProximityValue_Dropdown);
}

void BlockProperties::on_startup() {
    instance = this;
    adapt_to_board();
}

// Runs at startup and acts only when both singletons exist, _isSarvento is set and Arduino mode is
// on. The tests stop at the first failure, so a missing Manager or Functions counts as no Arduino
// mode and is not dereferenced. In that case the panel is left as it is, and tabs hidden by an
// earlier call are not shown again.
void BlockProperties::adapt_to_board() {
    const bool arduino_sketch = Manager::Instance && Manager::Instance->_isSarvento && Functions::Instance &&
                                Functions::Instance->Arduino_Mode();
    if (!arduino_sketch) return;
    // The Arduino-mode sketch has no timing between blocks.
    if (Previous_Dropdown) Disable_Property(Previous_Dropdown->object());
    if (Duration_Inputfield) Disable_Property(Duration_Inputfield->object());
    if (Delay_Inputfield) Disable_Property(Delay_Inputfield->object());
    if (ui::Dropdown* state = State_Dropdown.get()) {
        const auto& options = state->options();
        // A copy, so it can be changed to capitals without touching the option list. An empty list
        // gives an empty text, which counts as not being HIGH.
        std::string first = options.empty() ? std::string() : options[0].text;
        // std::toupper is undefined for negative values other than EOF, and bytes of translated
        // words can be negative as plain char; hence the cast to unsigned char.
        for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A list that starts with "High" in any capitalisation is kept. One starting with "On For
        // Duration" is replaced by On and Off, since its timed choices have no place in this mode.
        if (first != "HIGH") {
            state->set_options({{"On", nullptr}, {"Off", nullptr}});
            // Selects On without running the listeners, so the record is not updated here. Since
            // "On" is not HIGH either, another run of this method goes back to On.
            state->set_value_without_notify(0);
            state->refresh_shown_value();
        }
    }
}

// After a block is copied, the copy's references still name the controls of the source, and map
// gives the counterpart of each in the copy. A control reference added to the class must be added
// here too, or editing the copy would work on the source's control.
void BlockProperties::remap_references(const engine::CloneMap& map) {
    for (auto* ref : {&Program_Loop_Dropdown, &Pin_Dropdown, &State_Dropdown, &Port_Dropdown, &Orientation_Dropdown,
                      &VarType_Dropdown, &VarBoolean_Dropdown, &Variable_Dropdown, &WirelessVariable_Dropdown,
                      &Key_Dropdown, &Previous_Dropdown, &Choose_Function_Dropdown, &Led_State_Dropdown,
                      &Direction_Dropdown, &Arithmetic_Operator_Dropdown, &Logical_Operator_Dropdown,
                      &Logical_Operator_Left_Dropdown, &Logical_Operator_Right_Dropdown,
                      &Boolean_Check_Operator_Dropdown, &Boolean_Check_Operator_Left_Dropdown,
                      &Boolean_Check_Operator_Right_Dropdown, &Arithmetic_Check_Operator_Dropdown, &RGBValue_Dropdown,
                      &TouchValue_Dropdown, &IRValue_Dropdown, &LWX_ProximityValue_Dropdown})
        *ref = map.map(*ref);
    // Input fields need their own loop, because a braced list in a range-based for must hold
    // pointers of a single type.
    for (auto* ref : {&Value_Inputfield, &VarName_Inputfield, &VarInteger_Inputfield, &VarFloat_Inputfield,
                      &MACAddress_Inputfield, &Frequency_Inputfield, &Delay_Inputfield, &Duration_Inputfield,
                      &FunctionName_Inputfield, &Duty_Inputfield, &Speed_Inputfield, &Red_Inputfield,
                      &Green_Inputfield, &Blue_Inputfield, &Angle_Inputfield, &Time_Inputfield,
                      &RepeatTimes_Inputfield, &RepeatDuration_Inputfield, &DurationTime_Inputfield,
                      &Arithmetic_Operator_Left_Inputfield, &Arithmetic_Operator_Right_Inputfield,
                      &Arithmetic_Check_Operator_Left_Inputfield, &Arithmetic_Check_Operator_Right_Inputfield,
                      &Offset_X_Inputfield, &Offset_Y_Inputfield, &Offset_Z_Inputfield, &Range_X_Inputfield,
                      &Range_Y_Inputfield, &Range_Z_Inputfield, &Steps_Inputfield, &TurnDegrees_Inputfield})
        *ref = map.map(*ref);
    // The remaining references, to images, toggles, buttons and the like, are mapped one at a
    // time.
    Color_Image = map.map(Color_Image);
    Run_In_Parallel_Toggle = map.map(Run_In_Parallel_Toggle);
    Show_Function_Button = map.map(Show_Function_Button);
    Hide_Function_Button = map.map(Hide_Function_Button);
    LWX_Info_Button = map.map(LWX_Info_Button);
    name_message = map.map(name_message);
}
