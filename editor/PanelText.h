#pragma once
// Texts of panel controls as the handlers read and compare them.
#include <optional>
#include <string>

#include "engine/ui/Dropdown.h"

// The caption of the chosen option; nothing while the dropdown shows no option (value -1).
inline std::optional<std::string> dropdown_caption(const engine::ui::Dropdown& dropdown) {
    const auto& options = dropdown.options();
    if (dropdown.value() < 0 || dropdown.value() >= static_cast<int>(options.size())) return std::nullopt;
    return options[dropdown.value()].text;
}

// The text without the white space around it.
inline std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
