/*
 * Compares the hex text a Manager builds for a seven-entry panel with expected bytes, from one
 * port's code up to complete frames written through a pseudo-terminal. Thresholds come from the
 * fixture's slots map, which the Manager reaches by slot name through the
 * Helper::Port_Slot_Thresholds hook, so a test fills the map before asking for a code. Setting
 * _isDorv switches the same Manager to another slot naming and port numbering. The frame tests put
 * a header in front of the codes and leave the CRC to Send_hex.
 */
#include <gtest/gtest.h>

#include <map>

#include "EngineHarness.h"
#include "FakeController.h"
#include "PtyPair.h"
#include "engine/core/SceneObject.h"
#include "link/HexText.h"
#include "link/Manager.h"
#include "platform/SerialPort.h"

namespace {

using S = SimulatorBlock_ID;
using Panel = std::array<SimulatorBlock_ID, 7>;  // panel order A, B, C, 1, 2, 3, 4

class PortConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook is shared beyond this object and its lambda captures the fixture, so TearDown
        // has to clear it before slots is destroyed. A name missing from the map gives nullopt,
        // which the tests use to reach the default thresholds.
        Helper::Port_Slot_Thresholds = [this](const std::string& name) -> std::optional<PortSlotThresholds> {
            auto it = slots.find(name);
            if (it == slots.end()) return std::nullopt;
            return it->second;
        };
    }
    void TearDown() override { Helper::Port_Slot_Thresholds = nullptr; }

    testing_support::EngineHarness harness;
    // Members are initialised in declaration order, so the harness exists before this scene object
    // is created. Moving this line above harness would break that.
    Manager& manager = engine::SceneObject::create("Manager").add_component<Manager>();
    std::map<std::string, PortSlotThresholds> slots;
};

TEST_F(PortConfiguration, EmptyPanelIsSevenEmptyPorts) {
    Panel empty;
    empty.fill(S::Empty);
    // An empty port is the two bytes FD 00, so seven ports give 14 bytes. That is the 0E00 length,
    // low byte first, in the frame headers further down.
    EXPECT_EQ(manager.Configuration_Codes(empty), "FD00FD00FD00FD00FD00FD00FD00");
}

TEST_F(PortConfiguration, PortsTwoAndThreeChangePlaces) {
    slots["port2"] = {"28", "42"};
    const Panel panel = {S::Motor, S::Empty, S::Empty, S::Empty, S::IRObject, S::Empty, S::Servo180};
    // Panel index 4 is port 2, but its code 012A lands in the sixth place, because the output
    // order is A, B, C, 1, 3, 2, 4. The obstacle threshold "42" is decimal and goes out as 2A.
    EXPECT_EQ(manager.Configuration_Codes(panel), "0900FD00FD00FD00FD00012A075A");
    const Panel led_on_3 = {S::Empty, S::Empty, S::Empty, S::Empty, S::Empty, S::Led, S::Empty};
    // The opposite direction: port 3 is panel index 5 and its LED code 0000 comes out in the fifth
    // place.
    EXPECT_EQ(manager.Configuration_Codes(led_on_3), "FD00FD00FD00FD000000FD00FD00");
}

TEST_F(PortConfiguration, ObstacleThresholdIsDecimalElseHex) {
    // The second member is the obstacle threshold. "2A" is no decimal number, so it is read as hex
    // and goes out unchanged, while "100" on port B is decimal and becomes 64. "abc!" is neither,
    // and falls back to 100 as well.
    slots["portA"] = {"28", "2A"};
    slots["portB"] = {"28", "100"};
    slots["portC"] = {"28", "300"};  // does not fit a byte: a fresh slot's 100
    slots["port1"] = {"28", "abc!"};
    EXPECT_EQ(manager.Return_Slots_Components_Byte(S::IRObject, "A"), "012A");
    EXPECT_EQ(manager.Return_Slots_Components_Byte(S::IRObject, "B"), "0164");
    EXPECT_EQ(manager.Return_Slots_Components_Byte(S::IRObject, "C"), "0164");
    EXPECT_EQ(manager.Return_Slots_Components_Byte(S::IRObject, "1"), "0164");
    EXPECT_EQ(manager.Return_Slots_Components_Byte(S::IRObject, "4"), "0164");  // no such slot
}

// The line threshold is hexadecimal text on the slot: "28" is 40 and goes out as 28.
TEST_F(PortConfiguration, LineThresholdIsHexadecimal) {
    // The line sensor takes the first member. The "100" beside it must not show up in the code,
    // where it would appear as 64.
    slots["port3"] = {"28", "100"};
    EXPECT_EQ(manager.Return_Slots_Components_Byte(S::IRLine, "3"), "0228");
    // Lower-case digits are accepted, and the code comes out in upper case.
    slots["port3"] = {"4b", "100"};
    EXPECT_EQ(manager.Return_Slots_Components_Byte(S::IRLine, "3"), "024B");
    slots["port3"] = {"1A0", "100"};  // does not fit a byte: a fresh slot's 0x28
    EXPECT_EQ(manager.Return_Slots_Components_Byte(S::IRLine, "3"), "0228");
    const Panel line_on_3 = {S::Empty, S::Empty, S::Empty, S::Empty, S::Empty, S::IRLine, S::Empty};
    slots["port3"] = {"28", "100"};
    EXPECT_EQ(manager.Configuration_Codes(line_on_3), "FD00FD00FD00FD000228FD00FD00");
}

// With _isDorv set, panel index 2 reads slot "port1" and index 3 reads "port2". The line threshold
// 1E stays as it is and the obstacle threshold 60 becomes 3C; a 99 in the result would mean portC
// had been read. The configuration still has seven places, the last three empty here.
TEST_F(PortConfiguration, DorvLooksUpItsThirdAndFourthSlotsAsOneAndTwo) {
    manager._isDorv = true;
    slots["port1"] = {"1E", "100"};
    slots["port2"] = {"28", "60"};
    slots["portC"] = {"99", "99"};  // not a DORV slot
    const Panel dorv = {S::Empty, S::Empty, S::IRLine, S::IRObject, S::Empty, S::Empty, S::Empty};
    EXPECT_EQ(manager.Configuration_Codes(dorv), "FD00FD00021E013CFD00FD00FD00");
}

TEST_F(PortConfiguration, FramesOnTheWireCarryTheCodesAndTheirCrc) {
    slots["port2"] = {"28", "42"};
    const Panel panel = {S::Motor, S::Empty, S::Empty, S::Empty, S::IRObject, S::Empty, S::Servo180};
    testing_support::PtyPair pty;
    platform::SerialPort port;
    port.open(pty.slave_path());
    testing_support::FakeController fake(pty);

    // The header is sent low byte first: 0200, then 2500, then the length 0E00. Send_hex adds the
    // two CRC bytes itself, so the text passed in must not contain them.
    manager.Send_hex("2A2A020025000E00" + manager.Configuration_Codes(panel), &port, nullptr);
    fake.poll();
    // An assertion that ends the test, since the next lines index the first received frame.
    ASSERT_EQ(fake.received().size(), 1u);
    EXPECT_TRUE(fake.received()[0].crc_ok);
    EXPECT_EQ(HexText::from_bytes(fake.received()[0].data), "0900FD00FD00FD00FD00012A075A");
    EXPECT_EQ(HexText::from_bytes(fake.configuration()), "0900FD00FD00FD00FD00012A075A");

    EXPECT_EQ(HexText::from_bytes(pty.read_master()), "");  // the fake took it all
    // Rebuilding the frame from what the fake stored pins all 24 bytes, including the CRC B620,
    // and not just the fake's own verdict that the CRC matched.
    const auto usb = testing_support::FakeController::frame(0x0002, 0x25, fake.configuration());
    EXPECT_EQ(HexText::from_bytes(usb), "2A2A020025000E000900FD00FD00FD00FD00012A075AB620");
}

TEST_F(PortConfiguration, WifiAndEmptyPanelFramesWithTheirCrc) {
    testing_support::PtyPair pty;
    platform::SerialPort port;
    port.open(pty.slave_path());
    const Panel example = {S::Motor, S::Empty, S::Empty, S::Empty, S::IRObject, S::Empty, S::Servo180};
    slots["port2"] = {"28", "42"};
    // The codes equal those of the previous test and only the third byte differs, 01 for 02, yet
    // the CRC changes from B620 to 5D49. The header is therefore part of what the CRC covers.
    manager.Send_hex("2A2A010025000E00" + manager.Configuration_Codes(example), &port, nullptr);
    EXPECT_EQ(HexText::from_bytes(pty.read_master()), "2A2A010025000E000900FD00FD00FD00FD00012A075A5D49");
    Panel empty;
    empty.fill(S::Empty);
    manager.Send_hex("2A2A020025000E00" + manager.Configuration_Codes(empty), &port, nullptr);
    EXPECT_EQ(HexText::from_bytes(pty.read_master()), "2A2A020025000E00FD00FD00FD00FD00FD00FD00FD002F89");
}

TEST_F(PortConfiguration, PortTables) {
    // The two tables differ only at indexes 4 and 5: configuration order puts port 3 before port
    // 2, data logging counts straight on. Index 7 is past the last port and gives the text "NULL",
    // as does -1 below.
    const std::vector<std::string> labels = {"A", "B", "C", "1", "3", "2", "4", "NULL"};
    const std::vector<std::string> logging = {"A", "B", "C", "1", "2", "3", "4", "NULL"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(manager.Return_Port_Value(i), labels[i]);
        EXPECT_EQ(Manager::Return_Port_Value_Data_logging(i), logging[i]);
    }
    EXPECT_EQ(manager.Return_Port_Value(-1), "NULL");
    // A port's code is its index in the configuration order written as two hex digits, so "3" is
    // 04 and "2" is 05. Labels match exactly: lower-case "a" and the empty label give "NULL".
    const std::vector<std::pair<std::string, std::string>> codes = {
        {"A", "00"}, {"B", "01"}, {"C", "02"}, {"1", "03"}, {"3", "04"}, {"2", "05"}, {"4", "06"},
        {"5", "NULL"}, {"", "NULL"}, {"a", "NULL"}};
    for (const auto& [label, code] : codes) EXPECT_EQ(manager.Return_Port_HEX(label), code) << label;

    // The DORV's four ports fill the first four places of its configuration: a port's code is
    // its place there.
    manager._isDorv = true;
    EXPECT_EQ(manager.Return_Port_Value(2), "1");
    EXPECT_EQ(manager.Return_Port_Value(3), "2");
    EXPECT_EQ(manager.Return_Port_Value(4), "3");
    const std::vector<std::pair<std::string, std::string>> dorv_codes = {
        {"A", "00"}, {"B", "01"}, {"1", "02"}, {"2", "03"}, {"C", "NULL"}};
    for (const auto& [label, code] : dorv_codes) EXPECT_EQ(manager.Return_Port_HEX(label), code) << "DORV " << label;
}

}  // namespace
