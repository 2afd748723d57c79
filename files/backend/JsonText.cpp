/*
 * Reads members of a JSON node so that a missing or mismatched one gives a default: json_member
 * finds the value or a shared null, and the other functions turn that into text, a number or a yes
 * or no.
 */
#include "files/backend/JsonText.h"

const nlohmann::json& json_member(const nlohmann::json& node, const char* key) {
    // Static because a reference to it is returned and must outlive the call.
    static const nlohmann::json none;
    if (!node.is_object()) return none;
    const auto found = node.find(key);
    return found == node.end() ? none : *found;
}

std::string json_text(const nlohmann::json& node, const char* key) {
    const nlohmann::json& value = json_member(node, key);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number()) return value.dump();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Lists, objects and null have no text form here.
    return {};
}

std::int32_t json_int(const nlohmann::json& node, const char* key) {
    const nlohmann::json& value = json_member(node, key);
    // The string "7" is no number and gives 0; 2.9 is cut to 2.
    return value.is_number() ? value.get<std::int32_t>() : 0;
}

bool json_has_errors(const nlohmann::json& node) {
    const nlohmann::json& errors = json_member(node, "errors");
    return errors.is_array() && !errors.empty();
}
