#pragma once
// A simulator scene as the player shows it: the test floor (white paper, or a picture a test
// prints), the robot registry, and one robot model from its data file, chosen, configured, reset
// and standing on the floor; the player page shows (the playback STOPPED), so its sensors sense. Frames are one fixed
// step long.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineHarness.h"
#include "engine/core/Paths.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Picture.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotBuilder.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/RobotModel.h"
#include "sim/world/SimulationCompiler.h"
#include "sim/world/SimulationManager.h"
#include "sim/world/Heading.h"
#include "sim/world/MotorController.h"
#include "sim/world/TestFloor.h"

namespace robot_test {

using engine::SceneObject;
using engine::Vec3;
using engine::Color;
using engine::world::Picture;

inline RobotModel model_named(const std::string& file) {
    return RobotModel::read(engine::Paths::streaming_assets() / "robots" / (file + ".json"));
}

// One picture pixel per scene unit over the whole floor: the pixel under world (x, z).
struct FloorPicture {
    std::shared_ptr<Picture> picture =
        std::make_shared<Picture>(static_cast<int>(TestFloor::size), static_cast<int>(TestFloor::size), Color::white());
    void paint(float x0, float z0, float x1, float z1, Color c) {
        const int h = static_cast<int>(TestFloor::size / 2);
        picture->fill_rect(static_cast<int>(x0) + h, static_cast<int>(z0) + h, static_cast<int>(x1) + h, static_cast<int>(z1) + h, c);
    }
};

class RobotScene : public ::testing::Test {
public:
    static constexpr double step_seconds = 0.02;

    Robot& place(const std::string& model, std::shared_ptr<Picture> floor_picture = nullptr, Vec3 at = {}) {
        if (with_test_floor) TestFloor::build(nullptr, std::move(floor_picture));
        manager = &SceneObject::create("RobotManager").add_component<RobotManager>();
        SceneObject& simulator = SceneObject::create("Simulator");
        simulation = &simulator.add_component<SimulationManager>();
        compiler = &simulator.add_component<SimulationCompiler>();
        robot = &RobotBuilder::build(model_named(model));
        manager->AllRobots = {robot};
        manager->ActiveRobot = robot;
        robot->map_position = at;
        simulation->PlayerShown();
        harness.frames(25);
        return *robot;
    }
    // The slot of the first part of that kind.
    int slot_of(ComponentType type) const {
        for (RobotComponent* p : robot->Parts)
            if (p->Type == type) return p->port_slot();
        ADD_FAILURE() << "no part of that kind";
        return -1;
    }
    RobotComponent& part_named(const std::string& name) const {
        for (RobotComponent* p : robot->Parts)
            if (p->object().name() == name) return *p;
        throw std::logic_error("no part " + name);
    }
    // Rolls the left-hand and the right-hand wheel forward (positive) or back at those speeds.
    void drive(int left, int right) {
        for (RobotComponent* p : robot->Parts)
            if (auto* motor = p->get_component<MotorController>(); motor && !motor->animated)
                motor->roll(motor->isLeft ? left : right);
    }
    Vec3 position() const { return robot->transform().world_position(); }
    void steps(int n) { harness.frames(n); }
    // A plain box (no picture) standing on the floor.
    static SceneObject& wall(Vec3 centre, Vec3 size, Color colour = Color::grey()) {
        SceneObject& w = SceneObject::create("Wall");
        w.transform().set_local_position(centre);
        w.add_component<engine::world::Collider>(engine::world::ColliderShape::box(size));
        auto material = std::make_shared<engine::world::Material>();
        material->color = colour;
        w.add_component<engine::world::MeshRenderer>(material, engine::world::MeshShape::Box, size);
        return w;
    }

    testing_support::EngineHarness harness{step_seconds};
    // Off where the scene stands on a map's own floor.
    bool with_test_floor = true;
    RobotManager* manager = nullptr;
    SimulationManager* simulation = nullptr;
    SimulationCompiler* compiler = nullptr;
    Robot* robot = nullptr;
};

}  // namespace robot_test
