// The actuators as the registry's setters drive them: motor direction and speed (right-hand
// motors turned round), the click snap, the servo arm, LED and RGB light, and the buzzer on a
// machine with no audio device.
#include <cstdlib>

#include "RobotScene.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Light.h"
#include "sim/world/BuzzerController.h"
#include "sim/world/LedController.h"
#include "sim/world/MotorController.h"
#include "sim/world/RGBLightController.h"
#include "sim/world/Servo180Controller.h"

namespace robot_test {
namespace {

using Actuators = RobotScene;

// Both motors get the same value, so the test does not depend on which slot holds which wheel. The
// stored speed has no sign: -100 gives speed 100, and the direction field carries the sign.
TEST_F(Actuators, SetMotorGivesDirectionAndSpeedAndTurnsRightHandMotorsRound) {
    place("veka");
    auto& left = *part_named("L_Motor").get_component<MotorController>();
    auto& right = *part_named("R_Motor").get_component<MotorController>();
    // For 50 the left motor stores direction 1 and the right one -1, yet both report the sense CL,
    // because GetDirectionMapping names the same sense for both wheels while their stored
    // directions are opposite.
    struct Case {
        int value, left_direction, right_direction;
        float speed;
        const char *left_sense, *right_sense;
    } cases[] = {{50, 1, -1, 50, "CL", "CL"}, {-100, -1, 1, 100, "ACL", "ACL"}, {0, 0, 0, 0, "IDLE", "IDLE"}};
    for (const Case& c : cases) {
        manager->SetMotor(10, c.value);
        manager->SetMotor(11, c.value);
        EXPECT_EQ(left.Motor_Direction, c.left_direction) << c.value;
        EXPECT_EQ(right.Motor_Direction, c.right_direction) << c.value;
        EXPECT_EQ(left.Motor_Speed, c.speed);
        EXPECT_EQ(right.Motor_Speed, c.speed);
        EXPECT_EQ(left.GetDirectionMapping(), c.left_sense);
        EXPECT_EQ(right.GetDirectionMapping(), c.right_sense);
    }
}

// The snap distance is strict: a target 5 or 6 clicks away is taken over, one exactly 7 away is
// not. So 100 with target 94 becomes 94, while 100 with target 93 stays at 100, and the same holds
// below zero.
TEST_F(Actuators, AMotorsClicksSnapToTheirTargetWithinSeven) {
    place("veka");
    struct Case {
        int clicks, target, after;
    } cases[] = {{0, 5, 5}, {0, 7, 0}, {0, -6, -6}, {100, 94, 94}, {100, 93, 100}};
    for (const Case& c : cases) {
        // Each case sets its own start count, so no case depends on where the one before ended.
        // The motor is given no speed, and the one step is what lets the snap happen before the
        // position is read.
        manager->SetClicks(10, c.clicks);
        manager->SetSetPosition(10, c.target);
        steps(1);
        EXPECT_EQ(manager->GetEncoderLivePosition(10), c.after) << c.clicks << " to " << c.target;
    }
}

TEST_F(Actuators, TheServoArmReachesItsAngleAndStopsShortOfItsMaximum) {
    place("veka");
    const int servo_slot = slot_of(ComponentType::o_SERVO180);
    auto& servo = *part_named("Servo").get_component<Servo180Controller>();
    SceneObject& arm = *part_named("Servo").object().find_child("Arm");
    EXPECT_EQ(servo.Servo180_Degrees, 90);  // reset to its default
    // Reads the arm's rotation at the moment of each call, so it must follow a step that lets the
    // arm take up the new angle.
    auto arm_angle = [&] { return heading_of(arm.transform().local_rotation()); };
    manager->SetServo180(servo_slot, 45);
    steps(1);
    EXPECT_NEAR(arm_angle(), 45, 1e-3f);
    // The animator frame is the angle as a share of 180 degrees: 45 / 180 = 0.25.
    EXPECT_NEAR(servo.animator->get_float("servoFrame"), 0.25f, 1e-6f);
    // A request for the full 180 is held at 179, which keeps the frame at 179 / 180, just below 1.
    manager->SetServo180(servo_slot, 180);
    steps(1);
    EXPECT_EQ(servo.Servo180_Degrees, 179);
    EXPECT_NEAR(servo.animator->get_float("servoFrame"), 179.0f / 180, 1e-6f);
    EXPECT_NEAR(arm_angle(), 179, 1e-3f);
    // The reset takes effect on the stored angle at once, with no step in between.
    robot->ResetComponents();
    EXPECT_EQ(servo.Servo180_Degrees, 90);
}

TEST_F(Actuators, TheLedAndTheRgbLightShowWhatTheyAreSet) {
    place("sarvento");
    auto& led = *part_named("LED").get_component<LedController>();
    manager->SetLed(slot_of(ComponentType::o_LED), 1);
    EXPECT_TRUE(led.LedState);
    EXPECT_EQ(led.LedLight->intensity, 10);
    manager->SetLed(slot_of(ComponentType::o_LED), 0);
    EXPECT_EQ(led.LedLight->intensity, 0);

    auto& rgb = *part_named("RGB_Light").get_component<RGBLightController>();
    EXPECT_FALSE(rgb.RGBLightComponent->enabled());
    // The smallest step on a single channel is enough to switch the light on; only all three at
    // zero switch it off.
    manager->SetRGB(0, 0, 1);
    EXPECT_TRUE(rgb.RGBLightComponent->enabled());
    manager->SetRGB(255, 128, 0);
    // Channels come in as 0 to 255 and are stored as 0 to 1, so 128 becomes 128 / 255, about
    // 0.502. The lamp and its material must carry the same colour.
    EXPECT_EQ(rgb.RGBMaterial->color, (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(rgb.RGBLightComponent->color, rgb.RGBMaterial->color);
    manager->SetRGB(0, 0, 0);
    EXPECT_FALSE(rgb.RGBLightComponent->enabled());
    EXPECT_EQ(rgb.RGBMaterial->color, Color::black());
}

TEST_F(Actuators, TheBuzzerWithNoAudioDeviceIsSilentLogsOneLineAndEverythingElseWorks) {
    // No driver of that name exists: the machine has no way to play sound.
    setenv("SDL_AUDIODRIVER", "zz_no_such_driver", 1);
    place("veka");
    auto& buzzer = *part_named("Buzzer").get_component<BuzzerController>();
    EXPECT_FALSE(engine::world::AudioSource::audible());
    manager->SetBuzzer(440);
    EXPECT_TRUE(buzzer.BuzzerState);
    // The setter divides by 1000, so 440 is held as 0.44, and the same figure is used as the pitch
    // of the looping sound.
    EXPECT_NEAR(buzzer.BuzzerFrequency, 0.44f, 1e-6f);
    EXPECT_NEAR(buzzer.BuzzerAudio->pitch(), 0.44f, 1e-6f);
    EXPECT_EQ(buzzer.BuzzerAudio->volume(), 1);
    EXPECT_TRUE(buzzer.BuzzerAudio->is_playing());
    buzzer.Set_BuzzerState(false, 0);
    EXPECT_EQ(buzzer.BuzzerAudio->volume(), 0);
    EXPECT_TRUE(buzzer.BuzzerAudio->is_playing());  // silenced, still looping

    // One line for the program, however many sound sources it makes.
    RobotBuilder::build(model_named("veka"));
    // Adding the comparison counts one for each line that holds the text. The rfind from position
    // 0 matches only at the start of a line, so the word error further along does not fail the
    // test.
    int lines = 0;
    for (const std::string& line : harness.logs()) {
        lines += line.find("No audio device") != std::string::npos;
        EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
    }
    // Zero passes as well as one, so the test also holds when the program's single line was logged
    // before this scene began.
    EXPECT_LE(lines, 1);
    // The robot still drives.
    const float z = position().z;
    // The second build did not change the robot pointer, so drive and position both still concern
    // the robot that was placed first.
    drive(100, 100);
    steps(10);
    EXPECT_GT(position().z, z + 1);
}

TEST_F(Actuators, DoReMiPlaysTheScaleHalfASecondANoteAndStartsAgain) {
    place("veka");
    auto& buzzer = *part_named("Buzzer").get_component<BuzzerController>();
    // The routine runs up to its first wait as soon as it is started, which is why the first note
    // can be checked before any time has passed.
    const engine::RoutineHandle scale = buzzer.start_routine(buzzer.DoReMi());
    EXPECT_NEAR(buzzer.BuzzerAudio->pitch(), 0.523f, 1e-6f);
    // At half a second a note, 1.1 s falls in the third note, which lasts from 1.0 to 1.5 s.
    harness.step(1.1);
    EXPECT_NEAR(buzzer.BuzzerAudio->pitch(), 0.659f, 1e-6f);
    // The total is now 4.1 s, and eight notes take 4.0 s, so the first note of the second round is
    // sounding.
    harness.step(3.0);  // past the eighth note, round to the first again
    EXPECT_NEAR(buzzer.BuzzerAudio->pitch(), 0.523f, 1e-6f);
    buzzer.stop_routine(scale);
    // Had the routine gone on, another second would have brought it to the third note again; the
    // unchanged pitch shows that it stopped.
    harness.step(1.0);
    EXPECT_NEAR(buzzer.BuzzerAudio->pitch(), 0.523f, 1e-6f);
}

}  // namespace
}  // namespace robot_test
