/*
 * Reads a field's whole text as a decimal number and rewrites the field only when that number
 * falls outside the range.
 */
#include "editor/Arduino_Functions.h"

#include <charconv>
#include <string>

#include "engine/ui/InputField.h"

namespace {

void restrict_to(engine::ui::InputField& field, long highest) {
    const std::string& text = field.text();
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so "12a" parses as 12 and only the end check
    // rejects it.
    if (error != std::errc() || end != text.data() + text.size()) return;
    if (value > highest) field.set_text(std::to_string(highest));
    else if (value < 0) field.set_text("0");
}

}  // namespace

void Arduino_Functions::Restrict_RGB(engine::ui::InputField& field) { restrict_to(field, 255); }

void Arduino_Functions::Restrict_Angle(engine::ui::InputField& field) { restrict_to(field, 180); }
