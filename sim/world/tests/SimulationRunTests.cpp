// Runs on the simulated robot through the real interpreter library, opened by its name as the
// simulator opens it: play, pause and stop with the run timer, what the script is given and what
// it drives, the Quillan robot's encoder moves, and a script the library refuses.
#include <cmath>
#include <fstream>

#include "EditorGestures.h"
#include "RobotScene.h"
#include "foundation/state/BoardFlags.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/ScriptFiles.h"
#include "editor/Arduino_Element.h"
#include "sim/world/BuzzerController.h"
#include "sim/world/LedController.h"
#include "sim/world/MotorController.h"
#include "sim/world/Quillan_LightsController.h"
#include "sim/world/RGBLightController.h"
#include "sim/world/Servo180Controller.h"

namespace robot_test {
namespace {

struct SimulationRun : RobotScene {
    BoardFlags edition;

    void SetUp() override { BoardFlags::Current = &edition; }
    void TearDown() override { BoardFlags::Current = nullptr; }

    static void write_script(const std::string& text) {
        std::ofstream(codegen::ScriptFiles::simulator_file(), std::ios::binary) << text;
    }
    void play(const std::string& text) {
        write_script(text);
        simulation->PlayPressed();
        ASSERT_EQ(simulation->message, "");
        ASSERT_EQ(simulation->playbackState, PlaybackState::PLAYING);
    }
    // Steps until the condition holds; the playing time then, or -1 after limit seconds.
    template <class Condition>
    int run_until(Condition condition, double limit = 10) {
        for (int i = 0; i < static_cast<int>(limit / step_seconds); ++i) {
            steps(1);
            if (condition()) return simulation->run_time_ms();
        }
        return -1;
    }
    LedController& led(const std::string& name) const { return *part_named(name).get_component<LedController>(); }
};

constexpr const char* kDelayedLed = "start:\nLED: 1,ON FOR DURATION,1,1,AFTER\n";

TEST_F(SimulationRun, TheScriptsTimeRestartsAtEachPlayRisesWithTheTimerAndStandsStillWhilePaused) {
    edition._isDorv = true;
    place("dorv");
    EXPECT_EQ(simulation->playbackState, PlaybackState::STOPPED);
    EXPECT_EQ(simulation->timerText, "00:00:000");
    LedController& light = led("LED");

    play(kDelayedLed);
    const int first_on = run_until([&] { return light.LedState; });
    ASSERT_GT(first_on, 900);
    ASSERT_LT(first_on, 1200);

    // Stopped and played again: the time starts from 0, so the LED waits its second again.
    simulation->StopPressed();
    EXPECT_EQ(simulation->timerText, "00:00:000");
    EXPECT_FALSE(light.LedState);
    play(kDelayedLed);
    steps(20);
    const int before_pause = simulation->run_time_ms();
    EXPECT_GT(before_pause, 300);
    simulation->PlayPressed();
    ASSERT_EQ(simulation->playbackState, PlaybackState::PAUSED);
    const std::string shown = simulation->timerText;
    steps(100);  // two seconds of pause: the script's time stands, the LED waits
    EXPECT_EQ(simulation->run_time_ms(), before_pause);
    EXPECT_EQ(simulation->timerText, shown);
    EXPECT_FALSE(light.LedState);
    simulation->PlayPressed();
    ASSERT_EQ(simulation->playbackState, PlaybackState::PLAYING);
    EXPECT_EQ(run_until([&] { return light.LedState; }), first_on);
}

TEST_F(SimulationRun, StopPutsRobotTimerAndCompassBackWhereTheyStarted) {
    edition._isDorv = true;
    place("dorv");
    const Vec3 start = position();
    SceneObject& target = SceneObject::create("CameraTarget");
    simulation->CameraTarget = &target;
    target.transform().set_local_rotation(engine::Quat::euler({0, 30, 0}));
    simulation->Update_GlobalCompass();
    const engine::Vec3 up = simulation->globalCompassRotation.rotate({1, 0, 0});
    EXPECT_NEAR(std::atan2(up.y, up.x) * 180 / 3.14159265f, 30, 0.01f);  // about the screen's normal

    play("start:\nMOTOR: A,ON FOR DURATION,CLOCKWISE,100,0,5,AFTER\n");
    steps(50);
    ASSERT_GT((position() - start).length(), 1.0f);
    EXPECT_NE(simulation->timerText, "00:00:000");
    simulation->StopPressed();
    EXPECT_EQ(simulation->playbackState, PlaybackState::STOPPED);
    EXPECT_EQ(simulation->timerText, "00:00:000");
    EXPECT_LT((position() - start).length(), 0.01f);
    EXPECT_EQ(part_named("R_Motor").get_component<MotorController>()->Motor_Speed, 0);
    const engine::Quat identity;
    EXPECT_EQ(simulation->globalCompassRotation.w, identity.w);
    // Left, the player page's state goes: nothing plays, sensors rest.
    simulation->PlayerLeft();
    EXPECT_EQ(simulation->playbackState, PlaybackState::INACTIVE);
    EXPECT_FALSE(RobotManager::player_page_showing());
}

TEST_F(SimulationRun, TheTimerShowsMinutesSecondsAndTruncatedMilliseconds) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:000"}, {61.25, "01:01:250"}, {0.9996, "00:00:999"}, {59.9999, "00:59:999"}, {600.5, "10:00:500"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SimulationManager::format_time(seconds), text) << seconds;
}

TEST_F(SimulationRun, FinishedStopsThePlaybackWithThatStepsOutputsAppliedAndTheRobotWhereItIs) {
    edition._isDorv = true;
    place("dorv");
    LedController& light = led("LED");
    // The LED stays on until the program ends, which switches it off in its last iteration.
    play("start:\nMOTOR: A,ON FOR DURATION,CLOCKWISE,100,0,1,AFTER\nLED: 1,ON,0,0.0,AFTER\n");
    const Vec3 start = position();
    ASSERT_GT(run_until([&] { return light.LedState; }), 0);
    const int stopped_at = run_until([&] { return simulation->playbackState == PlaybackState::STOPPED; });
    ASSERT_GT(stopped_at, 0);
    EXPECT_FALSE(light.LedState);
    const std::string shown = simulation->timerText;
    const Vec3 end = position();
    EXPECT_GT((end - start).length(), 0.5f);
    steps(20);
    EXPECT_EQ(simulation->timerText, shown);
    EXPECT_LT((position() - end).length(), 0.05f);
}

// A servo keeps its starting angle until a line sets it, as on the board; a line's 0 degrees is
// an angle like any other.
TEST_F(SimulationRun, AServoNoLineHasSetKeepsItsAngleThroughPlay) {
    edition._isVeka = true;
    place("veka");
    auto& servo = *part_named("Servo").get_component<Servo180Controller>();
    ASSERT_EQ(servo.Servo180_Degrees, 90);
    play("start:\nLED: NULL,ON FOR DURATION,0,0.5,AFTER\nSERVO180: C,0,0,0,AFTER\n");
    steps(10);
    EXPECT_EQ(servo.Servo180_Degrees, 90) << "before its line";
    steps(30);
    EXPECT_EQ(servo.Servo180_Degrees, 0);
    simulation->StopPressed();
    EXPECT_EQ(servo.Servo180_Degrees, 90);
    // A run with no servo line at all leaves it where it stands.
    play("start:\nMOTOR: A,ON FOR DURATION,CLOCKWISE,50,0,1,AFTER\n");
    steps(60);
    EXPECT_EQ(servo.Servo180_Degrees, 90);
}

TEST_F(SimulationRun, AnUltrasonicSensorSeeingNothingGivesTheScript999) {
    edition._isDorv = true;
    place("dorv");
    const float sensor_z = part_named("Ultrasonic").transform().world_position().z;
    wall({0, 2, sensor_z + 10.5f}, {20, 4, 1});
    play("start:\nREPEATFE: \nASSIGN: d,ULTRA_DISTANCE3\nIDLETIME: 0.1,AFTER\nENDREPEATFE: \n");
    steps(30);
    EXPECT_NEAR(compiler->GetVariableValue("d"), 40, 1.5);
    SceneObject::destroy_immediate(*SceneObject::find("Wall"));
    steps(30);
    EXPECT_EQ(compiler->GetVariableValue("d"), 999);
    ASSERT_EQ(compiler->GetVariablesCount(), 1);
    EXPECT_EQ(compiler->GetVariableName(1), "d");
}

// The buzzer is read on every edition but the DORV one, the RGB light only on the Sarvento.
struct EditionCase {
    bool dorv, sarvento;
    float frequency;
    float red;
};
struct EditionRun : SimulationRun, ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionRun, DecidesWhetherTheBuzzerAndTheRgbLightAreRead) {
    edition._isDorv = GetParam().dorv;
    edition._isSarvento = GetParam().sarvento;
    place("sarvento");
    play("start:\nBUZZER: ON FOR DURATION,,440,0,3,AFTER\nRGB: ON FOR DURATION,200,10,20,0,3,WITH\n");
    steps(25);
    EXPECT_NEAR(part_named("Buzzer").get_component<BuzzerController>()->BuzzerFrequency, GetParam().frequency, 1e-6f);
    EXPECT_EQ(part_named("RGB_Light").get_component<RGBLightController>()->RedValue, GetParam().red);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionRun,
                         ::testing::Values(EditionCase{false, true, 0.44f, 200}, EditionCase{true, true, 0, 200},
                                           EditionCase{false, false, 0.44f, 0}));

TEST_F(SimulationRun, AScriptTheLibraryRefusesShowsItsMessageAndPlaysNothing) {
    edition._isDorv = true;
    place("dorv");
    write_script("start:\nLED: 1,ON FOR DURATION,0,1,AFTER\nLED: X,ON,0,1,AFTER\n");
    simulation->PlayPressed();
    EXPECT_EQ(simulation->playbackState, PlaybackState::STOPPED);
    EXPECT_NE(simulation->message.find("line 3"), std::string::npos) << simulation->message;
    EXPECT_NE(simulation->message.find("\"X\""), std::string::npos) << simulation->message;
    steps(20);
    EXPECT_FALSE(led("LED").LedState);
    EXPECT_EQ(simulation->run_time_ms(), 0);
    // Mended, the next play runs it and the message goes.
    play("start:\nLED: 1,ON FOR DURATION,0,1,AFTER\n");
    EXPECT_GT(run_until([&] { return led("LED").LedState; }), 0);
}

// In the editor scene of the Sarvento board, as a child builds it: Start, the motor on port A for
// two seconds, then the LED on port C for one.
TEST_F(SimulationRun, ABlockProgramMovesTheRobotAndThenLightsTheLedWhenItSays) {
    using testing_support::EditorGestures;
    EditorGestures editor(harness, testing_support::EditorBoard::Sarvento);
    place("sarvento");
    SceneObject& motor = editor.drop_new("Motor-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    SceneObject& light = editor.drop_new("Led-Block", EditorGestures::slot_of(motor, SlotType::TYPE_10));
    editor.settle();
    auto& m = *motor.get_component<Arduino_Element>();
    m.Motorport("A");
    m.Generalport("A");
    m.IdleTime("0");
    m.DurationTime("2");
    auto& l = *light.get_component<Arduino_Element>();
    l.Ledport("C");
    l.Generalport("C");
    l.IdleTime("0");
    l.DurationTime("1");
    Generate_Arduino_Code::Instance->Generate_Code();
    steps(2);

    LedController& lamp = led("LED");
    MotorController& motor_a = *part_named("R_Motor").get_component<MotorController>();
    simulation->PlayPressed();
    ASSERT_EQ(simulation->playbackState, PlaybackState::PLAYING) << simulation->message;
    const Vec3 start = position();
    const int moving = run_until([&] { return motor_a.Motor_Speed > 0; }, 1);
    ASSERT_GE(moving, 0);
    EXPECT_LT(moving, 100);
    const int lit = run_until([&] { return lamp.LedState; }, 4);
    // The motor's two seconds and the board's passes between the blocks.
    EXPECT_GT(lit, 2000);
    EXPECT_LT(lit, 2300);
    EXPECT_EQ(motor_a.Motor_Speed, 0);
    EXPECT_GT((position() - start).length(), 2.0f);
    const int off = run_until([&] { return !lamp.LedState; }, 2);
    EXPECT_NEAR(off - lit, 1000, 40);
}

TEST_F(SimulationRun, AMissingScriptLibraryShowsWhyNothingPlays) {
    edition._isDorv = true;
    place("dorv");
    compiler->libraryFile = "libnative-missing.so";
    write_script(kDelayedLed);
    simulation->PlayPressed();
    EXPECT_EQ(simulation->playbackState, PlaybackState::STOPPED);
    EXPECT_EQ(simulation->message, "The simulator cannot run programs: its script library is missing.");
    steps(10);
    // Found again, the run starts.
    compiler->libraryFile = "libnative.so";
    play(kDelayedLed);
}

struct QuillanRun : SimulationRun {
    void SetUp() override {
        SimulationRun::SetUp();
        edition._isQuillan = true;
        place("quillan");
    }
    MotorController& wheel(const char* name) const { return *part_named(name).get_component<MotorController>(); }
    Quillan_FrontLightsController& front() const {
        for (RobotComponent* p : robot->Parts)
            if (auto* lights = p->get_component<Quillan_FrontLightsController>()) return *lights;
        throw std::logic_error("no front lights");
    }
    // An encoder move as the generator writes it, then the front lights go red.
    static std::string move_then_lights(const std::string& move) {
        return "start:\nMOVEFORWARD: BC,OFF,0,0,0,AFTER\nIDLETIME: 0.5,AFTER\n" + move +
               "\nLIGHTSF: ON FOR DURATION,255,0,0,0,5,AFTER\n";
    }
};

TEST_F(QuillanRun, AMoveOfNoStepsIsReachedAtOnceAndTheScriptGoesOn) {
    play(move_then_lights("MOVESTEPFORWARD: BC,0,0,60,0,1,0,AFTER"));
    const Vec3 start = position();
    const int lit = run_until([&] { return front().Red() > 0; }, 3);
    // The idle half second, the move reached in its first iteration, and the next pass.
    ASSERT_GT(lit, 0);
    EXPECT_LT(lit, 1100);
    EXPECT_LT((position() - start).length(), 0.3f);
}

TEST_F(QuillanRun, ATurnRunsBothWheelsUntilTheHeadingHasTurnedAndThenSnapsToIt) {
    play(move_then_lights("ROTATERIGHT: BC,90,0,60,0,1,90,AFTER"));
    const float heading = robot->heading();
    ASSERT_GT(run_until([&] { return wheel("R_Wheel").Motor_Speed != 0; }, 2), 0);
    const int lit = run_until([&] { return front().Red() > 0; });
    ASSERT_GT(lit, 0);
    float turned = robot->heading() - heading;
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 90, 1);
    EXPECT_EQ(wheel("R_Wheel").Motor_Speed, 0);
    EXPECT_EQ(wheel("L_Wheel").Motor_Speed, 0);
}

// Stopped during a turn, a new run sets up its first turn afresh instead of taking the state
// the last run left.
TEST_F(QuillanRun, ARunStoppedDuringATurnLeavesNothingForTheNextRun) {
    // The turn first, so that the run's first encoder state is the one the last run ended in.
    const std::string script = "start:\nROTATELEFT: BC,90,0,60,0,1,90,AFTER\nLIGHTSF: ON FOR DURATION,255,0,0,0,5,AFTER\n";
    play(script);
    ASSERT_GT(run_until([&] { return wheel("R_Wheel").Motor_Speed != 0; }, 2), 0);
    steps(5);
    simulation->StopPressed();
    const float heading = robot->heading();
    play(script);
    ASSERT_GT(run_until([&] { return front().Red() > 0; }), 0);
    float turned = heading - robot->heading();
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 90, 1);
}

TEST_F(QuillanRun, AnEncoderCommandOutside1To4LeavesTheMotorsAsTheyWere) {
    play(move_then_lights("MOVESTEPFORWARD: BC,500,0,60,0,1,20,AFTER"));
    ASSERT_GT(run_until([&] { return wheel("L_Wheel").Motor_Speed != 0; }, 2), 0);
    compiler->encoder_command = 7;
    manager->SetMotor(11, 30);
    manager->SetMotor(12, -30);
    steps(10);
    EXPECT_EQ(wheel("L_Wheel").Motor_Speed, 30);
    EXPECT_EQ(wheel("R_Wheel").Motor_Speed, 30);
}

}  // namespace
}  // namespace robot_test
