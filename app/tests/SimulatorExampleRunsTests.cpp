// Every example program of the simulator, opened from the home page as a child opens it and played
// for 30 simulated seconds on its map, does its map's task: on the line map it keeps the line under
// the robot and gets along it; on the obstacle and maze maps it turns away from what it meets and
// keeps moving, never standing still against a wall for more than 2 s; on the others it drives its
// figure and comes back near where it started. All the while every part stays on its robot.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "SimulatorPages.h"
#include "app/simulator/UIPageManager.h"
#include "engine/core/Paths.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/RobotModel.h"
#include "sim/world/SimulationManager.h"

namespace {

using namespace simulator_pages;
using engine::Vec3;

struct ExampleCase {
    std::string board, robot, map;
    RobotModel model;
    friend void PrintTo(const ExampleCase& c, std::ostream* out) { *out << c.robot << "_" << c.map; }
};

// The main menu's button of the board each robot stands for.
std::string board_of(RobotDevice device) {
    switch (device) {
        case RobotDevice::KALMO: return "KALMO";
        case RobotDevice::DORV: return "DORV";
        case RobotDevice::VEKA: return "VEKA";
        case RobotDevice::SARVENTO: return "Sarvento";
        case RobotDevice::QUILLAN: return "Quillan robot";
        case RobotDevice::QVT_DORV: return "Blue DORV";
    }
    return "";
}

std::vector<ExampleCase> every_example() {
    std::vector<ExampleCase> cases;
    const auto maps = MapManager::maps_of_robots();
    for (const auto& file : RobotModel::files()) {
        RobotModel model = RobotModel::read(file);
        if (auto offered = maps.find(model.name); offered != maps.end())
            for (const std::string& map : offered->second) cases.push_back({board_of(model.device), model.name, map, model});
    }
    return cases;
}

// The line the line map prints, as a closed path on the floor (x, z).
std::vector<engine::Vec2> printed_line() {
    std::ifstream in(engine::Paths::streaming_assets() / "maps" / "LineMap.json");
    const nlohmann::json map = nlohmann::json::parse(in);
    std::vector<engine::Vec2> path;
    for (const auto& drawing : map.at("floor").at("drawing"))
        if (drawing.contains("path"))
            for (const auto& p : drawing.at("path")) path.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
    return path;
}

// The nearest point of a closed path: how far it is, and how far along the path it lies.
struct OnPath {
    float distance, along, length;
};
OnPath nearest_on(const std::vector<engine::Vec2>& path, engine::Vec2 p) {
    OnPath best{1e9f, 0, 0};
    float along = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const engine::Vec2 a = path[i], b = path[(i + 1) % path.size()];
        const engine::Vec2 ab{b.x - a.x, b.y - a.y};
        const float length = std::hypot(ab.x, ab.y);
        const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (length * length), 0.0f, 1.0f);
        const float distance = std::hypot(a.x + ab.x * t - p.x, a.y + ab.y * t - p.y);
        if (distance < best.distance) best = {distance, along + t * length, 0};
        along += length;
    }
    best.length = along;
    return best;
}

struct Sample {
    double at;
    Vec3 position;
    float heading;
};

class ExampleRuns : public SimulatorPages, public ::testing::WithParamInterface<ExampleCase> {
protected:
    static constexpr double kRunSeconds = 30, kSampleSeconds = 0.1;

    Robot& robot() const { return *RobotManager::Instance->ActiveRobot; }

    // Where each part stands in its robot's space, against where the model puts it.
    void expect_parts_on_the_robot() const {
        const Robot& r = robot();
        for (std::size_t i = 0; i < r.Parts.size(); ++i) {
            const Vec3 at = r.transform().inverse_transform_point(r.Parts[i]->transform().world_position());
            const Vec3 model = GetParam().model.parts[i].position;
            EXPECT_LT((at - model).length(), 0.1f) << r.Parts[i]->object().name() << " came loose: at " << at.x << ", "
                                                   << at.y << ", " << at.z;
        }
    }
};

TEST_P(ExampleRuns, DoTheirMapsTask) {
    const ExampleCase& c = GetParam();
    open(c.board);
    choose(c.robot, c.map);
    // The obstacles are shuffled when the map starts; each run gets the same layout.
    for (Map* map : MapManager::Instance->AllMaps) map->random.seed(1);
    set_example(true);
    ui.click(kHome + "Start");
    ASSERT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
    let_load_end();
    ASSERT_TRUE(RobotManager::Instance->ActiveRobot);
    ASSERT_EQ(robot().object().name(), c.robot);
    ui.click(kPlayer + "Controls/Play");
    ASSERT_EQ(SimulationManager::Instance->playbackState, PlaybackState::PLAYING) << SimulationManager::Instance->message;

    std::vector<Sample> samples;
    for (double t = 0; t <= kRunSeconds; t += kSampleSeconds) {
        samples.push_back({t, robot().transform().world_position(), robot().heading()});
        harness.step(kSampleSeconds);
        // Half way, a picture for people to look at; the rest of the run is not drawn.
        if (samples.size() == static_cast<std::size_t>(kRunSeconds / kSampleSeconds / 2)) {
            shoot("simulator_example_" + c.robot + "_" + c.map);
            engine::render::CameraView::set_drawing(false);
        }
    }
    const std::string program = canvas_program();
    const Vec3 start = samples.front().position;
    if (c.map == "LineMap") {
        const auto line = printed_line();
        float progress = 0, farthest = 0;
        float last = nearest_on(line, {start.x, start.z}).along;
        for (const Sample& s : samples) {
            const OnPath on = nearest_on(line, {s.position.x, s.position.z});
            farthest = std::max(farthest, on.distance);
            float step = on.along - last;
            if (step > on.length / 2) step -= on.length;
            if (step < -on.length / 2) step += on.length;
            progress += step;
            last = on.along;
        }
        // The robot's centre stays within its own half-width of the line.
        EXPECT_LT(farthest, 2.5f) << program;
        EXPECT_GT(std::abs(progress), 20) << "along the line in 30 s\n" << program;
    } else if (c.map == "ObstacleMap" || c.map == "MazeMap") {
        const std::size_t window = static_cast<std::size_t>(2 / kSampleSeconds);
        float travelled = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) travelled += (samples[i].position - samples[i - 1].position).length();
        for (std::size_t i = 0; i + window < samples.size(); ++i) {
            const Sample &a = samples[i], &b = samples[i + window];
            const float turned = std::abs(std::remainder(b.heading - a.heading, 360.0f));
            ASSERT_FALSE((b.position - a.position).length() < 0.3f && turned < 5)
                << "still for 2 s from " << a.at << " s at " << a.position.x << ", " << a.position.z << "\n" << program;
        }
        EXPECT_GT(travelled, 20) << program;
    } else {
        EXPECT_LT((samples.back().position - start).length(), 3) << "back near the start\n" << program;
        float farthest = 0;
        for (const Sample& s : samples) farthest = std::max(farthest, (s.position - start).length());
        EXPECT_GT(farthest, 8) << "a figure, not a stand\n" << program;
    }
    expect_parts_on_the_robot();
}

INSTANTIATE_TEST_SUITE_P(EveryExample, ExampleRuns, ::testing::ValuesIn(every_example()),
                         [](const ::testing::TestParamInfo<ExampleCase>& info) { return info.param.robot + "_" + info.param.map; });

}  // namespace
