#pragma once
// The IR threshold texts a port-panel slot carries (the slot object named "port" + its label). A
// slot that cannot be found configures with the values a fresh slot starts with.
#include <functional>
#include <optional>
#include <string>

struct PortSlotThresholds {
    std::string IR_Line_Value = "28";     // hexadecimal text: 40
    std::string IR_Object_Value = "100";  // decimal text
};

// Finds the thresholds of the slot with that object name ("portA", "port3"); set by the component
// that holds the port panel's slots.
using PortSlotLookup = std::function<std::optional<PortSlotThresholds>(const std::string& slot_name)>;
