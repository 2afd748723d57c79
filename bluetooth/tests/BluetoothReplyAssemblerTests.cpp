// Replies put together from notifications: whole, in pieces, and the notifications that must not
// swallow the replies after them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bluetooth/BluetoothReplyAssembler.h"

namespace {

using Step = BluetoothReplyAssembler::Step;

struct Notification {
    const char* text;
    double time;
    Step step;
};

struct Case {
    const char* name;
    std::vector<Notification> notifications;
    // The payload of the last one, last byte first.
    const char* payload;
};

class Reassembly : public ::testing::TestWithParam<Case> {};

TEST_P(Reassembly, Cases) {
    BluetoothReplyAssembler assembler;
    for (const Notification& n : GetParam().notifications) {
        const std::string text = n.text;
        EXPECT_EQ(assembler.add(text.substr(0, 2), std::string_view(text).substr(2), n.time), n.step) << text;
    }
    EXPECT_EQ(assembler.all_data_string(), GetParam().payload);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, Reassembly,
    ::testing::Values(
        Case{"whole", {{"3C0300AABBCC", 0, Step::Complete}}, "CCBBAA"},
        Case{"split_in_three", {{"3C0500AABB", 0, Step::Collecting}, {"3CCC", 0.1, Step::Collecting}, {"3CDDEE", 0.2, Step::Complete}},
             "EEDDCCBBAA"},
        // A whole reply of another command between the pieces: it is read on its own.
        Case{"foreign_command_starts_afresh", {{"3C0400AABB", 0, Step::Collecting}, {"4D02000FA0", 0.1, Step::Complete}}, "A00F"},
        Case{"longer_than_announced", {{"3C0200AA", 0, Step::Collecting}, {"3CBBCC", 0.1, Step::Dropped}}, ""},
        // A piece more than a second late belongs to no reply in progress: it is a first one.
        Case{"stale_reply_dropped", {{"3C0400AABB", 0, Step::Collecting}, {"3C0100CC", 1.5, Step::Complete}}, "CC"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ReassemblyRefuses, DigitsThatAreNoBytesAndChangesNothing) {
    BluetoothReplyAssembler assembler;
    EXPECT_EQ(assembler.add("3C", "0200AA", 0), Step::Collecting);
    EXPECT_THROW(assembler.add("3C", "B", 0.1), std::invalid_argument);
    EXPECT_THROW(assembler.add("3C", "ZZ", 0.1), std::invalid_argument);
    EXPECT_EQ(assembler.add("3C", "BB", 0.2), Step::Complete);
    EXPECT_EQ(assembler.all_data_string(), "BBAA");
    assembler.reset();
    EXPECT_THROW(assembler.add("4D", "02", 0.3), std::invalid_argument);
}

}  // namespace
