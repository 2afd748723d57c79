// One block program, three runners: its script on the simulated robot (the bridge with the
// library opened by name, the robot's parts read back), its script in the interpreter alone on a
// stepped clock, and its timed sketch on a simulated Uno. All three must drive the same outputs
// through the same values in the same order, every change at the same time (within 20 ms), and
// end together: the interpreter keeps the board's time, loop passes included.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include "ArduinoToolchain.h"
#include "BoardTrace.h"
#include "ScriptRun.h"
#include "SketchFixture.h"
#include "link/Manager.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "sim/world/BuzzerController.h"
#include "sim/world/LedController.h"
#include "sim/world/MotorController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotBuilder.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/RobotModel.h"
#include "sim/world/SimulationCompiler.h"
#include "sim/world/SimulationManager.h"
#include "sim/world/TestFloor.h"
#include "sim/world/TouchSensorController.h"

using testing_support::block;
using testing_support::BlockDescription;
using namespace sketch_blocks;
using E = Arduino_Element;
using vyn::testing::Trace;

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kToleranceMs = 20;

struct AgreementCase {
    std::string name;
    std::function<void(testing_support::BlockTree&)> build;
    std::vector<board_trace::InputChange> inputs = {};
    // The Quillan robot's blocks: the timed sketch writes nothing for them, so the board has no run.
    bool robot = false;
    friend void PrintTo(const AgreementCase& c, std::ostream* out) { *out << c.name; }
};

BlockDescription timed(BlockDescription block, std::string delay, std::string duration) {
    return block.with([delay, duration](E& e) {
        e.IdleTime(delay);
        e.DurationTime(duration);
    });
}

auto with_link(const char* link) {
    return [link](E& e) { e.PreviousType(link); };
}

BlockDescription wait(const char* seconds) {
    return named("Wait-Block", [seconds](E& e) { e.DelayTime(seconds); });
}

BlockDescription touch(const char* port) {
    return named("SimpleTouch-Block", [port](E& e) {
        e.TouchPort(port);
        e.Generalport(port);
    });
}

BlockDescription variable(const char* name) {
    return named("Variable-Block", [name](E& e) { e.VariableNameSet(name); });
}

BlockDescription repeat(const char* times) {
    return named("REPEAT-Block", [times](E& e) { e.RepeatTime(times); });
}

BlockDescription call(const char* name) {
    return named("FunctionUse-Block", [name](E& e) { e.FunctionUseName(name); });
}

BlockDescription buzzer(const char* frequency) {
    return named("Buzzer-Block", [frequency](E& e) { e.BuzzerFrequency(frequency); });
}

std::vector<AgreementCase> cases() {
    return {
        {"MotorOnForTwoSecondsThenOff", [](auto& tree) { tree.program({timed(motor("A"), "0", "2")}); }},
        {"BlocksWithEachOther",
         [](auto& tree) {
             tree.program({timed(led("1"), "0", "3"), timed(motor("B"), "1", "1").with(with_link("WITH")),
                           timed(buzzer("440"), "0", "1")});
         }},
        {"IfElseTakenOnce",
         [](auto& tree) {
             tree.program({block("IFELSE-Block")
                               .in(SlotType::TYPE_20, touch("2"))
                               .body({timed(led("1"), "0", "0.5")})
                               .else_body({timed(led("3"), "0", "0.5")})});
         },
         // Held when the program starts, and let go before the LED goes off.
         {{"2", -500, 1}, {"2", 300, 0}}},
        // An empty condition slot never runs the body: "until true". (The LED's end keeps off the
        // passes, where the board's millis() ticks decide between two passes.)
        {"RepeatUntilWithAnEmptyCondition",
         [](auto& tree) {
             tree.program({block("RepeatUntil-Block").body({timed(led("1"), "0", "0.5")}), timed(led("3"), "0", "0.45")});
         }},
        // A variable block with no variable chosen reads true.
        {"IfOnAVariableWithNoNameChosen",
         [](auto& tree) {
             tree.program({block("IF-Block").in(SlotType::TYPE_20, variable("--")).body({timed(led("1"), "0", "0.45")}),
                           timed(led("3"), "0", "0.45")});
         }},
        {"RepeatThreeBlinks",
         [](auto& tree) { tree.program({repeat("3").body({timed(led("1"), "0", "0.5"), wait("0.5")})}); }},
        // An if block starts with the block before it: the second one is tested after the wait.
        {"IfOnATouchPressedPartWay",
         [](auto& tree) {
             tree.program({block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({timed(buzzer("300"), "0", "1")}),
                           wait("1"), timed(led("3"), "0", "0.5"),
                           block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({timed(led("1"), "0", "1")})});
         },
         {{"2", 500, 1}, {"2", 1800, 0}}},
        // While its group runs, an if block tests its condition on every pass and runs its body
        // again each time the body has ended and the touch is still held.
        {"IfRunsAgainWhileItsGroupRuns",
         [](auto& tree) {
             tree.program({wait("2"),
                           block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({timed(led("1"), "0", "0.3")})});
         },
         {{"2", 250, 1}, {"2", 1200, 0}}},
        {"VariableCountedInALoop",
         [](auto& tree) {
             tree.root(named("InitVar-Block", [](E& e) {
                 e.VariableNameSet("n");
                 e.VariableInitialValue("0");
             }));
             tree.program({repeat("3").body({named("SetVariable-Block", [](E& e) { e.VariableNameSet("n"); })
                                                 .in(SlotType::TYPE_30, named("ArithmeticOperators-Block", [](E& e) {
                                                         e.ArithmeticOperator("+");
                                                         e.Arithmetic_Operator_Right_Value("1");
                                                     }).in(SlotType::TYPE_20, variable("n"))),
                                             wait("0.25")}),
                           block("REPEAT-Block").in(SlotType::TYPE_20, variable("n"))
                               .body({timed(led("1"), "0", "0.2"), wait("0.2")})});
         }},
        {"FunctionCalledTwice",
         [](auto& tree) {
             // The motor's 0.55 s end falls between two passes. A step that ends right on a pass
             // (within a millisecond) is seen on that pass or the next as the board's millis()
             // ticks fall; the interpreter, exact, sees it on that pass.
             tree.program({call("blink"), timed(motor("A"), "0", "0.55"), call("blink")});
             tree.root(named("Function-Block", [](E& e) { e.FunctionName("blink"); }), {timed(led("1"), "0", "1")});
         }},
        // The setup chain runs after the main program, its first block with the program's last.
        {"SetupChainAfterTheProgram",
         [](auto& tree) {
             tree.program({timed(led("1"), "0", "0.5"), wait("0.5")});
             tree.root(block("Setup-Block"), {timed(led("3"), "0", "0.45").with(with_link("WITH")),
                                              timed(motor("A"), "0", "0.55")});
         }},
        // The robot's encoder moves have no board side: the timed sketch writes nothing for the
        // robot's blocks. The controller's two-motor drive is the move both runners have.
        {"RobotWithThreeStepBlocks",
         [](auto& tree) {
             tree.program({named("LWX_MoveStepsForward-Block", [](E& e) { e.MoveSteps("2"); }),
                           named("LWX_MoveStepsBackwards-Block", [](E& e) { e.MotorSpeed("40"); }),
                           named("LWX_MoveStepsForward-Block", [](E& e) {
                               e.MoveSteps("3");
                               e.IdleTime("0.5");
                           })});
         },
         {},
         true},
        {"DriveForwardOnTwoMotors",
         [](auto& tree) {
             tree.program({named("MoveForward-Block", [](E& e) {
                               e.Motorport("A-B");
                               e.Generalport("A-B");
                               e.IdleTime("0");
                               e.DurationTime("1.5");
                           }),
                           timed(led("1"), "0", "0.5")});
         }},
    };
}

// The board of the generator scene as a simulated robot: motors on A and B, LEDs on 1 and 3, a
// touch sensor on 2 and a buzzer.
constexpr const char* kBoardRobot = R"({
 "name": "Board", "device": "DORV", "init_pos_y": 1.15, "body": {"size": [4, 1.5, 5], "mass": 0.5},
 "parts": [
  {"name": "R_Motor", "type": "o_MOTOR", "port": "A", "side": "right", "position": [2.4, 0, 0], "wheel_radius": 1.146, "size": [0.6, 0, 0]},
  {"name": "L_Motor", "type": "o_MOTOR", "port": "B", "side": "left", "position": [-2.4, 0, 0], "wheel_radius": 1.146, "size": [0.6, 0, 0]},
  {"name": "LED", "type": "o_LED", "port": "1", "position": [1.2, 0.9, 1.8], "size": [0.4, 0.4, 0.4]},
  {"name": "LED3", "type": "o_LED", "port": "3", "position": [-1.2, 0.9, 1.8], "size": [0.4, 0.4, 0.4]},
  {"name": "Touch", "type": "i_TOUCH", "port": "2", "position": [0, -0.3, 3.0], "size": [3, 0.5, 0.6]},
  {"name": "Buzzer", "type": "o_BUZZER", "position": [1.2, 0.9, -1.8], "size": [0.6, 0.3, 0.6]}
 ]
})";

// What a robot part shows, in the trace's form: "MOTOR A" "-55", "LED 1" "1", "BUZZER" "440".
std::map<std::string, std::string> shown(const Robot& robot) {
    std::map<std::string, std::string> values;
    for (RobotComponent* part : robot.Parts) {
        if (auto* motor = part->get_component<MotorController>()) {
            values["MOTOR " + part->Port] = std::to_string(motor->commanded());
        } else if (auto* led = part->get_component<LedController>()) {
            values["LED " + part->Port] = led->LedState ? "1" : "0";
        } else if (auto* buzzer = part->get_component<BuzzerController>()) {
            values["BUZZER"] = std::to_string(buzzer->BuzzerState ? std::lround(buzzer->BuzzerFrequency * 1000) : 0);
        }
    }
    return values;
}

// The simulator's side: the script the generator wrote to "sendEnv.txt", played on the robot in
// steps of 2 ms, each part's changes as the trace.
vyn::testing::RunResult simulate(testing_support::EngineHarness& harness, const AgreementCase& c, std::int64_t until_ms) {
    constexpr double kStep = 0.002;
    engine::Time::set_fixed_delta_time(kStep);
    TestFloor::build();
    auto& manager = engine::SceneObject::create("RobotManager").add_component<RobotManager>();
    engine::SceneObject& simulator = engine::SceneObject::create("Simulator");
    auto& simulation = simulator.add_component<SimulationManager>();
    simulator.add_component<SimulationCompiler>();
    RobotModel model;
    if (c.robot) {
        model = RobotModel::read(engine::Paths::streaming_assets() / "robots" / "quillan.json");
    } else {
        const fs::path file = engine::Paths::temporary() / "board_robot.json";
        std::ofstream(file) << kBoardRobot;
        model = RobotModel::read(file);
    }
    Robot& robot = RobotBuilder::build(model);
    manager.ActiveRobot = &robot;
    simulation.PlayerShown();
    harness.frame(kStep);
    simulation.PlayPressed();
    vyn::testing::RunResult run;
    if (simulation.playbackState != PlaybackState::PLAYING) {
        ADD_FAILURE() << "the simulator did not play: " << simulation.message;
        return run;
    }
    std::map<std::string, std::string> last = shown(robot);
    for (std::int64_t now = 0; now < until_ms && simulation.playbackState == PlaybackState::PLAYING;) {
        for (const auto& change : c.inputs) {
            RobotComponent* part = manager.Ports[static_cast<std::size_t>(std::stoi(change.port))];
            if (auto* touch = part ? part->get_component<TouchSensorController>() : nullptr; touch && now >= change.at_ms)
                touch->isTouched = change.value;
        }
        harness.frame(kStep);
        now = simulation.run_time_ms();
        for (const auto& [port, value] : shown(robot)) {
            if (last[port] != value) run.trace.push_back({now, port, value});
            last[port] = value;
        }
    }
    if (simulation.playbackState == PlaybackState::STOPPED) run.finished_at = simulation.run_time_ms();
    return run;
}

// The simulator on the DORV board never reads the buzzer.
Trace without_buzzer(Trace trace) {
    std::erase_if(trace, [](const vyn::testing::TraceEntry& e) { return e.port == "BUZZER"; });
    return trace;
}

class ProgramsRunThreeWays : public SketchFixture, public ::testing::WithParamInterface<AgreementCase> {
protected:
    void SetUp() override {
        if (GetParam().robot) return;
        if (!arduino_tools::SketchBuilder::installed() || !arduino_tools::find_program("simavr"))
            GTEST_SKIP() << "arduino-builder, arduino-core-avr or simavr is not installed (scripts/install-deps.sh installs them)";
    }
};

TEST_P(ProgramsRunThreeWays, DriveTheSameOutputsAtTheSameTimes) {
    const AgreementCase& c = GetParam();
    trigger->_Program_loop = 1;  // the board halts after one run, as the simulator's run ends
    if (c.robot) on_robot();
    c.build(tree);
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();

    std::string message;
    ASSERT_EQ(vyn::testing::load_script(script(), &message), 0) << message << "\n" << script();
    vyn::testing::RunOptions options;
    options.until_ms = 20000;
    options.inputs = [&](const vyn::testing::NativeLibrary& lib, std::int64_t now) {
        // Inputs outlive a load, so every scripted port is set from the first iteration on.
        std::map<std::string, int> values;
        for (const auto& change : c.inputs) {
            values.try_emplace(change.port, 0);
            if (now >= change.at_ms) values[change.port] = change.value;
        }
        // The board's stand-in reads the table for touch and IR sensors alike.
        for (const auto& [port, value] : values) {
            lib.set_touch(std::stoi(port), value);
            lib.set_ir(std::stoi(port), value);
        }
    };
    const vyn::testing::RunResult interpreted = vyn::testing::run_loaded(options);
    ASSERT_TRUE(interpreted.finished_at.has_value()) << script();

    using board_trace::describe;
    using board_trace::disagreements;
    const vyn::testing::RunResult simulated = simulate(harness, c, options.until_ms);
    const Trace expected_on_robot = c.robot || !manager->_isDorv ? interpreted.trace : without_buzzer(interpreted.trace);
    const std::string robot_runs =
        script() + "\ninterpreter:\n" + describe(interpreted.trace) + "simulator:\n" + describe(simulated.trace);
    EXPECT_EQ(disagreements(expected_on_robot, simulated.trace, kToleranceMs), std::vector<std::string>{}) << robot_runs;
    ASSERT_TRUE(simulated.finished_at.has_value()) << robot_runs;
    EXPECT_NEAR(*simulated.finished_at, *interpreted.finished_at, kToleranceMs) << robot_runs;
    if (c.robot) return;

    const board_trace::BoardRun board = board_trace::run_sketch(
        sketch(), c.inputs, fs::temp_directory_path() / ("zz_agree_" + std::to_string(::getpid())), std::chrono::seconds(90));
    ASSERT_TRUE(board.built) << board.build_output;
    const std::string both = script() + "\ninterpreter:\n" + describe(interpreted.trace) + "board:\n" + describe(board.trace);
    EXPECT_EQ(disagreements(interpreted.trace, board.trace, kToleranceMs), std::vector<std::string>{}) << both;
    ASSERT_TRUE(board.stopped_at.has_value()) << both;
    EXPECT_NEAR(*board.stopped_at, *interpreted.finished_at, kToleranceMs) << both;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramsRunThreeWays, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

}  // namespace
