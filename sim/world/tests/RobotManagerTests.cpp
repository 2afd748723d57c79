// The robot registry in the editor scene: choosing a robot places its blocks on the real port
// panel, another robot replaces them and the port table, a part on no valid port is skipped, and
// the keypad drives the stopped robot.
#include <memory>

#include "EditorGestures.h"
#include "RobotScene.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "link/MembraneController.h"
#include "engine/world/TextMesh.h"
#include "sim/world/BuzzerController.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/MotorController.h"

namespace robot_test {
namespace {

// Adds an editor board to the robot scene. A test that reads the panel calls open first and then
// choose, since on_panel goes through the panel's instance without checking it.
struct Registry : RobotScene {
    void open(testing_support::EditorBoard board) {
        editor = std::make_unique<testing_support::EditorGestures>(harness, board);
    }
    // Unlike place, this may be called again in one scene: the registry and the simulation manager
    // are made on the first call and kept, so a second robot meets the port table the first one
    // left. The robot must be the active one before PlayerShown runs, and the 0.2 s give the panel
    // time to follow.
    Robot& choose(const std::string& model) {
        TestFloor::build();
        if (!manager) manager = &SceneObject::create("RobotManager").add_component<RobotManager>();
        if (!simulation) simulation = &SceneObject::create("Simulator").add_component<SimulationManager>();
        robot = &RobotBuilder::build(model_named(model));
        manager->ActiveRobot = robot;
        simulation->PlayerShown();
        harness.step(0.2);
        return *robot;
    }
    // Null means the panel has no slot of that name, which differs from Empty, the answer for a
    // slot that exists but holds no block.
    SimulatorBlock_ID on_panel(const std::string& port) const {
        SceneObject* slot = port_panel::slot_named(*Panel_Animation::Instance->slots, port);
        return slot ? port_panel::component_in(*slot) : SimulatorBlock_ID::Null;
    }
    // Being a member of the derived class, it is destroyed before the harness it was built with.
    std::unique_ptr<testing_support::EditorGestures> editor;
};

TEST_F(Registry, ChoosingARobotPlacesItsPartsBlocksOnThePortPanel) {
    open(testing_support::EditorBoard::Veka);
    choose("lifton");
    using S = SimulatorBlock_ID;
    EXPECT_EQ(on_panel("A"), S::Motor);
    EXPECT_EQ(on_panel("B"), S::Motor);
    EXPECT_EQ(on_panel("C"), S::Motor);
    EXPECT_EQ(on_panel("1"), S::IRObject);
    EXPECT_EQ(on_panel("2"), S::IRObject);
    EXPECT_EQ(on_panel("3"), S::SimpleTouchSensor);
    EXPECT_EQ(on_panel("4"), S::Empty);
    // Ports A, B and C lie in slots 10, 11 and 12 of the table, so the motor on C is found at 12.
    EXPECT_EQ(manager->Ports[12]->object().name(), "Lift_Motor");

    // Choosing again reassigns the robot pointer, so the first robot is kept by reference and
    // switched off. It is not destroyed, so a leftover entry in the port table would still point
    // at a living part and could be named by the check below.
    Robot& lifton = *robot;
    lifton.object().set_active(false);
    choose("veka");
    EXPECT_EQ(on_panel("C"), S::Servo180);
    EXPECT_EQ(on_panel("1"), S::Ultrasonic);
    EXPECT_EQ(on_panel("2"), S::ColorSensor);
    EXPECT_EQ(on_panel("4"), S::Compass);
    // Nothing of the robot chosen before is left in the port table.
    for (RobotComponent* part : manager->Ports)
        if (part) EXPECT_TRUE(part->object().is_child_of(robot->object())) << part->object().name();
}

TEST_F(Registry, APartWithoutAValidPortIsSkippedWithALogLine) {
    place("kalmo");
    RobotComponent& touch = part_named("Touch");
    // No port is called G. The table was already filled when the robot was placed, so AutoConfig
    // has to run again for the new label to count.
    touch.Port = "G";
    manager->AutoConfig();
    EXPECT_TRUE(harness.logged("no valid port"));
    for (RobotComponent* part : manager->Ports) EXPECT_NE(part, &touch);
    // One part that cannot be placed does not stop the rest: the motor on A still gets its slot.
    EXPECT_TRUE(manager->Ports[10]);
}

TEST_F(Registry, APartShowsItsPortLabelAndAnIRPartItsThresholdAndRay) {
    place("kalmo");
    RobotComponent& ir = part_named("IR_Line");
    auto& sensor = *ir.get_component<IRSensorController>();
    ir.DisplayInfo(false);
    EXPECT_TRUE(ir.portTextMesh->active_self());
    EXPECT_EQ(ir.portTextMesh->get_component<engine::world::TextMesh>()->text, "1");
    EXPECT_TRUE(sensor.IRThresholdTextMesh->active_self());
    EXPECT_EQ(sensor.IRThresholdTextMesh->get_component<engine::world::TextMesh>()->text, "1");
    // The ray is shown and hidden through the alpha of its material: 1 here, 0 after HideInfo.
    EXPECT_EQ(sensor.lineRender->material->tint_color.a, 1);
    ir.PreferredPort = "2";
    sensor.PreferredIR_Threshold = "0.5";
    // Called on the part alone, yet it also clears the threshold preference held by the sensor
    // controller on the same object.
    ir.ClearPreferredSettings();
    EXPECT_EQ(ir.PreferredPort, "");
    EXPECT_EQ(sensor.PreferredIR_Threshold, "");
    ir.HideInfo();
    EXPECT_FALSE(ir.portTextMesh->active_self());
    EXPECT_FALSE(sensor.IRThresholdTextMesh->active_self());
    EXPECT_EQ(sensor.lineRender->material->tint_color.a, 0);
}

TEST_F(Registry, TheKeypadDrivesTheRobotOnlyWhilePlaybackIsStopped) {
    open(testing_support::EditorBoard::Veka);
    choose("veka");
    // Uses the keypad the scene already has and makes one only if there is none.
    MembraneController* keypad = MembraneController::Instance;
    if (!keypad) keypad = &SceneObject::create("Keypad").add_component<MembraneController>();
    auto& motor_a = *part_named("R_Motor").get_component<MotorController>();
    auto& buzzer = *part_named("Buzzer").get_component<BuzzerController>();
    const float z = position().z;
    keypad->Begin_Action(0);  // motor A clockwise: the right-hand wheel rolls forward
    EXPECT_EQ(motor_a.Motor_Speed, 100);
    EXPECT_EQ(motor_a.commanded(), 100);
    harness.step(0.3);
    // Only one wheel turns, so the robot swings round instead of going straight. Movement along
    // either axis therefore counts; x is compared with zero because the robot starts there.
    EXPECT_GT(std::abs(position().z - z) + std::abs(position().x), 0.5f);
    keypad->End_Action(0);
    EXPECT_EQ(motor_a.Motor_Speed, 0);
    keypad->Begin_Action(11);  // the buzzer key
    EXPECT_TRUE(buzzer.BuzzerState);
    EXPECT_NEAR(buzzer.BuzzerFrequency, 0.35f, 1e-6f);
    keypad->End_Action(11);
    EXPECT_NEAR(buzzer.BuzzerFrequency, 0, 1e-6f);

    // Both keys were released before playback starts, so speed and frequency are at zero and any
    // effect of the next presses would show.
    simulation->playbackState = PlaybackState::PLAYING;
    keypad->Begin_Action(0);
    keypad->Begin_Action(11);
    EXPECT_EQ(motor_a.Motor_Speed, 0);
    EXPECT_NEAR(buzzer.BuzzerFrequency, 0, 1e-6f);
}

TEST_F(Registry, TheConfigurationPageIsOfferedThePortsTheEditionHasForEachKind) {
    manager = &SceneObject::create("RobotManager").add_component<RobotManager>();
    BoardFlags kalmo, veka;
    // A Kalmo board carries the Dorv flag as well, as it does in the flags the model tests build.
    kalmo._isKalmo = kalmo._isDorv = true;
    veka._isVeka = true;
    using V = std::vector<std::string>;
    struct Case {
        const BoardFlags* edition;
        ComponentType type;
        V ports;
    } cases[] = {
        {&kalmo, ComponentType::o_MOTOR, {"A", "B"}},
        {&veka, ComponentType::o_MOTOR, {"A", "B", "C"}},
        {&kalmo, ComponentType::i_TOUCH, {"A", "B", "1", "2"}},
        {&veka, ComponentType::i_TOUCH, {"A", "B", "C", "1", "2", "3", "4"}},
        {&kalmo, ComponentType::i_ULTRASONIC, {"1", "2", "3", "4"}},
        {&veka, ComponentType::i_COMPASS, {"1", "2", "3", "4"}},
        {&veka, ComponentType::o_LWX_MOTOR, {"A"}},
    };
    for (const Case& c : cases) {
        // The current edition is a global pointer, here to a local of this test, so it is set back
        // to null before the locals go. The comparison covers the order of the ports as well as
        // their names.
        BoardFlags::Current = c.edition;
        EXPECT_EQ(manager->GetAvailablePorts(c.type), c.ports) << static_cast<int>(c.type);
    }
    BoardFlags::Current = nullptr;
}

TEST_F(Registry, ReadingsAndSettersOfAnEmptyOrMismatchedSlotDoNothing) {
    place("kalmo");
    // Three ways to miss: a slot with nothing in it, a slot whose part is of another kind, and a
    // number below the table. All read as 0, while a colour reading has no value at all.
    EXPECT_EQ(manager->CheckSensor(15), 0);
    EXPECT_EQ(manager->CheckSensor(10), 0);  // a motor is no sensor
    EXPECT_EQ(manager->CheckSensor(-1), 0);
    EXPECT_FALSE(manager->CheckColourSensor(3));
    EXPECT_EQ(manager->CheckInternalSensors(0), 0);
    // Slot 10 holds a motor, so the LED setter finds a part of the wrong kind and must leave it
    // alone.
    manager->SetLed(10, 1);
    manager->SetServo180(4, 10);
    manager->SetRGB(1, 2, 3);  // no RGB light on this robot
    // Both flags start as true, so the false values afterwards can only come from the call:
    // reporting the position as reached ends the encoder move, and the reached state then reads
    // false.
    robot->encoderMove = robot->positionReached = true;
    manager->SetPositionReached(true);
    EXPECT_FALSE(robot->encoderMove);
    EXPECT_FALSE(manager->GetPositionReached());
}

}  // namespace
}  // namespace robot_test
