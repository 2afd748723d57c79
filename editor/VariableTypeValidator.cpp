/*
 * Follows the name chosen in a block's variable dropdown to its declaration on the canvas and
 * adopts the declared type. Populate_Info, run from on_frame, looks the name up among the canvas's
 * direct children and compares the declared type with currentVarType. When they differ it stores
 * the new type, invokes the dropdown's listeners, and switches an enclosing set-variable record to
 * that type.
 */
#include "editor/VariableTypeValidator.h"

#include "foundation/services/Flowcontrols.h"
#include "editor/Arduino_Element.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"

namespace {

constexpr const char* kCanvasPath = "Drop_Panel/Viewport/Drop_Content";

// The search starts at the object itself and stops at the nearest record, so a block nested in
// another yields its own.
Arduino_Element* owning_record(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at; at = at->parent())
        if (auto* record = at->get_component<Arduino_Element>()) return record;
    return nullptr;
}

}  // namespace

std::optional<std::string> VariableTypeValidator::declared_type(const engine::SceneObject& canvas,
                                                                const std::string& name) {
    // Declarations are roots: they lie on the canvas itself.
    for (std::size_t i = 0; i < canvas.child_count(); ++i) {
        const auto* record = canvas.child(i).get_component<Arduino_Element>();
        // The name must match exactly; with duplicate declarations the first in child order wins.
        if (record && record->Flowcontrol == Flowcontrols::InitVar && record->VariableNameSet() == name)
            return record->VariableTypeSet();
    }
    return std::nullopt;
}

std::optional<VariableType> VariableTypeValidator::type_named(const std::string& text) {
    if (text == "int") return VariableType::INT;
    if (text == "float") return VariableType::FLOAT;
    if (text == "boolean") return VariableType::BOOLEAN;
    return std::nullopt;
}

std::string VariableTypeValidator::lower_name(VariableType type) {
    switch (type) {
        case VariableType::FLOAT: return "float";
        case VariableType::BOOLEAN: return "boolean";
        default: return "int";
    }
}

void VariableTypeValidator::Populate_Info() {
    auto* dropdown = get_component<engine::ui::Dropdown>();
    if (!dropdown) return;
    const int index = dropdown->value();
    if (index < 0 || index >= static_cast<int>(dropdown->options().size())) return;
    variableNameSelected = dropdown->options()[static_cast<std::size_t>(index)].text;
    if (variableNameSelected.empty() || variableNameSelected == "--") return;
    const engine::SceneObject* canvas = engine::SceneObject::find(kCanvasPath, true);
    if (!canvas) return;
    const std::optional<std::string> declared = declared_type(*canvas, variableNameSelected);
    // Ends the pass in the settled case: with INT held and "float" declared, one frame gets
    // through, and the next compares "float" with "float" and returns.
    if (!declared || lower_name(currentVarType) == *declared) return;
    const std::optional<VariableType> type = type_named(*declared);
    if (!type) return;
    engine::Log::warning("variable type now " + *declared);
    // Stored before the listeners run, so a listener that calls Populate_Info again stops at the
    // comparison above.
    currentVarType = *type;
    dropdown->on_value_changed.invoke(0);
    if (Arduino_Element* record = owning_record(object()); record && record->Flowcontrol == Flowcontrols::SetVariable)
        record->Enable_Variable_Type(*declared, false, false);
}
