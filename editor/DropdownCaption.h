#pragma once
// The caption of a dropdown's chosen option as handlers read it.
#include <optional>
#include <string>

#include "engine/ui/Dropdown.h"

// Nothing while the dropdown shows no option (value -1).
inline std::optional<std::string> dropdown_caption(const engine::ui::Dropdown& dropdown) {
    const auto& options = dropdown.options();
    if (dropdown.value() < 0 || dropdown.value() >= static_cast<int>(options.size())) return std::nullopt;
    return options[dropdown.value()].text;
}
