// The play/stop button held long over the USB cable, as the fake robot on a pty hears it.
#include <gtest/gtest.h>

#include "RobotOnPty.h"
#include "robot/SerialPortManager.h"

namespace {

class RobotUsbLongPress : public ::testing::Test, protected robot_scene_test::RobotOnPty {};

TEST_F(RobotUsbLongPress, TheButtonIsHeldThreeSecondsThenLetGo) {
    ASSERT_TRUE(connect());
    SerialPortManager::instance->_play_long_press();
    harness.step(0.1);
    EXPECT_EQ(robot.count("VB:100100"), 1u);
    harness.step(2.8);
    EXPECT_EQ(robot.count("VB:100000"), 0u);
    harness.step(0.2);
    EXPECT_EQ(robot.count("VB:100000"), 1u);
    harness.step(0.1);
    EXPECT_EQ(robot.count("VB:000000"), 1u);
}

}  // namespace
