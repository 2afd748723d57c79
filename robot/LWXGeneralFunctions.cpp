/*
 * Hands on Helper's port list, so callers need not include it.
 */
#include "LWXGeneralFunctions.h"

#include "link/Helper.h"

std::vector<std::string> LWXGeneralFunctions::GetPorts() { return Helper::GetPorts(); }
