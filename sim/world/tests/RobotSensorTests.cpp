// The sensors reading the scene around a robot on the test floor: the ultrasonic distance to a
// wall, the IR sensor over a printed line and paper, the colour sensor over coloured patches.
#include <array>

#include "RobotScene.h"
#include "sim/world/ColourSensorController.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/UltrasonicController.h"

namespace robot_test {
namespace {

using Sensors = RobotScene;

TEST_F(Sensors, TheUltrasonicSensorReadsAWallsDistanceAndNineNineNineWithNothingInRange) {
    place("kalmo");
    const int sonar = slot_of(ComponentType::i_ULTRASONIC);
    steps(1);
    EXPECT_EQ(manager->CheckSensor(sonar), 999);
    const float sensor_z = part_named("Ultrasonic").transform().world_position().z;
    // Its face 10 scene units ahead: 40 cm at 2.5 scene units per 10 cm.
    wall({0, 2, sensor_z + 10 + 0.5f}, {20, 4, 1});
    steps(1);
    EXPECT_NEAR(manager->CheckSensor(sonar), 40, 1);
    const auto& line = *part_named("Ultrasonic").get_component<UltrasonicController>()->lineRender;
    EXPECT_EQ(line.material->tint_color.g, 1);
    // Out of its 50-unit range nothing is seen.
    SceneObject::destroy_immediate(*SceneObject::find("Wall"));
    wall({0, 2, sensor_z + 60}, {20, 4, 1});
    steps(1);
    EXPECT_EQ(manager->CheckSensor(sonar), 999);
    EXPECT_EQ(line.material->tint_color.r, 1);
}

TEST_F(Sensors, TheUltrasonicSensorIgnoresPiecesAndTakesTheNearestOfItsThreeRays) {
    place("kalmo");
    const int sonar = slot_of(ComponentType::i_ULTRASONIC);
    const float sensor_z = part_named("Ultrasonic").transform().world_position().z;
    wall({-0.6f, 2, sensor_z + 5.5f}, {0.4f, 4, 1}).set_tag("Piece");  // before the left-hand ray only
    wall({0.6f, 2, sensor_z + 20.5f}, {0.4f, 4, 1});                    // before the right-hand ray only
    wall({0, 2, sensor_z + 30.5f}, {20, 4, 1});
    steps(1);
    EXPECT_NEAR(manager->CheckSensor(sonar), 80, 1);
}

// Every model with an ultrasonic sensor, from a wall its body touches to one past its range. The
// distance counts from the sensor; a wall against the body, which the sensor stands out of, reads 0.
struct SonarOfEveryModel : RobotScene, ::testing::WithParamInterface<std::string> {
    UltrasonicController& sonar() const {
        for (RobotComponent* p : robot->Parts)
            if (auto* found = p->get_component<UltrasonicController>()) return *found;
        throw std::logic_error("no ultrasonic sensor");
    }
};

TEST_P(SonarOfEveryModel, AWallReadsItsDistanceFromTouchingTheBodyToTheRange) {
    place(GetParam());
    UltrasonicController& sensor = sonar();
    const float sensor_z = sensor.transform().world_position().z;
    struct Case {
        float ahead;  // scene units from the sensor to the wall's face
        double reading;
    } cases[] = {{5, 20}, {12.5f, 50}, {25, 100}, {49, 196}, {51, 999}};
    for (const Case& c : cases) {
        SceneObject& w = wall({0, 2, sensor_z + c.ahead + 0.5f}, {20, 4, 1});
        steps(1);
        EXPECT_NEAR(sensor.isSensedDistanced, c.reading, 1) << c.ahead << " units ahead";
        SceneObject::destroy_immediate(w);
    }
    // Driven into a wall until the body stops against it.
    const float body_front = position().z + model_named(GetParam()).body_size.z / 2;
    wall({0, 2, body_front + 3 + 0.5f}, {20, 4, 1});
    drive(60, 60);
    steps(150);
    ASSERT_NEAR(position().z + model_named(GetParam()).body_size.z / 2, body_front + 3, 0.2f) << "the body touches the wall";
    EXPECT_NEAR(sensor.isSensedDistanced, 0, 1);
    EXPECT_EQ(sensor.lineRender->material->tint_color.g, 1) << "the ray shows the wall is seen";
}

INSTANTIATE_TEST_SUITE_P(Models, SonarOfEveryModel,
                         ::testing::Values("dorv", "kalmo", "quillan", "quillan_writer", "qvt_dorv", "sarvento", "veka"));

TEST_F(Sensors, TheIRSensorSeesWhitePaperAndNotABlackLine) {
    FloorPicture floor;
    floor.paint(-200, 0, 200, 4, Color::black());   // a line across the track at z 0 to 4
    floor.paint(-200, 30, 200, 34, Color::red());   // and a red one further on
    place("kalmo", floor.picture);
    const int ir = slot_of(ComponentType::i_IR);
    const float sensor_z = part_named("IR_Line").transform().world_position().z;
    ASSERT_NEAR(sensor_z, 2, 0.2f);
    struct Case {
        float robot_z;
        double reading;
    } cases[] = {{0, 0}, {-10, 1}, {30, 0}, {50, 1}};
    for (const Case& c : cases) {
        robot->map_position = {0, 0, c.robot_z};
        robot->ResetPosition();
        steps(2);
        EXPECT_EQ(manager->CheckSensor(ir), c.reading) << "robot at z " << c.robot_z;
    }
}

TEST_F(Sensors, TheIRSensorReadsZeroWithNothingInItsRangeAndOneFacingABox) {
    place("lifton");
    const int ir = part_named("IR_Front").port_slot();
    steps(1);
    EXPECT_EQ(manager->CheckSensor(ir), 0);
    const Vec3 at = part_named("IR_Front").transform().world_position();
    wall({at.x, 2, at.z + 2}, {1, 4, 1});
    steps(1);
    EXPECT_EQ(manager->CheckSensor(ir), 1);
    // A range typed and not yet accepted draws the ray longer but does not see further.
    auto& sensor = *part_named("IR_Front").get_component<IRSensorController>();
    SceneObject::destroy_immediate(*SceneObject::find("Wall"));
    wall({at.x, 2, at.z + 5}, {1, 4, 1});
    sensor.PreferredIR_Threshold = "2";
    steps(1);
    EXPECT_EQ(manager->CheckSensor(ir), 0);
    EXPECT_NEAR(sensor.lineRender->get_position(1).z, 2 * sensor.unitRatio, 1e-4f);
}

TEST_F(Sensors, TheColourSensorReadsTheColourOfThePatchBelowIt) {
    FloorPicture floor;
    floor.paint(-50, -10, -30, 10, Color::red());
    floor.paint(-10, -10, 10, 10, Color::green());
    floor.paint(30, -10, 50, 10, Color{0, 0, 1, 1});
    place("dorv", floor.picture, {-40, 0, -1.5f});
    const int colour = slot_of(ComponentType::i_COLOUR);
    struct Case {
        float x;
        std::array<double, 3> rgb;
    } cases[] = {{-40, {255, 0, 0}}, {0, {0, 255, 0}}, {40, {0, 0, 255}}, {80, {255, 255, 255}}};
    for (const Case& c : cases) {
        robot->map_position = {c.x, 0, -1.5f};
        robot->ResetPosition();
        steps(2);
        const auto reading = manager->CheckColourSensor(colour);
        ASSERT_TRUE(reading);
        EXPECT_EQ(*reading, c.rgb) << "robot at x " << c.x;
    }
    EXPECT_FALSE(manager->CheckColourSensor(slot_of(ComponentType::i_COMPASS)));
}

TEST_F(Sensors, TheColourSensorReadsAPlainSurfacesMaterialAndWhiteOverNothing) {
    place("dorv");
    auto& sensor = *part_named("Colour").get_component<ColourSensorController>();
    sensor.type = DetectType::MESH;
    steps(1);
    // The floor's own colour is white.
    EXPECT_EQ(sensor.isSensedColour, (std::array<double, 3>{255, 255, 255}));
    robot->transform().set_local_position({0, 30, 0});  // lifted far off the floor
    harness.frame(0);
    sensor.isSensedColour = {0, 0, 0};
    steps(1);
    EXPECT_EQ(sensor.isSensedColour, (std::array<double, 3>{255, 255, 255}));
}

TEST_F(Sensors, NothingIsSensedWhileThePlayerPageIsHiddenAndReadingsKeepTheirLastValue) {
    place("kalmo");
    const int sonar = slot_of(ComponentType::i_ULTRASONIC);
    const float sensor_z = part_named("Ultrasonic").transform().world_position().z;
    wall({0, 2, sensor_z + 10.5f}, {20, 4, 1});
    steps(1);
    ASSERT_NEAR(manager->CheckSensor(sonar), 40, 1);
    simulation->PlayerLeft();
    SceneObject::destroy_immediate(*SceneObject::find("Wall"));
    steps(3);
    EXPECT_NEAR(manager->CheckSensor(sonar), 40, 1);
}

}  // namespace
}  // namespace robot_test
