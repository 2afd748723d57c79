// Every command the application sends to the robot, byte for byte as the robot's format lays it out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "RobotBytes.h"
#include "robot/Dataset.h"

namespace {

using robot_test::bytes;
using robot_test::joined;

// The packet builders read Dataset's static state, so it is reset before and after each test;
// otherwise the versions, steps or record set by one test would show up in another's bytes.
class RobotPackets : public ::testing::Test {
protected:
    void SetUp() override { robot_test::reset_robot_state(); }
    void TearDown() override {
        robot_test::reset_robot_state();
        // Tests that never call program_file have no file here; remove then just returns false.
        std::filesystem::remove(file_);
    }

    std::filesystem::path program_file(const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps the bytes as given, including the broken UTF-8
        // some tests write.
        std::ofstream(file_, std::ios::binary) << text;
        return file_;
    }

    // The bracketed packet as the format lays it out, written out by hand.
    static std::vector<std::uint8_t> expected_packet(char letter, const std::string& length_text,
                                                     const std::vector<std::uint8_t>& content, std::uint8_t sum_low,
                                                     std::uint8_t sum_high) {
        // Letter, colon, four digits and line feed make 7 bytes; with 25 spaces and "[[[" the
        // versions start at offset 35. Everything around the content adds up to 45 bytes, and the
        // length text counts the whole packet: 10 content bytes give "0055".
        std::vector<std::uint8_t> packet = bytes(std::string(1, letter) + ":" + length_text + "\n" + std::string(25, ' ') + "[[[");
        // The two ones are the hardware and firmware versions, so a test comparing with this
        // packet must leave both at their reset values. The binary length counts the content
        // alone, low byte first: 300 goes out as 44, 1.
        packet.insert(packet.end(), {1, 1, static_cast<std::uint8_t>(content.size() & 255),
                                     static_cast<std::uint8_t>(content.size() >> 8), static_cast<std::uint8_t>(letter)});
        packet.insert(packet.end(), content.begin(), content.end());
        packet.insert(packet.end(), {sum_low, sum_high, ']', ']', ']'});
        return packet;
    }

    // One file per test: CTest runs the tests side by side.
    std::filesystem::path file_ = std::filesystem::temp_directory_path() /
                                  (std::string("zz_robot_packet_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                   "_" + std::to_string(::getpid()) + ".txt");
};

TEST_F(RobotPackets, LineCommandsAreTheirLettersAndALineFeed) {
    struct Case {
        const char* what;
        std::function<void()> set_up;
        std::function<std::vector<std::uint8_t>()> build;
        std::string expected;
    };
    // The rows hold functions, not finished packets, because the builders read the step counts
    // only when called. Each step count takes two digits, padded with a zero: 9 and 18 become
    // "0918". The Bluetooth command alone has no line feed.
    const Case cases[] = {
        {"who am I", [] {}, &Dataset::CreatePacket_SendWhoAmI, "?\n"},
        {"live data", [] {}, &Dataset::CreatePacket_SendReadLiveReadings, "R\n"},
        {"manual program", [] {}, &Dataset::CreatePacket_ReceiveManualProgram, "M\n"},
        {"manual steps asked", [] {}, &Dataset::CreatePacket_GetManualSteps, "MS?\n"},
        {"manual steps 9 and 18", [] { Dataset::MANUAL_STEPS_MOVEMENT = 9; Dataset::MANUAL_STEPS_ROTATE = 18; },
         &Dataset::CreatePacket_SetManualSteps, "MS:0918\n"},
        {"manual steps of three digits keep their first two", [] { Dataset::MANUAL_STEPS_MOVEMENT = 123; Dataset::MANUAL_STEPS_ROTATE = 0; },
         &Dataset::CreatePacket_SetManualSteps, "MS:1200\n"},
        {"virtual buttons", [] {}, [] { return *Dataset::CreatePacket_VirtualButtons("100100"); }, "VB:100100\n"},
        {"virtual buttons keep six", [] {}, [] { return *Dataset::CreatePacket_VirtualButtons("0000011"); }, "VB:000001\n"},
        {"a Bluetooth command", [] {}, [] { return Dataset::CreatePacketForBluetooth("R"); }, "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to run before build. Nothing is reset between rows, so step counts set by one row
        // are still there in the next.
        c.set_up();
        EXPECT_EQ(c.build(), bytes(c.expected));
    }
    // Five digits are refused, while the seven in the table are cut to six.
    EXPECT_FALSE(Dataset::CreatePacket_VirtualButtons("10010"));
}

TEST_F(RobotPackets, TheProgramPacketCarriesTheScriptBetweenItsHeaderAndChecksum) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::uint8_t> content;
        std::string length_text;
        std::uint8_t sum_low, sum_high;
    };
    // The checksum adds up the content bytes only: "LED: 1,ON\n" sums to 563, which is 0x0233,
    // sent as 0x33 then 0x02.
    const Case cases[] = {
        {"an empty script", "", {}, "0045", 0, 0},
        {"a short script", "LED: 1,ON\n", bytes("LED: 1,ON\n"), "0055", 0x33, 0x02},
        // One byte per character: "é" (two bytes in the file) goes out as 233.
        {"a Latin character", "é", {0xE9}, "0046", 0xE9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Dataset::CreatePacket_SendVYNProgram(program_file(c.file)),
                  expected_packet('P', c.length_text, c.content, c.sum_low, c.sum_high));
    }
}

TEST_F(RobotPackets, ThePacketStampsTheVersionsTheRobotReported) {
    Dataset::HARDWARE_VERSION = 3;
    Dataset::FIRMWARE_VERSION = 7;
    const auto packet = *Dataset::CreatePacket_SendVYNProgram(program_file("x"));
    EXPECT_EQ(packet[35], 3);
    EXPECT_EQ(packet[36], 7);
}

TEST_F(RobotPackets, AProgramThePacketCannotCarryIsNotBuilt) {
    // Must stay ahead of the program_file calls, since it needs the file not to exist yet.
    EXPECT_FALSE(Dataset::CreatePacket_SendVYNProgram(file_)) << "no file";
    // These three bytes are the euro sign, code point 8364, which does not fit the one byte a
    // character gets.
    EXPECT_FALSE(Dataset::CreatePacket_SendVYNProgram(program_file("LED \xE2\x82\xAC"))) << "a character above 255";
    EXPECT_FALSE(Dataset::CreatePacket_SendVYNProgram(program_file("\xC3"))) << "a cut character";
    // The length text has four digits: 9,954 content bytes make 9,999, one more would make five.
    const auto longest = Dataset::CreatePacket_SendVYNProgram(program_file(std::string(9954, 'A')));
    // The assertion ends the test when no packet was built, before the next line dereferences it.
    ASSERT_TRUE(longest);
    EXPECT_EQ(std::string(longest->begin() + 2, longest->begin() + 6), "9999");
    EXPECT_FALSE(Dataset::CreatePacket_SendVYNProgram(program_file(std::string(9955, 'A'))));
}

TEST_F(RobotPackets, TheChecksumWrapsAtSixteenBits) {
    // 300 bytes of 255 sum to 76,500, which wraps to 10,964: 212 then 42.
    const std::vector<std::uint8_t> payload(300, 255);
    // 10,964 is 42 * 256 + 212, and the low byte goes first. The length text is 300 + 45.
    EXPECT_EQ(Dataset::CreatePacket_SendWriteData(payload), expected_packet('W', "0345", payload, 212, 42));
}

TEST_F(RobotPackets, TheWriteDataPayloadLaysOutTheRecordAndThePlacedModules) {
    internal_periph_data_t& p = Dataset::per_internal;
    p.Device_Command = 1;
    p.IR_BACK_Threshold = 30;
    p.IR_FL_Value_Threshold = 60;
    p.IR_FR_Value_Threshold = 95;
    p.RGB_Back_R = 1, p.RGB_Back_G = 2, p.RGB_Back_B = 3, p.RGB_Front_R = 4, p.RGB_Front_G = 5, p.RGB_Front_B = 6;
    // 880 is 3 * 256 + 112, so its two bytes differ and a swapped order would be noticed; the
    // wheel distances 300 (44, 1) and 513 (1, 2) do the same.
    p.Speaker = 880;
    p.Servo_Internal_1_Position = 90, p.Servo_Internal_2_Position = 45;
    p.Wheel_L_Set_Distance = 300, p.Wheel_L_Set_Power_Percentage = 80;
    p.Wheel_R_Set_Distance = 513, p.Wheel_R_Set_Power_Percentage = 75;
    p.Record_Mode = 1;
    // Slots 2, 4, 5 and 6 keep their defaults and must be left out, which makes the module count 3
    // instead of 7.
    std::vector<RJs_periph_data> panel(7);
    panel[0] = {.ID = SimulatorBlock_ID::IRObject, .type = PER_TYPE_IR_V1, .port = 10, .state = 0, .RJ_data = {0, 60}};
    panel[1] = {.ID = SimulatorBlock_ID::SimpleTouchSensor, .type = PER_TYPE_TOUCH, .port = 1, .state = 0, .RJ_data = {}};
    // A calibrating LED that is on: the robot's masks send the state as 2 and keep the high nibble.
    panel[3] = {.ID = SimulatorBlock_ID::Led, .type = PER_TYPE_LED, .port = 1, .state = per_state_calibrating, .RJ_data = {255}};
    // The first two rows are the 34 fixed bytes, and the third starts with the module count. A
    // module's first byte is type * 16 + port, so type 3 on port 10 gives 0x3A; its second byte
    // holds the state, and the IR module adds its threshold 60. The LED's 0xF2 joins the high
    // nibble of 255 with state 2.
    const std::vector<std::uint8_t> expected = {
        1, 30, 60, 95, 70, 70, 1, 2, 3, 4, 5, 6, 0, 112, 3, 90, 45, 'D', 44, 1, 80, 1, 2, 75, 1,
        0, 0, 0, 0, 0, 0, 0, 0, 0,
        3, 0x3A, 0, 60, 0x11, 0, 0x21, 0xF2};
    EXPECT_EQ(Dataset::ConstructCommand(panel), expected);
    // The test never sets the two line thresholds; 70 must stand both in the payload's fifth and
    // sixth bytes and in the shared record.
    EXPECT_EQ(p.IR_LINE_L_Value_Threshold, 70);
    EXPECT_EQ(p.IR_LINE_R_Value_Threshold, 70);
}

TEST_F(RobotPackets, AnEmptyPanelGivesThirtyFiveBytesEndingInNoModules) {
    const auto payload = Dataset::ConstructCommand(std::vector<RJs_periph_data>(7));
    // Guards the read of offset 34, the module count that follows the fixed bytes.
    ASSERT_EQ(payload.size(), 35u);
    EXPECT_EQ(payload[34], 0);
    EXPECT_EQ(Dataset::ConstructCommand(), payload) << "with no port panel no module is placed";
}

}  // namespace
