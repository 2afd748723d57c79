/*
 * Finds one host's hardware address by scanning neighbour-table text that is passed in, so the
 * parsing stays separate from reading the system's file.
 */
#include "AccessPointAddress.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace access_point {

std::string hardware_address(const std::string& host, const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string ip, type, flags, address;
        if (!(fields >> ip >> type >> flags >> address) || ip != host) continue;
        // Flag 0x2 marks a complete entry; an incomplete one holds a zero address.
        unsigned long value = 0;
        try {
            value = std::stoul(flags, nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        // The flags were parsed as hexadecimal: 0x6 has bit 0x2 set and passes, 0x0 does not, and
        // the search then goes on to later entries for the host.
        if ((value & 0x2) == 0 || address == "00:00:00:00:00:00") continue;
        return address;
    }
    return unreadable;
}

std::string read_neighbour_table() {
    std::ifstream in("/proc/net/arp");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace access_point
