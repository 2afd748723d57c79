// The Quillan robot's built-in parts: its lights, its IR and colour sensors sensing in the
// simulator, and the same parts as a mirror that only shows what a real robot reports.
#include "RobotScene.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "sim/world/Quillan_ColourSensorController.h"
#include "sim/world/Quillan_IRSensorController.h"
#include "sim/world/Quillan_LightsController.h"
#include "sim/world/UltrasonicController.h"

namespace robot_test {
namespace {

using Quillan = RobotScene;

Color body_colour(const engine::world::Light& lamp) {
    return lamp.object().parent()->get_component<engine::world::MeshRenderer>()->shared_material->color;
}

TEST_F(Quillan, ItsLightsShowTheirColourAndTurnGreyWhenOff) {
    place("quillan");
    auto& front = *part_named("FrontLights").get_component<Quillan_FrontLightsController>();
    auto& rear = *part_named("RearLights").get_component<Quillan_RearLightsController>();
    ASSERT_EQ(front.LightComponents.size(), 2u);
    manager->SetQuillanFrontLightsRGB(255, 0, 0);
    for (auto& lamp : front.LightComponents) {
        EXPECT_TRUE(lamp->enabled());
        EXPECT_EQ(lamp->color, Color::red());
        EXPECT_EQ(body_colour(*lamp), Color::red());
    }
    for (auto& lamp : rear.LightComponents) EXPECT_FALSE(lamp->enabled());
    manager->SetQuillanRearLightsRGB(0, 0, 255);
    EXPECT_EQ(rear.Blue(), 255);
    manager->SetQuillanFrontLightsRGB(0, 0, 0);
    for (auto& lamp : front.LightComponents) {
        EXPECT_FALSE(lamp->enabled());
        EXPECT_EQ(body_colour(*lamp), Color::grey());
    }
}

TEST_F(Quillan, ItsBuiltInSensorsAreListedInOrderAndSenseTheFloor) {
    FloorPicture floor;
    floor.paint(-200, -200, 0, 200, Color::black());  // black on the left half, white on the right
    floor.paint(0, -200, 200, 200, Color{0, 0, 1, 1});
    place("quillan", floor.picture);
    ASSERT_EQ(manager->InternalSensors.size(), 8u);
    EXPECT_EQ(manager->InternalSensors.front()->Type, ComponentType::i_quil_ULTRASONIC);
    steps(2);
    // InternalSensors order: ultrasonic, IR rear, front right, front left, bottom left, bottom right, colours.
    EXPECT_EQ(manager->CheckInternalSensors(0), 999);
    EXPECT_EQ(manager->CheckInternalSensors(4), 0);  // bottom left over black
    EXPECT_EQ(manager->CheckInternalSensors(5), 0);  // bottom right over blue
    EXPECT_EQ(*manager->CheckInternalColorSensors(6), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(*manager->CheckInternalColorSensors(7), (std::array<double, 3>{0, 0, 255}));
    EXPECT_FALSE(manager->CheckInternalColorSensors(0));
    const float front_z = part_named("Ultrasonic").transform().world_position().z;
    wall({0, 2, front_z + 1.5f}, {10, 4, 1});
    steps(2);
    EXPECT_EQ(manager->CheckInternalSensors(2), 1);  // front right sees the wall
    EXPECT_NEAR(manager->CheckInternalSensors(0), 4, 1);
}

TEST_F(Quillan, ASensingIRPartPulsesOnceWhileItSees) {
    place("quillan");
    auto& ir = *part_named("IR_FrontLeft").get_component<Quillan_IRSensorController>();
    ASSERT_TRUE(ir.VisualAnimator);
    ir.component_mode = Component_Mode::SIMULATOR_3D_MODE;
    ir.Set_IsSensed(true);
    ir.Set_IsSensed(true);
    EXPECT_TRUE(ir.isAnimPlaying);
    EXPECT_EQ(ir.VisualAnimator->plays(), 1);
    steps(30);  // 0.6 s: one pulse of 0.5 s played again
    EXPECT_EQ(ir.VisualAnimator->plays(), 2);
    ir.Set_IsSensed(false);
    steps(30);
    EXPECT_FALSE(ir.isAnimPlaying);
    // A part without a pulse senses without one.
    auto& bottom = *part_named("IR_BottomLeft").get_component<Quillan_IRSensorController>();
    EXPECT_FALSE(bottom.VisualAnimator);
    bottom.Set_IsSensed(true);
    EXPECT_EQ(bottom.isSensed, 1);
}

TEST_F(Quillan, InMirrorModeThePartsOnlyShowWhatIsPushedIntoThem) {
    TestFloor::build();
    Robot& mirror = RobotBuilder::build(model_named("quillan"), nullptr, Component_Mode::SIMULATOR_3D_MODE);
    manager = &SceneObject::create("RobotManager").add_component<RobotManager>();
    manager->ActiveRobot = robot = &mirror;
    SceneObject::create("Simulator").add_component<SimulationManager>().playbackState = PlaybackState::STOPPED;
    steps(5);
    auto& ir = *part_named("IR_BottomLeft").get_component<Quillan_IRSensorController>();
    auto& sonar = *part_named("Ultrasonic").get_component<UltrasonicController>();
    auto& colour = *part_named("Colour_BottomLeft").get_component<Quillan_ColourSensorController>();
    // Over white paper its own ray would read 1, and the colour sensor white.
    EXPECT_EQ(ir.isSensed, 0);
    EXPECT_EQ(colour.isSensedColour, (std::array<double, 3>{255, 255, 255}));
    colour.Set_IsSensed(1, 0, 0);
    ir.Set_Analog_Value(100);
    sonar.Set_Analog_Value(300);
    steps(5);
    EXPECT_EQ(ir.isSensed, 0);
    EXPECT_NEAR(ir.lineRender->get_position(1).z, 3, 1e-5f);
    EXPECT_NEAR(sonar.lineRender->get_position(1).z, 90, 1e-4f);
    EXPECT_EQ(colour.isSensedColour, (std::array<double, 3>{255, 0, 0}));
}

}  // namespace
}  // namespace robot_test
