// The maps as the player shows them: each map file builds; obstacles get a new layout on every
// showing and go back to it at a reset; the pen of the drawing robot leaves a trail on BrushMap
// that the eraser clears; the maze opens its third exit; the keys drive the wheels.
#include <gtest/gtest.h>

#include "RobotScene.h"
#include "foundation/state/EventManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/PhysicsWorld.h"
#include "sim/world/Map.h"
#include "sim/world/MapBuilder.h"
#include "sim/world/MapManager.h"
#include "sim/world/MotorController.h"
#include "sim/world/PaintBrush.h"
#include "sim/world/MoveAlong.h"
#include "sim/world/RobotKeysController.h"
#include "sim/world/TreasureMazeManager.h"

namespace robot_test {
namespace {

Map& map_named(const std::string& name) { return MapBuilder::build(engine::Paths::streaming_assets() / "maps" / (name + ".json")); }

std::vector<Vec3> layout(const Map& map) {
    std::vector<Vec3> where;
    for (SceneObject* o : map.ObstaclesContainer->children()) where.push_back(o->transform().local_position());
    return where;
}

class Maps : public RobotScene {
protected:
    Maps() { with_test_floor = false; }
};

TEST_F(Maps, EveryMapTheHomePageOffersBuildsWithAFloorThatRaysRead) {
    const auto files = MapBuilder::files();
    ASSERT_GE(files.size(), 5u);
    for (const auto& file : files) {
        Map& map = MapBuilder::build(file);
        map.object().set_active(true);
        auto hit = engine::world::PhysicsWorld::current().raycast(map.RobotPosition + Vec3{0, 5, 0}, {0, -1, 0}, 20);
        ASSERT_TRUE(hit) << file;
        EXPECT_EQ(hit->object->name(), "Floor") << file;
        map.object().set_active(false);
    }
}

TEST_F(Maps, ObstaclesGetANewLayoutOnEachShowingAndAResetPutsThemBack) {
    Map& map = map_named("ObstacleMap");
    map.random.seed(7);
    map.object().set_active(true);
    const auto first = layout(map);
    ASSERT_EQ(first.size(), map.ObstaclesPosition.size());
    EXPECT_EQ(first, map.ObstaclesPosition);
    // The robot pushes one away; the reset brings the layout of this showing back.
    SceneObject& pushed = map.ObstaclesContainer->child(0);
    pushed.transform().set_local_position({5, 1, 5});
    pushed.transform().set_local_rotation(engine::Quat::euler({0, 45, 0}));
    map.ResetObstacles();
    EXPECT_EQ(layout(map), first);
    EXPECT_NEAR(pushed.transform().local_rotation().w, map.ObstaclesRotation[0].w, 1e-6f);
    // Showing the map again shuffles; the positions are the same set in another order.
    map.object().set_active(false);
    map.object().set_active(true);
    auto second = layout(map);
    EXPECT_NE(second, first);
    auto key = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); };
    auto sorted_first = first;
    std::sort(sorted_first.begin(), sorted_first.end(), key);
    std::sort(second.begin(), second.end(), key);
    EXPECT_EQ(second, sorted_first);
}

TEST_F(Maps, AMapWithoutObstaclesHasNothingToShuffleOrReset) {
    Map& map = map_named("LineMap");
    map.object().set_active(true);
    EXPECT_FALSE(map.ObstaclesContainer);
    map.ResetObstacles();
    EXPECT_TRUE(map.ObstaclesPosition.empty());
}

int inked_pixels(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) n += p.pixel(x, y).b > p.pixel(x, y).r + 0.2f ? 1 : 0;
    return n;
}

TEST_F(Maps, ThePenDrawsATrailOnBrushMapThatTheEraserClears) {
    Map& map = map_named("BrushMap");
    map.object().set_active(true);
    Robot& writer = place("quillan_writer", nullptr, map.RobotPosition);
    auto* floor = map.object().find_child("Floor")->get_component<engine::world::MeshRenderer>();
    auto* brush = writer.object().get_component_in_children<PaintBrush>();
    ASSERT_TRUE(brush);
    const Vec3 start = position();
    drive(80, 80);
    steps(100);
    ASSERT_GT((position() - start).length(), 2.0f);
    ASSERT_TRUE(floor->shared_material->paint_map);
    const auto trail = floor->shared_material->paint_map;
    EXPECT_GT(inked_pixels(*trail), 100);
    // Ink lies where the robot went: the pixel under the start.
    const float u = (start.x + 30) / 60, v = (start.z + 20) / 40;
    const Color under_start = trail->pixel_at({u, v});
    EXPECT_GT(under_start.b, under_start.r);

    drive(0, 0);
    steps(5);
    EventManager::Raise_OnEraserPressed();
    EXPECT_FALSE(floor->shared_material->paint_map);
    EXPECT_TRUE(brush->paintTextures.empty());
    // Standing still after the erase, the pen stamps once on a fresh white surface.
    steps(3);
    ASSERT_TRUE(floor->shared_material->paint_map);
    EXPECT_NE(floor->shared_material->paint_map, trail);
    const int dot = inked_pixels(*floor->shared_material->paint_map);
    EXPECT_GT(dot, 0);
    EXPECT_LT(dot, 200);
}

TEST_F(Maps, TheKeyOneErasesToo) {
    Map& map = map_named("BrushMap");
    map.object().set_active(true);
    place("quillan_writer", nullptr, map.RobotPosition);
    steps(2);
    auto* floor = map.object().find_child("Floor")->get_component<engine::world::MeshRenderer>();
    const auto before = floor->shared_material->paint_map;
    ASSERT_TRUE(before);
    engine::ui::EventSystem::current().key_down(engine::ui::Key::Digit1);
    steps(1);
    engine::ui::EventSystem::current().key_up(engine::ui::Key::Digit1);
    EXPECT_NE(floor->shared_material->paint_map, before);
}

TEST_F(Maps, TheMazeOpensItsThirdExitWhileOn) {
    Map& map = map_named("MazeMap");
    map.object().set_active(true);
    auto* maze = map.object().get_component_in_children<TreasureMazeManager>();
    ASSERT_TRUE(maze);
    ASSERT_GE(maze->Outside_Walls.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(maze->Outside_Walls[i]->active_self(), i != 2);
        EXPECT_EQ(maze->Exit_Planes[i]->active_self(), i == 2);
    }
    maze->set_enabled(false);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(maze->Outside_Walls[i]->active_self());
        EXPECT_FALSE(maze->Exit_Planes[i]->active_self());
    }
}

TEST_F(Maps, TheKeysDriveTheWheelsOnlyWhileNoProgramPlays) {
    place("quillan");
    // The controller finds the robot's own wheels, by the side they sit on.
    auto& keys = robot->object().add_component<RobotKeysController>();
    steps(1);
    ASSERT_TRUE(keys.Left_Wheel && keys.Right_Wheel);
    EXPECT_EQ(keys.Left_Wheel->object().name(), "L_Wheel");
    EXPECT_EQ(keys.Right_Wheel->object().name(), "R_Wheel");
    MotorController& left = *keys.Left_Wheel;
    MotorController& right = *keys.Right_Wheel;
    auto& events = engine::ui::EventSystem::current();
    events.key_down(engine::ui::Key::W);
    steps(1);
    const int left_ahead = left.Motor_Direction, right_ahead = right.Motor_Direction;
    EXPECT_NE(left_ahead, 0);
    EXPECT_NE(right_ahead, 0);
    EXPECT_EQ(left.Motor_Speed, 100);
    // With W and D held, D wins: the left wheel rolls ahead, the right one back.
    events.key_down(engine::ui::Key::D);
    steps(1);
    EXPECT_EQ(left.Motor_Direction, left_ahead);
    EXPECT_EQ(right.Motor_Direction, -right_ahead);
    events.key_up(engine::ui::Key::W);
    events.key_up(engine::ui::Key::D);
    steps(1);
    EXPECT_EQ(left.Motor_Speed, 0);
    EXPECT_EQ(right.Motor_Direction, 0);
    simulation->playbackState = PlaybackState::PLAYING;
    left.Motor_Speed = 55;
    events.key_down(engine::ui::Key::S);
    steps(1);
    EXPECT_EQ(left.Motor_Speed, 55);
}

TEST_F(Maps, AFollowerKeepsItsDistanceButNotTheRotation) {
    SceneObject& leader = SceneObject::create("Leader");
    leader.transform().set_world_position({1, 0, 0});
    SceneObject& follower = SceneObject::create("Follower");
    follower.transform().set_world_position({3, 1, 0});
    // Set up as a scene sets it up: the reference first, then the object shows.
    follower.set_active(false);
    follower.add_component<MoveAlong>().refPar = &leader;
    follower.set_active(true);
    steps(1);
    leader.transform().set_world_position({5, 0, 2});
    leader.transform().set_local_rotation(engine::Quat::euler({0, 90, 0}));
    steps(1);
    const Vec3 at = follower.transform().world_position();
    EXPECT_NEAR(at.x, 7, 1e-4f);
    EXPECT_NEAR(at.y, 1, 1e-4f);
    EXPECT_NEAR(at.z, 2, 1e-4f);
    EXPECT_NEAR(follower.transform().world_rotation().w, 1, 1e-6f);
}

}  // namespace
}  // namespace robot_test
