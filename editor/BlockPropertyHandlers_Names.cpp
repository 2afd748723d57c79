// The name handlers of function and variable blocks, the variable value editors and the checks
// that keep names unique on the canvas.
#include <cctype>
#include <string>
#include <vector>

#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/state/UserTextRule.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/PanelText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "editor/BlockLists.h"

namespace ui = engine::ui;

namespace {

std::string message_for(user_text::NameProblem problem) {
    const char* phrase = problem == user_text::NameProblem::GeneratorName
                             ? "The program uses this name itself. Please choose another name."
                             : "Names use only letters, digits and _, begin with a letter and have at most 32 "
                               "characters.";
    // The English sentence itself is handed to the phrase store, so rewording it also changes what
    // is looked up.
    return PhraseStore::instance().text(phrase, phrase);
}

// The name with the suffix appended, shortened first so the result stays a usable length. Where
// the digits would make a name the generators declare themselves ("timer" and 1), a "_" goes
// between, so the editor never makes a name that the generators refuse.
std::string with_suffix(const std::string& name, std::size_t suffix) {
    // Cuts the name and never the digits: with a limit of 32, a 32-character name and suffix 12
    // give the first 30 characters plus "12". A leading "_" is counted with the digits, so that
    // form fits the limit too.
    const auto numbered = [&](const std::string& digits) {
        const std::size_t room = user_text::longest_name - digits.size();
        return (name.size() > room ? name.substr(0, room) : name) + digits;
    };
    const std::string plain = numbered(std::to_string(suffix));
    return user_text::is_generator_name(plain) ? numbered("_" + std::to_string(suffix)) : plain;
}

// Walks depth first, each object before its children, so blocks nested in containers are found
// too. The position in out becomes the suffix in Check_If_Same_Function_Name.
void collect_records(engine::SceneObject& object, std::vector<Arduino_Element*>& out) {
    if (auto* record = object.get_component<Arduino_Element>()) out.push_back(record);
    for (std::size_t i = 0; i < object.child_count(); ++i) collect_records(object.child(i), out);
}

}  // namespace

// Serves two cases: for a valid name it only hides an earlier message, for a refused one it puts
// kept back into the control and shows the reason. The control is reset even when the block has no
// panel to show a message on.
void Arduino_Element::refuse_name(ui::InputField& control, const std::string& kept, const std::string& name) {
    const user_text::NameProblem problem = user_text::name_problem(name);
    BlockProperties* panel = properties();
    ui::Text* message = panel ? panel->name_message.get() : nullptr;
    if (problem == user_text::NameProblem::None) {
        if (message) message->object().set_active(false);
        return;
    }
    control.set_text_without_notify(kept);
    if (message) {
        message->set_text(message_for(problem));
        message->object().set_active(true);
    }
}

// The text is trimmed, an empty one becomes "function", and a refused one leaves the record
// unchanged. Only a name that was stored goes on to the uniqueness check.
void Arduino_Element::Set_Function_Name(ui::InputField& control) {
    std::string name = trimmed(control.text());
    if (name.empty()) name = "function";
    if (!user_text::is_valid_name(name)) return refuse_name(control, _functionName, name);
    refuse_name(control, _functionName, name);  // clears an earlier message
    _functionName = name;
    control.set_text_without_notify(name);
    // Must follow the assignment, because it compares the stored name and may replace both record
    // and field with a suffixed one.
    Check_If_Same_Function_Name();
}

void Arduino_Element::Set_Variable_Name(ui::InputField& control) {
    std::string name = trimmed(control.text());
    if (name.empty()) name = "var";
    if (!user_text::is_valid_name(name)) return refuse_name(control, _variablenameset, name);
    refuse_name(control, _variablenameset, name);
    _variablenameset = name;
    control.set_text_without_notify(name);
    Check_If_Same_Variable_Name();
}

void Arduino_Element::Set_FunctionUse_Name(const ui::Dropdown& control) {
    if (auto chosen = dropdown_caption(control)) _functionUseName = *chosen;
    // For a block of another kind than Function this only rebuilds the function dropdown options.
    Check_If_Same_Function_Name();
}

void Arduino_Element::Set_variablenameset(const ui::Dropdown& control) {
    auto chosen = dropdown_caption(control);
    if (!chosen) return;
    // The "--" entry stands for no variable and is stored as an empty name.
    _variablenameset = *chosen == "--" ? std::string() : *chosen;
}

void Arduino_Element::Set_VariableNameGet(const ui::Dropdown& control) {
    if (auto chosen = dropdown_caption(control)) _variablenameset = *chosen == "--" ? std::string() : *chosen;
}

void Arduino_Element::Set_WirelessVariableNameGet(const ui::Dropdown& control) {
    if (auto chosen = dropdown_caption(control)) _wirelessvariablenameset = *chosen == "--" ? std::string() : *chosen;
}

void Arduino_Element::Set_Variable_Type(const ui::Dropdown& control) {
    auto chosen = dropdown_caption(control);
    if (!chosen) return;
    // Stored before Enable_Variable_Type, which fires the value control's notification;
    // Set_Variable_Initial_Value decides by this type.
    _variabletypeset = *chosen;
    Enable_Variable_Type(*chosen, true, false);
}

void Arduino_Element::Set_Variable_Initial_Value(ui::InputField& control) {
    std::string lower = _variabletypeset;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // While _variablefileopen is not "false", a type other than int loses one notification: the
    // else branch clears the flag without storing, and the next edit is stored. An int is stored
    // at once and leaves the flag alone.
    if (lower == "int" || _variablefileopen == "false") {
        if (user_text::is_plain_field(control.text())) _variableinitialalue = control.text();
        else control.set_text_without_notify(_variableinitialalue);
    } else {
        _variablefileopen = "false";
    }
}

void Arduino_Element::Set_Variable_Initial_Value(const ui::Dropdown& control) {
    if (_variablefileopen == "false") {
        if (auto chosen = dropdown_caption(control)) _variableinitialalue = *chosen;
    } else {
        _variablefileopen = "false";
    }
}

// Shows the value control that fits type and hides the other two; a type outside the three known
// ones changes no control. With multifield the number fields' parent objects are switched along
// with them, and ignoreUIvalue suppresses the notifications.
void Arduino_Element::Enable_Variable_Type(const std::string& type, bool multifield, bool ignoreUIvalue) {
    BlockProperties* panel = properties();
    if (!panel || type.empty()) return;
    ui::InputField* integer = panel->VarInteger_Inputfield.get();
    ui::InputField* decimal = panel->VarFloat_Inputfield.get();
    ui::Dropdown* boolean = panel->VarBoolean_Dropdown.get();
    const auto set_shown = [](auto* control, bool on) {
        if (control) control->object().set_active(on);
    };
    const auto set_container = [multifield](auto* control, bool on) {
        if (multifield && control && control->object().parent()) control->object().parent()->set_active(on);
    };
    const auto show_field = [&](ui::InputField* shown, ui::InputField* hidden) {
        set_shown(shown, true);
        set_shown(hidden, false);
        set_shown(boolean, false);
        set_container(shown, true);
        set_container(hidden, false);
        if (!shown) return;
        // The value is placed silently and the notification fired by hand afterwards, so a handler
        // that reads the control finds it there already and does not need the empty argument.
        shown->set_text_without_notify(_variablevalue);
        if (!ignoreUIvalue) shown->on_end_edit.invoke("");
    };
    if (type == "int") {
        show_field(integer, decimal);
    } else if (type == "float") {
        show_field(decimal, integer);
    } else if (type == "boolean") {
        set_shown(boolean, true);
        set_shown(integer, false);
        set_shown(decimal, false);
        set_container(integer, false);
        set_container(decimal, false);
        if (boolean) {
            // Option 0 stays selected when no option's text matches the value.
            int index = 0;
            const auto& options = boolean->options();
            for (std::size_t i = 0; i < options.size(); ++i)
                if (trimmed(options[i].text) == trimmed(_variablevalue)) {
                    index = static_cast<int>(i);
                    break;
                }
            boolean->set_value_without_notify(index);
            if (!ignoreUIvalue) boolean->on_value_changed.invoke(0);
        }
    }
    // The face shows the value now held.
    if (Block_ID* id = block_ID_script.get()) id->refresh_face();
}

void Arduino_Element::Check_If_Same_Function_Name() {
    if (!Scroll_Content) return;
    if (Flowcontrol != Flowcontrols::Function) {
        if (Functions::Instance) BlockLists::Set_Functions_DropDown_Options(*Functions::Instance);
        return;
    }
    std::vector<Arduino_Element*> records;
    collect_records(*Scroll_Content, records);
    BlockProperties* panel = properties();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Arduino_Element* other = records[i];
        if (other == this || other->Flowcontrol != Flowcontrols::Function || other->_functionName != _functionName)
            continue;
        // The suffix is the other record's position in the list: a clash on "function" at position
        // 3 gives "function3". Later records are compared with the new name, so another
        // "function3" at position 5 would make it "function35".
        _functionName = with_suffix(_functionName, i);
        if (panel && panel->FunctionName_Inputfield) panel->FunctionName_Inputfield->set_text_without_notify(_functionName);
    }
    if (Functions::Instance) BlockLists::Set_Functions_DropDown_Options(*Functions::Instance);
}

void Arduino_Element::Check_If_Same_Variable_Name() {
    if (!Scroll_Content) return;
    BlockProperties* panel = properties();
    const auto show_name = [&] {
        if (panel && panel->VarName_Inputfield) panel->VarName_Inputfield->set_text_without_notify(_variablenameset);
    };
    engine::SceneObject& canvas = *Scroll_Content;
    // Looks only at direct children of the canvas, unlike the function check, which searches the
    // whole tree.
    for (std::size_t i = 0; i < canvas.child_count(); ++i) {
        const auto* other = canvas.child(i).get_component<Arduino_Element>();
        // The test for an empty name also guards the read of the first character below.
        if (!other || _variablenameset.empty()) continue;
        if (_variablenameset.get()[0] >= '0' && _variablenameset.get()[0] <= '9') {
            // A name such as "1st" becomes "v_1st"; it then starts with a letter, so this happens
            // once at most.
            _variablenameset = "v_" + _variablenameset.get();
            show_name();
        }
        // Only two InitVar blocks can clash; blocks that use a variable have to share its name.
        if (other != this && other->Flowcontrol == Flowcontrols::InitVar && Flowcontrol == Flowcontrols::InitVar &&
            other->_variablenameset == _variablenameset) {
            _variablenameset = with_suffix(_variablenameset, i);
            show_name();
        }
    }
    if (Functions::Instance) BlockLists::Set_Variables_DropDown_Options(*Functions::Instance, false);
}
