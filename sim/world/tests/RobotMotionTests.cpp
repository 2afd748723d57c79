// A robot on the test floor driven by its motors: the distance its wheels give, the same trace on
// every run, turns seen by the compass, and the touch sensor meeting a wall.
#include <cmath>
#include <cstring>
#include <vector>

#include "RobotScene.h"
#include "sim/world/MotorController.h"

namespace robot_test {
namespace {

using Motion = RobotScene;

TEST_F(Motion, TwoMotorsAtFullSpeedCoverWhatTheirWheelsGiveInOneSecond) {
    place("kalmo");
    const Vec3 start = position();
    auto& wheel = *part_named("R_Motor").get_component<MotorController>();
    drive(100, 100);
    steps(50);
    // The wheel turns speed / Speed_Control degrees a step; rolled out on its radius that is the
    // distance a second of steps should cover.
    const float degrees_per_second = 100 / wheel.Speed_Control / wheel.Rotate_Control / static_cast<float>(step_seconds);
    const float expected = degrees_per_second * 3.14159265f / 180 * model_named("kalmo").parts[1].wheel_radius;
    const Vec3 moved = position() - start;
    EXPECT_NEAR(moved.z, expected, expected * 0.05f);
    EXPECT_NEAR(moved.x, 0, 0.1f);
    EXPECT_NEAR(position().y, start.y, 0.05f);
}

// Each run has a scene and engine of its own, so this test has no fixture (one engine at a time).
TEST(MotionRuns, TheSameRunGivesTheSameTraceToTheLastBit) {
    auto run = [] {
        struct Run : RobotScene {
            void TestBody() override {}
        } scene;
        scene.place("dorv");
        std::vector<float> trace;
        scene.drive(100, 60);
        for (int i = 0; i < 75; ++i) {
            if (i == 40) scene.drive(-50, 100);
            scene.steps(1);
            const Vec3 p = scene.position();
            const engine::Quat q = scene.robot->transform().world_rotation();
            trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return trace;
    };
    const std::vector<float> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

TEST_F(Motion, OppositeWheelSpeedsTurnTheCompassHeadingTheRightWay) {
    place("dorv");
    const int compass = slot_of(ComponentType::i_COMPASS);
    steps(1);
    const double at_rest = manager->CheckSensor(compass);
    EXPECT_LT(std::min(at_rest, 360 - at_rest), 0.5);
    drive(100, -100);  // left forward, right back: a turn to the right, clockwise from above
    steps(10);
    const double right_turn = manager->CheckSensor(compass);
    EXPECT_GT(right_turn, 20);
    EXPECT_LT(right_turn, 120);
    drive(-100, 100);
    steps(20);
    const double left_turn = manager->CheckSensor(compass);
    EXPECT_GT(left_turn, 240);
    EXPECT_LT(left_turn, 350);
    // Kept upright throughout.
    const Vec3 up = robot->transform().world_rotation().rotate({0, 1, 0});
    EXPECT_NEAR(up.y, 1, 1e-4f);
}

TEST_F(Motion, TheTouchSensorIsPressedDrivingIntoAWallAndFreedBackingOff) {
    place("kalmo");
    const int touch = slot_of(ComponentType::i_TOUCH);
    wall({0, 2, 12}, {20, 4, 1});
    EXPECT_EQ(manager->CheckSensor(touch), 0);
    drive(100, 100);
    bool pressed = false;
    for (int i = 0; i < 100 && !pressed; ++i) {
        steps(1);
        pressed = manager->CheckSensor(touch) == 1;
    }
    ASSERT_TRUE(pressed);
    steps(10);
    EXPECT_EQ(manager->CheckSensor(touch), 1);
    EXPECT_LT(position().z, 12 - 0.5f - 2.5f + 0.1f);  // the body stops at the wall
    drive(-100, -100);
    steps(25);
    EXPECT_EQ(manager->CheckSensor(touch), 0);
}

}  // namespace
}  // namespace robot_test
