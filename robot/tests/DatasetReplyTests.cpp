// The robot's replies read into the shared records, and what a short, long or garbled one leaves.
#include <gtest/gtest.h>

#include "RobotBytes.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"

namespace {

using robot_test::bytes;

// The parsers write into Dataset's static records, and several tests check that a refused reply
// left them alone, so each test has to start from the reset values.
class RobotReplies : public ::testing::Test {
protected:
    void SetUp() override { robot_test::reset_robot_state(); }
    void TearDown() override { robot_test::reset_robot_state(); }

    // A live-data content with distinct values at the documented offsets and the modules after it.
    static std::vector<std::uint8_t> live_data(const std::vector<std::uint8_t>& modules = {}, std::uint8_t count = 0) {
        // Offsets 0 to 60 are the fixed part, with the module count last. The count is passed
        // apart from the module bytes so that a test can make the two disagree.
        std::vector<std::uint8_t> content(61, 0);
        content[0] = 2;                        // status
        content[1] = 11;                       // rear obstacle
        content[6] = 0b101;                    // IR digital states
        content[9] = 200;                      // left colour, blue
        // Low byte first: 4 + 3 * 256 = 772. Read the other way round it would be 1027.
        content[14] = 0x04, content[15] = 0x03;  // left wheel position 772
        content[22] = 0x2C, content[23] = 0x01;  // distance 300
        content[25] = 3;                       // battery half
        content[31] = 255;                     // front light red
        content[36] = 0x70, content[37] = 0x03;  // speaker 880
        // Read as a signed 16-bit number this would come out as -1.
        content[48] = 0xFF, content[49] = 0xFF;  // acceleration 65535, unsigned
        // A marker: one test searches the whole description for "99" and expects not to find it,
        // so no other value set here may contain those digits.
        content[50] = 99;                      // not evaluated
        content[60] = count;
        content.insert(content.end(), modules.begin(), modules.end());
        return content;
    }
};

TEST_F(RobotReplies, AWhoAmIFillsTheRecord) {
    // In order: hardware model, hardware version, ESP32 firmware, STM32 firmware. The values
    // differ so that two swapped fields would be noticed.
    std::vector<std::uint8_t> content = {1, 2, 9, 3};
    const std::string name = "Quillan";
    content.insert(content.end(), name.begin(), name.end());
    // The four numbers and seven letters take 11 bytes; 13 zeros fill up the 24 that a who-am-I
    // content must have.
    content.resize(24, 0);
    const auto text = Dataset::AnalyzePacket_WhoAmI(content);
    ASSERT_TRUE(text);
    // Each byte is described as its offset in brackets, its value and a space, five characters
    // here, so the four numbers take 20.
    EXPECT_EQ(text->substr(0, 20), "[0]1 [1]2 [2]9 [3]3 ");
    EXPECT_EQ(Dataset::who_am_i_data.Hardware_Model, 1);
    EXPECT_EQ(Dataset::who_am_i_data.Hardware_Version, 2);
    EXPECT_EQ(Dataset::who_am_i_data.Firmware_Version_ESP32, 9);
    EXPECT_EQ(Dataset::who_am_i_data.Firmware_Version_STM32, 3);
}

TEST_F(RobotReplies, AWhoAmIOfTheWrongLengthChangesNothing) {
    // One byte too many is refused just like too few. The filler 7 would show in the record if a
    // refused reply were partly stored, because the reset leaves the model at 0.
    for (std::size_t size : {0u, 3u, 25u}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(Dataset::AnalyzePacket_WhoAmI(std::vector<std::uint8_t>(size, 7)));
        EXPECT_EQ(Dataset::who_am_i_data.Hardware_Model, 0);
    }
}

TEST_F(RobotReplies, ALiveDataReplyFillsTheRecordLittleEndianAndUnsigned) {
    const auto text = Dataset::AnalyzePacket_ReadLiveData(live_data());
    ASSERT_TRUE(text);
    const internal_periph_data_t& p = Dataset::per_internal;
    EXPECT_EQ(p.Device_Status, 2);
    EXPECT_EQ(p.IR_BACK_Value, 11);
    EXPECT_EQ(p.IRs_Digital_Values, 0b101);
    EXPECT_EQ(p.COLOR_LINE_L_Blue_Value, 200);
    EXPECT_EQ(p.Wheel_L_Live_Position, 772);
    EXPECT_EQ(p.Ultrasonic_Distance, 300);
    EXPECT_EQ(p.Rechargeable_Battery_Status, 3);
    EXPECT_EQ(p.RGB_Front_R, 255);
    EXPECT_EQ(p.Speaker, 880);
    EXPECT_EQ(p.Orientation_Acceleration, 65535);
    EXPECT_EQ(p.RJs_Attached, 0);
    EXPECT_NE(text->find("[Device_Status]2 "), std::string::npos);
    EXPECT_NE(text->find("[Wheel_L_Live_Position]772 "), std::string::npos);
    EXPECT_EQ(text->find("99"), std::string::npos) << "bytes 50 to 59 are not described";
}

TEST_F(RobotReplies, ModuleEntriesAreReadByTheirType) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> entry;
        SimulatorBlock_ID id;
        int type, port, state, data0, data1, int0;
    };
    // The first byte holds the low four bits of the type and then the port: 0x3A is type 3 on port
    // 10. In the second, the high nibble is the first data value, bit 0 adds 16 to the type, and a
    // 6 in the remaining low bits means calibrating: 0x16 gives data 1, calibrating. Further bytes
    // depend on the type, such as 0x2C, 0x01 for a distance of 300.
    const Case cases[] = {
        {"touch, pressed", {0x1A, 0x30}, SimulatorBlock_ID::SimpleTouchSensor, 1, 10, PER_STATE_RUNNING, 3, 0, 0},
        {"LED, on", {0x21, 0x10}, SimulatorBlock_ID::Led, 2, 1, PER_STATE_RUNNING, 1, 0, 0},
        {"IR v1 with its threshold", {0x3A, 0x16, 60}, SimulatorBlock_ID::IRObject, 3, 10, per_state_calibrating, 1, 60, 0},
        {"IR v2, threshold not kept", {0x41, 0x00, 50}, SimulatorBlock_ID::Empty, 4, 1, PER_STATE_RUNNING, 0, 0, 0},
        {"distance v1", {0x5A, 0x00, 0x2C, 0x01}, SimulatorBlock_ID::Ultrasonic, 5, 10, PER_STATE_RUNNING, 0, 0, 300},
        {"motor with encoder", {0xB1, 0x00, 1, 2, 3}, SimulatorBlock_ID::Empty, 11, 1, PER_STATE_RUNNING, 0, 0, 0},
        {"IR v3 with its colour", {0xDA, 0x10, 10, 20, 30, 40}, SimulatorBlock_ID::Empty, 13, 10, PER_STATE_RUNNING, 1, 10, 0},
        {"type 17: high nibble 1 and bit 0 of the state byte", {0x11, 0x01}, SimulatorBlock_ID::Empty, 17, 1, PER_STATE_RUNNING, 0, 0, 0},
        {"state byte 7: type bit 4 and calibrating", {0x01, 0x07}, SimulatorBlock_ID::Empty, 16, 1, per_state_calibrating, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Success also proves the entry's length for its type, since a reply with bytes missing or
        // left over is refused.
        ASSERT_TRUE(Dataset::AnalyzePacket_ReadLiveData(live_data(c.entry, 1)));
        // Still one module after every round: a reply that has modules replaces the list and does
        // not add to it.
        ASSERT_EQ(Dataset::per_internal.per_RJs.size(), 1u);
        const RJs_periph_data& m = Dataset::per_internal.per_RJs[0];
        EXPECT_EQ(m.ID, c.id);
        EXPECT_EQ(m.type, c.type);
        EXPECT_EQ(m.port, c.port);
        EXPECT_EQ(m.state, c.state);
        EXPECT_EQ(m.RJ_data[0], c.data0);
        EXPECT_EQ(m.RJ_data[1], c.data1);
        EXPECT_EQ(m.RJ_int_data[0], c.int0);
    }
}

TEST_F(RobotReplies, SeveralModulesFollowEachOther) {
    // The IR entry takes three bytes and the LED entry two. If the threshold were not consumed, 70
    // would be read as the next module's first byte.
    ASSERT_TRUE(Dataset::AnalyzePacket_ReadLiveData(live_data({0x3A, 0x00, 70, 0x21, 0x10}, 2)));
    ASSERT_EQ(Dataset::per_internal.per_RJs.size(), 2u);
    EXPECT_EQ(Dataset::per_internal.per_RJs[0].RJ_data[1], 70);
    EXPECT_EQ(Dataset::per_internal.per_RJs[1].ID, SimulatorBlock_ID::Led);
}

TEST_F(RobotReplies, AReplyWithoutModulesKeepsTheLastList) {
    ASSERT_TRUE(Dataset::AnalyzePacket_ReadLiveData(live_data({0x21, 0x10}, 1)));
    ASSERT_TRUE(Dataset::AnalyzePacket_ReadLiveData(live_data()));
    // After a reply without modules the count and the list disagree, so the list's size does not
    // tell how many modules are attached now.
    EXPECT_EQ(Dataset::per_internal.RJs_Attached, 0);
    EXPECT_EQ(Dataset::per_internal.per_RJs.size(), 1u);
}

TEST_F(RobotReplies, AShortLongOrCutLiveDataReplyLeavesEveryFieldAsItWas) {
    // The state that must survive every refused reply below: rear obstacle 11 and one module.
    // Nothing is reset between the cases.
    ASSERT_TRUE(Dataset::AnalyzePacket_ReadLiveData(live_data({0x21, 0x10}, 1)));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> content;
    };
    std::vector<std::uint8_t> fresh = live_data();
    // Each broken reply carries 99 where the accepted one had 11, so a parser that stored fields
    // before checking the whole length would be caught.
    fresh[1] = 99;
    // A distance module needs four bytes; the high byte of its distance is missing here.
    std::vector<std::uint8_t> cut_module = live_data({0x5A, 0x00, 0x2C}, 1);
    cut_module[1] = 99;
    std::vector<std::uint8_t> missing_module = live_data({}, 2);
    missing_module[1] = 99;
    // An LED entry ends after two bytes, so the third belongs to no module.
    std::vector<std::uint8_t> too_long = live_data({0x21, 0x10, 0x00}, 1);
    too_long[1] = 99;
    const Case cases[] = {
        {"one byte short", std::vector<std::uint8_t>(fresh.begin(), fresh.end() - 1)},
        {"empty", {}},
        {"a module cut off", cut_module},
        {"fewer modules than it says", missing_module},
        {"a byte after the modules", too_long},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Dataset::AnalyzePacket_ReadLiveData(c.content));
        EXPECT_EQ(Dataset::per_internal.IR_BACK_Value, 11);
        EXPECT_EQ(Dataset::per_internal.RJs_Attached, 1);
        EXPECT_EQ(Dataset::per_internal.per_RJs.size(), 1u);
    }
}

TEST_F(RobotReplies, AManualStepsReplyIsFourDigits) {
    // The first two digits are the movement steps, the last two the rotation steps.
    ASSERT_EQ(Dataset::AnalyzePacket_ManualStepsAndDegrees(bytes("1418")), "1418");
    EXPECT_EQ(Dataset::MANUAL_STEPS_MOVEMENT, 14);
    EXPECT_EQ(Dataset::MANUAL_STEPS_ROTATE, 18);
    // Too short, not all digits, too long and empty: each is refused, and both step counts keep
    // the values read above.
    for (const char* wrong : {"141", "14a8", "14189", ""}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(Dataset::AnalyzePacket_ManualStepsAndDegrees(bytes(wrong)));
        EXPECT_EQ(Dataset::MANUAL_STEPS_MOVEMENT, 14);
        EXPECT_EQ(Dataset::MANUAL_STEPS_ROTATE, 18);
    }
}

TEST_F(RobotReplies, TheProgramRunningFlagAnnouncesOnlyChanges) {
    int raised = 0;
    // The handler refers to raised, which is declared first and therefore outlives the
    // subscription.
    auto subscription = EventManager::OnVYNProgramIsPlaying.add([&](bool) { ++raised; });
    // The flag is false after the reset, so the first call is a change and the repeated one stays
    // silent.
    Dataset::VYN_PROGRAM_IS_RUNNING(true);
    Dataset::VYN_PROGRAM_IS_RUNNING(true);
    EXPECT_EQ(raised, 1);
    Dataset::VYN_PROGRAM_IS_RUNNING(false);
    EXPECT_EQ(raised, 2);
}

}  // namespace
