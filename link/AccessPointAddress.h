#pragma once
// The hardware address of the controller's access point, read from the system's neighbour table
// (on Linux the text of /proc/net/arp); no tool is run. "error" when the table has no complete
// entry for the host, the result the connection watch compares as text.
#include <functional>
#include <string>

namespace access_point {

inline constexpr const char* unreadable = "error";

// The address of host in a table of /proc/net/arp's layout: a heading line, then one entry a line
// (IP address, HW type, flags, HW address, mask, device).
std::string hardware_address(const std::string& host, const std::string& table);

// The system's table; empty text when it cannot be read.
std::string read_neighbour_table();

using TableSource = std::function<std::string()>;

}  // namespace access_point
