// The cost of simulating the largest robot model with all its sensors sensing on the test floor:
// one step (a 0.02 s frame: the physics step with the ultrasonic rays, then the frame's IR, colour
// and compass readings) and one simulated second of 50 steps.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "EngineHarness.h"
#include "engine/core/Paths.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotBuilder.h"
#include "sim/world/RobotManager.h"
#include "sim/world/RobotModel.h"
#include "sim/world/SimulationManager.h"
#include "sim/world/TestFloor.h"

namespace {

struct DrivingScene {
    testing_support::EngineHarness harness{0.02};
    RobotManager* manager;

    DrivingScene() {
        std::vector<RobotModel> models;
        for (const auto& file : RobotModel::files()) models.push_back(RobotModel::read(file));
        const RobotModel& largest = *std::max_element(models.begin(), models.end(), [](auto& a, auto& b) {
            return a.parts.size() < b.parts.size();
        });
        TestFloor::build();
        manager = &engine::SceneObject::create("RobotManager").add_component<RobotManager>();
        Robot& robot = RobotBuilder::build(largest);
        manager->ActiveRobot = &robot;
        engine::SceneObject::create("Simulator").add_component<SimulationManager>().playbackState = PlaybackState::STOPPED;
        manager->AutoConfig();
        robot.ResetRobot();
        // A slow circle, so the robot keeps moving and sensing the same floor.
        for (int slot = 0; slot < 16; ++slot) manager->SetMotor(slot, slot % 2 ? 60 : 40);
        harness.frames(50);
    }
};

void BM_OneStepOfTheLargestRobot(benchmark::State& state) {
    DrivingScene scene;
    for (auto _ : state) scene.harness.frame(0.02);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneStepOfTheLargestRobot)->Unit(benchmark::kMicrosecond);

void BM_OneSimulatedSecond(benchmark::State& state) {
    DrivingScene scene;
    for (auto _ : state) scene.harness.frames(50);
}
BENCHMARK(BM_OneSimulatedSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
