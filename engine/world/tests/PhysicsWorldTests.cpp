// The physics world as scene code uses it: bodies falling onto a floor and resting, rays that
// name what they hit with its distance, normal and picture coordinate, triggers reporting to
// components, fixed joints and wheels on springs.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "EngineHarness.h"
#include "engine/world/Collider.h"
#include "engine/world/FixedJoint.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PhysicsWorld.h"
#include "engine/world/RigidBody.h"
#include "engine/world/WheelCollider.h"

using namespace engine;
using namespace engine::world;

namespace {

class World : public ::testing::Test {
protected:
    // Frames of one fixed step each, so a test counts steps.
    testing_support::EngineHarness harness{0.02};

    // The size is in full edge lengths. The box stands still unless the test adds a RigidBody to
    // the returned object.
    SceneObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        SceneObject& o = SceneObject::create(name);
        o.transform().set_local_position(position);
        o.add_component<Collider>(ColliderShape::box(size), trigger);
        return o;
    }
    // Centred half a unit down and one unit thick, so its top face lies at y = 0.
    SceneObject& floor() { return box("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
    void steps(int n) { harness.frames(n); }
};

TEST_F(World, ABoxFallsOntoTheFloorAndRestsOnIt) {
    floor();
    SceneObject& crate = box("Crate", {0, 3, 0}, {1, 1, 1});
    crate.add_component<RigidBody>(2.0f);
    // 150 steps are 3 s. The crate falls 2.5 units in about 0.7 s and has the rest to settle, with
    // its centre half its height, 0.5, above the floor.
    steps(150);
    EXPECT_NEAR(crate.transform().world_position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate.get_component<RigidBody>()->velocity().y, 0, 0.05f);
}

// Each run has an engine of its own, so this test has no fixture (one engine at a time).
TEST(WorldRuns, TheSameSceneMovesTheSameWayOnEveryRun) {
    // The harness dies when the lambda returns, so the first engine is gone before the second run
    // starts.
    auto run = [] {
        testing_support::EngineHarness h(0.02);
        SceneObject& f = SceneObject::create("Floor");
        f.transform().set_local_position({0, -0.5f, 0});
        f.add_component<Collider>(ColliderShape::box({100, 1, 100}));
        SceneObject& ball = SceneObject::create("Ball");
        ball.transform().set_local_position({0, 2, 0});
        // Tilted and with three different edge lengths, the box tumbles when it lands, so a small
        // difference in the contacts would show in the later poses.
        ball.transform().set_local_rotation(Quat::euler({10, 20, 30}));
        ball.add_component<Collider>(ColliderShape::box({1, 0.5f, 2}));
        ball.add_component<RigidBody>().set_velocity({3, 0, 1});
        std::vector<float> trace;
        for (int i = 0; i < 100; ++i) {
            h.frames(1);
            Vec3 p = ball.transform().world_position();
            Quat q = ball.transform().world_rotation();
            trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return trace;
    };
    const std::vector<float> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compares the bytes of all 700 floats (100 steps of 7), so a difference in the last bit fails
    // too, which a tolerance would hide.
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

// A box 2 deep centred at z = 5 has its near face at 4, with the normal pointing back at the ray.
// A reach of 3 ends before that face, and the upward ray misses both boxes.
TEST_F(World, ARayNamesTheNearestColliderWithDistanceAndNormal) {
    box("Near", {0, 0, 5}, {2, 2, 2});
    box("Far", {0, 0, 10}, {2, 2, 2});
    auto hit = PhysicsWorld::current().raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Near");
    EXPECT_NEAR(hit->distance, 4, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    EXPECT_FALSE(PhysicsWorld::current().raycast({0, 0, 0}, {0, 0, 1}, 3));
    EXPECT_FALSE(PhysicsWorld::current().raycast({0, 0, 0}, {0, 1, 0}, 20));
}

// A resting robot's sensor wobbles by a hundred-thousandth of a unit; the wall it sees far away
// must stay where it is, or the drawn ray and the reading flicker with it.
TEST_F(World, AFarWallIsMetAtItsFaceWhateverTheOriginsSmallWobble) {
    box("Wall", {30.5f, 1, 0}, {1, 2, 40});
    for (Vec3 wobble : {Vec3{0, 0, 0}, Vec3{2e-5f, -3e-5f, 1e-5f}, Vec3{-1e-5f, 2e-5f, -4e-5f}, Vec3{0, 1e-4f, 3e-5f}}) {
        auto hit = PhysicsWorld::current().raycast(Vec3{2.7f, 1.55f, -9} + wobble, {1, 0, 0}, 40);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.x, 30, 1e-3f);
    }
}

// The distances follow from the sizes: a ray from y = 5 down onto the cylinder of height 2 meets
// its top at 1, after 4 units, and one from z = 4 meets the side of radius 0.5 after 3.5.
TEST_F(World, RaysMeetSpheresAndUprightCylindersOnTheirSurface) {
    struct Case {
        ColliderShape shape;
        Vec3 origin, direction;
        float distance;
    } cases[] = {
        {ColliderShape::sphere(1), {0, 0, -4}, {0, 0, 1}, 3},
        {ColliderShape::sphere(1), {0, 5, 0}, {0, -1, 0}, 4},
        {ColliderShape::cylinder(1, 2), {-4, 0, 0}, {1, 0, 0}, 3},
        {ColliderShape::cylinder(1, 2), {0, 5, 0}, {0, -1, 0}, 4},
        {ColliderShape::cylinder(0.5f, 6), {0, 0, 4}, {0, 0, -1}, 3.5f},
    };
    for (const Case& c : cases) {
        SceneObject& o = SceneObject::create("Shape");
        o.add_component<Collider>(c.shape);
        auto hit = PhysicsWorld::current().raycast(c.origin, c.direction, 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, &o);
        EXPECT_NEAR(hit->distance, c.distance, 0.02f);
        EXPECT_NEAR(Vec3::dot(hit->normal, c.direction), -1, 0.01f);
        // The shapes all stand at the same place, so each must be gone before the next is tested.
        SceneObject::destroy_immediate(o);
    }
}

TEST_F(World, ARaySkipsLayersOutsideItsMaskAndTriggers) {
    // The layer is set after the collider was added, so a world that read it only on adding would
    // fail the second ray below.
    box("Piece", {0, 0, 5}, {2, 2, 2}).set_layer(10);
    box("Zone", {0, 0, 7}, {2, 2, 2}, true);
    box("Wall", {0, 0, 10}, {2, 2, 2});
    auto& world = PhysicsWorld::current();
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 20)->object->name(), "Piece");
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 20, ~(1u << 10))->object->name(), "Wall");
}

TEST_F(World, ARayFollowsAColliderMovedByCode) {
    SceneObject& wall = box("Wall", {0, 0, 5}, {2, 2, 2});
    // No step runs between the move and the ray, so the ray itself has to pick up the new place,
    // with the near face at 8 - 1 = 7.
    wall.transform().set_local_position({0, 0, 8});
    auto hit = PhysicsWorld::current().raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7, 1e-3f);
}

TEST_F(World, ARayOnAMeshGivesTheTextureCoordinateOfThePictureUnderIt) {
    // The quad spans x from -5 to 5 and z from -10 to 10, each mapped to 0..1: x = -4 gives u =
    // 1/10 and z = -9 gives v = 1/20.
    auto mesh = std::make_shared<Mesh>(Mesh::quad(10, 20));
    SceneObject& ground = SceneObject::create("Ground");
    ground.add_component<Collider>(ColliderShape::triangles(mesh));
    struct Case {
        Vec3 at;
        Vec2 uv;
    } cases[] = {{{0, 0, 0}, {0.5f, 0.5f}}, {{-4, 0, -9}, {0.1f, 0.05f}}, {{4, 0, 9}, {0.9f, 0.95f}}, {{2.5f, 0, -5}, {0.75f, 0.25f}}};
    for (const Case& c : cases) {
        auto hit = PhysicsWorld::current().raycast(c.at + Vec3{0, 1, 0}, {0, -1, 0}, 2);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->collider->is_mesh());
        EXPECT_NEAR(hit->texture_coord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit->texture_coord.y, c.uv.y, 1e-4f);
        EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
    }
}

TEST_F(World, ARayThroughEverythingNamesEachColliderNearestFirstWithTheMeshsSecondCoordinates) {
    // Far is made before Near, so the order of creation cannot pass for the order of distance.
    box("Far", {0, 0, 12}, {2, 2, 2});
    box("Near", {0, 0, 4}, {2, 2, 2});
    box("Zone", {0, 0, 8}, {2, 2, 2}, true);
    auto mesh = std::make_shared<Mesh>(Mesh::quad(10, 10));
    // The second set squeezes the quad into the lower-left quarter, as a surface sharing its map would.
    mesh->uvs2 = {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}};
    SceneObject& ground = SceneObject::create("Ground");
    ground.transform().set_local_position({0, 0, 20});
    ground.transform().set_local_rotation(Quat::euler({-90, 0, 0}));
    ground.add_component<Collider>(ColliderShape::triangles(mesh));
    auto hits = PhysicsWorld::current().raycast_all({0, 0, 0}, {0, 0, 1}, 100);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Far", "Ground"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 3, 1e-3f);
    EXPECT_NEAR(hits[2].texture_coord.x, 0.5f, 1e-3f);
    // The ray meets the quad's centre, 0.5 in the first set; the second set runs only from 0 to
    // 0.5, so the same point reads 0.25 there.
    EXPECT_NEAR(hits[2].lightmap_coord.x, 0.25f, 1e-3f);
    EXPECT_NEAR(hits[2].lightmap_coord.y, 0.25f, 1e-3f);
}

TEST(Picture, ATextureCoordinateWrapsAndStaysInsideThePicture) {
    Picture picture(4, 2, Color::white());
    picture.set_pixel(3, 1, Color::black());
    picture.set_pixel(1, 0, Color::red());
    EXPECT_EQ(picture.pixel_at({1.0f, 1.0f}), Color::white());  // wraps to (0, 0)
    EXPECT_EQ(picture.pixel_at({0.99f, 0.99f}), Color::black());
    // 2.3 and -0.7 both wrap to 0.3, and 0.3 * 4 = 1.2 gives column 1; 0.2 * 2 = 0.4 gives row 0.
    EXPECT_EQ(picture.pixel_at({2.3f, 0.2f}), Color::red());  // a tiled surface reads its repeat
    EXPECT_EQ(picture.pixel_at({-0.7f, 0.2f}), Color::red());
}

// Writes down each report in the order it comes, with the other object's name. Stay reports can
// repeat, so a test that compares whole lists folds them first.
struct ContactLog : Component, TriggerHandler {
    std::vector<std::string> events;
    void on_trigger_enter(Collider& other) override { events.push_back("enter " + other.object().name()); }
    void on_trigger_stay(Collider& other) override { events.push_back("stay " + other.object().name()); }
    void on_trigger_exit(Collider& other) override { events.push_back("exit " + other.object().name()); }
};

TEST_F(World, ATriggerTellsItsComponentsWhatEntersStaysAndLeaves) {
    SceneObject& zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& log = zone.add_component<ContactLog>();
    SceneObject& ball = box("Ball", {0, 0, -3}, {0.5f, 0.5f, 0.5f});
    RigidBody& body = ball.add_component<RigidBody>();
    body.use_gravity = false;
    body.set_velocity({0, 0, 10});
    // The ball's front starts at z = -2.75 and the zone begins at -1, so one step of 0.2 units is
    // too short to enter.
    steps(1);
    EXPECT_TRUE(log.events.empty());
    steps(15);  // 0.3 s: in after about 0.18 s
    body.set_velocity({0, 0, -10});
    // After 16 steps the ball is near z = 0.2; 20 steps back carry it 4 units, well out through
    // the side it came in by.
    steps(20);
    std::vector<std::string> kinds;
    for (auto& e : log.events)
        if (kinds.empty() || kinds.back() != e) kinds.push_back(e);
    EXPECT_EQ(kinds, (std::vector<std::string>{"enter Ball", "stay Ball", "exit Ball"}));
}

TEST_F(World, ATriggerOnABodyIgnoresTheBodysOwnCollidersButSeesAWall) {
    floor();
    box("Wall", {0, 1, 6}, {10, 2, 1});
    SceneObject& robot = box("Robot", {0, 0.5f, 0}, {2, 1, 2});
    RigidBody& body = robot.add_component<RigidBody>();
    SceneObject& bumper = SceneObject::create("Bumper", &robot);
    // The bumper reaches from z = 0.95 to 1.45 and the robot's own box ends at 1, so the two
    // overlap from the start. Its underside at y = 0.25 keeps it off the floor.
    bumper.transform().set_local_position({0, 0, 1.2f});
    bumper.add_component<Collider>(ColliderShape::box({2, 0.5f, 0.5f}), true);
    auto& log = bumper.add_component<ContactLog>();
    steps(5);
    EXPECT_TRUE(log.events.empty());
    // The wall's face is at z = 5.5, 4.05 from the bumper, or about 41 steps at 5 units a second;
    // the limit of 50 ends the loop if no report comes. The velocity is set anew each step because
    // friction with the floor slows the robot.
    for (int i = 0; i < 50 && log.events.empty(); ++i) {
        body.set_velocity({0, 0, 5});
        steps(1);
    }
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), "enter Wall");
}

TEST_F(World, AFixedJointCarriesTheOtherBodyAlong) {
    SceneObject& a = box("A", {0, 5, 0}, {1, 1, 1});
    SceneObject& b = box("B", {2, 5, 0}, {1, 1, 1});
    RigidBody& ba = a.add_component<RigidBody>();
    RigidBody& bb = b.add_component<RigidBody>();
    ba.use_gravity = bb.use_gravity = false;
    b.add_component<FixedJoint>(ba);
    for (int i = 0; i < 50; ++i) {
        ba.set_velocity({0, 0, 2});
        steps(1);
    }
    // Dragged by one end the pair swings round to trail, but B stays where it was on A.
    EXPECT_GT(a.transform().world_position().z, 1.5f);
    // Measured in A's own frame because the pair turns: B started 2 along x from A and must still
    // be there.
    const Vec3 b_on_a = a.transform().inverse_transform_point(b.transform().world_position());
    EXPECT_NEAR(b_on_a.x, 2, 0.02f);
    EXPECT_NEAR(b_on_a.y, 0, 0.02f);
    EXPECT_NEAR(b_on_a.z, 0, 0.02f);
}

TEST_F(World, WheelsOnSpringsHoldACarUpAndItsMotorsDriveIt) {
    floor();
    SceneObject& car = box("Car", {0, 1, 0}, {2, 0.5f, 4});
    RigidBody& body = car.add_component<RigidBody>(10.0f);
    std::vector<WheelCollider*> wheels;
    for (Vec3 at : {Vec3{-1, 0, 1.5f}, Vec3{1, 0, 1.5f}, Vec3{-1, 0, -1.5f}, Vec3{1, 0, -1.5f}}) {
        SceneObject& w = SceneObject::create("Wheel", &car);
        w.transform().set_local_position(at);
        auto& wheel = w.add_component<WheelCollider>();
        wheel.radius = 0.4f;
        wheel.suspension_distance = 0.4f;
        wheel.spring = 600;
        wheel.damper = 80;
        wheels.push_back(&wheel);
    }
    // Each wheel carries about 10 * 9.81 / 4 = 24.5, which compresses a spring of 600 by 0.04.
    // With a reach of 0.8 the car rests near y = 0.76, inside the range checked below.
    steps(150);
    for (auto* w : wheels) EXPECT_TRUE(w->is_grounded());
    const float rest = car.transform().world_position().y;
    EXPECT_GT(rest, 0.5f);
    EXPECT_LT(rest, 1.0f);
    EXPECT_NEAR(body.velocity().y, 0, 0.05f);
    // A torque of 5 on a radius of 0.4 pushes with 12.5 per wheel, below the resting grip of about
    // 24.5, so the friction limit does not cut the drive.
    for (auto* w : wheels) w->motor_torque = 5;
    steps(50);
    EXPECT_GT(car.transform().world_position().z, 0.5f);
    EXPECT_GT(wheels[0]->rpm(), 0);
}

}  // namespace
