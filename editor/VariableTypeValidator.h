#pragma once
// On the variable dropdown of a set-variable or variable block: keeps the block's value type in
// step with the declared type of the variable it names, so a "float" variable is set from a
// decimal field and a "boolean" one from true/false.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

enum class VariableType : int { INT = 0, FLOAT = 1, BOOLEAN = 2 };

class VariableTypeValidator : public engine::Copyable<VariableTypeValidator> {
public:
    std::string variableNameSelected;
    VariableType currentVarType = VariableType::INT;

    // The declared type text ("int", "float", "boolean") of the first declaration of that name on
    // the canvas.
    static std::optional<std::string> declared_type(const engine::SceneObject& canvas, const std::string& name);
    static std::optional<VariableType> type_named(const std::string& text);
    static std::string lower_name(VariableType type);

    void Populate_Info();
    void on_frame() override { Populate_Info(); }
};
