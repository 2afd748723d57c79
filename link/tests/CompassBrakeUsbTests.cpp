// The brake after a compass calibration, against a fake board on a pty: the dispatcher hands the
// calibration reply on and both drive motors brake.
#include "UsbLinkFixture.h"

#include "engine/ui/Dropdown.h"
#include "link/Compass_Calibration.h"

namespace usb_test {
namespace {

// Copies the frames with this command in the order the board received them, so that a test can
// compare them by index.
std::vector<FakeController::Frame> frames_of(const FakeController& fake, std::uint8_t command) {
    std::vector<FakeController::Frame> found;
    for (const auto& frame : fake.received())
        if (frame.command == command) found.push_back(frame);
    return found;
}

class CompassBrake : public UsbLinkFixture {
protected:
    Compass_Calibration* compass = nullptr;
    // The component is wired by hand here, where the dropdown's first entry stands for a robot
    // that turns by itself and index 1 for one turned by hand. A fatal failure in SetUp keeps the
    // test body from running, so no test starts without a connection.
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
        // The request gets 0.7 seconds to pass through the queue and must have reached the board
        // exactly once before the test writes the reply itself. Waiting until the reply is
        // readable on the link's end keeps the three frames after it from running too early.
        functions->Calibrate_Magnetometer_Sensors();
        harness.step(0.7);
        ASSERT_EQ(fake(0).count(0x4B), 1u);
        const std::uint8_t value[] = {0x01};
        ports[0]->pty.write_master(FakeController::frame(2, 0x4B, value));
        ASSERT_TRUE(ports[0]->pty.wait_slave_readable(1000));
        harness.frames(3);
    }
};

TEST_F(CompassBrake, BothDriveMotorsBrakeWhenTheCalibrationEnds) {
    calibrate();
    ASSERT_EQ(fake(0).count(0x55), 1u) << "the offsets are asked for first";
    // The first data byte tells the motors apart, 0x00 then 0x01, and the other four are equal.
    // Comparing by index therefore also fixes the order of the two frames.
    const auto motors = frames_of(fake(0), 0x04);
    ASSERT_EQ(motors.size(), 2u);
    EXPECT_EQ(motors[0].data, (std::vector<std::uint8_t>{0x00, 0x30, 0x00, 0x00, 0x00}));
    EXPECT_EQ(motors[1].data, (std::vector<std::uint8_t>{0x01, 0x30, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(motors[0].crc_ok && motors[1].crc_ok);
}

// The offsets are still requested once, which shows that the reply was handled and that just the
// brake was left out.
TEST_F(CompassBrake, TurnedByHandNothingBrakes) {
    compass->Motors_Configuration->set_value(1);
    calibrate();
    EXPECT_EQ(fake(0).count(0x55), 1u);
    EXPECT_EQ(fake(0).count(0x04), 0u);
}

}  // namespace
}  // namespace usb_test
