// Every robot model file driven by the drive blocks a child uses, through the script the generator
// writes and the simulator's bridge: Move forward and Move backward carry the robot along its
// heading by the distance its wheel speed gives and keep the heading; Turn left and Turn right
// turn it the way they name, by the angle the wheels give in the block's time, or by the block's
// degrees where the robot turns by its encoders.
#include <cmath>
#include <fstream>
#include <numbers>

#include "GeneratorFixture.h"
#include "SketchFixture.h"
#include "codegen/ScriptFiles.h"
#include "link/Manager.h"
#include "sim/world/Heading.h"
#include "sim/world/MotorController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotBuilder.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/RobotModel.h"
#include "sim/world/SimulationCompiler.h"
#include "sim/world/SimulationManager.h"
#include "sim/world/TestFloor.h"

namespace {

namespace fs = std::filesystem;
using E = Arduino_Element;

enum class Motion { Forward, Backward, Left, Right };

struct DriveCase {
    const char* name;
    Motion motion;
    // The controller's block and the Quillan robot's.
    const char* board_block;
    const char* robot_block;
    int speed;
    float seconds;
    // A turn by the robot's encoders: the block's degrees, no time.
    int degrees = 0;
};

const DriveCase kCases[] = {
    {"MoveForward", Motion::Forward, "MoveForward-Block", "LWX_MoveForward-Block", 80, 2},
    {"MoveBackward", Motion::Backward, "MoveBackward-Block", "LWX_MoveBackward-Block", 80, 2},
    {"TurnLeft", Motion::Left, "MoveLeft-Block", "LWX_TurnLeft-Block", 60, 0.5f},
    {"TurnRight", Motion::Right, "MoveRight-Block", "LWX_TurnRight-Block", 60, 0.5f},
    {"TurnLeftByDegrees", Motion::Left, nullptr, "LWX_TurnLeft-Block", 60, 0, 90},
    {"TurnRightByDegrees", Motion::Right, nullptr, "LWX_TurnRight-Block", 60, 0, 90},
};

struct ModelCase {
    fs::path file;
    DriveCase drive;
    friend void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.file.stem().string() << " " << c.drive.name; }
};

std::vector<ModelCase> model_cases() {
    std::vector<ModelCase> cases;
    for (const fs::path& file : RobotModel::files())
        for (const DriveCase& drive : kCases) cases.push_back({file, drive});
    return cases;
}

// The two drive motors of a model: the ones on the robot's sides.
float track_of(const RobotModel& model) {
    float left = 0, right = 0;
    for (const PartModel& p : model.parts) {
        if (p.side == "left") left = p.position.x;
        if (p.side == "right") right = p.position.x;
    }
    return right - left;
}

// Degrees from one heading to the next, toward the right positive, -180 to 180.
float turned(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

class DrivingBlocks : public GeneratorFixture, public ::testing::WithParamInterface<ModelCase> {
protected:
    RobotModel model = RobotModel::read(GetParam().file);
    bool robot_blocks = model.device == RobotDevice::QUILLAN;

    void SetUp() override {
        const DriveCase& c = GetParam().drive;
        if (!(robot_blocks ? c.robot_block : c.board_block)) GTEST_SKIP() << "the controller's drive blocks turn for a time";
        if (robot_blocks) on_robot();
    }

    void write_program() {
        const DriveCase& c = GetParam().drive;
        const std::string speed = std::to_string(c.speed), seconds = std::to_string(c.seconds);
        if (robot_blocks) {
            tree.program({sketch_blocks::named(c.robot_block, [&](E& e) {
                e.State(c.degrees ? "ON FOR DEGREES" : "ON FOR DURATION");
                e.MotorSpeed(speed);
                e.IdleTime("0");
                e.DurationTime(seconds);
                e.TurnDegrees(std::to_string(c.degrees));
            })});
        } else {
            tree.program({sketch_blocks::named(c.board_block, [&](E& e) {
                e.Motorport("A-B");
                e.Generalport("A-B");
                e.State("ON FOR DURATION");
                e.MotorSpeed(speed);
                e.IdleTime("0");
                e.DurationTime(seconds);
            })});
        }
        generate();
        std::ofstream(codegen::ScriptFiles::simulator_file(), std::ios::binary) << script();
    }
};

TEST_P(DrivingBlocks, MoveTheRobotTheWayTheySay) {
    const DriveCase& c = GetParam().drive;
    write_program();
    TestFloor::build();
    auto& robots = engine::SceneObject::create("RobotManager").add_component<RobotManager>();
    engine::SceneObject& simulator = engine::SceneObject::create("Simulator");
    auto& simulation = simulator.add_component<SimulationManager>();
    simulator.add_component<SimulationCompiler>();
    Robot& robot = RobotBuilder::build(model);
    robots.AllRobots = {&robot};
    robots.ActiveRobot = &robot;
    simulation.PlayerShown();
    harness.frames(25);
    const engine::Vec3 start = robot.transform().world_position();
    const float start_heading = robot.heading();
    simulation.PlayPressed();
    ASSERT_EQ(simulation.playbackState, PlaybackState::PLAYING) << simulation.message << "\n" << script();
    harness.step_until([&] { return simulation.playbackState != PlaybackState::PLAYING; }, 10);
    ASSERT_EQ(simulation.playbackState, PlaybackState::STOPPED) << "the program did not end\n" << script();
    harness.frames(10);

    const engine::Vec3 moved = robot.transform().world_position() - start;
    const float along = moved.x * std::sin(start_heading * std::numbers::pi_v<float> / 180) +
                        moved.z * std::cos(start_heading * std::numbers::pi_v<float> / 180);
    const float heading_change = turned(start_heading, robot.heading());
    // The wheels push at speed / Speed_Control scene units a second.
    const float wheel_speed = static_cast<float>(c.speed) / 10;
    const std::string shown = script() + "moved " + std::to_string(moved.x) + ", " + std::to_string(moved.z) +
                              ", turned " + std::to_string(heading_change);
    switch (c.motion) {
        case Motion::Forward:
        case Motion::Backward: {
            const float expected = wheel_speed * c.seconds * (c.motion == Motion::Forward ? 1 : -1);
            EXPECT_NEAR(along, expected, std::abs(expected) * 0.1f) << shown;
            EXPECT_NEAR(std::hypot(moved.x, moved.z), std::abs(along), std::abs(expected) * 0.1f) << shown;
            EXPECT_NEAR(heading_change, 0, 5) << shown;
            break;
        }
        case Motion::Left:
        case Motion::Right: {
            const float sense = c.motion == Motion::Right ? 1 : -1;
            const float expected =
                c.degrees ? static_cast<float>(c.degrees)
                          : 2 * wheel_speed * c.seconds / track_of(model) * 180 / std::numbers::pi_v<float>;
            EXPECT_NEAR(heading_change, sense * expected, expected * 0.1f) << shown;
            EXPECT_LT(std::hypot(moved.x, moved.z), 0.5f) << "a turn on the spot\n" << shown;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRobotModel, DrivingBlocks, ::testing::ValuesIn(model_cases()),
                         [](const ::testing::TestParamInfo<ModelCase>& info) {
                             return info.param.file.stem().string() + "_" + info.param.drive.name;
                         });

}  // namespace
