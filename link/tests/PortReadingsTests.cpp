// Decoding the controller's port-readings reply: every component type's value layout, the
// trailer's run state, a reply cut short or carrying a type with no known layout, and the rows of
// a log recorded on the controller.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "link/PortReadings.h"

namespace {

using Type = Constants::type_values;
using Bytes = std::vector<std::uint8_t>;

struct EntryCase {
    const char* name;
    Bytes entry;  // one port entry: type byte and values
    Type type;
    std::function<void(const PortReading&)> check;
};

class EachComponentType : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EachComponentType, IsDecodedFromItsValueBytes) {
    const EntryCase& c = GetParam();
    // The entry on port A, an empty port after it and the idle trailer: framing must end exactly.
    Bytes payload = c.entry;
    payload.insert(payload.end(), {0xFD, 0x00, 0x32, 0xFB, 0x00});
    const PortReadingsReply reply = Port_Readings::Decode(payload, true, false);
    ASSERT_EQ(reply.ports.size(), 2u) << c.name;
    EXPECT_EQ(reply.ports[0].type, c.type);
    EXPECT_EQ(reply.ports[0].port, "A");
    c.check(reply.ports[0]);
    // The LED after the entry proves the entry took exactly its own bytes.
    EXPECT_EQ(reply.ports[1].port, "C");
    EXPECT_EQ(reply.ports[1].type, Type::LED);
    EXPECT_EQ(reply.ports[1].ledStatus, 0x32);
    EXPECT_EQ(reply.arrayOfTypes[1], Type::EMPTY);
    EXPECT_EQ(reply.run_state, 0);
    EXPECT_FALSE(reply.stopped_at_unknown_type);
}

Bytes colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {0x05, 0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x01, r, g, b};
}

Bytes motion(std::uint8_t yaw_low, std::uint8_t yaw_high) {
    Bytes bytes{0x06};
    for (int i = 0; i < 20; ++i) bytes.push_back(0);
    bytes[1 + 14] = yaw_low;
    bytes[1 + 15] = yaw_high;
    bytes[1] = 0xFE;  // ax = -2
    bytes[2] = 0xFF;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, EachComponentType,
    ::testing::Values(
        EntryCase{"led", {0x00, 0x01}, Type::LED, [](const PortReading& r) { EXPECT_EQ(r.ledStatus, 1); }},
        EntryCase{"ir obstacle", {0x01, 0x01, 0x2A}, Type::IR_OBSTACLE,
                  [](const PortReading& r) {
                      EXPECT_EQ(r.IRstatus, 1);
                      EXPECT_EQ(r.IRthrshold, 42);
                  }},
        EntryCase{"ir line", {0x02, 0x00, 0x28}, Type::IR_LINE,
                  [](const PortReading& r) {
                      EXPECT_EQ(r.IRstatus, 0);
                      EXPECT_EQ(r.IRthrshold, 40);
                  }},
        EntryCase{"touch", {0x03, 0x01}, Type::TOUCH, [](const PortReading& r) { EXPECT_EQ(r.touchStatus, 1); }},
        EntryCase{"ultrasonic little-endian", {0x04, 0x2C, 0x01}, Type::ULTRASONIC,
                  [](const PortReading& r) { EXPECT_EQ(r.ultrasoniDistance, 300); }},
        EntryCase{"colour", colour(0x64, 0x32, 0x00), Type::COLOUR,
                  [](const PortReading& r) {
                      EXPECT_EQ(r.colourRaw, (std::array<int, 4>{0x10, 0x20, 0x30, 0x140}));
                      EXPECT_EQ(r.scaled_colour(), (std::array<int, 3>{200, 100, 0}));
                  }},
        EntryCase{"colour all dark", colour(0, 0, 0), Type::COLOUR,
                  [](const PortReading& r) { EXPECT_EQ(r.scaled_colour(), (std::array<int, 3>{0, 0, 0})); }},
        EntryCase{"motion heading signed", motion(0xFF, 0xFF), Type::MPU6050,
                  [](const PortReading& r) {
                      EXPECT_EQ(r.heading(), -1);
                      EXPECT_EQ(r.MPU[0], -2);
                  }},
        EntryCase{"servo 180", {0x07, 0x5A}, Type::SERVO180, [](const PortReading& r) { EXPECT_EQ(r.servo180pos, 90); }},
        EntryCase{"motor", {0x09, 0x10, 0x32}, Type::MOTOR,
                  [](const PortReading& r) {
                      EXPECT_EQ(r.direction, 0x10);
                      EXPECT_EQ(r.speed, 50);
                  }},
        EntryCase{"servo 360", {0x0A, 0x20, 0x64}, Type::SERVO360,
                  [](const PortReading& r) {
                      EXPECT_EQ(r.direction, 0x20);
                      EXPECT_EQ(r.speed, 100);
                  }},
        EntryCase{"disconnected takes one byte", {0xFE, 0x07}, Type::DISCONNECTED, [](const PortReading&) {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(PortReadingsReply, PortsAreLabelledInConfigurationOrder) {
    const Bytes payload{0x07, 1, 0x07, 2, 0x07, 3, 0x07, 4, 0x07, 5, 0x07, 6, 0x07, 7, 0xFB, 0x00};
    const PortReadingsReply reply = Port_Readings::Decode(payload, true, false);
    ASSERT_EQ(reply.ports.size(), 7u);
    const char* labels[] = {"A", "B", "C", "1", "3", "2", "4"};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(reply.ports[i].port, labels[i]);
        EXPECT_EQ(reply.ports[i].servo180pos, static_cast<int>(i + 1));
    }
    // The DORV edition calls its third and fourth ports 1 and 2.
    const PortReadingsReply dorv = Port_Readings::Decode(payload, true, true);
    EXPECT_EQ(dorv.ports[2].port, "1");
    EXPECT_EQ(dorv.ports[3].port, "2");
}

TEST(PortReadingsReply, AllEmptyPortsGiveNoEntries) {
    const PortReadingsReply reply = Port_Readings::Decode(Bytes{0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFB, 0x00}, true, false);
    EXPECT_TRUE(reply.ports.empty());
    EXPECT_EQ(reply.run_state, 0);
    for (Type t : reply.arrayOfTypes) EXPECT_EQ(t, Type::EMPTY);
}

TEST(PortReadingsReply, AnUnknownTypeStopsTheEntriesButTheTrailerIsStillRead) {
    for (std::uint8_t unknown : {std::uint8_t{0x08}, std::uint8_t{0x42}}) {
        // A touch sensor, then a type with no known layout, then bytes that would misframe.
        const PortReadingsReply reply =
            Port_Readings::Decode(Bytes{0x03, 0x01, unknown, 0x07, 0x5A, 0x04, 0x01, 0xFB, 0x01}, true, false);
        ASSERT_EQ(reply.ports.size(), 1u) << int(unknown);
        EXPECT_EQ(reply.ports[0].type, Type::TOUCH);
        EXPECT_TRUE(reply.stopped_at_unknown_type);
        EXPECT_EQ(reply.run_state, 1);
    }
}

TEST(PortReadingsReply, TheTrailerAndItsAbsence) {
    // Without FB second-last the last two bytes are entries, and there is no run state.
    const PortReadingsReply plain = Port_Readings::Decode(Bytes{0x07, 0x10, 0x00, 0x01}, true, false);
    EXPECT_FALSE(plain.run_state);
    ASSERT_EQ(plain.ports.size(), 2u);
    EXPECT_EQ(plain.ports[1].ledStatus, 1);
    // Fewer than two bytes: nothing at all.
    const PortReadingsReply short_reply = Port_Readings::Decode(Bytes{0x00}, true, false);
    EXPECT_TRUE(short_reply.ports.empty());
    EXPECT_FALSE(short_reply.run_state);
    // The recording state.
    EXPECT_EQ(Port_Readings::Decode(Bytes{0xFB, 0x03}, true, false).run_state, 3);
}

TEST(PortReadingsReply, AnEntryCutShortShowsNothing) {
    const PortReadingsReply reply = Port_Readings::Decode(Bytes{0x07, 0x10, 0x04, 0x2C, 0xFB, 0x00}, true, false);
    ASSERT_EQ(reply.ports.size(), 1u);
    EXPECT_EQ(reply.ports[0].type, Type::SERVO180);
    EXPECT_EQ(reply.run_state, 0);
}

TEST(PortReadingsReply, AnEighthEntryIsNotRead) {
    Bytes payload;
    for (int i = 0; i < 8; ++i) payload.insert(payload.end(), {0x07, static_cast<std::uint8_t>(i)});
    payload.insert(payload.end(), {0xFB, 0x00});
    EXPECT_EQ(Port_Readings::Decode(payload, true, false).ports.size(), 7u);
}

TEST(PortReadingsReply, ADeviceLogRowHasNoTrailerAndEndsAtTheLastPort) {
    // 48 bytes: seven servo entries, then padding that a row of the log leaves unread.
    Bytes row;
    for (int i = 0; i < 7; ++i) row.insert(row.end(), {0x07, static_cast<std::uint8_t>(10 * i)});
    row.resize(48, 0xFB);
    const PortReadingsReply reply = Port_Readings::Decode(row, false, false);
    EXPECT_EQ(reply.ports.size(), 7u);
    EXPECT_FALSE(reply.run_state);
    EXPECT_FALSE(reply.stopped_at_unknown_type);
    // The DORV's log rows hold four ports.
    const PortReadingsReply dorv = Port_Readings::Decode(row, false, true);
    EXPECT_EQ(dorv.ports.size(), 4u);
    EXPECT_EQ(dorv.arrayOfTypes[4], Type::NULL_);
}

}  // namespace
