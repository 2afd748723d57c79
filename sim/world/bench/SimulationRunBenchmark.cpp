// A minute of a program of 1,000 blocks on the largest robot, headless: the simulator's bridge
// with the interpreter library opened by name, 3,000 physics steps of 20 ms with every sensor
// sensing and the script driving the wheels, lights and buzzer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "EngineHarness.h"
#include "foundation/state/BoardFlags.h"
#include "codegen/ScriptFiles.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotBuilder.h"
#include "sim/world/RobotManager.h"
#include "sim/world/RobotModel.h"
#include "sim/world/SimulationCompiler.h"
#include "sim/world/SimulationManager.h"
#include "sim/world/TestFloor.h"

namespace {

// The script of 1,000 blocks a child could build for the robot, repeated for ever: drives and
// turns, lights, the buzzer, conditions on the built-in sensors, a variable and waits.
std::string thousand_blocks() {
    std::string text = "INT: laps,0\nstart:\nREPEATFE: \n";
    for (int blocks = 1; blocks < 1000; blocks += 7) {
        text += "MOVEFORWARD: BC,ON FOR DURATION,60,0,0.3,AFTER\n";
        text += "LIGHTSF: ON FOR DURATION,255,0,0,0,0.2,WITH\n";
        text += "IF: ((IR_LINE_L == TRUE)&&(ULTRA_DISTANCE <  30))\nBUZZER: ON FOR DURATION,,440,0,0.1,AFTER\nENDIF: \n";
        text += "TURNRIGHT: BC,ON FOR DURATION,50,0,0.2,AFTER\n";
        text += "ASSIGN: laps,(laps +  1)\n";
        text += "LIGHTSB: ON FOR DURATION,0,0,255,0,0.1,AFTER\n";
    }
    return text + "ENDREPEATFE: \n";
}

const RobotModel& largest_model() {
    static const std::vector<RobotModel> models = [] {
        std::vector<RobotModel> all;
        for (const auto& file : RobotModel::files()) all.push_back(RobotModel::read(file));
        return all;
    }();
    return *std::max_element(models.begin(), models.end(), [](auto& a, auto& b) { return a.parts.size() < b.parts.size(); });
}

void BM_SixtySimulatedSecondsOfAThousandBlocks(benchmark::State& state) {
    testing_support::EngineHarness harness{0.02};
    BoardFlags edition;
    edition._isQuillan = largest_model().device == RobotDevice::QUILLAN;
    BoardFlags::Current = &edition;
    TestFloor::build();
    auto& manager = engine::SceneObject::create("RobotManager").add_component<RobotManager>();
    engine::SceneObject& simulator = engine::SceneObject::create("Simulator");
    auto& simulation = simulator.add_component<SimulationManager>();
    simulator.add_component<SimulationCompiler>();
    Robot& robot = RobotBuilder::build(largest_model());
    manager.ActiveRobot = &robot;
    std::ofstream(codegen::ScriptFiles::simulator_file(), std::ios::binary) << thousand_blocks();
    simulation.PlayerShown();
    for (auto _ : state) {
        simulation.StopPressed();
        simulation.PlayPressed();
        if (simulation.playbackState != PlaybackState::PLAYING) {
            state.SkipWithError(simulation.message.c_str());
            break;
        }
        harness.frames(3000);
    }
    BoardFlags::Current = nullptr;
}
BENCHMARK(BM_SixtySimulatedSecondsOfAThousandBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
