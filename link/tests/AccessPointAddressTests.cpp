// The access point's hardware address read from the neighbour table.
#include <gtest/gtest.h>

#include "link/AccessPointAddress.h"

namespace {

// The column titles of the Linux ARP table. The titles form a line of their own before the
// entries, and one case passes them alone to show that they must not be taken for an entry.
constexpr const char* heading = "IP address       HW type     Flags       HW address            Mask     Device\n";

// An entry counts when its flags contain the bit 0x2, the kernel's mark for a resolved address:
// 0x2 and 0x6 (0x4 + 0x2) give the address, 0x0 does not.
TEST(AccessPointAddress, OnlyACompleteEntryOfTheHostCounts) {
    struct Case {
        const char* label;
        std::string table;
        const char* expected;
    };
    const Case cases[] = {
        {"complete", std::string(heading) + "192.168.1.1      0x1         0x2         aa:bb:cc:dd:ee:ff     *        wlan0\n",
         "aa:bb:cc:dd:ee:ff"},
        {"among_others",
         std::string(heading) + "192.168.1.10     0x1         0x2         11:11:11:11:11:11     *        wlan0\n"
                                "192.168.1.1      0x1         0x6         aa:bb:cc:dd:ee:ff     *        wlan0\n",
         "aa:bb:cc:dd:ee:ff"},
        {"incomplete", std::string(heading) + "192.168.1.1      0x1         0x0         00:00:00:00:00:00     *        wlan0\n",
         "error"},
        {"other_host_only", std::string(heading) + "192.168.1.11     0x1         0x2         aa:bb:cc:dd:ee:ff     *        wlan0\n",
         "error"},
        {"a_heading_alone", heading, "error"},
        {"empty", "", "error"},
        {"ragged_line", std::string(heading) + "192.168.1.1 0x1\n", "error"},
        {"bad_flags", std::string(heading) + "192.168.1.1      0x1         zz          aa:bb:cc:dd:ee:ff     *        wlan0\n",
         "error"},
    };
    // A failed lookup is expected as the text "error", not as an exception or an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(access_point::hardware_address("192.168.1.1", c.table), c.expected) << c.label;
}

}  // namespace
