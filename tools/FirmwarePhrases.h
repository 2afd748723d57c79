#pragma once
// The phrase of the user's language for a message of the firmware tools, english when the
// phrase tables have none.
#include <string>

std::string firmware_phrase(const char* name, const std::string& english);
