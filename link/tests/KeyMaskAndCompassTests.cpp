// The key mask's positions and frames, and the brake after a compass calibration, against a fake
// board on a pty.
#include "UsbLinkFixture.h"

#include "app/shared/BoardFlags.h"
#include "engine/ui/Dropdown.h"
#include "link/Compass_Calibration.h"
#include "link/KeyMask.h"

namespace usb_test {
namespace {

// positions holds the two key numbers expected for a direction and a port pair; {0, 0} is the
// answer when the direction, the pair or the board is not recognised.
struct PositionCase {
    const char* direction;
    const char* pair;
    bool dorv, veka, sarvento;
    std::pair<int, int> positions;
};

TEST(KeyMaskPositions, FollowTheBoardAndThePair) {
    // The pair is matched as written: "A-C" is known, but "C-A" gives {0, 0}. The Dorv gives {0,
    // 3} for forward with A-B and with B-C alike, while the other boards' keys depend on the pair.
    const PositionCase cases[] = {
        {"FORWARD", "A-B", true, false, false, {0, 3}},  {"FORWARD", "B-C", true, false, false, {0, 3}},
        {"BACKWARD", "A-B", true, false, false, {2, 1}}, {"RIGHT", "A-B", false, true, false, {3, 4}},
        {"LEFT", "A-C", false, true, false, {0, 2}},     {"FORWARD", "B-C", false, false, true, {1, 5}},
        {"BACKWARD", "B-C", false, true, false, {4, 2}}, {"FORWARD", "C-A", false, true, false, {0, 0}},
        {"UP", "A-B", false, true, false, {0, 0}},       {"FORWARD", "A-B", false, false, false, {0, 0}},
    };
    for (const PositionCase& c : cases) {
        BoardFlags board;
        board._isDorv = c.dorv;
        board._isVeka = c.veka;
        board._isSarvento = c.sarvento;
        EXPECT_EQ(KeyMask::Gamepad_Positions(c.direction, c.pair, board), c.positions) << c.direction << " " << c.pair;
    }
}

TEST(KeyMaskText, IsFourHexDigitsHighByteFirst) {
    std::string mask = KeyMask::RELEASED;
    // Key 0 is the last character of the text. Keys 0 and 4 set the first and fifth characters
    // from the right, binary 10001, which is 0011 in hex; key 11 then adds 0800.
    KeyMask::Set_Position(mask, 0, true);
    KeyMask::Set_Position(mask, 4, true);
    EXPECT_EQ(mask, "0000000000010001");
    EXPECT_EQ(KeyMask::To_Hex(mask), "0011");
    KeyMask::Set_Position(mask, 11, true);
    EXPECT_EQ(KeyMask::To_Hex(mask), "0811");
    // Keys run from 0 to 15, one for each character. Key 16 must neither lengthen the text nor
    // write outside it, so only the release of key 0 shows: 0811 becomes 0810.
    KeyMask::Set_Position(mask, 16, true);  // no such key
    KeyMask::Set_Position(mask, 0, false);
    EXPECT_EQ(KeyMask::To_Hex(mask), "0810");
}

// Keeps the order of arrival, so the index in the result tells which frame the board got first.
std::vector<FakeController::Frame> frames_of(const FakeController& fake, std::uint8_t command) {
    std::vector<FakeController::Frame> found;
    for (const auto& frame : fake.received())
        if (frame.command == command) found.push_back(frame);
    return found;
}

TEST_F(UsbLinkFixture, AMaskGoesOutOnTheConnectedUsbLink) {
    build(Edition::Veka, 1);
    ASSERT_TRUE(connect());
    std::string mask = KeyMask::RELEASED;
    KeyMask::Set_Position(mask, 0, true);
    KeyMask::Set_Position(mask, 4, true);
    KeyMask::Send(mask);
    harness.frames(3);
    const auto masks = frames_of(fake(0), 0x4C);
    ASSERT_EQ(masks.size(), 1u);
    // Keys 0 and 4 make 0x0011, sent with the high byte first.
    EXPECT_EQ(masks[0].data, (std::vector<std::uint8_t>{0x00, 0x11}));
    EXPECT_TRUE(masks[0].crc_ok);
}

// Connects a Veka board with a Compass_Calibration in the scene. Its dropdown decides how the
// robot is turned: option 0 by its own motors, option 1 by hand.
class CompassBrake : public UsbLinkFixture {
protected:
    Compass_Calibration* compass = nullptr;
    void SetUp() override {
        build(Edition::Veka, 1);
        auto& object = engine::SceneObject::create("Compass_Calibration");
        compass = &object.add_component<Compass_Calibration>();
        compass->Motors_Configuration = &object.add_component<engine::ui::Dropdown>();
        compass->Motors_Configuration->add_options(std::vector<std::string>{"Turns by itself", "By hand"});
        harness.frames(1);
        ASSERT_TRUE(connect());
    }
    // The calibration runs on the board and its reply comes back.
    void calibrate() {
        functions->Calibrate_Magnetometer_Sensors();
        harness.step(0.7);
        // The request has to be on the board before the reply is played, so that the reply answers
        // a calibration that is under way.
        ASSERT_EQ(fake(0).count(0x4B), 1u);
        const std::uint8_t value[] = {0x01};
        ports[0]->pty.write_master(FakeController::frame(2, 0x4B, value));
        // The reply is written on the pty's master side. Waiting until the slave side is readable
        // keeps the three frames below from running out before the bytes have arrived.
        ASSERT_TRUE(ports[0]->pty.wait_slave_readable(1000));
        harness.frames(3);
    }
};

TEST_F(CompassBrake, BothDriveMotorsBrakeWhenTheCalibrationEnds) {
    calibrate();
    ASSERT_EQ(fake(0).count(0x55), 1u) << "the offsets are asked for first";
    const auto motors = frames_of(fake(0), 0x04);
    // The dropdown is left at its starting option here. Each drive motor gets a frame of its own,
    // and the two differ only in the first data byte, 0 and then 1.
    ASSERT_EQ(motors.size(), 2u);
    EXPECT_EQ(motors[0].data, (std::vector<std::uint8_t>{0x00, 0x30, 0x00, 0x00, 0x00}));
    EXPECT_EQ(motors[1].data, (std::vector<std::uint8_t>{0x01, 0x30, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(motors[0].crc_ok && motors[1].crc_ok);
}

TEST_F(CompassBrake, TurnedByHandNothingBrakes) {
    compass->Motors_Configuration->set_value(1);
    calibrate();
    // The offsets are still asked for after a turn by hand; only the motor frames are left out.
    EXPECT_EQ(fake(0).count(0x55), 1u);
    EXPECT_EQ(fake(0).count(0x04), 0u);
}

}  // namespace
}  // namespace usb_test
