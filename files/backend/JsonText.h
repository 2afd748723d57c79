#pragma once
// Lenient reads of backend answers: a missing member, or one of another kind, reads as its
// default; a number read as text gives its digits.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The member, or a null value when node is no object or lacks it.
const nlohmann::json& json_member(const nlohmann::json& node, const char* key);
std::string json_text(const nlohmann::json& node, const char* key);
std::int32_t json_int(const nlohmann::json& node, const char* key);
// Whether node's "errors" member is a list with at least one element.
bool json_has_errors(const nlohmann::json& node);
