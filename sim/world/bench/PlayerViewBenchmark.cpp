// One frame of the player page's 3D view at 1280 × 800: the largest robot model driving on the
// busiest map (the one with the most shapes), drawn through EGL and read back into the UI picture.
// A still frame (nothing moved) is timed too: it must cost next to nothing.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "EngineHarness.h"
#include "engine/core/Paths.h"
#include "engine/render/CameraView.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "sim/world/Map.h"
#include "sim/world/MapBuilder.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotBuilder.h"
#include "sim/world/RobotManager.h"
#include "sim/world/RobotModel.h"
#include "sim/world/SimulationManager.h"

namespace {

// The scene both benchmarks build before their timed loops, so its cost stays out of the results.
// The raw pointers refer to scene objects and are good only while this struct lives.
struct PlayerView {
    testing_support::EngineHarness harness{0.02};
    RobotManager* manager;
    engine::render::CameraView* view;

    PlayerView() {
        // A static switch that would outlast this scene, hence the destructor that turns it off.
        engine::render::CameraView::set_drawing(true);
        std::vector<RobotModel> models;
        for (const auto& file : RobotModel::files()) models.push_back(RobotModel::read(file));
        // Needs at least one model file; on a tie the earlier file wins. The reference points into
        // the local vector, so it must not be kept past the constructor.
        const RobotModel& largest = *std::max_element(models.begin(), models.end(), [](auto& a, auto& b) {
            return a.parts.size() < b.parts.size();
        });
        Map* busiest = nullptr;
        std::size_t most = 0;
        for (const auto& file : MapBuilder::files()) {
            Map& map = MapBuilder::build(file);
            const std::size_t shapes = map.object().get_components_in_children<engine::world::MeshRenderer>(true).size();
            // Strictly more, so the first of equally busy maps is kept, and a map without
            // renderers is not chosen.
            if (shapes > most) {
                most = shapes;
                busiest = &map;
            }
        }
        busiest->object().set_active(true);
        manager = &engine::SceneObject::create("RobotManager").add_component<RobotManager>();
        Robot& robot = RobotBuilder::build(largest);
        manager->ActiveRobot = &robot;
        // The player page shows: the run stopped, the sensors sensing.
        engine::SceneObject::create("Simulator").add_component<SimulationManager>().playbackState = PlaybackState::STOPPED;
        manager->AutoConfig();
        robot.map_position = busiest->RobotPosition;
        robot.map_rotation = busiest->RobotRotation;
        robot.ResetRobot();
        // Even slots run at 40 and odd ones at 60. The uneven speeds keep the robot circling, so
        // the view changes from frame to frame.
        for (int slot = 0; slot < 16; ++slot) manager->SetMotor(slot, slot % 2 ? 60 : 40);

        engine::SceneObject& sun = engine::SceneObject::create("Sun");
        sun.transform().set_local_rotation(engine::Quat::euler({50, -30, 0}));
        sun.add_component<engine::world::Light>(engine::world::LightKind::Directional).intensity = 0.8f;
        engine::SceneObject::create("Ambient").add_component<engine::world::Light>(engine::world::LightKind::Ambient).intensity = 0.4f;
        engine::SceneObject& eye = engine::SceneObject::create("VirtualCamera");
        eye.transform().set_local_position({0, 30, -30});
        eye.transform().set_local_rotation(engine::Quat::euler({45, 0, 0}));
        auto& camera = eye.add_component<engine::world::Camera>();
        camera.pixel_width = 1280;
        camera.pixel_height = 800;
        view = &engine::SceneObject::create("View").add_component<engine::render::CameraView>();
        view->camera = &camera;
        // Ten frames of 0.02 s run here so that first-frame work is not timed.
        harness.frames(10);
    }
    ~PlayerView() { engine::render::CameraView::set_drawing(false); }
};

void PlayerPageFrame(benchmark::State& state) {
    PlayerView scene;
    // Frames drawn during set-up are subtracted, so the counter can be compared with the number of
    // timed iterations.
    const int before = scene.view->frames_drawn();
    for (auto _ : state) scene.harness.frames(1);
    state.counters["drawn"] = scene.view->frames_drawn() - before;
}
BENCHMARK(PlayerPageFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Times refresh alone, without stepping the simulation. The motors are stopped and 100 frames, 2
// s, pass first so the robot can come to rest; a counter of 0 then means that the still view was
// not drawn again.
void PausedFrame(benchmark::State& state) {
    PlayerView scene;
    for (int slot = 0; slot < 16; ++slot) scene.manager->SetMotor(slot, 0);
    scene.harness.frames(100);
    const int before = scene.view->frames_drawn();
    for (auto _ : state) scene.view->refresh();
    state.counters["drawn"] = scene.view->frames_drawn() - before;
}
BENCHMARK(PausedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
